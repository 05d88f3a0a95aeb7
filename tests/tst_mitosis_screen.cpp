// The mitosis screen: phase pictures and names dropped on the six phase boxes, the score each
// drop leaves here and on the main window, and the final-scores button that ends the game.
#include "support/player.h"
#include "support/test_main.h"

#include "game/main_screen/main_screen.h"
#include "game/mitosis_screen/mitosis_screen.h"
#include "game/texts.h"
#include "ui/control.h"
#include "ui/forms.h"

#include <QSignalSpy>

using game::MainScreen;
using game::MitosisScreen;
namespace text = game::text;

namespace {

// Both screens are shown in one ui::Forms, main first, and the Player drives the mitosis screen.
// Members initialise in declaration order, so forms must stay above the two references and mitosis
// above player, or each would be used before it exists.
struct Game {
    ui::Forms forms;
    MainScreen &main = forms.show<MainScreen>();
    MitosisScreen &mitosis = forms.show<MitosisScreen>();
    Player player{mitosis};

    ui::Control &c(const char *name) const { return mitosis.control(name); }
    // The main window's running total is read from Label38; QString::toInt gives 0 for a caption
    // that is not a number.
    int total() const { return main.control("Label38").caption().toInt(); }
    // The && stops at the first failure, so the mitosis screen is not waited for when the main
    // window never shows.
    bool shown() { return waitUntilShown(main) && waitUntilShown(mitosis); }
};

// Each phase picture and phase name with the box it belongs on.
const char *const kRightDrops[][2] = {
    {"Picture10", "Picture1"}, {"Picture12", "Picture2"}, {"Picture9", "Picture3"},
    {"Picture8", "Picture4"},  {"Picture11", "Picture5"}, {"Picture7", "Picture6"},
    {"Label10", "Label2"},     {"Label12", "Label3"},     {"Label11", "Label4"},
    {"Label8", "Label5"},      {"Label13", "Label6"},     {"Label9", "Label7"},
};

// A point of the window where no control lies, or a null point.
QPoint bareBackground(const QWidget &window)
{
    // Scans from near the bottom-right corner, up and to the left, in steps of 3 pixels; on the
    // 533 by 486 window the first point tried is (531, 484). Both loops stop before 0, so any
    // point found has x and y above 0 and can never be taken for the null point.
    for (int y = window.height() - 2; y > 0; y -= 3) {
        for (int x = window.width() - 2; x > 0; x -= 3) {
            if (!window.childAt(QPoint(x, y)))
                return QPoint(x, y);
        }
    }
    // A null QPoint is (0, 0), which the scan never returns, so it marks a window with no bare
    // spot.
    return {};
}

} // namespace

class MitosisScreenTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test function and before every data row.
    void init() { orvanta_test::failOnAnyWarning(); }

    void opensInItsDesignState()
    {
        Game game;
        QVERIFY(game.shown());
        QCOMPARE(game.mitosis.windowTitle(), QStringLiteral("Mitosis"));
        QCOMPARE(game.mitosis.size(), QSize(533, 486));
        QStringList order;
        // Compares the order of controls() and requires every control to start both shown and
        // enabled; a failure names the control.
        for (const ui::Control *c : game.mitosis.controls()) {
            order << c->objectName();
            QVERIFY2(c->isShown() && c->isEnabled(), qPrintable(c->objectName()));
        }
        QCOMPARE(order, QStringList({"Command1", "Picture12", "Picture11", "Picture10", "Picture9", "Picture8",
                                     "Picture7", "Picture6", "Picture5", "Picture4", "Picture3", "Picture2",
                                     "Picture1", "Label15", "Label14", "Label13", "Label12", "Label11", "Label10",
                                     "Label9", "Label8", "Label7", "Label6", "Label5", "Label4", "Label3", "Label2",
                                     "Label1"}));
        // Label2 to Label7 are the number boxes captioned 1 to 6, and Picture1 to Picture6 are the
        // empty picture boxes. Neither kind can be dragged; only the sources in kRightDrops can.
        const char *numbers[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7"};
        const char *boxes[] = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(game.c(numbers[i]).caption(), QString::number(i + 1));
            QVERIFY(!game.c(numbers[i]).isDraggable());
            QVERIFY(game.c(boxes[i]).picture().isNull());
            QVERIFY(!game.c(boxes[i]).isDraggable());
        }
        for (const auto &drop : kRightDrops)
            QVERIFY2(game.c(drop[0]).isDraggable(), drop[0]);
        // Label15 is the mitosis screen's own score, starting at 0.
        QCOMPARE(game.c("Label15").caption(), QStringLiteral("0"));
        QCOMPARE(game.c("Command1").caption(), QStringLiteral("Click to see final game scores"));
    }

    // Every row starts the main total at 30. A drop moves the screen score by one, up when right
    // and down when wrong. The total rises by one on a right drop, then loses one whenever the
    // screen score is left below zero: -2 to -1 gives +1 - 1 = 0, 1 to 0 gives 0, and -1 to -2
    // gives -1.
    void dropsOnThePhaseBoxes_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("scoreBefore");
        QTest::addColumn<QString>("scoreAfter");
        QTest::addColumn<int>("totalChange");
        QTest::addColumn<bool>("filled");  // the box now shows the dropped drawing or name

        for (const auto &drop : kRightDrops)
            QTest::addRow("right: %s on %s", drop[0], drop[1]) << drop[0] << drop[1] << "0" << "1" << 1 << true;
        QTest::newRow("right at -1 reaches 0") << "Picture10" << "Picture1" << "-1" << "0" << 1 << true;
        QTest::newRow("right at -2 pays its check") << "Label10" << "Label2" << "-2" << "-1" << 0 << true;
        // These are the wrong kind of box: a name on a picture box, and in the next row a picture
        // on a number box. Neither fills the box.
        QTest::newRow("a name on a box picture") << "Label10" << "Picture1" << "0" << "-1" << -1 << false;
        QTest::newRow("a picture on a number box") << "Picture10" << "Label2" << "0" << "-1" << -1 << false;
        QTest::newRow("another phase's picture above 0") << "Picture12" << "Picture1" << "1" << "0" << 0 << false;
        QTest::newRow("another phase's name above 0") << "Label12" << "Label2" << "3" << "2" << 0 << false;
        QTest::newRow("wrong at -1") << "Picture7" << "Picture4" << "-1" << "-2" << -1 << false;
    }
    void dropsOnThePhaseBoxes()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, scoreBefore);
        QFETCH(QString, scoreAfter);
        QFETCH(int, totalChange);
        QFETCH(bool, filled);
        Game game;
        QVERIFY(game.shown());
        // The starting score is written straight into Label15 rather than reached by earlier
        // drops, so each row is a single drop.
        game.c("Label15").setCaption(scoreBefore);
        game.main.control("Label38").setCaption("30");
        ui::Control &dropped = game.player.control(source);
        ui::Control &box = game.player.control(target);
        // Kept so that a number box that refuses a drop can be shown to keep its design number.
        const QString designCaption = box.caption();
        const QPoint droppedAt = dropped.pos();

        game.player.drag(source, target);
        QCOMPARE(game.c("Label15").caption(), scoreAfter);
        QCOMPARE(game.total(), 30 + totalChange);
        // Picture boxes compare images, and the dropped picture must itself be non-null so that an
        // empty-to-empty match cannot pass. Number boxes compare captions.
        if (box.kind() == ui::Kind::PictureBox) {
            QCOMPARE(box.picture().isNull(), !filled);
            if (filled) {
                QVERIFY(!dropped.picture().isNull());
                QCOMPARE(box.picture(), dropped.picture());
            }
        } else {
            QCOMPARE(box.caption(), filled ? dropped.caption() : designCaption);
        }
        // The dragged source stays where it was, shown and enabled, so it can be dropped again.
        QVERIFY(dropped.isShown() && dropped.isEnabled());
        QCOMPARE(dropped.pos(), droppedAt);
    }

    // The total starts at 28, so twelve right drops bring it to 40 and the screen score to 12.
    void rightDropsScoreAgainAndFilledBoxesStayFilled()
    {
        Game game;
        QVERIFY(game.shown());
        game.main.control("Label38").setCaption("28");
        for (const auto &drop : kRightDrops)
            game.player.drag(drop[0], drop[1]);
        QCOMPARE(game.c("Label15").caption(), QStringLiteral("12"));
        QCOMPARE(game.total(), 40);

        // A second right drop of a name that is already placed still scores: 13 on the screen and
        // 41 in total.
        game.player.drag("Label8", "Label5");
        QCOMPARE(game.c("Label15").caption(), QStringLiteral("13"));
        QCOMPARE(game.total(), 41);

        // Picture4 already holds its right picture. Dropping Picture10 on it and Label10 on Label5
        // are both wrong: they take the score from 13 to 12 to 11 and leave both boxes as they
        // were. The total stays 41 because the score never goes below zero.
        const QImage anaphase = game.c("Picture4").picture();
        game.player.drag("Picture10", "Picture4");
        game.player.drag("Label10", "Label5");
        QCOMPARE(game.c("Picture4").picture(), anaphase);
        QCOMPARE(game.c("Label5").caption(), QStringLiteral("anaphase"));
        QCOMPARE(game.c("Label15").caption(), QStringLiteral("11"));
        QCOMPARE(game.total(), 41);
    }

    void dropsOffTheBoxesDoNothing()
    {
        Game game;
        QVERIFY(game.shown());
        game.main.control("Label38").setCaption("30");
        // These targets are not phase boxes: labels, the button and two other draggable sources.
        // Both a picture and a name are dropped on each.
        for (const char *elsewhere : {"Label1", "Label14", "Label15", "Command1", "Picture8", "Label9"}) {
            game.player.drag("Picture10", elsewhere);
            game.player.drag("Label10", elsewhere);
        }
        // A point with no child control under it, for a drop on the window itself; the check makes
        // sure one was found.
        const QPoint bare = bareBackground(game.mitosis);
        QVERIFY(!bare.isNull());
        game.player.dragTo("Picture10", bare);
        QCOMPARE(game.c("Label15").caption(), QStringLiteral("0"));
        QCOMPARE(game.total(), 30);
        // Only the start of the Label1 instructions is compared, to show that the drops left it
        // unchanged.
        QCOMPARE(game.c("Label1").caption().left(15), QStringLiteral("Put the phases "));
    }

    // The message written to main Label33 follows the total at the click. Below 40, negative
    // totals included, gives kMissedSome; exactly 40 gives kGreatJob; above 40 leaves kPlayPrompt
    // as it was. Right drops count before the judgement, so 39 plus one drop gives 40.
    void finalScoresJudgeTheTotal_data()
    {
        QTest::addColumn<QString>("totalBefore");
        QTest::addColumn<int>("rightDrops");
        QTest::addColumn<QString>("screenScore");  // what the mitosis screen score reads at the click
        QTest::addColumn<QString>("message");
        QTest::newRow("39 missed some") << "39" << 0 << "0" << text::kMissedSome;
        QTest::newRow("40 great job") << "40" << 0 << "0" << text::kGreatJob;
        QTest::newRow("41 keeps the message") << "41" << 0 << "0" << text::kPlayPrompt;
        QTest::newRow("negative total missed some") << "-5" << 0 << "-3" << text::kMissedSome;
        QTest::newRow("a right drop lifts 39 to 40") << "39" << 1 << "1" << text::kGreatJob;
        QTest::newRow("two right drops lift 39 past 40") << "39" << 2 << "2" << text::kPlayPrompt;
    }
    void finalScoresJudgeTheTotal()
    {
        QFETCH(QString, totalBefore);
        QFETCH(int, rightDrops);
        QFETCH(QString, screenScore);
        QFETCH(QString, message);
        Game game;
        QVERIFY(game.shown());
        // The message starts as kPlayPrompt so that a row with a total above 40 can show it left
        // alone.
        game.main.control("Label33").setCaption(text::kPlayPrompt);
        game.main.control("Label38").setCaption(totalBefore);
        for (int i = 0; i < rightDrops; ++i)
            game.player.drag("Picture10", "Picture1");
        // Without drops the screen score is written directly; with drops it comes from them, 1 or
        // 2 up from 0.
        if (rightDrops == 0)
            game.c("Label15").setCaption(screenScore);

        // After the click, the mitosis score is copied to main Label16 and the mitosis screen is
        // unloaded. The same main window stays as the only loaded form.
        game.player.click("Command1");
        settle();
        QCOMPARE(game.main.control("Label33").caption(), message);
        QCOMPARE(game.main.control("Label16").caption(), screenScore);
        QVERIFY(!game.forms.find<MitosisScreen>());
        QCOMPARE(game.forms.find<MainScreen>(), &game.main);
        QVERIFY(game.main.isVisible());
        QCOMPARE(game.forms.loadedCount(), 1);
    }

    // With the main window closed first, drops leave the mitosis score at 0, do not bring the main
    // window back and do not emit allUnloaded. Only the button click, which unloads the last form,
    // emits it, exactly once.
    void withTheMainWindowClosedTheGameEnds()
    {
        Game game;
        QVERIFY(game.shown());
        QSignalSpy ended(&game.forms, &ui::Forms::allUnloaded);
        game.main.close();
        settle();
        QVERIFY(!game.forms.find<MainScreen>());

        game.player.drag("Picture10", "Picture1");
        game.player.drag("Label9", "Label2");
        QCOMPARE(game.c("Label15").caption(), QStringLiteral("0"));
        QVERIFY(!game.forms.find<MainScreen>());
        QCOMPARE(ended.count(), 0);

        game.player.click("Command1");
        settle();
        QVERIFY(!game.forms.find<MitosisScreen>());
        QVERIFY(!game.forms.find<MainScreen>());
        QCOMPARE(game.forms.loadedCount(), 0);
        QCOMPARE(ended.count(), 1);
    }
};

ORVANTA_TEST_MAIN(MitosisScreenTest)
#include "tst_mitosis_screen.moc"
