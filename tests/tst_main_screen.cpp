// The main window as the player first meets it: its design state, Play walking through the
// stages, Instructions, the play prompt rule and the hover texts.
#include "support/main_screen_fixture.h"
#include "support/test_main.h"

#include "game/main_screen/main_screen.h"
#include "game/texts.h"
#include "ui/control.h"
#include "ui/forms.h"

#include <QSignalSpy>

using game::MainScreen;
namespace text = game::text;

// Each slot builds its own Fixture, so every test and data row starts from a freshly loaded main
// window.
class MainScreenTest : public QObject
{
    Q_OBJECT

    using Fixture = MainScreenFixture;

private slots:
    // Qt Test calls init before every test function and every data row.
    void init() { orvanta_test::failOnAnyWarning(); }

    void opensInItsDesignState()
    {
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        QCOMPARE(f.main.windowTitle(), QStringLiteral("Orvanta"));
        QCOMPARE(f.main.size(), QSize(725, 582));
        // The control count is fixed at 75; adding or removing a control on the main window
        // changes it.
        QCOMPARE(f.main.controls().size(), size_t(75));
        QCOMPARE(f.caption("Label33"), QString());
        QVERIFY(f.c("Command1").isEnabled());
        // The eight counters all start at "0", including the total Label38 and the stage Label39.
        for (const char *counter : {"Label34", "Label35", "Label36", "Label37", "Label16", "Label41", "Label38", "Label39"})
            QCOMPARE(f.caption(counter), QStringLiteral("0"));
        for (const char *molecule : {"imgSugar", "imgwater", "imgoxygen", "imgProtein"})
            QVERIFY(!f.c(molecule).isEnabled());
        QVERIFY(f.c("Picture20").isEnabled());
        // Each of these must be both hidden and disabled at start.
        for (const char *inside : {"Picture15", "Picture16", "Picture17", "Picture18", "Picture19", "Picture21"})
            QVERIFY(!f.c(inside).isShown() && !f.c(inside).isEnabled());
        // The cell drawing lies over the foot of the message label and the edge of the graph.
        QCOMPARE(f.main.childAt(QPoint(100, 250))->objectName(), QStringLiteral("Picture1"));
        QCOMPARE(f.main.childAt(QPoint(100, 230))->objectName(), QStringLiteral("Label33"));
    }

