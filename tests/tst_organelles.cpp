// The mitochondria, the lysosome and the vacuole, clicked and dropped on as a player does.
#include "support/player.h"
#include "support/score_panel.h"
#include "support/test_main.h"

#include "game/main_screen/main_screen.h"
#include "game/texts.h"
#include "ui/control.h"
#include "ui/forms.h"

#include <optional>

using namespace game;

namespace {

// What becomes of the dragged molecule: left as it was, hidden, or hidden and disabled.
enum class Source { Kept, Hidden, Gone };

// A click on an organelle when there is no molecule, else a drop of that molecule on it.
struct Move {
    // The dragged molecule; null makes the move a click on the organelle.
    const char *molecule = nullptr;
    const char *organelle = nullptr;
    // Written to Label33 before the move, it decides which move the organelle takes as right.
    // Fields left out of a row keep these defaults, so a row starts from an empty message and zero
    // scores.
    QString message{};  // on show before the move
    Scores before{};
    Scores after{};
    // Read through value_or, so an empty optional means the message must read as it did before the
    // move.
    std::optional<QString> next{};  // none: the message stays
    const char *shows = nullptr;    // the inside molecule the move brings out
    // True when the organelle must be disabled after the move.
    bool organelleOff = false;
    // Kept leaves the molecule shown and enabled. Hidden hides it but leaves it enabled. Gone both
    // hides and disables it.
    Source source = Source::Kept;
};

} // namespace

// Registers the types so that QTest data columns can hold them; only Move is used as a column
// here.
Q_DECLARE_METATYPE(Scores)
Q_DECLARE_METATYPE(Move)

class Organelles : public QObject
{
    Q_OBJECT

private slots:
    void init() { orvanta_test::failOnAnyWarning(); }
    void cleanup() { settle(); }

    void move_data();
    void move();
    void disabledMitochondriaTakesNothing();

private:
    static void clickRows();
    static void mitochondriaDropRows();
    static void lysosomeDropRows();
    static void vacuoleDropRows();
};

// Adds one Move column, then the rows of the four helpers in order; rows must come after
// addColumn.
void Organelles::move_data()
{
    QTest::addColumn<Move>("move");
    clickRows();
    mitochondriaDropRows();
    lysosomeDropRows();
    vacuoleDropRows();
}

// A right mitochondria click gains a point of Energy and of Organelle and two on the total. Each
// checked score left below zero then costs the total one. With Organelle at -1, the gain brings it
// to 0 before the check, so the total still rises by 2.
void Organelles::clickRows()
{
    QTest::newRow("mitochondria click in the carbon-dioxide task")
        << Move{.organelle = "Picture3", .message = text::kCarbonDioxideTask,
                .after = {.energy = 1, .organelle = 1, .total = 2},
                .next = text::kCarbonDioxideStep, .shows = "Picture19", .organelleOff = true};
    QTest::newRow("mitochondria click, Organelle at -1 is repaid before its check")
        << Move{.organelle = "Picture3", .message = text::kCarbonDioxideTask,
                .before = {.organelle = -1}, .after = {.energy = 1, .total = 2},
                .next = text::kCarbonDioxideStep, .shows = "Picture19", .organelleOff = true};
    // With no message on show the click is wrong and both scores fall to -1. The total loses only
    // 1, because the mitochondria checks only the Organelle score.
    QTest::newRow("mitochondria click before the first Play")
        << Move{.organelle = "Picture3", .after = {.energy = -1, .organelle = -1, .total = -1}};
    // Energy goes from -2 to -3 and Organelle from 0 to -1, yet only one point leaves the total.
    QTest::newRow("mitochondria click, wrong, checks only the Organelle Score")
        << Move{.organelle = "Picture3", .message = text::kWaterTask,
                .before = {.energy = -2}, .after = {.energy = -3, .organelle = -1, .total = -1}};
    // The vacuole and the lysosome, both wrong here, check both scores: -1 each, and -2 on the
    // total.
    QTest::newRow("vacuole click in the carbon-dioxide task")
        << Move{.organelle = "Picture10", .message = text::kCarbonDioxideTask,
                .after = {.energy = -1, .organelle = -1, .total = -2}};
    QTest::newRow("lysosome click in the carbon-dioxide task")
        << Move{.organelle = "Picture9", .message = text::kCarbonDioxideTask,
                .after = {.energy = -1, .organelle = -1, .total = -2}};
    // Once kCarbonDioxideStep is on show, Energy is not taken and stays 1. Organelle goes to -1,
    // and only its check costs the total.
    QTest::newRow("vacuole click after the mitochondria click")
        << Move{.organelle = "Picture10", .message = text::kCarbonDioxideStep,
                .before = {.energy = 1}, .after = {.energy = 1, .organelle = -1, .total = -1}};
    // In the water task Energy is not lowered, but at -1 it still costs its check. Organelle goes
    // from 5 to 4 and stays above zero, so the total falls by 1.
    QTest::newRow("lysosome click, Energy already negative is checked all the same")
        << Move{.organelle = "Picture9", .message = text::kWaterTask,
                .before = {.energy = -1, .organelle = 5}, .after = {.energy = -1, .organelle = 4, .total = -1}};
}

