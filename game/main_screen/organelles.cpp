// The mitochondria, the lysosome and the vacuole: the organelles that end the energy, enzyme and
// water tasks.
#include "main_screen.h"

#include "game/game.h"
#include "game/texts.h"
#include "ui/control.h"

namespace game {

namespace {

bool tagged(const ui::Control &source, const char *tag)
{
    return source.tag() == QLatin1String(tag);
}

} // namespace

// Mitochondria.
void MainScreen::Picture3_Click()
{
    if (message.is(text::kCarbonDioxideTask)) {
        organelle.add(1);
        total.add(2);
        energy.add(1);
        message.set(text::kCarbonDioxideStep);
        // Switched off until the next Play, so the task's click cannot be scored twice.
        Picture3.setEnabled(false);
        Picture19.setVisible(true);
        Picture19.setEnabled(true);
    } else {
        organelle.add(-1);
        energy.add(-1);
    }
    // A wrong click costs energy, yet only the Organelle Score is checked here.
    check(organelle);
}

void MainScreen::Picture3_DragDrop(ui::Control &source)
{
    if (message.is(text::kGlucoseStep) && tagged(source, "glucose")) {
        energy.add(1);
        organelle.add(1);
        total.add(2);
        source.setVisible(false);
        source.setEnabled(false);
        message.set(text::kPlayPrompt);
    }
    // The oxygen's transport already paid the Total Game Score for this path.
    if (message.is(text::kOxygenStep) && tagged(source, "oxygen1")) {
        energy.add(1);
        organelle.add(1);
        source.setVisible(false);
        source.setEnabled(false);
        message.set(text::kPlayPrompt);
    }
    for (const char *wrong : {"protein1", "water1", "amino1"}) {
        if (tagged(source, wrong)) {
            energy.add(-1);
            organelle.add(-1);
        }
    }
    check(energy);
    check(organelle);
}

// Lysosome and vacuole: a click on either is always a wrong move, dearer during the
// carbon-dioxide task.
void MainScreen::wrongOrganelleClick()
{
    organelle.add(-1);
    check(organelle);
    if (message.is(text::kCarbonDioxideTask))
        energy.add(-1);
    check(energy);
}

// Lysosome.
void MainScreen::Picture9_Click()
{
    wrongOrganelleClick();
}

void MainScreen::Picture9_DragDrop(ui::Control &source)
{
    if (message.is(text::kLysosomeStep) && tagged(source, "protein1")) {
        organelle.add(1);
        total.add(1);
        // Left enabled: hidden, it cannot be dragged, and a later task shows it again.
        source.setVisible(false);
        message.set(text::kPlayPrompt);
    }
    for (const char *wrong : {"glucose", "amino1", "water1"}) {
        if (tagged(source, wrong))
            organelle.add(-1);
    }
    check(organelle);
}

// Vacuole.
void MainScreen::Picture10_Click()
{
    wrongOrganelleClick();
}

void MainScreen::Picture10_DragDrop(ui::Control &source)
{
    if (message.is(text::kVacuoleStep) && tagged(source, "water1")) {
        organelle.add(1);
        total.add(1);
        Picture18.setVisible(false);
        Picture18.setEnabled(false);
        message.set(text::kPlayPrompt);
    }
    if (tagged(source, "amino1"))
        organelle.add(-1);
    check(organelle);
}

} // namespace game
