// The mitosis screen's twelve drop handlers and the final-scores button. Drops are never locked:
// a right drop scores again each time, and a wrong one costs a point even on a filled box.
#include "mitosis_screen.h"

#include "game/game.h"
#include "game/main_screen/main_screen.h"
#include "game/texts.h"
#include "ui/control.h"
#include "ui/forms.h"

namespace game {

// Picture1_DragDrop to Picture6_DragDrop: a right drop shows the drawing of the phase picture
// that carries the box's right tag.
struct MitosisScreen::BoxPictureDrop {
    const char *box;
    const char *rightTag;
    const char *phasePicture;
};

// Label2_DragDrop to Label7_DragDrop: a right drop shows the name that was dropped.
struct MitosisScreen::NumberBoxDrop {
    const char *box;
    const char *rightTag;
};

namespace {

const MitosisScreen::BoxPictureDrop kBoxPictureDrops[] = {
    {"Picture1", "interphase", "Picture10"},
    {"Picture2", "prophase", "Picture12"},
    {"Picture3", "metaphase", "Picture9"},
    {"Picture4", "anaphase", "Picture8"},
    {"Picture5", "telophase", "Picture11"},
    {"Picture6", "cytokinesis", "Picture7"},
};

const MitosisScreen::NumberBoxDrop kNumberBoxDrops[] = {
    {"Label2", "inter1"},  // reads "interphase" once right
    {"Label3", "pro1"},    // "prophase"
    {"Label4", "meta1"},   // "metaphase"
    {"Label5", "ana1"},    // "anaphase"
    {"Label6", "telo1"},   // "telophase"
    {"Label7", "cyto1"},   // "cytokinesis"
};

} // namespace

MitosisScreen::MitosisScreen(ui::Forms &forms)
    : ui::Window(forms, windowSpec(), layout())
    , score(&control(QStringLiteral("Label15")))
    , total(MainScreen::viewOf(forms, &MainScreen::total))
    , mitosis(MainScreen::viewOf(forms, &MainScreen::mitosis))
    , message(MainScreen::viewOf(forms, &MainScreen::message))
{
    for (const BoxPictureDrop &row : kBoxPictureDrops)
        control(QString::fromUtf8(row.box)).onDragDrop = [this, &row](ui::Control &source) { boxPictureDrop(row, source); };
    for (const NumberBoxDrop &row : kNumberBoxDrops)
        control(QString::fromUtf8(row.box)).onDragDrop = [this, &row](ui::Control &source) { numberBoxDrop(row, source); };
    control(QStringLiteral("Command1")).onClick = [this] { Command1_Click(); };
}

void MitosisScreen::boxPictureDrop(const BoxPictureDrop &row, ui::Control &source)
{
    if (source.tag() == QLatin1String(row.rightTag)) {
        control(QString::fromUtf8(row.box)).setPicture(control(QString::fromUtf8(row.phasePicture)).picture());
        score.add(1);
        total.add(1);
    } else {
        score.add(-1);
    }
    checkNegative(score, total);
}

void MitosisScreen::numberBoxDrop(const NumberBoxDrop &row, ui::Control &source)
{
    if (source.tag() == QLatin1String(row.rightTag)) {
        control(QString::fromUtf8(row.box)).setCaption(source.caption());
        score.add(1);
        total.add(1);
    } else {
        score.add(-1);
    }
    checkNegative(score, total);
}

// The final scores. The two tests read the Total Game Score separately; above 40 neither
// matches, and the message keeps its text.
void MitosisScreen::Command1_Click()
{
    if (total.value() < 40)
        message.set(text::kMissedSome);
    if (total.value() == 40)
        message.set(text::kGreatJob);
    mitosis.setText(score.text());
    unload();
    // Brought back only if still open: one the player has closed would come back empty, and with
    // it gone the game ends here, as no window is left.
    if (auto *main = forms().find<MainScreen>())
        main->showWindow();
}

} // namespace game
