// The four answer buttons of the multiple-choice questions. A click is judged by the button and
// the question on show, never by the caption; every test that can cost Energy is followed by its
// check, whether it matched or not.
#include "main_screen.h"

#include "game/game.h"
#include "game/texts.h"
#include "ui/control.h"

namespace game {

void MainScreen::Option1_Click()
{
    if (message.is(text::kMoleculeQuestion))
        energy.add(-1);
    check(energy);
    if (message.is(text::kOxygenQuestion))
        energy.add(-1);
    check(energy);
    if (message.is(text::kGraphQuestion))
        energy.add(-1);
    check(energy);
}

void MainScreen::Option2_Click()
{
    if (message.is(text::kMoleculeQuestion))
        energy.add(-1);
    check(energy);
    if (message.is(text::kOxygenQuestion))
        closeQuestion();
    if (message.is(text::kGraphQuestion))
        energy.add(-1);
    check(energy);
}

void MainScreen::Option3_Click()
{
    // Outside its own question this button costs a point even when no question is open.
    if (message.is(text::kMoleculeQuestion))
        closeQuestion();
    else
        energy.add(-1);
    check(energy);
    if (message.is(text::kOxygenQuestion))
        energy.add(-1);
    check(energy);
    if (message.is(text::kGraphQuestion))
        energy.add(-1);
    check(energy);
}

void MainScreen::Option4_Click()
{
    if (message.is(text::kMoleculeQuestion))
        energy.add(-1);
    check(energy);
    if (message.is(text::kOxygenQuestion))
        energy.add(-1);
    check(energy);
    if (message.is(text::kGraphQuestion))
        closeGraphQuestion();
}

// The right answer to the questions of stages 7 and 8.
void MainScreen::closeQuestion()
{
    energy.add(1);
    total.add(1);
    for (ui::Control *answer : {&Option1, &Option2, &Option4, &Option3}) {
        answer->setVisible(false);
        answer->setEnabled(false);
    }
    message.set(text::kCorrectPlayPrompt);
}

// The right answer to the graph question. The buttons are only hidden; the next Play click
// disables them.
void MainScreen::closeGraphQuestion()
{
    energy.add(1);
    total.add(1);
    for (ui::Control *answer : {&Option4, &Option3, &Option2, &Option1})
        answer->setVisible(false);
    Image2.setVisible(false);
    message.set(text::kPlayPrompt);
}

} // namespace game