// A right drop gains Energy and Organelle and two on the total, except oxygen, which leaves the
// total alone. It also ends the step with kPlayPrompt and the molecule gone. With both scores at
// -1, glucose brings both to 0 before the checks, so the total still rises by 2.
void Organelles::mitochondriaDropRows()
{
    QTest::newRow("mitochondria: glucose in the glucose step")
        << Move{.molecule = "Picture15", .organelle = "Picture3", .message = text::kGlucoseStep,
                .after = {.energy = 1, .organelle = 1, .total = 2}, .next = text::kPlayPrompt,
                .source = Source::Gone};
    QTest::newRow("mitochondria: glucose repays both scores before their checks")
        << Move{.molecule = "Picture15", .organelle = "Picture3", .message = text::kGlucoseStep,
                .before = {.energy = -1, .organelle = -1}, .after = {.total = 2}, .next = text::kPlayPrompt,
                .source = Source::Gone};
    QTest::newRow("mitochondria: oxygen in the oxygen step adds nothing to the total")
        << Move{.molecule = "Picture17", .organelle = "Picture3", .message = text::kOxygenStep,
                .after = {.energy = 1, .organelle = 1}, .next = text::kPlayPrompt, .source = Source::Gone};
    // The wrong molecule for the oxygen step meets only Energy's check: Energy stays -1 and the
    // total goes to -1.
    QTest::newRow("mitochondria: glucose in the oxygen step")
        << Move{.molecule = "Picture15", .organelle = "Picture3", .message = text::kOxygenStep,
                .before = {.energy = -1}, .after = {.energy = -1, .total = -1}};
    // Oxygen dropped during the glucose step changes nothing at all.
    QTest::newRow("mitochondria: oxygen in the glucose step")
        << Move{.molecule = "Picture17", .organelle = "Picture3", .message = text::kGlucoseStep};
    // Each of these, in the glucose step, costs Energy and Organelle one point each and the total
    // two.
    for (const char *molecule : {"Picture16", "Picture18", "Picture21"}) {
        QTest::addRow("mitochondria: %s costs energy and organelle", molecule)
            << Move{.molecule = molecule, .organelle = "Picture3", .message = text::kGlucoseStep,
                    .after = {.energy = -1, .organelle = -1, .total = -2}};
    }
    // imgSugar is dragged like an inside molecule, but the mitochondria takes nothing from it.
    QTest::newRow("mitochondria: the outside glucose is not the inside one")
        << Move{.molecule = "imgSugar", .organelle = "Picture3", .message = text::kGlucoseStep};
}

// The enzyme is right only while kLysosomeStep is on show. It adds one point to Organelle and one
// to the total, and is hidden but stays enabled.
void Organelles::lysosomeDropRows()
{
    QTest::newRow("lysosome: the enzyme in the lysosome step")
        << Move{.molecule = "Picture16", .organelle = "Picture9", .message = text::kLysosomeStep,
                .after = {.organelle = 1, .total = 1}, .next = text::kPlayPrompt, .source = Source::Hidden};
    QTest::newRow("lysosome: the inside protein of a later task")
        << Move{.molecule = "Picture16", .organelle = "Picture9", .message = text::kPlayPrompt};
    // Each lowers Organelle to -1, which brings on its check, so the total falls by one as well.
    for (const char *molecule : {"Picture15", "Picture21", "Picture18"}) {
        QTest::addRow("lysosome: %s costs a point", molecule)
            << Move{.molecule = molecule, .organelle = "Picture9", .message = text::kLysosomeStep,
                    .after = {.organelle = -1, .total = -1}};
    }
    // These leave Organelle as it is. With Organelle already at -1, only its check takes a point
    // from the total.
    for (const char *molecule : {"Picture17", "Picture19", "imgwater"}) {
        QTest::addRow("lysosome: %s meets the check only", molecule)
            << Move{.molecule = molecule, .organelle = "Picture9", .message = text::kLysosomeStep,
                    .before = {.organelle = -1}, .after = {.organelle = -1, .total = -1}};
    }
}

