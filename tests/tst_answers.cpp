// The answer buttons of the three questions, clicked as a player does once Play has opened the
// question.
#include "support/main_screen_fixture.h"
#include "support/test_main.h"

#include "game/main_screen/main_screen.h"
#include "game/texts.h"
#include "ui/control.h"
#include "ui/forms.h"

using game::MainScreen;
namespace text = game::text;

// Opens the questions of stages 7, 8 and 11 through Play, clicks answer buttons, and checks the
// energy score, the total, the message, the answer buttons and the graph.
class AnswersTest : public QObject
{
    Q_OBJECT

    struct Fixture : MainScreenFixture {
        // Counts how many of the four answer buttons return true for the given `Control` member;
        // with `&ui::Control::value` that is how many are chosen.
        int answers(bool (ui::Control::*state)() const) const
        {
            int count = 0;
            for (const char *answer : {"Option1", "Option2", "Option3", "Option4"})
                count += (c(answer).*state)() ? 1 : 0;
            return count;
        }
    };

private slots:
    // With this in place, any warning the game prints during a test fails that test.
    void init() { orvanta_test::failOnAnyWarning(); }

    // Scores are preset once the question is open, so Play's own check does not touch them.
    void clicksAreJudged_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("energyBefore");
        QTest::addColumn<int>("totalBefore");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("energy");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("message");  // empty: the question stays on show
        QTest::addColumn<int>("shown");        // answer buttons left visible
        QTest::addColumn<int>("enabled");      // and enabled
        QTest::addColumn<bool>("graph");

        // An empty message means the question text read just after it opened is expected to
        // remain.
        const QString open;

        // Each row's energy and total are presets that the clicks then change; here a wrong answer
        // takes energy from 0 to -1 and the total from 10 to 7.
        QTest::newRow("7 Option1: Energy -1, three checks")
            << 7 << 0 << 10 << QStringList{"Option1"} << -1 << 7 << open << 4 << 4 << false;
        QTest::newRow("7 Option2: Energy -1, two checks")
            << 7 << 0 << 10 << QStringList{"Option2"} << -1 << 8 << open << 4 << 4 << false;
        QTest::newRow("7 Option3 right")
            << 7 << 0 << 10 << QStringList{"Option3"} << 1 << 11 << text::kCorrectPlayPrompt << 0 << 0 << false;
        QTest::newRow("7 Option4: Energy -1, two checks")
            << 7 << 0 << 10 << QStringList{"Option4"} << -1 << 8 << open << 4 << 4 << false;
        // The same right answer scores differently by preset: from -2 it ends at energy -1 and
        // total 8, from -1 at 0 and 11, and from 0 at 1 and 11.
        QTest::newRow("7 Option3 right, then three checks")
            << 7 << -2 << 10 << QStringList{"Option3"} << -1 << 8 << text::kCorrectPlayPrompt << 0 << 0 << false;
        QTest::newRow("7 Option3 right before any check")
            << 7 << -1 << 10 << QStringList{"Option3"} << 0 << 11 << text::kCorrectPlayPrompt << 0 << 0 << false;

        QTest::newRow("8 Option1") << 8 << 0 << 10 << QStringList{"Option1"} << -1 << 8 << open << 4 << 4 << false;
        QTest::newRow("8 Option2 right")
            << 8 << 0 << 10 << QStringList{"Option2"} << 1 << 11 << text::kCorrectPlayPrompt << 0 << 0 << false;
        QTest::newRow("8 Option3 pays twice")
            << 8 << 0 << 10 << QStringList{"Option3"} << -2 << 7 << open << 4 << 4 << false;
        QTest::newRow("8 Option4") << 8 << 0 << 10 << QStringList{"Option4"} << -1 << 9 << open << 4 << 4 << false;
        QTest::newRow("8 Option2 right: a check before, none right after")
            << 8 << -1 << 10 << QStringList{"Option2"} << 0 << 10 << text::kCorrectPlayPrompt << 0 << 0 << false;
        QTest::newRow("8 Option2 right in debt: no check right after")
            << 8 << -2 << 10 << QStringList{"Option2"} << -1 << 9 << text::kCorrectPlayPrompt << 0 << 0 << false;
        // Every new wrong choice costs again, three in all here, while the row below shows that
        // re-clicking the chosen answer costs nothing more.
        QTest::newRow("8 a wrong answer costs each time it is chosen")
            << 8 << 0 << 10 << QStringList{"Option1", "Option4", "Option1"} << -3 << 3 << open << 4 << 4 << false;
        QTest::newRow("8 the chosen answer clicked again raises nothing")
            << 8 << 0 << 10 << QStringList{"Option1", "Option1"} << -1 << 8 << open << 4 << 4 << false;

