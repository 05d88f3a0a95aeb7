// The player may close any window at any moment. From every step of both right games, in a run
// of its own, each open window is closed with its close box and the rest of the game is played on
// with what is left: nothing may break, and the program must end exactly when its last window
// goes, never sooner and never leaving a loaded window off screen.
#include "support/game_script.h"
#include "support/player.h"
#include "support/test_main.h"

#include "game/main_screen/main_screen.h"
#include "ui/forms.h"
#include "ui/timer.h"

#include <QSignalSpy>

namespace {

const char *const kForms[] = {"Form1", "Form2", "Form3", "Form4"};

QStringList openWindows(ui::Forms &forms)
{
    QStringList open;
    for (const char *name : kForms) {
        if (forms.find(QLatin1String(name)))
            open << QLatin1String(name);
    }
    return open;
}

} // namespace

class CloseAnyWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::Timer::setSpeedUp(100); }
    void init() { orvanta_test::failOnAnyWarning(); }

    // A row for each step of each game, so that no one run of the test function grows long
    // enough for the test library's watchdog on a slow machine.
    void closingMidGameBreaksNothing_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("at");
        for (const auto &[path, name] : {std::pair{AtpPath::Oxygen, "oxygen path"}, {AtpPath::Glucose, "glucose path"}}) {
            for (size_t at = 0; at <= wholeGame(path).size(); ++at)
                QTest::addRow("%s, before step %zu", name, at) << int(path) << int(at);
        }
    }
    void closingMidGameBreaksNothing()
    {
        QFETCH(int, path);
        QFETCH(int, at);
        const std::vector<GameStep> steps = wholeGame(AtpPath(path));
        QStringList toClose;
        {
            ui::Forms forms;
            forms.show<game::MainScreen>();
            for (int i = 0; i < at; ++i)
                QVERIFY(playStep(forms, steps[i]));
            toClose = openWindows(forms);
        }
        settle();
        QVERIFY(!toClose.isEmpty());  // a right game keeps at least the main window open
        for (const QString &name : toClose) {
            const QString where = QStringLiteral("closing %1").arg(name);
            ui::Forms forms;
            QSignalSpy ended(&forms, &ui::Forms::allUnloaded);
            forms.show<game::MainScreen>();
            for (int i = 0; i < at; ++i)
                playStep(forms, steps[i]);
            forms.find(name)->close();
            settle();
            for (size_t i = at; i < steps.size() && forms.loadedCount() > 0; ++i) {
                playStep(forms, steps[i]);
                settle();
                const QString broken = brokenRule(forms);
                QVERIFY2(broken.isEmpty(), qPrintable(where + ", step " + QString::number(i) + ": " + broken));
            }
            QVERIFY2(ended.isEmpty() == (forms.loadedCount() > 0), qPrintable(where));
            // The player closes whatever is left; the last close ends the program, once.
            for (const QString &left : openWindows(forms)) {
                QVERIFY2(ended.isEmpty(), qPrintable(where));
                forms.find(left)->close();
                settle();
            }
            QCOMPARE(forms.loadedCount(), 0);
            QVERIFY2(ended.count() == 1, qPrintable(where));
        }
    }
};

ORVANTA_TEST_MAIN(CloseAnyWindow)
#include "tst_close_any_window.moc"
