// The window toolkit's promises that every handler relies on, checked on a small window of its
// own so a fault shows here rather than as a wrong score somewhere in the game.
#include "support/player.h"
#include "support/test_main.h"
#include "support/timer_clock.h"

#include "ui/control.h"
#include "ui/forms.h"
#include "ui/scores.h"
#include "ui/timer.h"

#include <QSignalSpy>

using namespace ui;

namespace {

// Two molecules to drag, a target that records what lands on it, one that is disabled, a
// label that overlaps the target from below, and an option group.
class Bench : public Window
{
public:
    static constexpr const char *kName = "Bench";
    explicit Bench(Forms &forms)
        : Window(forms, spec(), rows())
    {
        // Each drop appends the source's tag, so drops lists in order what landed; a drop on the
        // disabled Closed is prefixed, so one reaching it would show as its own entry.
        control("Target").onDragDrop = [this](Control &source) { drops << source.tag(); };
        control("Closed").onDragDrop = [this](Control &source) { drops << "closed:" + source.tag(); };
        control("Target").onClick = [this] { ++targetClicks; };
        for (const char *name : {"OptionA", "OptionB"})
            control(name).onClick = [this, name] { optionClicks << name; };
        // Moves over Target and moves over the bare window are counted apart, so a test can tell
        // which handler a pointer move reached.
        control("Target").onMouseMove = [this] { ++targetMoves; };
        onMouseMove = [this] { ++backgroundMoves; };
        // The timer test finds this timer by its name, expects it to start disabled and checks its
        // first tick against an interval of 100.
        Timer &tick = addTimer("Tick", 100);
        tick.onTimer = [this] { ++ticks; };
    }

    static const WindowSpec &spec()
    {
        static const WindowSpec s{"Bench", "Bench", 6000, 4500, QColor(Qt::black)};
        return s;
    }
    static const std::vector<ControlSpec> &rows()
    {
        // Row order sets stacking: earlier rows lie above later ones. Hidden has exactly Target's
        // rectangle, and Under, spanning 2700 to 5100 across and 1200 to 3600 down, lies beneath
        // Target and part of Closed. Fields run kind, name, left, top, width, height, caption,
        // tag, flags; the tag is what drops records.
        static const std::vector<ControlSpec> r = {
            {Kind::PictureBox, "Sugar", 150, 150, 600, 600, "", "sugar", Draggable},
            {Kind::PictureBox, "Water", 150, 900, 600, 600, "", "water", Draggable | Disabled},
            {Kind::PictureBox, "Hidden", 3000, 1500, 1500, 1500, "", "", Hidden},
            {Kind::PictureBox, "Target", 3000, 1500, 1500, 1500},
            {Kind::PictureBox, "Closed", 3000, 3150, 1500, 600, "", "", Disabled},
            {Kind::OptionButton, "OptionA", 150, 2400, 1500, 300, "A"},
            {Kind::OptionButton, "OptionB", 150, 2850, 1500, 300, "B"},
            {Kind::Label, "Counter", 1500, 150, 600, 300, "0"},
            {Kind::Label, "Under", 2700, 1200, 2400, 2400, "under the target"},
        };
        return r;
    }

    // What the handlers saw, read by the tests after each action.
    QStringList drops;
    QStringList optionClicks;
    int targetClicks = 0;
    int targetMoves = 0;
    int backgroundMoves = 0;
    int ticks = 0;
};

} // namespace

// Each test builds its own Forms, so no window, handler or timer outlives the test that made it.
class Toolkit : public QObject
{
    Q_OBJECT

private slots:
    void init() { orvanta_test::failOnAnyWarning(); }

