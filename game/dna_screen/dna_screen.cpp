// The DNA pairing screen's wiring and its eleven click handlers. The question on show is known
// only by which nucleotide picture is visible: the adenine for the first pairing question, the
// guanine for the second, neither before the enzyme answer.
#include "dna_screen.h"

#include "game/game.h"
#include "game/main_screen/main_screen.h"
#include "game/mitosis_screen/mitosis_screen.h"
#include "ui/control.h"
#include "ui/forms.h"

namespace game {

DnaScreen::DnaScreen(ui::Forms &forms)
    : ui::Window(forms, windowSpec(), layout())
    , Picture1(control(QStringLiteral("Picture1")))
    , Picture2(control(QStringLiteral("Picture2")))
    , Picture4(control(QStringLiteral("Picture4")))
    , Picture5(control(QStringLiteral("Picture5")))
    , Picture6(control(QStringLiteral("Picture6")))
    , Picture3(control(QStringLiteral("Picture3")))
    , Picture7(control(QStringLiteral("Picture7")))
    , Picture8(control(QStringLiteral("Picture8")))
    , Picture9(control(QStringLiteral("Picture9")))
    , Label1(control(QStringLiteral("Label1")))
    , Label3(control(QStringLiteral("Label3")))
    , Label4(control(QStringLiteral("Label4")))
    , Label5(control(QStringLiteral("Label5")))
    , Label6(control(QStringLiteral("Label6")))
    , score(&control(QStringLiteral("Label8")))
    , enzymes(MainScreen::viewOf(forms, &MainScreen::enzymes))
    , dna(MainScreen::viewOf(forms, &MainScreen::dna))
    , total(MainScreen::viewOf(forms, &MainScreen::total))
{
    const auto click = [this](ui::Control &clicked, void (DnaScreen::*handler)()) {
        clicked.onClick = [this, handler] { (this->*handler)(); };
    };
    click(Picture6, &DnaScreen::Picture6_Click);
    click(Picture2, &DnaScreen::Picture2_Click);
    click(Picture4, &DnaScreen::Picture4_Click);
    click(Picture5, &DnaScreen::Picture5_Click);
    click(Label3, &DnaScreen::Label3_Click);
    click(Label5, &DnaScreen::Label5_Click);
    click(Label6, &DnaScreen::Label6_Click);
    click(Label4, &DnaScreen::Label4_Click);
    click(Picture3, &DnaScreen::Picture3_Click);
    click(Picture7, &DnaScreen::Picture7_Click);
    click(Label1, &DnaScreen::Label1_Click);
}

// Protein: the right answer of the enzyme question. It hides its own choice, so it counts once,
// and it leaves the Total Game Score alone.
void DnaScreen::Picture6_Click()
{
    enzymes.add(1);
    dna.add(1);
    Picture1.setVisible(false);
    Label1.setCaption(dna::text::kEnzymesAnswered);
    Picture3.setVisible(true);
    Label3.setCaption(QStringLiteral("guanine"));
    Label4.setCaption(QStringLiteral("cytosine"));
    Label5.setCaption(QStringLiteral("adenine"));
    Label6.setCaption(QStringLiteral("thymine"));
    for (ui::Control *choice : {&Picture2, &Picture4, &Picture5, &Picture6})
        choice->setVisible(false);
}

void DnaScreen::Picture2_Click()
{
    wrongMolecule();
}

void DnaScreen::Picture4_Click()
{
    wrongMolecule();
}

void DnaScreen::Picture5_Click()
{
    wrongMolecule();
}

// Glucose, oxygen and water stay on screen, so each further click costs again.
void DnaScreen::wrongMolecule()
{
    enzymes.add(-1);
    checkNegative(enzymes, total);
}

void DnaScreen::Label3_Click()
{
    wrongName();
}

void DnaScreen::Label5_Click()
{
    wrongName();
}

// "guanine" and "adenine" pair with neither picture. Before the enzyme answer neither picture
// shows, and the check finds the untouched score of 0.
void DnaScreen::wrongName()
{
    if (Picture3.isShown())
        score.add(-1);
    if (Picture7.isShown())
        score.add(-1);
    checkNegative(score, total);
}

// "thymine". Its right answer leaves the main window's DNA Score alone; only the screen score
// and the total move.
void DnaScreen::Label6_Click()
{
    if (Picture3.isShown()) {
        score.add(1);
        total.add(1);
        Picture8.setVisible(true);
        Label1.setCaption(dna::text::kClickAdenine);
    }
    if (Picture7.isShown())
        score.add(-1);
    checkNegative(score, total);
}

// "cytosine". Here the check comes before the reward, so a right answer from -1 costs the point
// it then wins back.
void DnaScreen::Label4_Click()
{
    if (Picture3.isShown())
        score.add(-1);
    checkNegative(score, total);
    if (Picture7.isShown()) {
        score.add(1);
        dna.add(1);
        total.add(1);
        Picture9.setVisible(true);
        Label1.setCaption(dna::text::kClickGuanine);
    }
}

// The adenine picture moves on whether or not its question was answered.
void DnaScreen::Picture3_Click()
{
    Picture3.setVisible(false);
    Picture7.setVisible(true);
    Picture8.setVisible(false);
    Label1.setCaption(dna::text::kPairGuanine);
}

// The guanine picture opens the way out whether or not its question was answered.
void DnaScreen::Picture7_Click()
{
    Label1.setCaption(dna::text::kContinue);
    Label1.setEnabled(true);
}

// The only way into the mitosis screen. The copy replaces whatever the enzyme and cytosine
// answers added to the main window's DNA Score.
void DnaScreen::Label1_Click()
{
    dna.setText(score.text());
    unload();
    forms().show<MitosisScreen>();
}

} // namespace game
