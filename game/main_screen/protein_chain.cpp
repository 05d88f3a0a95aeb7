// The ribosome, the Endoplasmic reticulum and the Golgi apparatus, which make a protein in turn,
// and the nucleus, which no task uses.
#include "main_screen.h"

#include "game/game.h"
#include "game/texts.h"
#include "ui/control.h"

#include <vector>

namespace game {

namespace {

// One effect of a right click on the chain.
struct ChainEffect {
    enum Kind { OrganellePoint, TotalPoint, Message, Show, Enable, Disable } kind;
    const char *control = nullptr;
    const QString *text = nullptr;
};

ChainEffect organellePoint() { return {ChainEffect::OrganellePoint}; }
ChainEffect totalPoint() { return {ChainEffect::TotalPoint}; }
ChainEffect writeMessage(const QString &text) { return {ChainEffect::Message, nullptr, &text}; }
ChainEffect show(const char *control) { return {ChainEffect::Show, control}; }
ChainEffect enable(const char *control) { return {ChainEffect::Enable, control}; }
ChainEffect disable(const char *control) { return {ChainEffect::Disable, control}; }

// A click on a chain organelle is right only while its marker is on show. Each right click
// switches off the organelle clicked and switches on its neighbours, so the chain can only be
// walked forwards, one organelle at a time.
struct ChainLink {
    const QString &marker;
    std::vector<ChainEffect> rightStep;
};

enum Link { Ribosome, EndoplasmicReticulum, GolgiApparatus };

const ChainLink kChain[] = {
    /* Ribosome, Picture11 */
    {text::kProteinExportTask,
     {organellePoint(), totalPoint(), writeMessage(text::kFoldingStep), disable("Picture11"), enable("Picture7")}},
    /* EndoplasmicReticulum, Picture7 */
    {text::kFoldingStep,
     {organellePoint(), totalPoint(), writeMessage(text::kPackagingStep), enable("Picture11"), disable("Picture7"),
      enable("Picture8")}},
    /* GolgiApparatus, Picture8 */
    {text::kPackagingStep,
     {show("Picture16"), enable("Picture16"), organellePoint(), totalPoint(), enable("Picture7"),
      disable("Picture8"), writeMessage(text::kExportStep)}},
};

} // namespace

void MainScreen::proteinChainClick(int link)
{
    const ChainLink &row = kChain[link];
    if (message.is(row.marker)) {
        for (const ChainEffect &effect : row.rightStep) {
            switch (effect.kind) {
            case ChainEffect::OrganellePoint: organelle.add(1); break;
            case ChainEffect::TotalPoint: total.add(1); break;
            case ChainEffect::Message: message.set(*effect.text); break;
            case ChainEffect::Show: control(QString::fromUtf8(effect.control)).setVisible(true); break;
            case ChainEffect::Enable: control(QString::fromUtf8(effect.control)).setEnabled(true); break;
            case ChainEffect::Disable: control(QString::fromUtf8(effect.control)).setEnabled(false); break;
            }
        }
    } else {
        organelle.add(-1);
    }
    // A right click has just written the next step's text, so only a wrong one pays here.
    if (message.is(text::kCarbonDioxideTask))
        energy.add(-1);
    check(energy);
    check(organelle);
}

void MainScreen::Picture11_Click()
{
    proteinChainClick(Ribosome);
}

void MainScreen::Picture7_Click()
{
    proteinChainClick(EndoplasmicReticulum);
}

void MainScreen::Picture8_Click()
{
    proteinChainClick(GolgiApparatus);
}

// The inside amino acid is judged by its tag alone, so the chain can start even after the
// Instructions button has replaced the step's text.
void MainScreen::Picture11_DragDrop(ui::Control &source)
{
    if (source.tag() == QLatin1String("amino1")) {
        source.setVisible(false);
        source.setEnabled(false);
        organelle.add(1);
        total.add(1);
        message.set(text::kFoldingStep);
    } else {
        organelle.add(-1);
    }
    check(organelle);
}

// Nothing belongs on the Endoplasmic reticulum or the Golgi apparatus: the chain is walked by clicks.
void MainScreen::wrongOrganelleDrop()
{
    organelle.add(-1);
    check(organelle);
}

void MainScreen::Picture7_DragDrop(ui::Control &)
{
    wrongOrganelleDrop();
}

void MainScreen::Picture8_DragDrop(ui::Control &)
{
    wrongOrganelleDrop();
}

// The nucleus: a click costs only while the player should be clicking the mitochondria.
void MainScreen::Picture2_Click()
{
    if (message.is(text::kCarbonDioxideTask))
        organelle.add(-1);
    if (message.is(text::kCarbonDioxideTask))
        energy.add(-1);
    check(energy);
    check(organelle);
}

// Any molecule from inside the cell costs a point on the nucleus; one from outside costs nothing.
void MainScreen::Picture2_DragDrop(ui::Control &source)
{
    for (const char *inside : {"water1", "glucose", "protein1", "oxygen1", "carbon dioxide", "amino1"}) {
        if (source.tag() == QLatin1String(inside))
            organelle.add(-1);
    }
    check(organelle);
}

} // namespace game
