// The DNA pairing screen as the player meets it at stage 12: the enzyme question, the two
// base-pairing questions, the scores they leave on the main window, and the hand-over to the
// mitosis screen.
#include "support/player.h"
#include "support/test_main.h"

#include "game/dna_screen/dna_screen.h"
#include "game/main_screen/main_screen.h"
#include "game/mitosis_screen/mitosis_screen.h"
#include "ui/control.h"
#include "ui/forms.h"

#include <QSignalSpy>

using game::DnaScreen;
using game::MainScreen;
using game::MitosisScreen;
namespace text = game::dna::text;

namespace {

// The enzyme question exactly as the screen first shows it. Later tests compare Label1 against it
// to prove that a click left the screen on its first question.
const QString kQuestion = QStringLiteral(
    "The cell is ready to divide.  However, it cannot divide by itself.  Click the correct type of molecule above that will help it split for division.");

// The main window with its score panel, and the DNA pairing screen opened from it by Play.
struct Game {
    ui::Forms forms;
    MainScreen &main = forms.show<MainScreen>();
    // Stays null until play finds a DNA screen, and stays null if the click opened none, as with
    // play(20).
    DnaScreen *dna = nullptr;

    // Reads a main-window counter as text. Tests compare these texts directly, so "-1" and "0" are
    // told apart exactly as the player sees them.
    QString score(const char *name) const { return main.control(name).caption(); }
    // Writes a caption straight into the main window. The tests use it to start a counter from any
    // value without playing up to it.
    void preset(const char *name, const QString &caption) { main.control(name).setCaption(caption); }
    // Label38 is the total. QString::toInt gives 0 for text that is not a number, so a blank total
    // reads as 0 here.
    int total() const { return score("Label38").toInt(); }

    // Play from stage 11: the click that sets up stage 12.
    void play(int fromStage)
    {
        // The click advances Label39 by one before setting up that stage. Presetting 11 therefore
        // makes Command1 set up stage 12, the DNA hand-over, and play(12) leaves "13", as
        // closedBeforeTheHandOverItNeverComesBack checks.
        preset("Label39", QString::number(fromStage));
        Player(main).click("Command1");
        // find returns null when the click opened no DNA screen. open and the later tests rely on
        // that null rather than on a stale pointer.
        dna = forms.find<DnaScreen>();
    }
};

} // namespace

// Each slot builds its own Game, so no window, counter or preset is carried from one test function
// or data row to the next.
class DnaScreenTest : public QObject
{
    Q_OBJECT

    // Plays up to the DNA pairing screen and waits until the player can click on it.
    static bool open(Game &game)
    {
        // The main window must be on screen before Player can click its Play button.
        if (!waitUntilShown(game.main))
            return false;
        game.play(11);
        // Returns false rather than dereferencing null, so QVERIFY(open(game)) stops the test
        // cleanly when no DNA screen appeared.
        return game.dna && waitUntilShown(*game.dna);
    }

private slots:
    // Qt Test calls init before every test function and every data row, so the warning check
    // covers each run.
    void init() { orvanta_test::failOnAnyWarning(); }

