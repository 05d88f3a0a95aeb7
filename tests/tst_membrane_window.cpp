// The membrane animation window: the scene each set-up prepares, on a fresh window and on one
// left open by an earlier animation, the action button's modes, the two frame chains, and
// closing the window in the middle of a chain.
#include "support/player.h"
#include "support/test_main.h"
#include "support/timer_clock.h"

#include "game/membrane_window/membrane_window.h"
#include "game/membrane_window/setups.h"
#include "ui/control.h"
#include "ui/forms.h"
#include "ui/timer.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <map>

using game::MembraneWindow;
using namespace Qt::StringLiterals;

namespace {

// Turns a MembraneWindow into short text snapshots and compares them with expected strings, so
// each case can be written as data rows. Every test builds its own ui::Forms, opens the window
// through one of the set-ups in kSetUps or directly, and drives it with play(), which clicks
// buttons or calls timer handlers by hand. The helpers below shown(), buttons(), timersOn(),
// molecules() and topOfScene() each read one aspect of the window, and the rows list the expected
// result of each. A failed check inside play() only leaves play(), so callers test
// QTest::currentTestFailed() before touching the window. Only framesOnTheClock lets the real
// timers fire, with AppearanceLog timing the frames.
const std::map<QString, void (*)(ui::Forms &)> kSetUps = {
    {u"atpGlucose"_s, game::membrane::facilitatedDiffusionAtpGlucose},
    {u"glucoseTask"_s, game::membrane::facilitatedDiffusionGlucoseTask},
    {u"aminoAcid"_s, game::membrane::facilitatedDiffusionAminoAcid},
    {u"simpleDiffusion"_s, game::membrane::simpleDiffusion},
    {u"endocytosis"_s, game::membrane::endocytosis},
    {u"exocytosis"_s, game::membrane::exocytosis},
};

// Plays a list of steps on the window: a set-up by name, "click <button>" with the real mouse
// (the button must be on offer), or "tick <timer>" (the timer must be on). Check
// QTest::currentTestFailed() afterwards.
void play(ui::Forms &forms, const QStringList &steps)
{
    // Set-up names are looked up before the step is split into verb and name, so a step matching a
    // set-up is never read as a click or tick.
    for (const QString &step : steps) {
        // The lookup is on the whole step text, so "click Command1" can never match a set-up key.
        const auto setUp = kSetUps.find(step);
        if (setUp != kSetUps.end()) {
            // The set-up receives the Forms collection and is expected to leave a MembraneWindow
            // open, which the next lines check.
            setUp->second(forms);
            MembraneWindow *shown = forms.find<MembraneWindow>();
            // A failing QVERIFY2 returns from play() only, not from the calling test; that is why
            // every caller checks QTest::currentTestFailed() afterwards.
            QVERIFY2(shown && waitUntilShown(*shown), qPrintable(step));
            continue;
        }
        // Clicks and ticks need an open window; once the window is closed find() gives null and
        // the step fails here.
        MembraneWindow *w = forms.find<MembraneWindow>();
        QVERIFY2(w, qPrintable(step + u": the window is not open"_s));
        // section(' ', 0, 0) is the text before the first blank and section(' ', 1) everything
        // after it, so "tick Timer5" gives "tick" and "Timer5"; a step with no blank gets an empty
        // name.
        const QString verb = step.section(u' ', 0, 0), name = step.section(u' ', 1);
        if (verb == u"click") {
            const ui::Control &button = w->control(name);
            // Refusing hidden or disabled buttons keeps each scripted click to one a user could
            // make.
            QVERIFY2(button.isShown() && button.isEnabled(), qPrintable(step + u": not on offer"_s));
            Player(*w).click(name);
        } else if (verb == u"tick") {
            ui::Timer &timer = w->timer(name);
            QVERIFY2(timer.isEnabled(), qPrintable(step + u": the timer is off"_s));
            // The handler runs at once and synchronously, so the test controls exactly how many
            // ticks happen, whatever the timer's interval.
            timer.onTimer();
        } else {
            // Like the checks above, QFAIL ends only play(), leaving the caller to stop.
            QFAIL(qPrintable(u"unknown step "_s + step));
        }
    }
}

// Keeps the order in which controls() lists them, which is the order the expected strings spell
// out; a capture-less lambda converts to the function pointer taken here.
QString namesOf(const ui::Window &w, bool (*pick)(const ui::Control &))
{
    QStringList names;
    for (const ui::Control *c : w.controls()) {
        if (pick(*c))
            names << c->objectName();
    }
    // Empty when no control passes, which the rows compare as an empty string.
    return names.join(u' ');
}

// The visible pictures, circles and drawing, in stacking order (top first).
QString shown(const ui::Window &w)
{
    // Buttons are left out because buttons() reports them separately with their enabled state.
    return namesOf(w, [](const ui::Control &c) { return c.kind() != ui::Kind::CommandButton && c.isShown(); });
}

QString frames(const ui::Window &w)
{
    // Only PictureBox controls count, so the circles and Image1 drop out; the frame chain rows
    // expect strings such as "Picture7 Picture1".
    return namesOf(w, [](const ui::Control &c) { return c.kind() == ui::Kind::PictureBox && c.isShown(); });
}

// Each button as "offered" (visible and enabled), "off" (hidden and disabled), or the one of
// the two it lacks.
QString buttons(const ui::Window &w)
{
    QStringList states;
    for (const ui::Control *c : w.controls()) {
        if (c->kind() != ui::Kind::CommandButton)
            continue;
        // The four combinations map as shown+enabled to "offered", shown+disabled to "disabled",
        // hidden+enabled to "hidden" and hidden+disabled to "off"; "Command2 hidden" thus means
        // invisible yet still enabled.
        const QString state = c->isShown() ? (c->isEnabled() ? u"offered"_s : u"disabled"_s)
                                           : (c->isEnabled() ? u"hidden"_s : u"off"_s);
        states << c->objectName() + u' ' + state;
    }
    return states.join(u", "_s);
}

// Joined with " | "; the result is empty when no button is on offer, as in the ATP task row after
// an unstarted endocytosis.
QString offeredCaptions(const ui::Window &w)
{
    QStringList captions;
    for (const ui::Control *c : w.controls()) {
        if (c->kind() == ui::Kind::CommandButton && c->isShown() && c->isEnabled())
            captions << c->caption();
    }
    return captions.join(u" | "_s);
}

QString timersOn(const ui::Window &w)
{
    QStringList on;
    // Asks for exactly Timer1 to Timer9 by name, so the window must have all nine; the result is
    // e.g. "Timer5" or empty.
    for (int i = 1; i <= 9; ++i) {
        if (w.timer(u"Timer%1"_s.arg(i)).isEnabled())
            on << u"Timer%1"_s.arg(i);
    }
    return on.join(u' ');
}

// The two molecules that move: place in twips, and the facilitated one's colour.
QString molecules(const ui::Window &w)
{
    // Shape1 is the molecule the simple diffusion moves and Shape6 the one the facilitated
    // diffusion moves, as the action button rows show.
    const ui::Control &s1 = w.control(u"Shape1"_s), &s6 = w.control(u"Shape6"_s);
    // QColor::name() gives lowercase "#rrggbb", e.g. "#ff00ff" at design and "#00ff00" after the
    // amino acid set-up.
    return u"Shape1 %1,%2; Shape6 %3,%4 %5"_s.arg(s1.left()).arg(s1.top()).arg(s6.left()).arg(s6.top())
        .arg(s6.fillColor().name());
}

// What the mouse would reach in the middle of the membrane drawing.
QString topOfScene(const ui::Window &w)
{
    // QWidget::childAt returns the topmost visible child at that point, so hidden frames are
    // skipped and a frame shown over the drawing is named instead of Image1.
    const QWidget *hit = w.childAt(w.control(u"Image1"_s).geometry().center());
    return hit ? hit->objectName() : u"none"_s;
}

// Whether the middle of Shape6 shows its own colour on screen, i.e. nothing covers it.
bool shape6Seen(ui::Window &w)
{
    const ui::Control &s6 = w.control(u"Shape6"_s);
    // The grab renders what is on screen; if Shape6 is hidden or anything paints over its centre,
    // the pixel differs from its fill colour and the result is false.
    return w.grab().toImage().pixelColor(s6.geometry().center()) == s6.fillColor();
}

// Counts every tick of the window's timers from now on.
void countTicks(ui::Window &w, int &ticks)
{
    // Wraps all nine handlers, since it cannot know which timer the closed window might still
    // fire.
    for (int i = 1; i <= 9; ++i) {
        ui::Timer &timer = w.timer(u"Timer%1"_s.arg(i));
        // The counter is captured by reference, so it must outlive any tick; the previous handler
        // is captured by value so the window's own behaviour still runs after the count.
        timer.onTimer = [&ticks, original = timer.onTimer] {
            // Counting comes before the original handler, so a tick is recorded whatever that
            // handler does.
            ++ticks;
            original();
        };
    }
}

// Notes when each control it watches appears, on a clock started before the action that starts
// the frames, with how long the machine had held the test back by then.
class AppearanceLog : public QObject
{
public:
    // One entry per Show event of a watched control, kept in the order the events arrived.
    struct Appearance {
        QString name;
        // Read from the member clock at the Show event; offTime() compares it against intervals of
        // 1000 in the same units.
        qint64 at;
        // The clock's heldBack() at the same moment, passed on to offTime() so delays the machine
        // caused are not blamed on the window.
        qint64 heldBack;
    };