        // A right graph answer leaves `kPlayPrompt` rather than `kCorrectPlayPrompt`, and the
        // buttons end hidden but still enabled.
        QTest::newRow("11 Option4 right after two checks")
            << 11 << -2 << 10 << QStringList{"Option4"} << -1 << 9 << text::kPlayPrompt << 0 << 4 << false;
        QTest::newRow("11 Option4 right")
            << 11 << 0 << 10 << QStringList{"Option4"} << 1 << 11 << text::kPlayPrompt << 0 << 4 << false;
        QTest::newRow("11 Option2") << 11 << -2 << 10 << QStringList{"Option2"} << -3 << 8 << open << 4 << 4 << true;
        QTest::newRow("11 Option1: the checks come before its point")
            << 11 << 0 << 10 << QStringList{"Option1"} << -1 << 9 << open << 4 << 4 << true;
        QTest::newRow("11 Option1 in debt")
            << 11 << -2 << 10 << QStringList{"Option1"} << -3 << 7 << open << 4 << 4 << true;
        QTest::newRow("11 Option3 pays twice")
            << 11 << -2 << 10 << QStringList{"Option3"} << -4 << 7 << open << 4 << 4 << true;

        // `Command2` puts the instructions over the open question; the rows record which answers
        // still score behind them.
        QTest::newRow("Instructions over the question: Option1, 2, 4 cost nothing")
            << 7 << 0 << 10 << QStringList{"Command2", "Option1", "Option2", "Option4"} << 0 << 10
            << text::kInstructions << 4 << 4 << false;
        QTest::newRow("Instructions over the question: Option3 still pays")
            << 7 << 0 << 10 << QStringList{"Command2", "Option3"} << -1 << 7 << text::kInstructions << 4 << 4 << false;
        QTest::newRow("Instructions over the graph: no answer can close it")
            << 11 << 0 << 10 << QStringList{"Command2", "Option4"} << 0 << 10 << text::kInstructions << 4 << 4 << true;
    }
    void clicksAreJudged()
    {
        QFETCH(int, stage);
        QFETCH(QStringList, clicks);
        QFETCH(QString, message);
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        f.playStage(stage);
        // Read before the presets and clicks, as the expected text for rows whose message is
        // empty.
        const QString question = f.main.message.text();
        // All four answers must be enabled once the question is open, or the rest of the row
        // proves nothing.
        QCOMPARE(f.answers(&ui::Control::isEnabled), 4);
        QFETCH(int, energyBefore);
        QFETCH(int, totalBefore);
        f.c("Label36").setCaption(QString::number(energyBefore));
        f.c("Label38").setCaption(QString::number(totalBefore));

        for (const QString &button : clicks)
            f.player.click(button);

        // The scores are read from the screen's `energy` and `total` values, not from the label
        // captions that were preset.
        QTEST(int(f.main.energy.value()), "energy");
        QTEST(int(f.main.total.value()), "total");
        QCOMPARE(f.main.message.text(), message.isEmpty() ? question : message);
        QTEST(f.answers(&ui::Control::isShown), "shown");
        QTEST(f.answers(&ui::Control::isEnabled), "enabled");
        QTEST(f.c("Image2").isShown(), "graph");
        // No answer, right or wrong, enables Play again by itself.
        QVERIFY(!f.c("Command1").isEnabled());
    }

    // Each right answer leaves a play prompt that brings Play back over the bare background, and
    // the next question opens with nothing chosen.
    void rightAnswersHandBackToPlay()
    {
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        f.playStage(7);
        f.player.click("Option3");
        // Moving over a picture is not enough; only the bare background brings Play back.
        f.player.moveOver("Picture1");
        QVERIFY(!f.c("Command1").isEnabled());
        f.player.moveOverBackground();
        QVERIFY(f.c("Command1").isEnabled());

        f.player.click("Command1");
        QCOMPARE(f.main.message.text(), text::kOxygenQuestion);
        // Zero chosen answers means no answer chosen in stage 7 carries over into stage 8.
        QCOMPARE(f.answers(&ui::Control::value), 0);
        f.player.click("Option2");
        QCOMPARE(f.main.message.text(), text::kCorrectPlayPrompt);
        f.player.moveOverBackground();
        QVERIFY(f.c("Command1").isEnabled());

        // Jumps straight to stage 11 through the preset counter, rather than playing stages 9 and
        // 10.
        f.playStage(11);
        QVERIFY(f.c("Image2").isShown());
        QCOMPARE(f.answers(&ui::Control::value), 0);
        f.player.click("Option4");
        QVERIFY(!f.c("Image2").isShown());
        f.player.moveOverBackground();
        QVERIFY(f.c("Command1").isEnabled());

        // Three right answers starting from zero each add 1, giving 3 for both energy and total.
        QCOMPARE(int(f.main.energy.value()), 3);
        QCOMPARE(int(f.main.total.value()), 3);
    }
};

ORVANTA_TEST_MAIN(AnswersTest)
#include "tst_answers.moc"
