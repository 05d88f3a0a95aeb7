/*
 * Six set-ups each prepare the membrane window for one kind of transport. Each one gets the window
 * from forms.show<MembraneWindow>() and then writes controls by name. The diffusion set-ups put a
 * mode in Command1's Tag, which Command1_Click reads on each click. The endocytosis and exocytosis
 * set-ups instead stop Timer5, put the resting cell back and offer their frame button.
 */
#include "setups.h"

#include "membrane_window.h"
#include "ui/control.h"
#include "ui/forms.h"
#include "ui/measure.h"
#include "ui/timer.h"

namespace game::membrane {

namespace {

void hideAndDisable(ui::Control &control)
{
    control.setVisible(false);
    control.setEnabled(false);
}

void showAndEnable(ui::Control &control)
{
    control.setVisible(true);
    control.setEnabled(true);
}

} // namespace

void facilitatedDiffusionAtpGlucose(ui::Forms &forms)
{
    MembraneWindow &w = forms.show<MembraneWindow>();
    // With redo, the first click moves Shape6 to 2780,3280 and then sets the Tag to undo, so the
    // second click closes the window.
    w.control(QStringLiteral("Command1")).setTag(mode::kRedo);
    w.control(QStringLiteral("Shape6")).setVisible(true);
    // The last exocytosis frame lies above the circles, so it is hidden for Shape6 to be seen.
    w.control(QStringLiteral("Picture5")).setVisible(false);
    hideAndDisable(w.control(QStringLiteral("Command2")));
    hideAndDisable(w.control(QStringLiteral("Command3")));
    w.control(QStringLiteral("Command1")).setCaption(text::kSeeGlucose);
}

// The endocytosis button is left alone: one still on offer from an earlier animation stays.
void facilitatedDiffusionGlucoseTask(ui::Forms &forms)
{
    MembraneWindow &w = forms.show<MembraneWindow>();
    w.control(QStringLiteral("Command1")).setTag(mode::kRedo);
    w.control(QStringLiteral("Shape6")).setVisible(true);
    hideAndDisable(w.control(QStringLiteral("Command2")));
    w.control(QStringLiteral("Picture5")).setVisible(false);
    w.control(QStringLiteral("Command1")).setCaption(text::kSeeGlucose);
}

// Picture5 is left alone: a finished exocytosis stays on screen over the amino acid.
void facilitatedDiffusionAminoAcid(ui::Forms &forms)
{
    MembraneWindow &w = forms.show<MembraneWindow>();
    w.control(QStringLiteral("Command1")).setTag(mode::kRedo);
    // The glucose set-ups never reset this fill, so in a window that stays open a later glucose
    // animation keeps this colour.
    w.control(QStringLiteral("Shape6")).setFillColor(ui::fromBgr(0x0000FF00));
    w.control(QStringLiteral("Shape6")).setVisible(true);
    hideAndDisable(w.control(QStringLiteral("Command3")));
    hideAndDisable(w.control(QStringLiteral("Command2")));
    w.control(QStringLiteral("Command1")).setCaption(text::kSeeAminoAcid);
}

void simpleDiffusion(ui::Forms &forms)
{
    MembraneWindow &w = forms.show<MembraneWindow>();
    // With diffusion, the first click drops only Shape1 to top 3600; Shapes 2 to 5 stay where they
    // are.
    w.control(QStringLiteral("Command1")).setTag(mode::kDiffusion);
    for (const char *shape : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"})
        w.control(QString::fromUtf8(shape)).setVisible(true);
    w.control(QStringLiteral("Picture5")).setVisible(false);
    w.control(QStringLiteral("Command1")).setCaption(text::kSeeSimpleDiffusion);
}

// The action button is hidden until the endocytosis button has started the chain.
void endocytosis(ui::Forms &forms)
{
    MembraneWindow &w = forms.show<MembraneWindow>();
    // Timer5 would otherwise keep showing Picture5 each second, undoing the hide of Picture5
    // below.
    w.timer(QStringLiteral("Timer5")).setEnabled(false);
    w.control(QStringLiteral("Picture1")).setVisible(true);
    w.control(QStringLiteral("Picture5")).setVisible(false);
    showAndEnable(w.control(QStringLiteral("Command3")));
    hideAndDisable(w.control(QStringLiteral("Command2")));
    hideAndDisable(w.control(QStringLiteral("Command1")));
}

// The endocytosis button is left alone, as in the glucose-task variant.
void exocytosis(ui::Forms &forms)
{
    MembraneWindow &w = forms.show<MembraneWindow>();
    w.timer(QStringLiteral("Timer5")).setEnabled(false);
    w.control(QStringLiteral("Picture1")).setVisible(true);
    w.control(QStringLiteral("Picture5")).setVisible(false);
    showAndEnable(w.control(QStringLiteral("Command2")));
    hideAndDisable(w.control(QStringLiteral("Command1")));
}

} // namespace game::membrane
