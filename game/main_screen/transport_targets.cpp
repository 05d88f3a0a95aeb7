// The six transport targets: the drops that carry molecules across the membrane.
#include "main_screen.h"

#include "game/game.h"
#include "game/membrane_window/setups.h"
#include "game/texts.h"
#include "ui/control.h"

namespace game {

namespace {

bool tagged(const ui::Control &source, const char *tag)
{
    return source.tag() == QLatin1String(tag);
}

} // namespace

// Diffusion.
void MainScreen::Picture4_DragDrop(ui::Control &source)
{
    if (message.is(text::kAtpTask) && tagged(source, "oxygen")) {
        membrane::simpleDiffusion(forms());
        transport.add(1);
        energy.add(1);
        total.add(2);
        message.set(text::kOxygenStep);
        Picture17.setVisible(true);
        Picture17.setEnabled(true);
        // The targets stay on here: a wrong molecule tried after the oxygen still costs its point.
    }
    for (const char *wrong : {"protein", "sugar", "amino", "water"}) {
        if (tagged(source, wrong))
            transport.add(-1);
    }
    check(transport);
    check(energy);
    check(enzymes);
    check(transport);
    // Carbon dioxide leaves the cell whatever the task says, and only after the checks.
    if (tagged(source, "carbon dioxide")) {
        source.setVisible(false);
        transport.add(1);
        total.add(1);
        message.set(text::kPlayPrompt);
        setTransportTargetsEnabled(false);
    }
}

// Osmosis.
void MainScreen::Picture5_DragDrop(ui::Control &source)
{
    if (message.is(text::kWaterTask) && tagged(source, "water")) {
        transport.add(1);
        total.add(1);
        message.set(text::kVacuoleStep);
        Picture18.setVisible(true);
        Picture18.setEnabled(true);
        setTransportTargetsEnabled(false);
    }
    for (const char *wrong : {"protein", "amino", "sugar", "oxygen"}) {
        if (tagged(source, wrong))
            transport.add(-1);
    }
    check(transport);
    // Carbon dioxide's point is taken after the Transport check, so this drop never tests it.
    if (tagged(source, "carbon dioxide"))
        transport.add(-1);
    check(energy);
    check(enzymes);
}

// Active Transport: never the right way in or out.
void MainScreen::Picture6_DragDrop(ui::Control &source)
{
    if (tagged(source, "carbon dioxide"))
        transport.add(-1);
    check(transport);
}

// Facilitated Diffusion.
void MainScreen::Picture12_DragDrop(ui::Control &source)
{
    if (message.is(text::kAtpTask) && tagged(source, "sugar")) {
        transport.add(1);
        energy.add(1);
        total.add(2);
        Picture15.setVisible(true);
        Picture15.setEnabled(true);
        membrane::facilitatedDiffusionAtpGlucose(forms());
        message.set(text::kGlucoseStep);
        setTransportTargetsEnabled(false);
    }
    if (message.is(text::kAtpTask) && tagged(source, "water")) {
        transport.add(-1);
        energy.add(-1);
    }
    if (tagged(source, "oxygen"))
        transport.add(-1);
    if (message.is(text::kAtpTask) && tagged(source, "protein")) {
        transport.add(-1);
        energy.add(-1);
    }
    if (message.is(text::kGlucoseTask) && tagged(source, "sugar")) {
        transport.add(1);
        total.add(1);
        membrane::facilitatedDiffusionGlucoseTask(forms());
        Picture15.setVisible(true);
        Picture15.setEnabled(true);
        message.set(text::kGlucoseStep);
        setTransportTargetsEnabled(false);
    }
    // Oxygen is charged a second time here: it costs two points on this target.
    for (const char *wrong : {"oxygen", "protein", "water", "carbon dioxide"}) {
        if (tagged(source, wrong))
            transport.add(-1);
    }
    check(transport);
    check(energy);
    // The amino acid is scored after the checks: a negative Transport Score is charged first and
    // only then repaid.
    if (message.is(text::kNewProteinTask) && tagged(source, "amino")) {
        transport.add(1);
        total.add(1);
        membrane::facilitatedDiffusionAminoAcid(forms());
        message.set(text::kAminoAcidStep);
        Picture21.setVisible(true);
        Picture21.setEnabled(true);
        // Play was left on for this task until now: the protein must be finished first. The
        // targets stay on for the rest of it.
        Command1.setEnabled(false);
    }
}

// Endocytosis.
void MainScreen::Picture13_DragDrop(ui::Control &source)
{
    if (message.is(text::kMembraneChannelTask) && tagged(source, "protein")) {
        transport.add(1);
        total.add(1);
        Picture16.setVisible(true);
        Picture16.setEnabled(true);
        setTransportTargetsEnabled(false);
        membrane::endocytosis(forms());
        message.set(text::kPlayPrompt);
    }
    for (const char *wrong : {"sugar", "water", "oxygen", "amino"}) {
        if (tagged(source, wrong))
            transport.add(-1);
    }
    if (message.is(text::kEnzymeTask) && tagged(source, "protein")) {
        transport.add(1);
        total.add(2);
        enzymes.add(1);
        Picture16.setVisible(true);
        Picture16.setEnabled(true);
        setTransportTargetsEnabled(false);
        membrane::endocytosis(forms());
        message.set(text::kLysosomeStep);
    }
    if (tagged(source, "carbon dioxide"))
        transport.add(-1);
    check(transport);
    check(energy);
    check(enzymes);
    // The inside protein pushed back out is charged after three checks and tested by the last.
    if (tagged(source, "protein1"))
        transport.add(-1);
    check(transport);
}

// Exocytosis: the inside protein is right here in any stage, whatever the message says.
void MainScreen::Picture14_DragDrop(ui::Control &source)
{
    if (tagged(source, "protein1")) {
        source.setVisible(false);
        source.setEnabled(false);
        transport.add(1);
        total.add(1);
        setTransportTargetsEnabled(false);
        message.set(text::kPlayPrompt);
        membrane::exocytosis(forms());
    } else {
        transport.add(-1);
    }
    check(transport);
}

} // namespace game