    // Counter reads the caption as a number and writes the sum back as text; the rows cross zero
    // both ways and reach two digits, e.g. 12 plus 1 gives 13.
    void counterReadsAndWritesNumbersAsText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<double>("change");
        QTest::addColumn<QString>("after");
        QTest::newRow("design zero up") << "0" << 1.0 << "1";
        QTest::newRow("below zero") << "0" << -1.0 << "-1";
        QTest::newRow("back across zero") << "-1" << 2.0 << "1";
        QTest::newRow("two digits") << "12" << 1.0 << "13";
    }
    void counterReadsAndWritesNumbersAsText()
    {
        QFETCH(QString, before);
        QFETCH(double, change);
        QFETCH(QString, after);
        Forms forms;
        // The window is only loaded, not shown; the counter works on the caption alone.
        Bench &bench = forms.load<Bench>();
        bench.control("Counter").setCaption(before);
        Counter(&bench.control("Counter")).add(change);
        QCOMPARE(bench.control("Counter").caption(), after);
    }

    void textComparisonIsWholeAndExact()
    {
        Forms forms;
        Bench &bench = forms.load<Bench>();
        Text text(&bench.control("Counter"));
        // The rejected strings differ by one collapsed space, one lower-case letter and a missing
        // full stop, so is() must match the whole text exactly and with case.
        text.set("Correct.  Now click play to continue.");
        QVERIFY(text.is("Correct.  Now click play to continue."));
        QVERIFY(!text.is("Correct. Now click play to continue."));
        QVERIFY(!text.is("correct.  Now click play to continue."));
        QVERIFY(!text.is("Correct.  Now click play to continue"));
    }

    void dropReachesTheControlUnderThePointer()
    {
        Forms forms;
        Bench &bench = forms.show<Bench>();
        QVERIFY(waitUntilShown(bench));
        Player player(bench);
        const QPoint sugarAt = bench.control("Sugar").pos();

        // Only an outline moves during the drag; the release point picks the control whose
        // onDragDrop gets Sugar, recording its tag sugar.
        player.drag("Sugar", "Target");
        QCOMPARE(bench.drops, QStringList{"sugar"});
        QCOMPARE(bench.control("Sugar").pos(), sugarAt);  // only the outline moved
        QVERIFY(!bench.dragOutline()->isVisible());

        player.dragTo("Sugar", player.pointOn("Under"));  // a label without a drop handler
        player.dragTo("Sugar", QPoint(bench.width() - 5, bench.height() - 5));  // bare window
        player.drag("Sugar", "Closed");  // disabled: takes no drop
        // Still one entry: the label without a handler, the bare window and the disabled Closed
        // each took no drop.
        QCOMPARE(bench.drops, QStringList{"sugar"});
        QCOMPARE(bench.backgroundMoves, 0);  // moves while dragging are not the window's own
    }

    void outlineFollowsThePointerWhileDragging()
    {
        Forms forms;
        Bench &bench = forms.show<Bench>();
        QVERIFY(waitUntilShown(bench));
        Player player(bench);
        const QPoint from = player.pointOn("Sugar");
        // Raw press and move leave the drag open, so the outline can be checked mid-drag: a 100,
        // 60 pointer offset puts it at Sugar's position plus 100, 60, at Sugar's size.
        QTest::mousePress(bench.windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(bench.windowHandle(), from + QPoint(100, 60));
        QVERIFY(bench.dragOutline()->isVisible());
        QCOMPARE(bench.dragOutline()->pos(), bench.control("Sugar").pos() + QPoint(100, 60));
        QCOMPARE(bench.dragOutline()->size(), bench.control("Sugar").size());
        QTest::mouseRelease(bench.windowHandle(), Qt::LeftButton, {}, from + QPoint(100, 60));
        QVERIFY(!bench.dragOutline()->isVisible());
    }

    void hiddenAndDisabledControlsTakeNoMouse()
    {
        Forms forms;
        Bench &bench = forms.show<Bench>();
        QVERIFY(waitUntilShown(bench));
        Player player(bench);

        // "Hidden" lies above "Target": hidden, it lets the click through.
        player.click("Target");
        QCOMPARE(bench.targetClicks, 1);
        // Disabled, Target takes no click even at its centre, so the count stays at 1.
        bench.control("Target").setEnabled(false);
        player.clickAt(bench.control("Target").geometry().center());
        QCOMPARE(bench.targetClicks, 1);

        player.dragTo("Water", player.pointOn("Under"));  // disabled: cannot be dragged
        QVERIFY(!bench.isDragging());
        QVERIFY(bench.drops.isEmpty());
    }

    void windowMouseMoveIsOnlyTheBareBackground()
    {
        Forms forms;
        Bench &bench = forms.show<Bench>();
        QVERIFY(waitUntilShown(bench));
        Player player(bench);
        // Under has no move handler and lies below Target, yet neither move reaches the window's
        // own handler; only the bare background does.
        player.moveOver("Target");
        player.moveOver("Under");
        QCOMPARE(bench.targetMoves, 1);
        QCOMPARE(bench.backgroundMoves, 0);
        player.moveOverBackground();
        QCOMPARE(bench.backgroundMoves, 1);
    }

    void earlierRowsLieAbove()
    {
        Forms forms;
        Bench &bench = forms.show<Bench>();
        // Hidden shares Target's rectangle and comes earlier in rows, so once visible it is the
        // child found at Target's centre.
        QCOMPARE(bench.childAt(bench.control("Target").geometry().center())->objectName(), QStringLiteral("Target"));
        bench.control("Hidden").setVisible(true);
        QCOMPARE(bench.childAt(bench.control("Target").geometry().center())->objectName(), QStringLiteral("Hidden"));
    }

    void optionButtonsFormOneGroup()
    {
        Forms forms;
        Bench &bench = forms.show<Bench>();
        QVERIFY(waitUntilShown(bench));
        Player player(bench);
        // Selecting B clears A, and each newly selected option raises one onClick.
        player.click("OptionA");
        player.click("OptionB");
        QVERIFY(!bench.control("OptionA").value());
        QVERIFY(bench.control("OptionB").value());
        player.click("OptionB");  // already selected: no second Click
        bench.control("OptionB").setValue(false);  // writing False raises nothing
        QCOMPARE(bench.optionClicks, (QStringList{"OptionA", "OptionB"}));
        QVERIFY(!bench.control("OptionB").value());
    }

    void timerStartsAFreshIntervalAndStopsWithItsWindow()
    {
        Forms forms;
        Bench &bench = forms.show<Bench>();
        Timer &tick = bench.timer("Tick");
        QCOMPARE(tick.property("Enabled").toBool(), false);
        qint64 firstTick = -1, heldBack = -1;
        const orvanta_test::TimerClock clock;
        // The wrapper keeps a copy of the counting handler, and records the first tick's elapsed
        // time and how long it was held back.
        tick.onTimer = [&, counted = tick.onTimer] {
            if (firstTick < 0) {
                firstTick = clock.elapsed();
                heldBack = clock.heldBack();
            }
            counted();
        };
        tick.setEnabled(true);
        // A busy machine may hold the tick back for long, and even let a second one through
        // before this test looks again.
        QTRY_VERIFY_WITH_TIMEOUT(bench.ticks >= 1, 60000);
        tick.setEnabled(false);
        const int ticks = bench.ticks;
        // offTime gets the first tick's timing with 1 and 100 and returns an empty string when it
        // is acceptable, otherwise the message to report.
        const QString off = orvanta_test::TimerClock::offTime("the first tick", firstTick, heldBack, 1, 100);
        QVERIFY2(off.isEmpty(), qPrintable(off));
        // Disabled, the timer must stay silent for 250, more than two intervals of 100.
        QTest::qWait(250);
        QCOMPARE(bench.ticks, ticks);

        tick.setEnabled(true);
        // QPointer turns null once the window is deleted, so the check never touches a dangling
        // reference.
        QPointer<Bench> gone = &bench;
        bench.unload();
        QTest::qWait(250);
        QVERIFY(gone.isNull());  // deleted once back in the event loop, and never ticked
    }

    void closingTheWindowMidDragLeavesNothingBehind()
    {
        Forms forms;
        Bench &bench = forms.show<Bench>();
        QVERIFY(waitUntilShown(bench));
        const QPoint from = Player(bench).pointOn("Sugar");
        // The drag is left open, with no release, when the window closes.
        QTest::mousePress(bench.windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(bench.windowHandle(), from + QPoint(40, 40));
        QVERIFY(bench.isDragging());
        bench.close();
        settle();
        // Closing unloads the window, so Forms no longer finds it.
        QVERIFY(!forms.find<Bench>());

        // Showing again builds a new Bench, with no drag in progress and the outline hidden.
        Bench &again = forms.show<Bench>();
        QVERIFY(waitUntilShown(again));
        QVERIFY(!again.isDragging());
        QVERIFY(!again.dragOutline()->isVisible());
        Player(again).drag("Sugar", "Target");  // a fresh drag works as ever
        QCOMPARE(again.drops, QStringList{"sugar"});
    }

    void aClosedWindowStaysClosed()
    {
        Forms forms;
        // allUnloaded is counted to check that closing the last window ends the forms exactly
        // once.
        QSignalSpy ended(&forms, &Forms::allUnloaded);
        Bench &bench = forms.show<Bench>();
        QVERIFY(waitUntilShown(bench));
        // The counter is kept past the close and so points at a control of a window that is gone.
        const Counter counter(&bench.control("Counter"));
        bench.close();  // the close box
        QVERIFY(!forms.find<Bench>());
        settle();
        QCOMPARE(ended.count(), 1);

        // A write through the stale counter changes nothing it can read: value() stays 0.
        counter.add(1);
        QCOMPARE(counter.value(), 0.0);
        QVERIFY(!forms.find<Bench>());  // a write brings nothing back
        settle();
        counter.add(1);  // the window is gone for good: still harmless
        // Neither write reloaded a window.
        QCOMPARE(forms.loadedCount(), 0);

        Bench &again = forms.show<Bench>();  // only an explicit load brings it back, afresh
        QCOMPARE(again.control("Counter").caption(), QStringLiteral("0"));
    }

    void aWindowShownRightAfterTheLastUnloadKeepsTheProgramGoing()
    {
        // A screen that unloads itself and then shows the next one passes through a moment with
        // no window loaded; the program must not end in it.
        Forms forms;
        QSignalSpy ended(&forms, &Forms::allUnloaded);
        Bench &first = forms.show<Bench>();
        QVERIFY(waitUntilShown(first));
        // The handler unloads its own window and shows a new Bench within one click, so for a
        // moment no window is loaded; allUnloaded must not fire then.
        first.control("Target").onClick = [&forms, &first] {
            first.unload();
            forms.show<Bench>();
        };
        Player(first).click("Target");
        settle();
        QCOMPARE(ended.count(), 0);
        Bench *next = forms.find<Bench>();
        // A new object, not the unloaded one brought back.
        QVERIFY(next && next != &first);
        QVERIFY(next->isVisible());

        // Now the last real window closes, and the forms end exactly once.
        next->close();
        settle();
        QCOMPARE(ended.count(), 1);
    }
};

ORVANTA_TEST_MAIN(Toolkit)
#include "tst_toolkit.moc"
