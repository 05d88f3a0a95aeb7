// Two whole games from a fresh start, played only with the mouse, every task, question and drop
// once and right: the ATP task's two halves must end at 40 and 42, the one that wins and the one
// that leaves the last message standing.
#include "support/game_script.h"
#include "support/player.h"
#include "support/test_main.h"

#include "game/main_screen/main_screen.h"
#include "game/texts.h"
#include "ui/control.h"
#include "ui/forms.h"

#include <map>

class WholeGame : public QObject
{
    Q_OBJECT

private slots:
    void init() { orvanta_test::failOnAnyWarning(); }

    void playedRightToTheEnd_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QList<int>>("totals");  // the Total Game Score as each stage ends
        QTest::addColumn<QString>("finalMessage");
        QTest::newRow("oxygen path wins at 40")
            << int(AtpPath::Oxygen) << QList<int>{3, 5, 8, 11, 13, 17, 18, 19, 24, 25, 26, 40} << game::text::kGreatJob;
        QTest::newRow("glucose path ends above 40")
            << int(AtpPath::Glucose) << QList<int>{3, 7, 10, 13, 15, 19, 20, 21, 26, 27, 28, 42} << game::text::kPlayPrompt;
    }
    void playedRightToTheEnd()
    {
        QFETCH(int, path);
        QFETCH(QList<int>, totals);
        QFETCH(QString, finalMessage);
        ui::Forms forms;
        game::MainScreen &main = forms.show<game::MainScreen>();
        QVERIFY(waitUntilShown(main));

        const std::vector<GameStep> steps = wholeGame(AtpPath(path));
        for (size_t i = 0; i < steps.size(); ++i) {
            const GameStep &step = steps[i];
            if (step.form != QLatin1String("Form1"))
                QVERIFY(forms.find(step.form) && waitUntilShown(*forms.find(step.form)));
            QVERIFY2(playStep(forms, step), qPrintable(QStringLiteral("step %1: %2 %3").arg(i).arg(step.form, step.control)));
            settle();
            const bool stageEnds = i + 1 == steps.size() || steps[i + 1].stage != step.stage;
            if (stageEnds)
                QCOMPARE(main.total.value(), double(totals.at(step.stage - 1)));
        }

        // The side screens are gone; the scores stay on the main window for the worksheet.
        QVERIFY(!forms.find("Form3"));
        QVERIFY(!forms.find("Form4"));
        QCOMPARE(main.message.text(), finalMessage);
        const std::map<const char *, const char *> panel = {
            {"Label34", "9"}, {"Label35", "2"}, {"Label36", "7"}, {"Label37", "11"},
            {"Label16", "12"}, {"Label41", "2"},
        };
        for (const auto &[label, score] : panel)
            QCOMPARE(main.control(label).caption(), QString::fromLatin1(score));
    }
};

ORVANTA_TEST_MAIN(WholeGame)
#include "tst_whole_game.moc"
