// The membrane animation window's wiring, its three buttons and its frame chains.
#include "membrane_window.h"

#include "ui/control.h"
#include "ui/timer.h"

#include <QGuiApplication>
#include <QScreen>

namespace game {

using namespace membrane;

struct MembraneWindow::FrameTick {
    struct TimerWrite {
        const char *timer;  // null: no write
        bool on;
    };
    const char *timer;
    const char *hide;  // null: the chain's first frame has nothing before it
    const char *show;
    TimerWrite writes[2];  // in this order
};

// Exocytosis runs Timer1 to Timer5, endocytosis Timer6 to Timer9; each tick hands over to the
// next timer, which starts a fresh interval, so the frames follow one another a second apart.
const MembraneWindow::FrameTick MembraneWindow::kFrameTicks[] = {
    {"Timer1", nullptr,    "Picture1", {{"Timer2", true},  {"Timer1", false}}},
    {"Timer2", "Picture1", "Picture2", {{"Timer2", false}, {"Timer3", true}}},
    {"Timer3", "Picture2", "Picture3", {{"Timer3", false}, {"Timer4", true}}},
    {"Timer4", "Picture3", "Picture4", {{"Timer4", false}, {"Timer5", true}}},
    // Timer5 stays on and keeps showing the last frame until a set-up or the close stops it.
    {"Timer5", "Picture4", "Picture5", {}},
    {"Timer6", nullptr,    "Picture6", {{"Timer6", false}, {"Timer7", true}}},
    {"Timer7", "Picture6", "Picture7", {{"Timer7", false}, {"Timer8", true}}},
    {"Timer8", "Picture7", "Picture8", {{"Timer8", false}, {"Timer9", true}}},
    // Picture9 stays: the protein has arrived inside the cell.
    {"Timer9", "Picture8", "Picture9", {{"Timer9", false}}},
};

MembraneWindow::MembraneWindow(ui::Forms &forms)
    : ui::Window(forms, windowSpec(), layout())
    , Command1(control(QStringLiteral("Command1")))
    , Command2(control(QStringLiteral("Command2")))
    , Command3(control(QStringLiteral("Command3")))
    , Shape1(control(QStringLiteral("Shape1")))
    , Shape6(control(QStringLiteral("Shape6")))
{
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    for (const FrameTick &row : kFrameTicks)
        addTimer(QString::fromUtf8(row.timer), 1000).onTimer = [this, &row] { frameTick(row); };

    // The main window shows this one without making itself its owner, so there is no owner to
    // centre on: the middle of the screen keeps it beside the game rather than in a corner.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(), size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

// The action button: the Tag is tested three times, each time afresh, so a move leaves the Tag
// for the last test, which then sets it to "undo" instead of closing the window.
void MembraneWindow::Command1_Click()
{
    if (Command1.tag() == mode::kRedo) {
        Shape6.setTop(3280);
        Shape6.setLeft(2780);
        Command1.setCaption(text::kReturnToGame);
    }
    if (Command1.tag() == mode::kDiffusion) {
        Shape1.setTop(3600);
        Command1.setCaption(text::kReturnToGameStop);
    }
    if (Command1.tag() == mode::kUndo) {
        hide();
        unload();
    } else {
        Command1.setTag(mode::kUndo);
    }
}

// Exocytosis.
void MembraneWindow::Command2_Click()
{
    startFrameChain(QStringLiteral("Timer1"), Command2);
}

// Endocytosis.
void MembraneWindow::Command3_Click()
{
    startFrameChain(QStringLiteral("Timer6"), Command3);
}

// The player may leave as soon as a chain starts, without watching it to the end.
void MembraneWindow::startFrameChain(const QString &firstTimer, ui::Control &button)
{
    timer(firstTimer).setEnabled(true);
    button.setVisible(false);
    button.setEnabled(false);
    Command1.setCaption(text::kReturnToGameStop);
    Command1.setTag(mode::kUndo);
    Command1.setVisible(true);
    Command1.setEnabled(true);
}

void MembraneWindow::frameTick(const FrameTick &row)
{
    if (row.hide)
        control(QString::fromUtf8(row.hide)).setVisible(false);
    control(QString::fromUtf8(row.show)).setVisible(true);
    for (const FrameTick::TimerWrite &write : row.writes) {
        if (write.timer)
            timer(QString::fromUtf8(write.timer)).setEnabled(write.on);
    }
}

} // namespace game
