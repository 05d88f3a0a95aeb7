// What happens between the game's windows, on a real X server of the test's own: a drag let go
// where another window covers the game, and the control each window opens with the keyboard
// focus on. The off-screen platform keeps no order among windows and moves no focus between
// them, so it could show neither.
#include "support/player.h"
#include "support/test_main.h"
#include "support/x_server.h"

#include "game/dna_screen/open.h"
#include "game/game.h"
#include "game/main_screen/main_screen.h"
#include "game/membrane_window/membrane_window.h"
#include "game/membrane_window/setups.h"
#include "game/mitosis_screen/mitosis_screen.h"
#include "game/texts.h"
#include "ui/control.h"
#include "ui/forms.h"

#include <QApplication>
#include <QKeySequence>

using game::MainScreen;
using game::MembraneWindow;
using game::MitosisScreen;
namespace membrane = game::membrane;

namespace {

// How a window reaches the player, with the main window already open beneath it (but for the
// main window itself), and the control that should then have the focus.
struct Opening {
    const char *situation;
    const char *window;
    void (*open)(ui::Forms &forms);
    const char *focus;
};

void showMitosisScreen(ui::Forms &forms)
{
    forms.show<MitosisScreen>();
}

// A set-up applied to an animation window that is already open and active, with the focus on
// the action button that the set-up then hides.
void endocytosisAfterGlucose(ui::Forms &forms)
{
    membrane::facilitatedDiffusionAtpGlucose(forms);
    QVERIFY(waitUntilActive(forms.find<MembraneWindow>()));
    membrane::endocytosis(forms);
}

const Opening kOpenings[] = {
    {"main window at start-up", "Form1", game::start, "Picture1"},
    {"DNA screen at stage 12", "Form3", game::openDnaScreen, "Picture1"},
    {"mitosis screen", "Form4", showMitosisScreen, "Picture1"},
    {"animation: glucose for ATP", "Form2", membrane::facilitatedDiffusionAtpGlucose, "Command1"},
    {"animation: glucose task", "Form2", membrane::facilitatedDiffusionGlucoseTask, "Command1"},
    {"animation: amino acid", "Form2", membrane::facilitatedDiffusionAminoAcid, "Command1"},
    {"animation: simple diffusion", "Form2", membrane::simpleDiffusion, "Command1"},
    {"animation: endocytosis", "Form2", membrane::endocytosis, "Picture1"},
    {"animation: exocytosis", "Form2", membrane::exocytosis, "Picture1"},
    {"animation: endocytosis after glucose", "Form2", endocytosisAfterGlucose, "Picture1"},
};

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

} // namespace

class BetweenWindows : public QObject
{
    Q_OBJECT

private slots:
    void init() { orvanta_test::failOnAnyWarning(); }

    void aDropUnderAnotherWindowLandsNowhere()
    {
        ui::Forms forms;
        MainScreen &main = forms.show<MainScreen>();
        QVERIFY(waitUntilShown(main));
        Player player(main);
        player.click("Command1");  // stage 1: the enzyme task
        player.drag("imgProtein", "Picture13");  // Endocytosis: the animation window opens
        MembraneWindow *animation = forms.find<MembraneWindow>();
        QVERIFY(animation);
        QVERIFY(waitUntilShown(*animation));
        QCOMPARE(main.control("Label33").caption(), game::text::kLysosomeStep);

        const ui::Control &lysosome = main.control("Picture9");
        const QRect underneath(lysosome.mapToGlobal(QPoint(0, 0)), lysosome.size());
        QVERIFY2(animation->frameGeometry().contains(underneath), "the animation window must cover the lysosome");
        const QString organelle = main.control("Label37").caption();
        const QString total = main.control("Label38").caption();

        player.drag("Picture16", "Picture9");
        QCOMPARE(main.control("Label37").caption(), organelle);
        QCOMPARE(main.control("Label38").caption(), total);
        QVERIFY(main.control("Picture16").isShown());
        QCOMPARE(main.control("Label33").caption(), game::text::kLysosomeStep);

        animation->close();
        settle();
        player.drag("Picture16", "Picture9");  // in plain view, the same drag lands
        QCOMPARE(main.control("Label37").caption(), QString::number(organelle.toInt() + 1));
        QCOMPARE(main.control("Label38").caption(), QString::number(total.toInt() + 1));
        QVERIFY(!main.control("Picture16").isShown());
    }

    void eachWindowOpensWithTheFocusOnItsFirstControl_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kOpenings)); ++i)
            QTest::newRow(kOpenings[i].situation) << i;
    }

    void eachWindowOpensWithTheFocusOnItsFirstControl()
    {
        QFETCH(int, row);
        const Opening &opening = kOpenings[row];
        ui::Forms forms;
        if (QLatin1String(opening.window) != QLatin1String(MainScreen::kName)) {
            QVERIFY(waitUntilActive(&forms.show<MainScreen>()));
        }
        opening.open(forms);
        QWidget *window = forms.find(QString::fromLatin1(opening.window));
        QVERIFY(window);
        QVERIFY(waitUntilActive(window));
        QCOMPARE(focusName(), QString::fromLatin1(opening.focus));
        QCOMPARE(QApplication::focusWidget()->window(), window);
    }

    void keysOnAFreshMitosisScreenChangeNothing()
    {
        // Before the player has dropped anything, a stray key must not end the game.
        ui::Forms forms;
        MainScreen &main = forms.show<MainScreen>();
        QVERIFY(waitUntilActive(&main));
        const QString message = main.control("Label33").caption();
        MitosisScreen &mitosis = forms.show<MitosisScreen>();
        QVERIFY(waitUntilActive(&mitosis));

        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Space}) {
            QTest::keyClick(mitosis.windowHandle(), key);
            QVERIFY2(forms.find<MitosisScreen>() == &mitosis, qPrintable(QKeySequence(key).toString()));
        }
        settle();
        QCOMPARE(main.control("Label16").caption(), QStringLiteral("0"));
        QCOMPARE(main.control("Label33").caption(), message);
        QCOMPARE(mitosis.control("Label15").caption(), QStringLiteral("0"));
    }
};

int main(int argc, char **argv)
{
    orvanta_test::XServer server;
    // Small enough that the animation window, centred, lies over the middle of the main window.
    if (!server.start("1024x768x24"))
        return 1;
    server.useForThisProcess();
    return orvanta_test::runTests<BetweenWindows>(argc, argv);
}

#include "tst_between_windows.moc"