    // The log is only an event filter on the controls; it does not own them.
    explicit AppearanceLog(const QList<ui::Control *> &watched)
    {
        for (ui::Control *c : watched)
            c->installEventFilter(this);
    }
    // Names in order of appearance; a control shown twice appears twice.
    QStringList names() const
    {
        QStringList list;
        for (const Appearance &a : seen)
            list << a.name;
        return list;
    }
    QList<Appearance> seen;
    // All times come from this member, so the log is built just before the click that starts a
    // chain.
    orvanta_test::TimerClock clock;

protected:
    // Show arrives when a watched control becomes visible, so frames already on screen at the
    // click are never recorded.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            seen.append({watched->objectName(), clock.elapsed(), clock.heldBack()});
        // Returning false lets the control still handle the event normally.
        return false;
    }
};

// Empty when the frame came in its time, counted from the click that started its chain of
// one-second timers; else what was wrong.
QString offTime(const AppearanceLog::Appearance &frame, int intervals)
{
    // intervals is how many one-second timers must fire between the click and the frame, e.g. 2
    // for Picture2 in exocytosis (Timer1, then Timer2).
    return orvanta_test::TimerClock::offTime(frame.name, frame.at, frame.heldBack, intervals, 1000);
}

// Captions are compared exactly, so the final full stop on some and not others matters, e.g.
// "glucose." here against "glucose" at design.
const QString kGlucose = u"Click to see the facilitated diffusion of glucose."_s;
const QString kAminoAcid = u"Click to see the facilitated diffusion of the amino acid."_s;
const QString kSimple = u"Click to see the simple diffusion of this molecule."_s;
const QString kEndocytosis = u"Click to see endocytosis of the protein"_s;
const QString kExocytosis = u"Click to see the exocytosis of this protein"_s;
// Design place of both molecules, with Shape6 magenta.
const QString kDesignMolecules = u"Shape1 2400,600; Shape6 2760,840 #ff00ff"_s;
// The circles in stacking order, top first; Shape6 is missing because it is hidden at design.
const QString kCircles = u"Shape5 Shape4 Shape3 Shape2 Shape1"_s;

} // namespace

class MembraneWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so any warning from the window fails the
    // case.
    void init() { orvanta_test::failOnAnyWarning(); }

    void opensCentredInItsDesignState()
    {
        ui::Forms forms;
        // Opened directly rather than through a set-up, so what follows checks the design values
        // alone.
        MembraneWindow &w = forms.show<MembraneWindow>();
        QVERIFY(waitUntilShown(w));
        QCOMPARE(w.objectName(), u"Form2"_s);
        QCOMPARE(w.windowTitle(), u"Cell Membrane"_s);
        // The window background is pure yellow.
        QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(w.size(), QSize(441, 380));
        QVERIFY(!w.parentWidget());
        QVERIFY(!w.windowHandle()->transientParent());
        // The window's centre must lie within two pixels (Manhattan distance) of the centre of the
        // primary screen's available area.
        const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((QRect(w.pos(), w.size()).center() - middle).manhattanLength() <= 2,
                 qPrintable(u"placed at %1,%2"_s.arg(w.x()).arg(w.y())));

        // Shape6 and all nine frames are hidden at design, so only the five circles and the
        // drawing show.
        QCOMPARE(shown(w), kCircles + u" Image1"_s);
        // Command2 is invisible but enabled, Command3 invisible and disabled.
        QCOMPARE(buttons(w), u"Command3 off, Command2 hidden, Command1 offered"_s);
        QCOMPARE(w.control("Command1").caption(), u"Click to see the facilitated diffusion of glucose"_s);
        // The action button starts with no tag; actionButton shows that its click behaviour
        // depends on the tag.
        QCOMPARE(w.control("Command1").tag(), QString());
        QCOMPARE(molecules(w), kDesignMolecules);
        QCOMPARE(shape6Seen(w), false);  // hidden: the drawing shows there
        // Each TimerN is paired with a PictureN of the same size; all timers tick once per second
        // and start off.
        for (int i = 1; i <= 9; ++i) {
            const ui::Timer &timer = w.timer(u"Timer%1"_s.arg(i));
            QCOMPARE(timer.interval(), 1000);
            QVERIFY(!timer.isEnabled());
            const QImage picture = w.control(u"Picture%1"_s.arg(i)).picture();
            QCOMPARE(picture.size(), QSize(400, 356));
        }
        QCOMPARE(w.control("Image1").picture().size(), QSize(258, 211));

        // Tab order among the controls that take the focus.
        QStringList order;
        // Walks the focus chain from Command1 back round to itself, keeping only widgets that take
        // focus from the Tab key.
        QWidget *at = &w.control("Command1");
        do {
            if (at->focusPolicy() & Qt::TabFocus)
                order << at->objectName();
            at = at->nextInFocusChain();
        } while (at != &w.control("Command1"));
        QCOMPARE(order.join(u' '), u"Command1 Picture1 Picture2 Picture3 Picture4 Picture5 Command2 Picture6 "
                                   "Picture7 Picture8 Picture9 Command3"_s);
    }

    void setUps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("captions");  // of the buttons on offer
        QTest::addColumn<QString>("tag");       // the action button's
        QTest::addColumn<QString>("timers");    // those on
        QTest::addColumn<QString>("top");       // in the middle of the scene
        QTest::addColumn<bool>("shape6Seen");
        QTest::addColumn<QString>("molecules");

        // Unlike at design, Command2 is hidden and disabled here.
        const QString allOff = u"Command3 off, Command2 off, Command1 offered"_s;
        const QString withShape6 = u"Shape6 "_s + kCircles + u" Image1"_s;
        // The amino acid set-up turns Shape6 green without moving it.
        const QString green = u"Shape1 2400,600; Shape6 2760,840 #00ff00"_s;

        // On a window that is not loaded.
        QTest::newRow("glucose, ATP task")
            << QStringList{"atpGlucose"} << withShape6 << allOff << kGlucose << "redo" << "" << "Image1" << true
            << kDesignMolecules;
        QTest::newRow("glucose, glucose task")
            << QStringList{"glucoseTask"} << withShape6 << allOff << kGlucose << "redo" << "" << "Image1" << true
            << kDesignMolecules;
        QTest::newRow("amino acid")
            << QStringList{"aminoAcid"} << withShape6 << allOff << kAminoAcid << "redo" << "" << "Image1" << true
            << green;
        // Simple diffusion leaves Command2 hidden but enabled, as at design, and tags the button
        // "diffusion".
        QTest::newRow("simple diffusion")
            << QStringList{"simpleDiffusion"} << kCircles + u" Image1"_s
            << u"Command3 off, Command2 hidden, Command1 offered"_s << kSimple << "diffusion" << "" << "Image1"
            << false << kDesignMolecules;
        // Endocytosis and exocytosis each offer their own button, shut off the action button and
        // leave its tag empty; Picture1 covers the scene.
        QTest::newRow("endocytosis")
            << QStringList{"endocytosis"} << u"Picture1 "_s + kCircles + u" Image1"_s
            << u"Command3 offered, Command2 off, Command1 off"_s << kEndocytosis << "" << "" << "Picture1" << false
            << kDesignMolecules;
        QTest::newRow("exocytosis")
            << QStringList{"exocytosis"} << u"Picture1 "_s + kCircles + u" Image1"_s
            << u"Command3 off, Command2 offered, Command1 off"_s << kExocytosis << "" << "" << "Picture1" << false
            << kDesignMolecules;

        // On a window left open by an earlier animation: only the set-up's own writes change.
        const QStringList endocytosisRun = {"endocytosis", "click Command3", "tick Timer6", "tick Timer7",
                                            "tick Timer8", "tick Timer9"};
        // Five ticks reach Picture5, and Timer5 stays on afterwards.
        const QStringList exocytosisRun = {"exocytosis", "click Command2", "tick Timer1", "tick Timer2",
                                           "tick Timer3", "tick Timer4", "tick Timer5"};
        // The finished endocytosis frames stay visible over the scene because the set-up does not
        // hide them.
        QTest::newRow("finished endocytosis covers simple diffusion")
            << endocytosisRun + QStringList{"simpleDiffusion"} << u"Picture9 Picture1 "_s + kCircles + u" Image1"_s
            << allOff << kSimple << "diffusion" << "" << "Picture9" << false << kDesignMolecules;
        // The second run's Picture7 shows beneath the earlier Picture9, which stays on top.
        QTest::newRow("endocytosis again: the new chain runs beneath Picture9")
            << endocytosisRun + QStringList{"endocytosis", "click Command3", "tick Timer6", "tick Timer7"}
            << u"Picture9 Picture7 Picture1 "_s + kCircles + u" Image1"_s << allOff
            << u"Click to return to the game."_s << "undo" << "Timer8" << "Picture9" << false << kDesignMolecules;
        // Picture5 and Timer5 both outlive the amino acid set-up, so Shape6 is covered.
        QTest::newRow("finished exocytosis stays over the amino acid")
            << exocytosisRun + QStringList{"aminoAcid"} << u"Picture5 "_s + withShape6 << allOff << kAminoAcid
            << "redo" << "Timer5" << "Picture5" << false << green;
        // The glucose set-up hides Picture5 but leaves Timer5 running.
        QTest::newRow("finished exocytosis, glucose: Picture5 hidden, Timer5 still on")
            << exocytosisRun + QStringList{"glucoseTask"} << withShape6 << allOff << kGlucose << "redo" << "Timer5"
            << "Image1" << true << kDesignMolecules;
        // Each Timer5 tick shows Picture5 again, even after the set-up hid it.
        QTest::newRow("finished exocytosis, simple diffusion: Timer5's next tick brings Picture5 back")
            << exocytosisRun + QStringList{"simpleDiffusion", "tick Timer5"} << u"Picture5 "_s + kCircles + u" Image1"_s
            << allOff << kSimple << "diffusion" << "Timer5" << "Picture5" << false << kDesignMolecules;
        // The exocytosis set-up stops Timer5, so only the new chain's timer is on.
        QTest::newRow("finished exocytosis, exocytosis: Timer5 stops, the chain runs again from Picture1")
            << exocytosisRun + QStringList{"exocytosis", "click Command2", "tick Timer1", "tick Timer2"}
            << u"Picture2 "_s + kCircles + u" Image1"_s << allOff << u"Click to return to the game."_s << "undo"
            << "Timer3" << "Picture2" << false << kDesignMolecules;
        // The action button stays off, so the diffusion cannot be started from this state.
        QTest::newRow("endocytosis not started, glucose task: the diffusion cannot run")
            << QStringList{"endocytosis", "glucoseTask"} << u"Picture1 "_s + withShape6
            << u"Command3 offered, Command2 off, Command1 off"_s << kEndocytosis << "redo" << "" << "Picture1" << false
            << kDesignMolecules;
        // No button is on offer, so the captions string is empty.
        QTest::newRow("endocytosis not started, glucose in the ATP task: only the close box is left")
            << QStringList{"endocytosis", "atpGlucose"} << u"Picture1 "_s + withShape6
            << u"Command3 off, Command2 off, Command1 off"_s << "" << "redo" << "" << "Picture1" << false
            << kDesignMolecules;
        QTest::newRow("exocytosis not started, simple diffusion: the button stays offered")
            << QStringList{"exocytosis", "simpleDiffusion"} << u"Picture1 "_s + kCircles + u" Image1"_s
            << u"Command3 off, Command2 offered, Command1 off"_s << kExocytosis << "diffusion" << "" << "Picture1"
            << false << kDesignMolecules;
        // Shape1 moves from top 600 to 3600 while the endocytosis chain keeps Timer6 on.
        QTest::newRow("endocytosis started, simple diffusion runs beneath the frame")
            << QStringList{"endocytosis", "click Command3", "simpleDiffusion", "click Command1"}
            << u"Picture1 "_s + kCircles + u" Image1"_s << allOff << u"Click to return to the game."_s << "undo"
            << "Timer6" << "Picture1" << false << u"Shape1 2400,3600; Shape6 2760,840 #ff00ff"_s;
        // Shape6 keeps the place the first click gave it; the amino acid set-up only recolours it.
        QTest::newRow("facilitated diffusion done, amino acid: nothing moves back")
            << QStringList{"atpGlucose", "click Command1", "aminoAcid", "click Command1"} << withShape6 << allOff
            << u"Click to return to the game"_s << "undo" << "" << "Image1" << true
            << u"Shape1 2400,600; Shape6 2780,3280 #00ff00"_s;
        QTest::newRow("amino acid, then glucose: Shape6 stays green")
            << QStringList{"aminoAcid", "atpGlucose"} << withShape6 << allOff << kGlucose << "redo" << "" << "Image1"
            << true << green;
        QTest::newRow("simple diffusion done, again: Shape1 stays below")
            << QStringList{"simpleDiffusion", "click Command1", "simpleDiffusion", "click Command1"}
            << kCircles + u" Image1"_s << u"Command3 off, Command2 hidden, Command1 offered"_s
            << u"Click to return to the game."_s << "undo" << "" << "Image1" << false
            << u"Shape1 2400,3600; Shape6 2760,840 #ff00ff"_s;
        QTest::newRow("glucose, then simple diffusion: Shape6 stays in the scene")
            << QStringList{"glucoseTask", "simpleDiffusion"} << withShape6 << allOff << kSimple << "diffusion" << ""
            << "Image1" << true << kDesignMolecules;
    }
    // Each row runs in its own Forms, so nothing carries over between rows.
    void setUps()
    {
        QFETCH(QStringList, steps);
        ui::Forms forms;
        play(forms, steps);
        // A failed step only left play(), so stop here before relying on a window that may not
        // exist.
        if (QTest::currentTestFailed())
            return;
        MembraneWindow &w = *forms.find<MembraneWindow>();
        QTEST(shown(w), "shown");
        QTEST(buttons(w), "buttons");
        QTEST(offeredCaptions(w), "captions");
        QTEST(w.control("Command1").tag(), "tag");
        QTEST(timersOn(w), "timers");
        QTEST(topOfScene(w), "top");
        QTEST(shape6Seen(w), "shape6Seen");
        QTEST(molecules(w), "molecules");
    }

    void actionButton_data()
    {
        QTest::addColumn<QString>("tag");  // preset on a fresh window
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("molecules");
        QTest::addColumn<QString>("caption");

        const QString design = u"Click to see the facilitated diffusion of glucose"_s;
        // redo moves Shape6 from 2760,840 to 2780,3280, i.e. 20 right and 2440 down.
        QTest::newRow("redo moves Shape6 into the cell") << "redo" << 1 << false
                                                         << u"Shape1 2400,600; Shape6 2780,3280 #ff00ff"_s
                                                         << u"Click to return to the game"_s;
        // diffusion moves Shape1 from top 600 to 3600, keeping its left of 2400.
        QTest::newRow("diffusion moves Shape1 below the bilayer") << "diffusion" << 1 << false
                                                                  << u"Shape1 2400,3600; Shape6 2760,840 #ff00ff"_s
                                                                  << u"Click to return to the game."_s;
        // A tag of "undo" closes the window on the first click.
        QTest::newRow("undo closes") << "undo" << 1 << true << QString() << QString();
        QTest::newRow("redo, then the second click closes") << "redo" << 2 << true << QString() << QString();
        QTest::newRow("diffusion, then the second click closes") << "diffusion" << 2 << true << QString() << QString();
        // An empty tag moves nothing and keeps the design caption; the click only sets the tag to
        // "undo", as checked below.
        QTest::newRow("empty: only the Tag changes") << "" << 1 << false << kDesignMolecules << design;
        QTest::newRow("the comparison is case-sensitive") << "Redo" << 1 << false << kDesignMolecules << design;
        // A trailing blank is not trimmed, so "diffusion " does not match.
        QTest::newRow("every blank counts") << "diffusion " << 1 << false << kDesignMolecules << design;
        // An unknown tag acts like an empty one: the first click sets "undo", the second closes.
        QTest::newRow("any other, twice: the second click closes") << "play" << 2 << true << QString() << QString();
    }
    void actionButton()
    {
        QFETCH(QString, tag);
        QFETCH(int, clicks);
        QFETCH(bool, closes);
        ui::Forms forms;
        MembraneWindow &w = forms.show<MembraneWindow>();
        QVERIFY(waitUntilShown(w));
        w.control("Command1").setTag(tag);
        QList<QRect> circles;
        // Geometry taken before any click, to compare the circles afterwards.
        for (const char *name : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6"})
            circles << w.control(name).geometry();
        // QPointer turns null once the window is deleted, so its fate can be checked without
        // touching a dead object.
        QPointer<MembraneWindow> window = &w;
        Player player(w);
        for (int i = 0; i < clicks; ++i)
            player.click("Command1");

        QCOMPARE(forms.find<MembraneWindow>() == nullptr, closes);
        if (closes) {
            // The window may already be deleted or only hidden; after settle() it must be gone.
            QVERIFY(window.isNull() || !window->isVisible());
            settle();
            QVERIFY(window.isNull());
            return;
        }
        QTEST(molecules(w), "molecules");
        QTEST(w.control("Command1").caption(), "caption");
        // Every click that does not close leaves the tag "undo", so the next click closes.
        QCOMPARE(w.control("Command1").tag(), u"undo"_s);
        QCOMPARE(buttons(w), u"Command3 off, Command2 hidden, Command1 offered"_s);
        // Only the whole jump: Shape2 to Shape5 stay, and no circle changes its size.
        for (int i = 0; i < 6; ++i) {
            const QRect now = w.control(u"Shape%1"_s.arg(i + 1)).geometry();
            QCOMPARE(now.size(), circles.at(i).size());
            if (i >= 1 && i <= 4)
                QCOMPARE(now, circles.at(i));
        }
    }

    // The exocytosis and endocytosis buttons, and each tick of their chains, timers driven by hand.
    void frameChains_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("frames");
        QTest::addColumn<QString>("timers");

        // The click shows Picture1 and switches Timer1 on.
        const QStringList exo = {"exocytosis", "click Command2"};
        QTest::newRow("exocytosis button") << exo << "Picture1" << "Timer1";
        // Timer1 leaves Picture1 as it is and hands on to Timer2; each tick starts the next timer.
        QTest::newRow("Timer1") << exo + QStringList{"tick Timer1"} << "Picture1" << "Timer2";
        QTest::newRow("Timer2") << exo + QStringList{"tick Timer1", "tick Timer2"} << "Picture2" << "Timer3";
        QTest::newRow("Timer3") << exo + QStringList{"tick Timer1", "tick Timer2", "tick Timer3"} << "Picture3"
                                << "Timer4";
        QTest::newRow("Timer4") << exo + QStringList{"tick Timer1", "tick Timer2", "tick Timer3", "tick Timer4"}
                                << "Picture4" << "Timer5";
        // Timer5 does not switch itself off, so Picture5 keeps being shown on each tick.
        QTest::newRow("Timer5 stays on")
            << exo + QStringList{"tick Timer1", "tick Timer2", "tick Timer3", "tick Timer4", "tick Timer5"}
            << "Picture5" << "Timer5";
        QTest::newRow("Timer5 again changes nothing")
            << exo + QStringList{"tick Timer1", "tick Timer2", "tick Timer3", "tick Timer4", "tick Timer5",
                                 "tick Timer5"}
            << "Picture5" << "Timer5";
        const QStringList endo = {"endocytosis", "click Command3"};
        QTest::newRow("endocytosis button") << endo << "Picture1" << "Timer6";
        // Picture1 stays under the endocytosis frames, and each tick hides the previous frame, so
        // only the newest one and Picture1 show.
        QTest::newRow("Timer6") << endo + QStringList{"tick Timer6"} << "Picture6 Picture1" << "Timer7";
        QTest::newRow("Timer7") << endo + QStringList{"tick Timer6", "tick Timer7"} << "Picture7 Picture1"
                                << "Timer8";
        QTest::newRow("Timer8") << endo + QStringList{"tick Timer6", "tick Timer7", "tick Timer8"}
                                << "Picture8 Picture1" << "Timer9";
        // Timer9 switches no further timer on.
        QTest::newRow("Timer9 ends the chain")
            << endo + QStringList{"tick Timer6", "tick Timer7", "tick Timer8", "tick Timer9"} << "Picture9 Picture1"
            << "";
    }
    void frameChains()
    {
        QFETCH(QStringList, steps);
        ui::Forms forms;
        play(forms, steps);
        if (QTest::currentTestFailed())
            return;
        MembraneWindow &w = *forms.find<MembraneWindow>();
        QTEST(frames(w), "frames");
        QTEST(timersOn(w), "timers");
        // From the first click on, the action button offers the way back.
        QCOMPARE(buttons(w), u"Command3 off, Command2 off, Command1 offered"_s);
        // The first click on either chain button also changes the action button to its closing
        // mode.
        QCOMPARE(w.control("Command1").caption(), u"Click to return to the game."_s);
        QCOMPARE(w.control("Command1").tag(), u"undo"_s);
    }

    // The only test that waits for the clock: two seconds of exocytosis, a close, and a whole
    // endocytosis in the window opened afresh, while the closed window's timers must stay quiet.
    // The waits are long because a busy machine may hold the frames back; the time each frame
    // took is checked against what the machine is to blame for.
    void framesOnTheClock()
    {
        // Sixty seconds, far above the few seconds the frames need.
        constexpr int kPatience = 60000;
        ui::Forms forms;
        play(forms, {"exocytosis"});
        if (QTest::currentTestFailed())
            return;
        MembraneWindow &first = *forms.find<MembraneWindow>();
        // Built before the click, so its clock starts before any frame can be shown.
        AppearanceLog exo({&first.control("Picture2"), &first.control("Picture3")});
        play(forms, {"click Command2"});
        // Polls until Picture2 is the only frame shown, i.e. Picture1 has been hidden again.
        QTRY_COMPARE_WITH_TIMEOUT(frames(first), u"Picture2"_s, kPatience);
        // Timer1 shows the frame already on screen, so Picture2 is the first to appear.
        QCOMPARE(exo.names(), QStringList{"Picture2"});
        // Picture2 is due after two intervals, Timer1 then Timer2.
        const QString picture2 = offTime(exo.seen.at(0), 2);
        QVERIFY2(picture2.isEmpty(), qPrintable(picture2));

        int ticksAfterClose = 0;
        // Wrapped before the close, so any tick the closed window might still deliver is counted.
        countTicks(first, ticksAfterClose);
        // A Show event after the close would grow this count.
        const int framesBeforeClose = exo.seen.size();
        QPointer<MembraneWindow> closed = &first;
        // The chain's click set the tag to "undo", so this click closes the window.
        Player(first).click("Command1");
        QVERIFY(!forms.find<MembraneWindow>());
        settle();
        QVERIFY(closed.isNull());

        play(forms, {"endocytosis"});
        if (QTest::currentTestFailed())
            return;
        MembraneWindow &second = *forms.find<MembraneWindow>();
        // A fresh window: only Picture1, no timers on, nothing carried over from the closed one.
        QCOMPARE(frames(second), u"Picture1"_s);
        QCOMPARE(timersOn(second), QString());
        AppearanceLog endo({&second.control("Picture6"), &second.control("Picture7"), &second.control("Picture8"),
                            &second.control("Picture9")});
        play(forms, {"click Command3"});
        // Waits until all four frames have sent their Show event.
        QTRY_COMPARE_WITH_TIMEOUT(endo.seen.size(), 4, kPatience);
        QCOMPARE(endo.names(), (QStringList{"Picture6", "Picture7", "Picture8", "Picture9"}));
        // Each frame is on screen before it starts the next one's timer, so none may come
        // sooner than one interval after the one before.
        for (int i = 0; i < 4; ++i) {
            const AppearanceLog::Appearance &frame = endo.seen.at(i);
            // The first frame is measured from zero, which lies before the click; each later one
            // from the frame before.
            const qint64 since = frame.at - (i ? endo.seen.at(i - 1).at : 0);
            // earliest(1, 1000) is the clock's lower bound for one one-second interval.
            QVERIFY2(since >= orvanta_test::TimerClock::earliest(1, 1000),
                     qPrintable(u"%1 %2 ms after the one before"_s.arg(frame.name).arg(since)));
            // Frame i is due after i + 1 intervals: Picture6 after one, Picture9 after four.
            const QString off = offTime(frame, i + 1);
            QVERIFY2(off.isEmpty(), qPrintable(off));
        }
        QCOMPARE(frames(second), u"Picture9 Picture1"_s);
        QCOMPARE(topOfScene(second), u"Picture9"_s);
        QCOMPARE(timersOn(second), QString());
        // No tick reached the closed window's handlers during the whole endocytosis run.
        QCOMPARE(ticksAfterClose, 0);
        QCOMPARE(exo.seen.size(), framesBeforeClose);
    }

    void closingInTheMiddleOfAChain_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("closeBox");  // else the action button

        // Both molecules moved and Shape6 green first, so the reopened window shows its design.
        const QStringList moved = {"aminoAcid", "click Command1", "simpleDiffusion", "click Command1"};
        QTest::newRow("exocytosis at Picture2, action button")
            << moved + QStringList{"exocytosis", "click Command2", "tick Timer1", "tick Timer2"} << false;
        QTest::newRow("exocytosis with Timer5 running, close box")
            << moved + QStringList{"exocytosis", "click Command2", "tick Timer1", "tick Timer2", "tick Timer3",
                                   "tick Timer4", "tick Timer5"}
            << true;
        QTest::newRow("endocytosis at Picture7, action button")
            << moved + QStringList{"endocytosis", "click Command3", "tick Timer6", "tick Timer7"} << false;
        QTest::newRow("endocytosis before its first frame, close box")
            << moved + QStringList{"endocytosis", "click Command3"} << true;
    }
    void closingInTheMiddleOfAChain()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, closeBox);
        ui::Forms forms;
        play(forms, steps);
        if (QTest::currentTestFailed())
            return;
        // QPointer tells whether closing deleted the window at once or only hid it.
        QPointer<MembraneWindow> closed = forms.find<MembraneWindow>();
        // A chain must be running, so the close has timers to stop.
        QVERIFY(!timersOn(*closed).isEmpty());
        // close() stands for the window's close box; otherwise the action button, tagged "undo" by
        // the chain's click, closes it.
        if (closeBox)
            closed->close();
        else
            Player(*closed).click("Command1");
        QVERIFY(!forms.find<MembraneWindow>());
        // Gone at once, or hidden with its timers stopped until it goes.
        if (closed) {
            QVERIFY(!closed->isVisible());
            QCOMPARE(timersOn(*closed), QString());
        }
        settle();
        QVERIFY(closed.isNull());

        // Reopening must show the design scene, although the closed window had moved both
        // molecules and turned Shape6 green.
        play(forms, {"simpleDiffusion"});
        if (QTest::currentTestFailed())
            return;
        MembraneWindow &w = *forms.find<MembraneWindow>();
        QCOMPARE(shown(w), kCircles + u" Image1"_s);
        QCOMPARE(timersOn(w), QString());
        QCOMPARE(molecules(w), kDesignMolecules);
        QCOMPARE(buttons(w), u"Command3 off, Command2 hidden, Command1 offered"_s);
    }
};

// Expands to the test program's main function for this class.
ORVANTA_TEST_MAIN(MembraneWindowTest)
#include "tst_membrane_window.moc"