    void playSetsUpEachStage_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("playStaysOn");
        QTest::addColumn<QStringList>("answers");  // empty: the answer buttons stay hidden
        QTest::addColumn<bool>("graph");
        // Rows 7, 8 and 11 are the question stages with four answer captions. Only stage 11 also
        // shows the graph Image2. Stages 9, 12 and 13 leave Play enabled.
        const QStringList none;
        QTest::newRow("1 enzyme task") << 1 << text::kEnzymeTask << false << none << false;
        QTest::newRow("2 ATP task") << 2 << text::kAtpTask << false << none << false;
        QTest::newRow("3 glucose task") << 3 << text::kGlucoseTask << false << none << false;
        QTest::newRow("4 carbon-dioxide task") << 4 << text::kCarbonDioxideTask << false << none << false;
        QTest::newRow("5 water task") << 5 << text::kWaterTask << false << none << false;
        QTest::newRow("6 protein-export task") << 6 << text::kProteinExportTask << false << none << false;
        QTest::newRow("7 molecule question") << 7 << text::kMoleculeQuestion << false
                                             << QStringList{"carbon dioxide", "water", "oxygen", "carbon"} << false;
        QTest::newRow("8 oxygen question")
            << 8 << text::kOxygenQuestion << false
            << QStringList{"It would increase.", "It would decrease.", "It would decrease then increase.",
                           "It would increase then decrease."}
            << false;
        QTest::newRow("9 new-protein task: Play stays on") << 9 << text::kNewProteinTask << true << none << false;
        QTest::newRow("10 membrane-channel task") << 10 << text::kMembraneChannelTask << false << none << false;
        QTest::newRow("11 graph question")
            << 11 << text::kGraphQuestion << false
            << QStringList{"Photosynthesis because oxygen is increasing.", "Photosynthesis because oxygen is decreasing.",
                           "Respiration because oxygen is increasing.", "Respiration because oxygen is decreasing."}
            << true;
        QTest::newRow("12 DNA hand-over keeps the message") << 12 << text::kPlayPrompt << true << none << false;
        QTest::newRow("13 and on: nothing new") << 13 << text::kPlayPrompt << true << none << false;
    }
    void playSetsUpEachStage()
    {
        QFETCH(int, stage);
        QFETCH(QString, message);
        QFETCH(bool, playStaysOn);
        QFETCH(QStringList, answers);
        QFETCH(bool, graph);
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        // Presetting kPlayPrompt lets rows 12 and 13 show that the message was left alone rather
        // than rewritten.
        f.c("Label33").setCaption(text::kPlayPrompt);
        f.playStage(stage);

        // Label39 ends on the stage that was played.
        QCOMPARE(f.caption("Label39"), QString::number(stage));
        QCOMPARE(f.caption("Label33"), message);
        QCOMPARE(f.c("Command1").isEnabled(), playStaysOn);
        const char *options[] = {"Option1", "Option2", "Option3", "Option4"};
        // The four option buttons are shown and enabled only at a question stage, and each opens
        // with no answer selected.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.c(options[i]).isShown(), !answers.isEmpty());
            QCOMPARE(f.c(options[i]).isEnabled(), !answers.isEmpty());
            QVERIFY(!f.c(options[i]).value());
            if (!answers.isEmpty())
                QCOMPARE(f.caption(options[i]), answers.at(i));
        }
        QCOMPARE(f.c("Image2").isShown(), graph);
        // Every click opens the molecules, the mitochondria and the transport targets.
        for (const char *name : {"imgSugar", "imgwater", "imgoxygen", "imgProtein", "Picture3", "Picture4",
                                 "Picture5", "Picture6", "Picture12", "Picture13", "Picture14"})
            QVERIFY2(f.c(name).isEnabled(), name);
    }

    void playResetsTheAnswersAndChargesANegativeEnergyEveryClick()
    {
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        f.playStage(7);
        // Option2 is selected at stage 7 so that the next Play click can be seen clearing it.
        f.player.click("Option2");
        // With the energy counter Label36 at -1, each Play click takes one from the total: 5 goes
        // to 4 at stage 8, then 3 and 2 at stages 14 and 15.
        f.c("Label36").setCaption("-1");
        f.c("Label38").setCaption("5");
        f.playStage(8);  // the question opens with nothing selected
        QVERIFY(!f.c("Option2").value());
        QCOMPARE(f.caption("Label38"), QStringLiteral("4"));
        f.playStage(14);
        f.playStage(15);
        QCOMPARE(f.caption("Label38"), QStringLiteral("2"));
        // From stage 15 on, no question is set up, so the option buttons are hidden again.
        QVERIFY(!f.c("Option1").isShown());
    }

    void playPromptComesBackOnlyOverTheBareBackground_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("playOn");
        QTest::newRow("task finished") << text::kPlayPrompt << true;
        QTest::newRow("question answered") << text::kCorrectPlayPrompt << true;
        // The comparison is exact: a caption one blank away from the expected prompt does not
        // bring Play back.
        QTest::newRow("one blank after Correct.") << "Correct. Now click play to continue." << false;
        QTest::newRow("task still open") << text::kWaterTask << false;
        QTest::newRow("instructions") << text::kInstructions << false;
    }
    void playPromptComesBackOnlyOverTheBareBackground()
    {
        QFETCH(QString, message);
        QFETCH(bool, playOn);
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        // Stage 1 turns Play off, so any later re-enabling must come from a mouse move.
        f.player.click("Command1");  // stage 1: Play off
        QVERIFY(!f.c("Command1").isEnabled());
        f.c("Label33").setCaption(message);
        // Moves over the cell drawing and over the message label itself must not re-enable Play.
        f.player.moveOver("Picture1");  // the cell drawing only blanks the hover label
        f.player.moveOver("Label33");
        QVERIFY(!f.c("Command1").isEnabled());
        // Only a move over the bare background checks the message. Play comes back only for the
        // two prompt texts, and the message itself is left as it was.
        f.player.moveOverBackground();
        QCOMPARE(f.c("Command1").isEnabled(), playOn);
        QCOMPARE(f.caption("Label33"), message);
    }

    // A disabled organelle takes no mouse move of its own: the move belongs to the window.
    void aDisabledOrganelleCountsAsBackground()
    {
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        f.player.click("Command1");
        f.c("Label33").setCaption(game::text::kPlayPrompt);
        // Disabling Picture3 makes the move below reach the window instead. It then blanks Label13
        // to " " and, with kPlayPrompt showing, re-enables Play, just as a background move does.
        f.c("Picture3").setEnabled(false);
        f.player.moveOver("Picture3");
        QCOMPARE(f.caption("Label13"), QStringLiteral(" "));
        QVERIFY(f.c("Command1").isEnabled());
    }

    void instructionsReplaceTheMessageOnly()
    {
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        // Instructions are asked for after stage 1 so that the stage and the Play state can be
        // seen left untouched.
        f.player.click("Command1");
        f.player.click("Command2");
        QCOMPARE(f.caption("Label33"), text::kInstructions);
        QCOMPARE(f.caption("Label39"), QStringLiteral("1"));
        QVERIFY(!f.c("Command1").isEnabled());
    }

    void hoverNamesTheOrganelles_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hover");
        // The seven organelles write their own name into Label13. Picture1 and Picture12 blank it
        // to " ", and the last three rows leave it unchanged.
        QTest::newRow("nucleus") << "Picture2" << "This organelle is the nucleus.";
        QTest::newRow("mitochondria") << "Picture3" << "This organelle is the mitochondria.";
        QTest::newRow("Endoplasmic reticulum") << "Picture7" << "This organelle is the Endoplasmic reticulum.";
        QTest::newRow("Golgi apparatus") << "Picture8" << "This organelle is the Golgi apparatus.";
        QTest::newRow("lysosome") << "Picture9" << "This organelle is the lysosome.";
        QTest::newRow("vacuole") << "Picture10" << "This organelle is the vacuole.";
        QTest::newRow("ribosome") << "Picture11" << "This organelle is the ribosome.";
        QTest::newRow("cell drawing blanks") << "Picture1" << " ";
        QTest::newRow("Facilitated Diffusion blanks") << "Picture12" << " ";
        QTest::newRow("other targets leave it") << "Picture4" << "before";
        QTest::newRow("labels leave it") << "Label33" << "before";
        QTest::newRow("buttons leave it") << "Command1" << "before";
    }
    void hoverNamesTheOrganelles()
    {
        QFETCH(QString, control);
        QFETCH(QString, hover);
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        // Presetting "before" tells a control that leaves Label13 alone apart from one that writes
        // into it.
        f.c("Label13").setCaption("before");
        f.player.moveOver(control);
        QCOMPARE(f.caption("Label13"), hover);
    }

    void hiddenMoleculeLetsTheMoveThroughToTheCell()
    {
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        // The centre of the hidden Picture17 is a point over the cell drawing beneath it.
        const QPoint onMolecule = f.c("Picture17").geometry().center();
        f.c("Label13").setCaption("before");
        f.player.moveTo(onMolecule);
        // Hidden, Picture17 takes no move, so the move lands on what lies beneath and Label13 is
        // blanked.
        QCOMPARE(f.caption("Label13"), QStringLiteral(" "));
        // Once shown and enabled, Picture17 takes the move itself and writes nothing into Label13.
        f.c("Picture17").setVisible(true);
        f.c("Picture17").setEnabled(true);
        f.c("Label13").setCaption("before");
        f.player.moveTo(onMolecule + QPoint(1, 0));
        QCOMPARE(f.caption("Label13"), QStringLiteral("before"));
    }

    void closingTheMainWindowEndsTheGame()
    {
        Fixture f;
        // The spy counts allUnloaded from before the close, so it checks that the program ends
        // exactly once.
        QSignalSpy ended(&f.forms, &ui::Forms::allUnloaded);
        QVERIFY(waitUntilShown(f.main));
        // The counter is taken while the window is still loaded, so the add(1) below runs after
        // the unload.
        const ui::Counter total = f.main.total;
        f.main.close();
        settle();
        QCOMPARE(ended.count(), 1);
        total.add(1);  // a late write from another window brings nothing back
        // Forms still counts no loaded window after the write.
        QCOMPARE(f.forms.loadedCount(), 0);
    }
};

ORVANTA_TEST_MAIN(MainScreenTest)
#include "tst_main_screen.moc"
