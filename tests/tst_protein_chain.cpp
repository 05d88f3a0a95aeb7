// The protein chain (ribosome, Endoplasmic reticulum, Golgi apparatus) and the nucleus, clicked
// and dropped on as a player does.
#include "support/main_screen_fixture.h"
#include "support/test_main.h"

#include "game/main_screen/main_screen.h"
#include "game/texts.h"
#include "ui/control.h"
#include "ui/forms.h"

using game::MainScreen;
namespace text = game::text;

namespace {

// The scores these organelles change, as the score panel shows them.
struct Scores {
    int energy = 0;
    int organelle = 0;
    int total = 0;
    // The defaulted == compares all three fields, and it is what QCOMPARE and QTEST use.
    bool operator==(const Scores &) const = default;
};

// QTest finds this by argument-dependent lookup, so a failed compare prints all three scores;
// QTest::toString returns a new[] string that QTest deletes.
char *toString(const Scores &s)
{
    return QTest::toString(
        QStringLiteral("energy %1, organelle %2, total %3").arg(s.energy).arg(s.organelle).arg(s.total));
}

} // namespace

// Lets the Scores columns below be declared with addColumn.
Q_DECLARE_METATYPE(Scores)

class ProteinChainTest : public QObject
{
    Q_OBJECT

    struct Fixture : MainScreenFixture {
        // Energy, Organelle and total are the captions of Label36, Label37 and Label38, written as
        // decimal strings.
        void setScores(const Scores &s) const
        {
            c("Label36").setCaption(QString::number(s.energy));
            c("Label37").setCaption(QString::number(s.organelle));
            c("Label38").setCaption(QString::number(s.total));
        }
        Scores scores() const
        {
            // toInt reads a non-numeric caption as 0.
            return {c("Label36").caption().toInt(), c("Label37").caption().toInt(), c("Label38").caption().toInt()};
        }
        // Ribosome, Endoplasmic reticulum, Golgi apparatus: E enabled, D disabled.
        QString chain() const
        {
            QString state;
            for (const char *organelle : {"Picture11", "Picture7", "Picture8"})
                state += c(organelle).isEnabled() ? QLatin1Char('E') : QLatin1Char('D');
            return state;
        }
        // A molecule put on show as its transport would have done.
        void bringOut(const char *molecule) const
        {
            c(molecule).setVisible(true);
            c(molecule).setEnabled(true);
        }
    };

private slots:
    void init() { orvanta_test::failOnAnyWarning(); }

    // Stage 6 from its Play click; the clicks are real, so a disabled organelle gets none.
    void clicksHandTheChainOn_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("chain");
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("insideProtein");