    void opensAtStage12InItsDesignState()
    {
        Game game;
        QVERIFY(open(game));
        DnaScreen &dna = *game.dna;
        QVERIFY(game.main.isVisible());
        QCOMPARE(dna.windowTitle(), QStringLiteral("Form3"));
        QCOMPARE(dna.size(), QSize(504, 481));

        QStringList order;
        for (const ui::Control *c : dna.controls())
            order << c->objectName();
        // controls() is compared in full, 17 names in a fixed order. Adding, removing or
        // reordering a control on the DNA screen changes this list.
        QCOMPARE(order, QStringList({"Picture9", "Picture8", "Picture7", "Label2", "Picture3", "Picture6", "Picture5",
                                     "Picture4", "Picture2", "Picture1", "Label8", "Label7", "Label6", "Label5",
                                     "Label4", "Label3", "Label1"}));
        // Label2 sits inside the guanine picture Picture7, not on the form. That is why a click on
        // it later is taken by the label itself and not by the picture.
        QCOMPARE(dna.control("Label2").parentWidget(), &dna.control("Picture7"));

        // The four nucleotide pictures start hidden. Later steps show them one at a time.
        for (const char *nucleotide : {"Picture3", "Picture7", "Picture8", "Picture9"})
            QVERIFY2(!dna.control(nucleotide).isShown(), nucleotide);
        // All nine pictures must have an image loaded, including the hidden ones, so showing one
        // later needs no load.
        for (const char *name : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7",
                                 "Picture8", "Picture9"})
            QVERIFY2(!dna.control(name).picture().isNull(), name);
        QCOMPARE(dna.control("Label1").caption(), kQuestion);
        // The message label starts disabled: it only becomes the way to the mitosis screen once
        // Picture7 has been clicked.
        QVERIFY(!dna.control("Label1").isEnabled());
        // Label8 is the DNA screen's own score, separate from the main window's DNA Score in
        // Label41.
        QCOMPARE(dna.control("Label8").caption(), QStringLiteral("0"));
        // Before the enzyme answer the four name labels name molecules. The right answer renames
        // them to bases.
        const QStringList names = {"glucose", "oxygen", "water", "protein"};
        QCOMPARE(QStringList({dna.control("Label3").caption(), dna.control("Label4").caption(),
                              dna.control("Label5").caption(), dna.control("Label6").caption()}),
                 names);
    }

    void wrongMoleculesCostEnzymesPoints_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("enzymesBefore");
        QTest::addColumn<QString>("enzymesAfter");
        QTest::addColumn<int>("totalChange");
        // The rows show that a wrong molecule always takes one from Label35, but costs the total
        // only when the click starts at 0 or below. From 1, the first glucose click leaves 0 and
        // the total 20; the second goes 0 to -1 and the total 20 to 19. Water three times from 0
        // gives -3 and a total of 17.
        QTest::newRow("glucose at 1 leaves 0 and keeps the total") << "Picture2" << 1 << "1" << "0" << 0;
        QTest::newRow("glucose twice from 1: only the second costs") << "Picture2" << 2 << "1" << "-1" << -1;
        QTest::newRow("oxygen at 0 goes below") << "Picture4" << 1 << "0" << "-1" << -1;
        QTest::newRow("water three times from 0") << "Picture5" << 3 << "0" << "-3" << -3;
    }
    void wrongMoleculesCostEnzymesPoints()
    {
        QFETCH(QString, choice);
        QFETCH(int, clicks);
        QFETCH(QString, enzymesBefore);
        QFETCH(QString, enzymesAfter);
        QFETCH(int, totalChange);
        Game game;
        QVERIFY(open(game));
        game.preset("Label35", enzymesBefore);
        game.preset("Label38", "20");
        Player player(*game.dna);

        for (int i = 0; i < clicks; ++i)
            player.click(choice);
        QCOMPARE(game.score("Label35"), enzymesAfter);
        QCOMPARE(game.total(), 20 + totalChange);
        // A wrong molecule touches neither score of the DNA questions. The question stays up and
        // the chosen picture stays on screen, so the player may try again.
        QCOMPARE(game.score("Label41"), QStringLiteral("0"));
        QCOMPARE(game.dna->control("Label8").caption(), QStringLiteral("0"));
        QCOMPARE(game.dna->control("Label1").caption(), kQuestion);
        QVERIFY(game.dna->control(choice).isShown());
        QVERIFY(game.dna->control("Picture1").isShown());
    }

    void proteinOpensTheAdenineQuestionOnce()
    {
        Game game;
        QVERIFY(open(game));
        game.preset("Label35", "1");
        game.preset("Label38", "20");
        DnaScreen &dna = *game.dna;
        Player player(dna);

        // Picture6 is the right molecule: Label35 goes from 1 to 2 and Label41 from 0 to 1, while
        // the total stays 20.
        player.click("Picture6");
        QCOMPARE(game.score("Label35"), QStringLiteral("2"));
        QCOMPARE(game.score("Label41"), QStringLiteral("1"));
        QCOMPARE(game.total(), 20);
        // Picture1 and the four molecule choices are hidden, so none of them can be clicked a
        // second time. That is the "once" in the test's name.
        QVERIFY(!dna.control("Picture1").isShown());
        QCOMPARE(dna.control("Label1").caption(), text::kEnzymesAnswered);
        QVERIFY(!dna.control("Label1").isEnabled());
        QVERIFY(dna.control("Picture3").isShown());
        QVERIFY(!dna.control("Picture7").isShown());
        // The same four labels now carry the base names, and the later pairing rows click them by
        // these positions: Label3 guanine, Label4 cytosine, Label5 adenine, Label6 thymine.
        QCOMPARE(QStringList({dna.control("Label3").caption(), dna.control("Label4").caption(),
                              dna.control("Label5").caption(), dna.control("Label6").caption()}),
                 QStringList({"guanine", "cytosine", "adenine", "thymine"}));
        for (const char *choice : {"Picture2", "Picture4", "Picture5", "Picture6"})
            QVERIFY2(!dna.control(choice).isShown(), choice);
        QCOMPARE(dna.control("Label8").caption(), QStringLiteral("0"));
    }

    void nameLabelsBeforeTheEnzymeAnswerChangeNothing()
    {
        Game game;
        QVERIFY(open(game));
        game.preset("Label38", "20");
        Player player(*game.dna);

        // Clicked before the protein answer, the name labels judge nothing: no score moves and no
        // nucleotide appears.
        for (const char *name : {"Label3", "Label4", "Label5", "Label6"})
            player.click(name);
        QCOMPARE(game.dna->control("Label8").caption(), QStringLiteral("0"));
        QCOMPARE(game.total(), 20);
        QCOMPARE(game.score("Label41"), QStringLiteral("0"));
        QCOMPARE(game.dna->control("Label1").caption(), kQuestion);
        for (const char *nucleotide : {"Picture3", "Picture7", "Picture8", "Picture9"})
            QVERIFY2(!game.dna->control(nucleotide).isShown(), nucleotide);
    }

    void nameLabelsJudgeThePairingQuestions_data()
    {
        QTest::addColumn<bool>("guanineQuestion");
        QTest::addColumn<QString>("screenBefore");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("screenAfter");
        QTest::addColumn<int>("totalChange");
        QTest::addColumn<int>("dnaChange");  // the main window's DNA Score
        QTest::addColumn<QString>("message");
        // dnaChange is counted from the 1 that the protein click leaves in Label41.
        QTest::addColumn<QString>("pair");   // the nucleotide picture the answer shows, if any

        // Adenine-question rows. A right answer, thymine, adds one to Label8 and one to the total.
        // From -1 the score first reaches 0 and then is found not negative, so the total still
        // gains 1. A wrong answer takes one from Label8, and costs the total only if the score
        // lands below 0: cytosine from 0 goes to -1 and costs 1, while adenine from 2 goes to 1
        // and costs nothing.
        QTest::newRow("A: thymine is right") << false << "0" << "Label6" << 1 << "1" << 1 << 0 << text::kClickAdenine << "Picture8";
        QTest::newRow("A: thymine three times scores three times")
            << false << "0" << "Label6" << 3 << "3" << 3 << 0 << text::kClickAdenine << "Picture8";
        QTest::newRow("A: thymine from -1, its check comes after") << false << "-1" << "Label6" << 1 << "0" << 1 << 0 << text::kClickAdenine << "Picture8";
        QTest::newRow("A: cytosine is wrong") << false << "0" << "Label4" << 1 << "-1" << -1 << 0 << text::kEnzymesAnswered << "";
        QTest::newRow("A: guanine twice costs twice") << false << "0" << "Label3" << 2 << "-2" << -2 << 0 << text::kEnzymesAnswered << "";
        QTest::newRow("A: adenine above 0 costs no total") << false << "2" << "Label5" << 1 << "1" << 0 << 0 << text::kEnzymesAnswered << "";
        // Guanine-question rows. Here a right answer, cytosine, also adds one to Label41. Its
        // negative check runs before the increment: from -1 the total first loses 1 and then gains
        // 1, so it ends unchanged at 20 while Label8 reaches 0. Adenine from -1 goes to -2 and
        // costs 1.
        QTest::newRow("G: cytosine is right") << true << "0" << "Label4" << 1 << "1" << 1 << 1 << text::kClickGuanine << "Picture9";
        QTest::newRow("G: cytosine twice scores twice") << true << "0" << "Label4" << 2 << "2" << 2 << 2 << text::kClickGuanine << "Picture9";
        QTest::newRow("G: cytosine from -1 pays its check first") << true << "-1" << "Label4" << 1 << "0" << 0 << 1 << text::kClickGuanine << "Picture9";
        QTest::newRow("G: thymine is wrong") << true << "0" << "Label6" << 1 << "-1" << -1 << 0 << text::kPairGuanine << "";
        QTest::newRow("G: guanine is wrong") << true << "0" << "Label3" << 1 << "-1" << -1 << 0 << text::kPairGuanine << "";
        QTest::newRow("G: adenine from -1") << true << "-1" << "Label5" << 1 << "-2" << -1 << 0 << text::kPairGuanine << "";
    }
    void nameLabelsJudgeThePairingQuestions()
    {
        QFETCH(bool, guanineQuestion);
        QFETCH(QString, screenBefore);
        QFETCH(QString, label);
        QFETCH(int, clicks);
        QFETCH(QString, screenAfter);
        QFETCH(int, totalChange);
        QFETCH(int, dnaChange);
        QFETCH(QString, message);
        QFETCH(QString, pair);
        Game game;
        QVERIFY(open(game));
        DnaScreen &dna = *game.dna;
        Player player(dna);
        // Picture6 opens the adenine question. Picture3 then moves on to the guanine question for
        // the G rows.
        player.click("Picture6");
        if (guanineQuestion)
            player.click("Picture3");
        // The presets come after those clicks, so the score the row starts from is not changed by
        // the set-up clicks.
        dna.control("Label8").setCaption(screenBefore);
        game.preset("Label38", "20");

        for (int i = 0; i < clicks; ++i)
            player.click(label);
        QCOMPARE(dna.control("Label8").caption(), screenAfter);
        QCOMPARE(game.total(), 20 + totalChange);
        QCOMPARE(game.score("Label41").toInt(), 1 + dnaChange);
        QCOMPARE(dna.control("Label1").caption(), message);
        // The pair picture is shown only after a right answer. Both pictures are checked so that a
        // wrong answer, with an empty pair, proves neither appears.
        QCOMPARE(dna.control("Picture8").isShown(), pair == "Picture8");
        QCOMPARE(dna.control("Picture9").isShown(), pair == "Picture9");
        QVERIFY(!dna.control("Label1").isEnabled());
    }

    void picturesMoveOnWhetherAnsweredOrNot()
    {
        Game game;
        QVERIFY(open(game));
        DnaScreen &dna = *game.dna;
        Player player(dna);
        player.click("Picture6");
        // Thymine answers the adenine question, which shows its pair Picture8.
        player.click("Label6");
        QVERIFY(dna.control("Picture8").isShown());
        game.preset("Label38", "20");

        // Picture3 moves on even though nothing more was asked: Picture8 is hidden again and the
        // guanine picture Picture7 appears.
        player.click("Picture3");
        QVERIFY(!dna.control("Picture3").isShown());
        QVERIFY(dna.control("Picture7").isShown());
        QVERIFY(!dna.control("Picture8").isShown());
        QCOMPARE(dna.control("Label1").caption(), text::kPairGuanine);

        // Still disabled, the message label goes nowhere; the small label in the guanine picture
        // takes its own click.
        player.click("Label1");
        player.click("Label2");
        QCOMPARE(game.forms.find<DnaScreen>(), &dna);
        QVERIFY(!game.forms.find<MitosisScreen>());
        QCOMPARE(dna.control("Label1").caption(), text::kPairGuanine);
        QVERIFY(!dna.control("Label1").isEnabled());

        // Picture7 is what enables Label1 and changes its text to the continue message. The
        // hand-over needs this click.
        player.click("Picture7");
        QCOMPARE(dna.control("Label1").caption(), text::kContinue);
        QVERIFY(dna.control("Label1").isEnabled());
        // The guanine question is still judged, and the way out stays open.
        player.click("Label4");
        QCOMPARE(dna.control("Label1").caption(), text::kClickGuanine);
        QVERIFY(dna.control("Label1").isEnabled());
        player.click("Picture7");
        QCOMPARE(dna.control("Label1").caption(), text::kContinue);

        for (const char *inert : {"Picture9", "Label7", "Label8"})
            player.click(inert);
        QCOMPARE(dna.control("Label1").caption(), text::kContinue);
        // Label8 holds 2, one point each for thymine and cytosine. The total was preset to 20
        // after thymine, so only cytosine's +1 shows, giving 21.
        QCOMPARE(dna.control("Label8").caption(), QStringLiteral("2"));
        QCOMPARE(game.total(), 21);
        QCOMPARE(game.forms.find<DnaScreen>(), &dna);
    }

    void messageLabelHandsOverToTheMitosisScreen_data()
    {
        QTest::addColumn<QStringList>("clicks");
        // An empty preset keeps whatever Label8 the clicks left. Any other value is written just
        // before the hand-over click.
        QTest::addColumn<QString>("screenPreset");  // empty: as the clicks left it
        QTest::addColumn<QString>("dnaAfter");
        QTest::addColumn<int>("enzymesChange");
        QTest::addColumn<int>("totalChange");
        // From a fresh Game, Label35 is 0 and the protein adds 1, so enzymesChange is 1 in every
        // row. The perfect run scores thymine and cytosine, giving Label8 2 and a total of 26 + 2.
        QTest::newRow("perfect run") << QStringList{"Picture6", "Label6", "Picture3", "Label4", "Picture7"} << ""
                                     << "2" << 1 << 2;
        // With no base answered Label8 stays 0. Copying it over Label41 replaces the 1 the protein
        // gave, leaving 0.
        QTest::newRow("unanswered: the copy takes away the protein's point")
            << QStringList{"Picture6", "Picture3", "Picture7"} << "" << "0" << 1 << 0;
        // The -3 is written after the clicks and moves no total, so the total stays 26 while
        // Label41 becomes -3.
        QTest::newRow("a negative score is copied as it reads")
            << QStringList{"Picture6", "Picture3", "Picture7"} << "-3" << "-3" << 1 << 0;
    }
    void messageLabelHandsOverToTheMitosisScreen()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, screenPreset);
        QFETCH(QString, dnaAfter);
        QFETCH(int, enzymesChange);
        QFETCH(int, totalChange);
        Game game;
        QVERIFY(open(game));
        game.preset("Label38", "26");
        Player player(*game.dna);
        for (const QString &name : clicks)
            player.click(name);
        if (!screenPreset.isEmpty())
            game.dna->control("Label8").setCaption(screenPreset);

        // Label1 was enabled by the Picture7 click in each row's list.
        player.click("Label1");
        // settle lets the unload of the DNA screen and the showing of the mitosis screen finish
        // before anything is checked.
        settle();
        QVERIFY(!game.forms.find<DnaScreen>());
        auto *mitosis = game.forms.find<MitosisScreen>();
        QVERIFY(mitosis);
        QVERIFY(waitUntilShown(*mitosis));
        QCOMPARE(mitosis->control("Label15").caption(), QStringLiteral("0"));
        QVERIFY(game.main.isVisible());
        // At hand-over Label41 takes Label8's value as it reads, replacing what the main window
        // held.
        QCOMPARE(game.score("Label41"), dnaAfter);
        QCOMPARE(game.score("Label35").toInt(), enzymesChange);
        QCOMPARE(game.total(), 26 + totalChange);
    }

    void closedBeforeTheHandOverItNeverComesBack()
    {
        Game game;
        QVERIFY(open(game));
        Player player(*game.dna);
        // Protein (+1), move to the guanine question, then right cytosine (+1) leaves Label41 at 2
        // before the screen is closed.
        player.click("Picture6");
        player.click("Picture3");
        player.click("Label4");
        QCOMPARE(game.score("Label41"), QStringLiteral("2"));

        game.dna->close();
        settle();
        QVERIFY(!game.forms.find<DnaScreen>());
        QVERIFY(!game.forms.find<MitosisScreen>());
        // Closing by the close box copies nothing: Label41 keeps 2 and no mitosis screen opens.
        QCOMPARE(game.score("Label41"), QStringLiteral("2"));
        QCOMPARE(game.score("Label16"), QStringLiteral("0"));

        // Playing stage 12 again only advances Label39 to 13. The DNA screen, once closed, is not
        // reopened.
        game.play(12);
        QCOMPARE(game.score("Label39"), QStringLiteral("13"));
        game.play(20);
        QVERIFY(!game.forms.find<DnaScreen>());
        // Only the main window is loaded, and Play stays enabled for later clicks.
        QCOMPARE(game.forms.loadedCount(), 1);
        QVERIFY(game.main.control("Command1").isEnabled());
    }

    void withTheMainWindowClosedTheGamePlaysOnToItsEnd()
    {
        // Handing over unloads the DNA screen before the mitosis screen is shown: with the main
        // window closed, nothing is loaded for a moment, and the program must not end there.
        Game game;
        // The spy is attached before anything opens, so an allUnloaded emitted at any point in the
        // run is counted.
        QSignalSpy ended(&game.forms, &ui::Forms::allUnloaded);
        QVERIFY(open(game));
        // No animation window is loaded, so after the main window closes the DNA screen is the
        // only loaded window.
        QVERIFY(!game.forms.find("Form2"));
        DnaScreen &dna = *game.dna;
        Player player(dna);
        game.main.close();
        settle();
        QVERIFY(!game.forms.find<MainScreen>());

        // A wrong molecule whose scores belong to the closed main window. The later check that no
        // main window is found shows those writes did not load it again.
        player.click("Picture2");
        player.click("Picture6");
        player.click("Label6");
        // Thymine is right, so Label8 reads 1 even without the main window.
        QCOMPARE(dna.control("Label8").caption(), QStringLiteral("1"));
        player.click("Picture3");
        player.click("Picture7");
        player.click("Label1");
        settle();
        // The moment between unloading the DNA screen and showing the mitosis screen must not
        // count as the last window going.
        QCOMPARE(ended.count(), 0);
        QVERIFY(!game.forms.find<MainScreen>());
        MitosisScreen *mitosis = game.forms.find<MitosisScreen>();
        QVERIFY(mitosis);
        QVERIFY(waitUntilShown(*mitosis));
        // The mitosis screen is now the only loaded window.
        QCOMPARE(game.forms.loadedCount(), 1);

        // The final-scores button closes the last window: now the program ends, once.
        Player(*mitosis).click("Command1");
        settle();
        QCOMPARE(game.forms.loadedCount(), 0);
        // allUnloaded fires exactly once, when that last window closes.
        QCOMPARE(ended.count(), 1);
    }
};

ORVANTA_TEST_MAIN(DnaScreenTest)
#include "tst_dna_screen.moc"