// Water with Organelle at -3 reaches -2 after its point; the check then takes back the total's
// gain, netting 0.
void Organelles::vacuoleDropRows()
{
    QTest::newRow("vacuole: water in the vacuole step")
        << Move{.molecule = "Picture18", .organelle = "Picture10", .message = text::kVacuoleStep,
                .after = {.organelle = 1, .total = 1}, .next = text::kPlayPrompt, .source = Source::Gone};
    QTest::newRow("vacuole: water with Organelle at -3 nets nothing")
        << Move{.molecule = "Picture18", .organelle = "Picture10", .message = text::kVacuoleStep,
                .before = {.organelle = -3}, .after = {.organelle = -2}, .next = text::kPlayPrompt,
                .source = Source::Gone};
    // Once kInstructions replaces the message, the same drop changes nothing and the water stays.
    QTest::newRow("vacuole: water after Instructions replaced the step")
        << Move{.molecule = "Picture18", .organelle = "Picture10", .message = text::kInstructions};
    QTest::newRow("vacuole: the inside amino acid costs a point")
        << Move{.molecule = "Picture21", .organelle = "Picture10", .message = text::kAminoAcidStep,
                .after = {.organelle = -1, .total = -1}};
    QTest::newRow("vacuole: the enzyme changes nothing")
        << Move{.molecule = "Picture16", .organelle = "Picture10", .message = text::kLysosomeStep};
    QTest::newRow("vacuole: the inside glucose meets the check only")
        << Move{.molecule = "Picture15", .organelle = "Picture10", .message = text::kGlucoseStep,
                .before = {.organelle = -1}, .after = {.organelle = -1, .total = -1}};
}

// Each row builds a fresh main window and stages the move. It then compares the scores, the
// message, every inside molecule and the organelle's state.
void Organelles::move()
{
    QFETCH(Move, move);
    ui::Forms forms;
    auto &main = forms.show<MainScreen>();
    QVERIFY(waitUntilShown(main));
    Player player(main);

    // The molecule is on offer as the step before it would leave it.
    if (move.molecule) {
        main.control(move.molecule).setVisible(true);
        main.control(move.molecule).setEnabled(true);
    }
    // The message picks the step; it is written straight to Label33 rather than reached by
    // playing.
    main.control("Label33").setCaption(move.message);
    setScores(main, move.before);

    if (move.molecule)
        player.drag(move.molecule, move.organelle);
    else
        player.click(move.organelle);

    QCOMPARE(scoresOf(main), move.after);
    QCOMPARE(main.control("Label33").caption(), move.next.value_or(move.message));
    // An inside molecule must be shown only when the move brings it out, or when it is the dragged
    // one and Kept. The dragged one stays enabled unless Gone, so a Hidden molecule is hidden yet
    // enabled; every other one is enabled exactly when shown.
    for (const char *inside : kInsideMolecules) {
        const bool dragged = move.molecule && QLatin1String(inside) == QLatin1String(move.molecule);
        const bool shown = (move.shows && QLatin1String(inside) == QLatin1String(move.shows))
                           || (dragged && move.source == Source::Kept);
        QCOMPARE(main.control(inside).isShown(), shown);
        QCOMPARE(main.control(inside).isEnabled(), dragged ? move.source != Source::Gone : shown);
    }
    // The dragged molecule, inside or outside, is shown only when Kept.
    if (move.molecule)
        QCOMPARE(main.control(move.molecule).isShown(), move.source == Source::Kept);
    // Only rows that set organelleOff expect the organelle to be disabled afterwards.
    QCOMPARE(main.control(move.organelle).isEnabled(), !move.organelleOff);
}

// After its right click the mitochondria is off until the next Play: a second click or a drop,
// which would cost points, is not judged.
void Organelles::disabledMitochondriaTakesNothing()
{
    ui::Forms forms;
    auto &main = forms.show<MainScreen>();
    QVERIFY(waitUntilShown(main));
    Player player(main);
    // With Label39 at 3, clicking Command1 and then the mitochondria puts kCarbonDioxideStep on
    // show, as the check below confirms.
    main.control("Label39").setCaption("3");
    player.click("Command1");
    player.click("Picture3");
    QCOMPARE(main.control("Label33").caption(), text::kCarbonDioxideStep);

    // Picture18 is put on show so that it can be dropped on the disabled mitochondria.
    main.control("Picture18").setVisible(true);
    main.control("Picture18").setEnabled(true);
    const Scores before = scoresOf(main);
    player.click("Picture3");
    player.drag("Picture18", "Picture3");
    QCOMPARE(scoresOf(main), before);
    QCOMPARE(main.control("Label33").caption(), text::kCarbonDioxideStep);

    // Dropping Picture19 on Picture4 and clicking Command1 again enables the mitochondria once
    // more. From then on a click on it is judged again, and here it costs one Organelle point.
    player.drag("Picture19", "Picture4");
    player.moveOverBackground();
    player.click("Command1");
    QVERIFY(main.control("Picture3").isEnabled());
    const int organelle = scoresOf(main).organelle;
    player.click("Picture3");
    QCOMPARE(scoresOf(main).organelle, organelle - 1);
}

ORVANTA_TEST_MAIN(Organelles)
#include "tst_organelles.moc"