        QTest::newRow("ribosome")
            << QStringList{"Picture11"} << "DEE" << Scores{0, 1, 1} << text::kFoldingStep << false;
        QTest::newRow("ribosome, Endoplasmic reticulum")
            << QStringList{"Picture11", "Picture7"} << "EDE" << Scores{0, 2, 2} << text::kPackagingStep << false;
        QTest::newRow("whole chain") << QStringList{"Picture11", "Picture7", "Picture8"} << "EED" << Scores{0, 3, 3}
                                     << text::kExportStep << true;
        QTest::newRow("ribosome twice: the second is not delivered")
            << QStringList{"Picture11", "Picture11"} << "DEE" << Scores{0, 1, 1} << text::kFoldingStep << false;
        QTest::newRow("Endoplasmic reticulum twice")
            << QStringList{"Picture11", "Picture7", "Picture7"} << "EDE" << Scores{0, 2, 2} << text::kPackagingStep
            << false;
        QTest::newRow("Golgi apparatus twice")
            << QStringList{"Picture11", "Picture7", "Picture8", "Picture8"} << "EED" << Scores{0, 3, 3}
            << text::kExportStep << true;
        QTest::newRow("Endoplasmic reticulum first hands nothing on")
            << QStringList{"Picture7"} << "EEE" << Scores{0, -1, -1} << text::kProteinExportTask << false;
        // The wrong click gives -1 and -1, then three right clicks bring both to 2.
        QTest::newRow("a wrong click, then the chain")
            << QStringList{"Picture7", "Picture11", "Picture7", "Picture8"} << "EED" << Scores{0, 2, 2}
            << text::kExportStep << true;
        QTest::newRow("Instructions break the chain for good")
            << QStringList{"Picture11", "Command2", "Picture7", "Picture11", "Picture8"} << "DEE" << Scores{0, -1, 0}
            << text::kInstructions << false;
    }
    // playStage comes from the fixture; the check after it confirms that it reached
    // kProteinExportTask.
    void clicksHandTheChainOn()
    {
        QFETCH(QStringList, clicks);
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        f.playStage(6);
        QCOMPARE(f.main.message.text(), text::kProteinExportTask);

        for (const QString &organelle : clicks)
            f.player.click(organelle);

        // QTEST compares against the data column of the same name.
        QTEST(f.chain(), "chain");
        QTEST(f.scores(), "scores");
        QTEST(f.main.message.text(), "message");
        QFETCH(bool, insideProtein);
        // The inside protein appears, shown and enabled, only once the Golgi apparatus has been
        // clicked.
        QCOMPARE(f.c("Picture16").isShown(), insideProtein);
        QCOMPARE(f.c("Picture16").isEnabled(), insideProtein);
        // Command1 stays disabled all through the chain.
        QVERIFY(!f.c("Command1").isEnabled());
    }

    // The rows differ by the message. In kCarbonDioxideTask a wrong click lowers Energy and
    // Organelle and both checks reach the total, so two ribosome clicks take it from 10 to 8 to 6.
    // In kCarbonDioxideStep Energy is spared. In kWaterTask Energy is not lowered, but a negative
    // Energy is still checked.
    void wrongClicksCost_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("organelle");
        QTest::addColumn<int>("times");
        QTest::addColumn<Scores>("before");
        QTest::addColumn<Scores>("after");

        QTest::newRow("Golgi apparatus in the carbon-dioxide task")
            << text::kCarbonDioxideTask << "Picture8" << 1 << Scores{0, 0, 0} << Scores{-1, -1, -2};
        QTest::newRow("Golgi apparatus after the mitochondria click")
            << text::kCarbonDioxideStep << "Picture8" << 1 << Scores{0, 0, 0} << Scores{0, -1, -1};
        QTest::newRow("Endoplasmic reticulum before the ribosome")
            << text::kProteinExportTask << "Picture7" << 1 << Scores{0, 0, 0} << Scores{0, -1, -1};
        QTest::newRow("ribosome in the new-protein task")
            << text::kNewProteinTask << "Picture11" << 1 << Scores{0, 0, 0} << Scores{0, -1, -1};
        QTest::newRow("ribosome once the folding step is on show")
            << text::kFoldingStep << "Picture11" << 1 << Scores{0, 0, 0} << Scores{0, -1, -1};
        QTest::newRow("ribosome twice in the carbon-dioxide task")
            << text::kCarbonDioxideTask << "Picture11" << 2 << Scores{0, 0, 10} << Scores{-2, -2, 6};
        QTest::newRow("both checks find old debts")
            << text::kWaterTask << "Picture7" << 1 << Scores{-1, 0, 10} << Scores{-1, -1, 8};
        // The nucleus costs the same as the ribosome in the carbon-dioxide task and nothing at all
        // in kCarbonDioxideStep. Elsewhere it lowers no score; only the checks of scores already
        // negative reach the total.
        QTest::newRow("nucleus in the carbon-dioxide task")
            << text::kCarbonDioxideTask << "Picture2" << 1 << Scores{0, 0, 10} << Scores{-1, -1, 8};
        QTest::newRow("nucleus twice in the carbon-dioxide task")
            << text::kCarbonDioxideTask << "Picture2" << 2 << Scores{0, 0, 10} << Scores{-2, -2, 6};
        QTest::newRow("nucleus after the mitochondria click")
            << text::kCarbonDioxideStep << "Picture2" << 1 << Scores{0, 0, 10} << Scores{0, 0, 10};
        QTest::newRow("nucleus elsewhere: only the Organelle check")
            << text::kProteinExportTask << "Picture2" << 1 << Scores{0, -1, 10} << Scores{0, -1, 9};
        QTest::newRow("nucleus elsewhere: both checks")
            << text::kWaterTask << "Picture2" << 1 << Scores{-1, -1, 10} << Scores{-1, -1, 8};
    }
    void wrongClicksCost()
    {
        QFETCH(QString, message);
        QFETCH(QString, organelle);
        QFETCH(int, times);
        QFETCH(Scores, before);
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        // The message is written directly, so no organelle has been disabled by earlier steps.
        f.main.message.set(message);
        f.setScores(before);

        for (int i = 0; i < times; ++i)
            f.player.click(organelle);

        QTEST(f.scores(), "after");
        QCOMPARE(f.main.message.text(), message);
        // Wrong clicks never turn an organelle off.
        QCOMPARE(f.chain(), QStringLiteral("EEE"));
    }

    // A right drop of the inside amino acid on the ribosome adds one point to Organelle and one to
    // the total, then hides and disables the molecule; kInstructions on show does not stop it.
    // Other drops keep the molecule and cost Organelle a point, plus its check. None of these
    // drops touches Energy, even in kCarbonDioxideTask.
    void drops_data()
    {
        QTest::addColumn<QString>("molecule");
        QTest::addColumn<QString>("organelle");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("times");
        QTest::addColumn<Scores>("before");
        QTest::addColumn<Scores>("after");
        QTest::addColumn<QString>("messageAfter");  // empty: unchanged
        QTest::addColumn<bool>("moleculeKept");

        // An empty messageAfter stands for "message unchanged", which is how the compare in
        // drops() reads it.
        const QString unchanged;
        QTest::newRow("inside amino acid on the ribosome") << "Picture21" << "Picture11" << text::kAminoAcidStep << 1
            << Scores{0, 0, 0} << Scores{0, 1, 1} << text::kFoldingStep << false;
        QTest::newRow("inside amino acid after Instructions") << "Picture21" << "Picture11" << text::kInstructions << 1
            << Scores{0, 0, 0} << Scores{0, 1, 1} << text::kFoldingStep << false;
        // Organelle goes from -1 to 0 before its check, so the total still rises from 5 to 6.
        QTest::newRow("inside amino acid pays back a debt") << "Picture21" << "Picture11" << text::kAminoAcidStep << 1
            << Scores{0, -1, 5} << Scores{0, 0, 6} << text::kFoldingStep << false;
        QTest::newRow("outside amino acid on the ribosome") << "Picture20" << "Picture11" << text::kAminoAcidStep << 1
            << Scores{0, 0, 0} << Scores{0, -1, -1} << unchanged << true;
        QTest::newRow("inside protein on the ribosome") << "Picture16" << "Picture11" << text::kExportStep << 1
            << Scores{0, 0, 0} << Scores{0, -1, -1} << unchanged << true;
        QTest::newRow("inside protein on the Endoplasmic reticulum") << "Picture16" << "Picture7" << text::kExportStep
            << 1 << Scores{0, 0, 0} << Scores{0, -1, -1} << unchanged << true;
        QTest::newRow("inside amino acid on the Endoplasmic reticulum") << "Picture21" << "Picture7"
            << text::kAminoAcidStep << 1 << Scores{0, 0, 0} << Scores{0, -1, -1} << unchanged << true;
        QTest::newRow("outside water on the Golgi apparatus, twice") << "imgwater" << "Picture8" << text::kWaterTask
            << 2 << Scores{0, 0, 0} << Scores{0, -2, -2} << unchanged << true;
        QTest::newRow("a drop costs no Energy in the carbon-dioxide task") << "Picture20" << "Picture8"
            << text::kCarbonDioxideTask << 1 << Scores{0, 0, 0} << Scores{0, -1, -1} << unchanged << true;

        const struct {
            const char *molecule;
            const char *tag;
        } inside[] = {{"Picture18", "water1"}, {"Picture15", "glucose"}, {"Picture16", "protein1"},
                      {"Picture17", "oxygen1"}, {"Picture19", "carbon dioxide"}, {"Picture21", "amino1"}};
        // Each inside molecule dropped on the nucleus in kWaterTask costs Organelle a point and
        // the total a point, 10 to 9.
        for (const auto &row : inside) {
            QTest::addRow("inside %s on the nucleus", row.tag) << row.molecule << "Picture2" << text::kWaterTask
                << 1 << Scores{0, 0, 10} << Scores{0, -1, 9} << unchanged << true;
        }
        QTest::newRow("inside water twice on the nucleus") << "Picture18" << "Picture2" << text::kWaterTask << 2
            << Scores{0, 0, 10} << Scores{0, -2, 8} << unchanged << true;
        // The outside amino acid on the nucleus changes nothing. Outside sugar, with Organelle
        // already at -1, costs only the check.
        QTest::newRow("outside amino acid on the nucleus") << "Picture20" << "Picture2" << text::kWaterTask << 1
            << Scores{0, 0, 10} << Scores{0, 0, 10} << unchanged << true;
        QTest::newRow("outside sugar on the nucleus: only the check") << "imgSugar" << "Picture2" << text::kGlucoseTask
            << 1 << Scores{0, -1, 10} << Scores{0, -1, 9} << unchanged << true;
    }
    void drops()
    {
        QFETCH(QString, molecule);
        QFETCH(QString, organelle);
        QFETCH(QString, message);
        QFETCH(int, times);
        QFETCH(Scores, before);
        QFETCH(QString, messageAfter);
        QFETCH(bool, moleculeKept);
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        f.bringOut(qPrintable(molecule));
        f.main.message.set(message);
        f.setScores(before);

        for (int i = 0; i < times; ++i)
            f.player.drag(molecule, organelle);

        QTEST(f.scores(), "after");
        QCOMPARE(f.main.message.text(), messageAfter.isEmpty() ? message : messageAfter);
        QCOMPARE(f.c(qPrintable(molecule)).isShown(), moleculeKept);
        QCOMPARE(f.c(qPrintable(molecule)).isEnabled(), moleculeKept);
        // Even a right drop on the ribosome leaves all three organelles enabled; only clicks turn
        // them off.
        QCOMPARE(f.chain(), QStringLiteral("EEE"));
    }

    // The new-protein task walks the chain a second time, starting with the Golgi apparatus
    // still off from the protein-export task.
    void newProteinTaskWalksTheChainAgain()
    {
        Fixture f;
        QVERIFY(waitUntilShown(f.main));
        f.playStage(6);
        // After the first pass the Golgi apparatus is left off, giving EED, with scores 0, 3 and
        // 3.
        for (const char *organelle : {"Picture11", "Picture7", "Picture8"})
            f.player.click(organelle);
        QCOMPARE(f.chain(), QStringLiteral("EED"));
        f.c("Picture16").setVisible(false);  // exported

        // playStage(9) starts from kPlayPrompt after the pointer has left the controls, and lands
        // on kNewProteinTask.
        f.main.message.set(text::kPlayPrompt);
        f.player.moveOverBackground();
        f.playStage(9);
        QCOMPARE(f.main.message.text(), text::kNewProteinTask);
        // Organelle goes from 3 to 2; the total stays 3 because Organelle is still positive.
        f.player.click("Picture11");  // nothing to build with yet
        QCOMPARE(f.scores(), (Scores{0, 2, 3}));

        f.bringOut("Picture21");
        f.main.message.set(text::kAminoAcidStep);
        // The right drop gives 3 and 4 and moves the message to kFoldingStep. The chain stays EED,
        // because drops do not turn organelles off.
        f.player.drag("Picture21", "Picture11");
        QCOMPARE(f.scores(), (Scores{0, 3, 4}));
        QCOMPARE(f.chain(), QStringLiteral("EED"));
        QCOMPARE(f.main.message.text(), text::kFoldingStep);

        // Organelle goes from 3 to 2; with Organelle still positive, the total stays 4.
        f.player.click("Picture11");  // still on, and wrong
        QCOMPARE(f.scores(), (Scores{0, 2, 4}));
        QCOMPARE(f.main.message.text(), text::kFoldingStep);
        // Being disabled, it gets no click, so the scores stay 0, 2 and 4.
        f.player.click("Picture8");  // still off from the first pass
        QCOMPARE(f.scores(), (Scores{0, 2, 4}));

        // The Endoplasmic reticulum and then the Golgi apparatus each add one to Organelle and to
        // the total, reaching 4 and 6, and the Golgi apparatus is turned off again.
        f.player.click("Picture7");
        QCOMPARE(f.chain(), QStringLiteral("EDE"));
        f.player.click("Picture8");
        QCOMPARE(f.chain(), QStringLiteral("EED"));
        QCOMPARE(f.scores(), (Scores{0, 4, 6}));
        QCOMPARE(f.main.message.text(), text::kExportStep);
        QVERIFY(f.c("Picture16").isShown() && f.c("Picture16").isEnabled());

        // A drop on the disabled Golgi apparatus is not judged, so the scores stay 0, 4 and 6.
        f.player.drag("Picture16", "Picture8");  // the Golgi apparatus is off again
        QCOMPARE(f.scores(), (Scores{0, 4, 6}));
    }
};

ORVANTA_TEST_MAIN(ProteinChainTest)
#include "tst_protein_chain.moc"
