// The six transport targets, dropped on as a player does, and the cell tasks of stages 1 to 5
// played from their Play click to the return of Play.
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

// Object names of the six drop targets; drop() expects all of them to share one enabled state
// after each row, and disabledTargetsTakeNoDrop() drops oxygen on each in turn.
const char *const kTargets[] = {"Picture4", "Picture5", "Picture6", "Picture12", "Picture13", "Picture14"};

// The caption of the one button the animation window offers, or empty while it is not open.
QString animationOnShow(ui::Forms &forms)
{
    // A missing or hidden Form2 gives an empty string, so rows and stages that open no animation
    // compare equal to a default QString.
    ui::Window *animation = forms.find(QStringLiteral("Form2"));
    if (!animation || !animation->isVisible())
        return {};
    QStringList buttons;
    for (ui::Control *c : animation->controls()) {
        // Only shown command buttons count; several shown buttons are joined with " | ", so the
        // result no longer equals any single expected caption.
        if (c->kind() == ui::Kind::CommandButton && c->isShown())
            buttons << c->caption();
    }
    return buttons.join(QStringLiteral(" | "));
}

// Expected captions of the animation window's button, used by both the Drop rows and the stage
// rows.
const QString kSeeGlucose = QStringLiteral("Click to see the facilitated diffusion of glucose.");
const QString kSeeAminoAcid = QStringLiteral("Click to see the facilitated diffusion of the amino acid.");
const QString kSeeSimpleDiffusion = QStringLiteral("Click to see the simple diffusion of this molecule.");
const QString kSeeEndocytosis = QStringLiteral("Click to see endocytosis of the protein");
const QString kSeeExocytosis = QStringLiteral("Click to see the exocytosis of this protein");

// What becomes of the dragged molecule: left as it was, hidden, or hidden and disabled.
enum class Source { Kept, Hidden, Gone };

// One row of drop(): the molecule, the target, the message and scores set up beforehand, and
// everything expected afterwards. A field left at its default expects no change: the default
// Scores, the same message, no inside molecule shown, targets and Play still enabled, no
// animation, the molecule kept.
struct Drop {
    const char *molecule = nullptr;
    const char *target = nullptr;
    QString message{};  // on show before the drop
    // Written into the panel by setScores() before the drag; after is compared in full with
    // scoresOf() once the drop is done.
    Scores before{};
    Scores after{};
    std::optional<QString> next{};  // none: the message stays
    const char *shows = nullptr;    // the inside molecule the drop brings into the cell
    // When true, all six kTargets are expected disabled after the drop; when false, all enabled.
    bool targetsOff = false;
    QString animation{};            // the animation window's button, empty: not opened
    Source source = Source::Kept;
    bool playOff = false;
};

// One step of a stage: a drag of a molecule onto a target, or a click when there is no target.
struct Step {
    // Object name of the control that is dragged, or clicked when target is null.
    const char *control;
    const char *target;
    QString message;  // what the step leaves in the message label
};

} // namespace

// QTest::addColumn and QFETCH need these types registered as metatypes before they can be held in
// data columns.
Q_DECLARE_METATYPE(Scores)
Q_DECLARE_METATYPE(Drop)
Q_DECLARE_METATYPE(QList<Step>)

class TransportTargets : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init() before each test function, once per data row for drop() and stage(), and
    // cleanup() after each one.
    void init() { orvanta_test::failOnAnyWarning(); }
    void cleanup() { settle(); }

    // QTest pairs each *_data() slot with the slot of the same name and runs that slot once per
    // row it adds.
    void drop_data();
    void drop();
    void stage_data();
    void stage();
    void disabledTargetsTakeNoDrop();
    void moleculeReleasedOverNothing();

private:
    // Each helper appends rows to the "drop" column, so it must run after drop_data() has declared
    // that column.
    static void osmosisRows();
    static void activeTransportRows();
    static void diffusionRows();
    static void facilitatedDiffusionRows();
    static void endocytosisRows();
    static void exocytosisRows();
};

void TransportTargets::drop_data()
{
    QTest::addColumn<Drop>("drop");
    osmosisRows();
    activeTransportRows();
    diffusionRows();
    facilitatedDiffusionRows();
    endocytosisRows();
    exocytosisRows();
}

void TransportTargets::osmosisRows()
{
    // The success path: Transport and Total go up by 1, the message moves to the vacuole step,
    // Picture18 appears and the targets are switched off.
    QTest::newRow("Osmosis: water in the water task")
        << Drop{.molecule = "imgwater", .target = "Picture5", .message = text::kWaterTask,
                .after = {.transport = 1, .total = 1},
                .next = text::kVacuoleStep, .shows = "Picture18", .targetsOff = true};
    // Worked numbers: the success lifts Transport from -2 to -1, and Total ends where it began,
    // since the negative-Transport check takes back the point.
    QTest::newRow("Osmosis: water, Transport at -2, its check takes the point back")
        << Drop{.molecule = "imgwater", .target = "Picture5", .message = text::kWaterTask,
                .before = {.transport = -2}, .after = {.transport = -1},
                .next = text::kVacuoleStep, .shows = "Picture18", .targetsOff = true};
    // Total ends at -1: +1 for the success, then -1 for each of the two negative scores; Transport
    // still rises to 1.
    QTest::newRow("Osmosis: water, Energy and Enzymes at -1 cost 2 even on success")
        << Drop{.molecule = "imgwater", .target = "Picture5", .message = text::kWaterTask,
                .before = {.enzymes = -1, .energy = -1},
                .after = {.transport = 1, .enzymes = -1, .energy = -1, .total = -1},
                .next = text::kVacuoleStep, .shows = "Picture18", .targetsOff = true};
    // Water outside its task is not judged: the scores, including Total at 3, and the message stay
    // as they were.
    QTest::newRow("Osmosis: water in another task")
        << Drop{.molecule = "imgwater", .target = "Picture5", .message = text::kAtpTask,
                .before = {.total = 3}, .after = {.total = 3}};
    QTest::newRow("Osmosis: water after Instructions replaced the task")
        << Drop{.molecule = "imgwater", .target = "Picture5", .message = text::kInstructions};
    // addRow formats the molecule's name into the row name; each of these four molecules takes 1
    // from Transport and 1 from Total.
    for (const char *molecule : {"imgProtein", "Picture20", "imgSugar", "imgoxygen"}) {
        QTest::addRow("Osmosis: %s costs a point before the check", molecule)
            << Drop{.molecule = molecule, .target = "Picture5", .message = text::kWaterTask,
                    .after = {.transport = -1, .total = -1}};
    }
    // Transport falls to -1 but Total stays: the check runs while Transport is still 0, unlike the
    // four rows above.
    QTest::newRow("Osmosis: carbon dioxide costs its point after the check")
        << Drop{.molecule = "Picture19", .target = "Picture5", .message = text::kCarbonDioxideStep,
                .after = {.transport = -1}};
    // The drop itself scores nothing; each of the three negative scores costs Total one point,
    // hence -3.
    QTest::newRow("Osmosis: the inside water changes nothing but the checks")
        << Drop{.molecule = "Picture18", .target = "Picture5", .message = text::kWaterTask,
                .before = {.transport = -1, .enzymes = -1, .energy = -1},
                .after = {.transport = -1, .enzymes = -1, .energy = -1, .total = -3}};
    QTest::newRow("Osmosis: the inside glucose changes nothing")
        << Drop{.molecule = "Picture15", .target = "Picture5", .message = text::kWaterTask,
                .before = {.total = 2}, .after = {.total = 2}};
}

// Picture6 rewards nothing here: carbon dioxide costs a point, and water costs only when Transport
// is already negative.
void TransportTargets::activeTransportRows()
{
    QTest::newRow("Active Transport: carbon dioxide")
        << Drop{.molecule = "Picture19", .target = "Picture6", .message = text::kCarbonDioxideStep,
                .after = {.transport = -1, .total = -1}};
    QTest::newRow("Active Transport: water changes nothing")
        << Drop{.molecule = "imgwater", .target = "Picture6", .message = text::kWaterTask};
    QTest::newRow("Active Transport: water with Transport at -1 meets the check")
        << Drop{.molecule = "imgwater", .target = "Picture6", .message = text::kWaterTask,
                .before = {.transport = -1}, .after = {.transport = -1, .total = -1}};
}

void TransportTargets::diffusionRows()
{
    // Oxygen scores on two panels, Transport and Energy, so Total gains 2; the targets stay
    // enabled and the animation offers simple diffusion.
    QTest::newRow("Diffusion: oxygen in the ATP task")
        << Drop{.molecule = "imgoxygen", .target = "Picture4", .message = text::kAtpTask,
                .after = {.transport = 1, .energy = 1, .total = 2},
                .next = text::kOxygenStep, .shows = "Picture17", .animation = kSeeSimpleDiffusion};
    // The success first brings Transport from -1 back to 0, so the check finds nothing negative
    // and Total still gains 2.
    QTest::newRow("Diffusion: oxygen in the ATP task, Transport at -1 is repaid before the checks")
        << Drop{.molecule = "imgoxygen", .target = "Picture4", .message = text::kAtpTask,
                .before = {.transport = -1}, .after = {.energy = 1, .total = 2},
                .next = text::kOxygenStep, .shows = "Picture17", .animation = kSeeSimpleDiffusion};
    // A second oxygen drop after the oxygen step earns nothing; only the negative Enzymes check
    // moves Total, to -1.
    QTest::newRow("Diffusion: oxygen a second time")
        << Drop{.molecule = "imgoxygen", .target = "Picture4", .message = text::kOxygenStep,
                .before = {.enzymes = -1}, .after = {.enzymes = -1, .total = -1}};
    // Transport drops to -1 and Total to -2: both Transport checks run after the cost and each
    // takes a point.
    for (const char *molecule : {"imgwater", "imgProtein", "imgSugar", "Picture20"}) {
        QTest::addRow("Diffusion: %s meets both Transport checks", molecule)
            << Drop{.molecule = molecule, .target = "Picture4", .message = text::kAtpTask,
                    .after = {.transport = -1, .total = -2}};
    }
    // Carbon dioxide ends the task: the message turns to the Play prompt, the targets go off and
    // the molecule is hidden but left enabled.
    QTest::newRow("Diffusion: carbon dioxide in its task")
        << Drop{.molecule = "Picture19", .target = "Picture4", .message = text::kCarbonDioxideStep,
                .after = {.transport = 1, .total = 1},
                .next = text::kPlayPrompt, .targetsOff = true, .source = Source::Hidden};
    // Judged whatever the message: Transport goes from -1 to 0 and Total from 5 to 4, and the Play
    // prompt follows.
    QTest::newRow("Diffusion: carbon dioxide in any stage, after the checks")
        << Drop{.molecule = "Picture19", .target = "Picture4", .message = text::kInstructions,
                .before = {.transport = -1, .total = 5}, .after = {.total = 4},
                .next = text::kPlayPrompt, .targetsOff = true, .source = Source::Hidden};
    QTest::newRow("Diffusion: the inside oxygen changes nothing but the checks")
        << Drop{.molecule = "Picture17", .target = "Picture4", .message = text::kOxygenStep,
                .before = {.energy = -1}, .after = {.energy = -1, .total = -1}};
}

void TransportTargets::facilitatedDiffusionRows()
{
    // In the ATP task glucose also earns Energy, so Total gains 2; in the glucose task below only
    // Transport and Total gain 1.
    QTest::newRow("Facilitated Diffusion: glucose in the ATP task")
        << Drop{.molecule = "imgSugar", .target = "Picture12", .message = text::kAtpTask,
                .after = {.transport = 1, .energy = 1, .total = 2},
                .next = text::kGlucoseStep, .shows = "Picture15", .targetsOff = true,
                .animation = kSeeGlucose};
    QTest::newRow("Facilitated Diffusion: glucose in the glucose task")
        << Drop{.molecule = "imgSugar", .target = "Picture12", .message = text::kGlucoseTask,
                .after = {.transport = 1, .total = 1},
                .next = text::kGlucoseStep, .shows = "Picture15", .targetsOff = true,
                .animation = kSeeGlucose};
    // Energy goes from -1 back to 0 before its check runs, so Total still reaches 2 and Energy is
    // left at its default.
    QTest::newRow("Facilitated Diffusion: glucose in the ATP task, Energy at -1 is repaid before its check")
        << Drop{.molecule = "imgSugar", .target = "Picture12", .message = text::kAtpTask,
                .before = {.energy = -1}, .after = {.transport = 1, .total = 2},
                .next = text::kGlucoseStep, .shows = "Picture15", .targetsOff = true,
                .animation = kSeeGlucose};
    // Glucose outside the ATP and glucose tasks, including after the oxygen step, changes nothing.
    QTest::newRow("Facilitated Diffusion: glucose in the new-protein task")
        << Drop{.molecule = "imgSugar", .target = "Picture12", .message = text::kNewProteinTask};
    QTest::newRow("Facilitated Diffusion: glucose after the oxygen path")
        << Drop{.molecule = "imgSugar", .target = "Picture12", .message = text::kOxygenStep};
    // The amino acid leaves the targets enabled but switches Play (Command1) off, and Picture21
    // appears.
    QTest::newRow("Facilitated Diffusion: amino acid in the new-protein task")
        << Drop{.molecule = "Picture20", .target = "Picture12", .message = text::kNewProteinTask,
                .after = {.transport = 1, .total = 1},
                .next = text::kAminoAcidStep, .shows = "Picture21",
                .animation = kSeeAminoAcid, .playOff = true};
    // Transport goes from -1 to 0 while Total stays at 3, since the checks run before the point is
    // scored.
    QTest::newRow("Facilitated Diffusion: amino acid scored after the checks")
        << Drop{.molecule = "Picture20", .target = "Picture12", .message = text::kNewProteinTask,
                .before = {.transport = -1, .total = 3}, .after = {.total = 3},
                .next = text::kAminoAcidStep, .shows = "Picture21",
                .animation = kSeeAminoAcid, .playOff = true};
    QTest::newRow("Facilitated Diffusion: amino acid in the ATP task")
        << Drop{.molecule = "Picture20", .target = "Picture12", .message = text::kAtpTask};
    // Oxygen on this target takes 2 from Transport but only 1 from Total, whether or not the
    // oxygen step has been reached.
    QTest::newRow("Facilitated Diffusion: oxygen costs two")
        << Drop{.molecule = "imgoxygen", .target = "Picture12", .message = text::kGlucoseTask,
                .after = {.transport = -2, .total = -1}};
    QTest::newRow("Facilitated Diffusion: oxygen costs two after the oxygen path")
        << Drop{.molecule = "imgoxygen", .target = "Picture12", .message = text::kOxygenStep,
                .after = {.transport = -2, .total = -1}};
    // For water and protein the ATP task adds an Energy cost: Transport -2, Energy -1, Total -2;
    // other tasks cost 1 each.
    for (const char *molecule : {"imgwater", "imgProtein"}) {
        QTest::addRow("Facilitated Diffusion: %s in the ATP task costs energy too", molecule)
            << Drop{.molecule = molecule, .target = "Picture12", .message = text::kAtpTask,
                    .after = {.transport = -2, .energy = -1, .total = -2}};
        QTest::addRow("Facilitated Diffusion: %s in another task", molecule)
            << Drop{.molecule = molecule, .target = "Picture12", .message = text::kGlucoseTask,
                    .after = {.transport = -1, .total = -1}};
    }
    QTest::newRow("Facilitated Diffusion: carbon dioxide")
        << Drop{.molecule = "Picture19", .target = "Picture12", .message = text::kCarbonDioxideStep,
                .after = {.transport = -1, .total = -1}};
    QTest::newRow("Facilitated Diffusion: the inside amino acid changes nothing but the checks")
        << Drop{.molecule = "Picture21", .target = "Picture12", .message = text::kAminoAcidStep,
                .before = {.energy = -1}, .after = {.energy = -1, .total = -1}};
}

void TransportTargets::endocytosisRows()
{
    // Endocytosis in the enzyme task earns Transport and Enzymes, so Total gains 2, and the
    // message moves to the lysosome step.
    QTest::newRow("Endocytosis: protein in the enzyme task")
        << Drop{.molecule = "imgProtein", .target = "Picture13", .message = text::kEnzymeTask,
                .after = {.transport = 1, .enzymes = 1, .total = 2},
                .next = text::kLysosomeStep, .shows = "Picture16", .targetsOff = true,
                .animation = kSeeEndocytosis};
    QTest::newRow("Endocytosis: protein in the enzyme task, Enzymes at -1 is repaid before its check")
        << Drop{.molecule = "imgProtein", .target = "Picture13", .message = text::kEnzymeTask,
                .before = {.enzymes = -1}, .after = {.transport = 1, .total = 2},
                .next = text::kLysosomeStep, .shows = "Picture16", .targetsOff = true,
                .animation = kSeeEndocytosis};
    // In the membrane-channel task only Transport scores, and the message goes straight to the
    // Play prompt.
    QTest::newRow("Endocytosis: protein in the membrane-channel task")
        << Drop{.molecule = "imgProtein", .target = "Picture13", .message = text::kMembraneChannelTask,
                .after = {.transport = 1, .total = 1},
                .next = text::kPlayPrompt, .shows = "Picture16", .targetsOff = true,
                .animation = kSeeEndocytosis};
    QTest::newRow("Endocytosis: protein in another task")
        << Drop{.molecule = "imgProtein", .target = "Picture13", .message = text::kWaterTask};
    // Each of the five molecules costs Transport 1, and both Transport checks then take one point
    // each from Total, hence -2.
    for (const char *molecule : {"imgSugar", "imgwater", "imgoxygen", "Picture20", "Picture19"}) {
        QTest::addRow("Endocytosis: %s meets both Transport checks", molecule)
            << Drop{.molecule = molecule, .target = "Picture13", .message = text::kEnzymeTask,
                    .after = {.transport = -1, .total = -2}};
    }
    // The inside protein on the endocytosis target costs a Transport point, and only one check
    // takes from Total.
    QTest::newRow("Endocytosis: the inside protein meets only the last check")
        << Drop{.molecule = "Picture16", .target = "Picture13", .message = text::kExportStep,
                .after = {.transport = -1, .total = -1}};
    // With three scores negative, Transport falls from -1 to -2 and Total reaches -4.
    QTest::newRow("Endocytosis: the inside protein with three scores negative")
        << Drop{.molecule = "Picture16", .target = "Picture13", .message = text::kExportStep,
                .before = {.transport = -1, .enzymes = -1, .energy = -1},
                .after = {.transport = -2, .enzymes = -1, .energy = -1, .total = -4}};
    QTest::newRow("Endocytosis: the inside glucose changes nothing")
        << Drop{.molecule = "Picture15", .target = "Picture13", .message = text::kEnzymeTask};
}

void TransportTargets::exocytosisRows()
{
    // A successful export brings Transport from -1 to 0 and Total to 1; the protein is hidden and
    // disabled (Source::Gone).
    QTest::newRow("Exocytosis: the inside protein in the export step")
        << Drop{.molecule = "Picture16", .target = "Picture14", .message = text::kExportStep,
                .before = {.transport = -1}, .after = {.total = 1},
                .next = text::kPlayPrompt, .targetsOff = true,
                .animation = kSeeExocytosis, .source = Source::Gone};
    // Over the graph question the export succeeds as well, here from zero scores: Transport and
    // Total each gain 1.
    QTest::newRow("Exocytosis: the inside protein over the graph question")
        << Drop{.molecule = "Picture16", .target = "Picture14", .message = text::kGraphQuestion,
                .after = {.transport = 1, .total = 1},
                .next = text::kPlayPrompt, .targetsOff = true,
                .animation = kSeeExocytosis, .source = Source::Gone};
    QTest::newRow("Exocytosis: outside protein")
        << Drop{.molecule = "imgProtein", .target = "Picture14", .message = text::kExportStep,
                .after = {.transport = -1, .total = -1}};
    QTest::newRow("Exocytosis: the inside amino acid")
        << Drop{.molecule = "Picture21", .target = "Picture14", .message = text::kAminoAcidStep,
                .after = {.transport = -1, .total = -1}};
}

// Each row builds its own Forms and MainScreen, so no state carries from one row to the next.
void TransportTargets::drop()
{
    QFETCH(Drop, drop);
    ui::Forms forms;
    auto &main = forms.show<MainScreen>();
    QVERIFY(waitUntilShown(main));
    Player player(main);

    // The molecule is on offer as the step before it would leave it.
    main.control(drop.molecule).setVisible(true);
    main.control(drop.molecule).setEnabled(true);
    // Label33 is the message label; its caption chooses the task that the drop is judged against.
    main.control("Label33").setCaption(drop.message);
    setScores(main, drop.before);

    // The drop is made through the player's drag, as the mouse would make it.
    player.drag(drop.molecule, drop.target);

    QCOMPARE(scoresOf(main), drop.after);
    // When the row sets no next message, the label is expected to keep the message it was given.
    QCOMPARE(main.control("Label33").caption(), drop.next.value_or(drop.message));
    // For each inside molecule, it is expected shown only if the drop brings it in, or if it is
    // the dragged molecule and that is kept. For example, the first osmosis row expects only
    // Picture18 shown and enabled, and every other inside molecule hidden and disabled.
    for (const char *inside : kInsideMolecules) {
        const bool dragged = QLatin1String(inside) == QLatin1String(drop.molecule);
        const bool shown = (drop.shows && QLatin1String(inside) == QLatin1String(drop.shows))
                           || (dragged && drop.source == Source::Kept);
        QCOMPARE(player.control(inside).isShown(), shown);
        // The dragged molecule's enabled state depends on the row's Source, so it is checked below
        // instead.
        if (!dragged)
            QCOMPARE(player.control(inside).isEnabled(), shown);
    }
    // Kept: shown and enabled; Hidden: hidden but enabled; Gone: hidden and disabled.
    QCOMPARE(main.control(drop.molecule).isShown(), drop.source == Source::Kept);
    QCOMPARE(main.control(drop.molecule).isEnabled(), drop.source != Source::Gone);
    for (const char *target : kTargets)
        QCOMPARE(main.control(target).isEnabled(), !drop.targetsOff);
    QCOMPARE(main.control("Command1").isEnabled(), !drop.playOff);
    QCOMPARE(animationOnShow(forms), drop.animation);
}

void TransportTargets::stage_data()
{
    // Each row names the stage to start, the steps played in order, the scores when the stage is
    // done and the expected animation button.
    QTest::addColumn<int>("stage");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<Scores>("after");
    QTest::addColumn<QString>("animation");

    QTest::newRow("1: enzyme") << 1
        << QList<Step>{{"imgProtein", "Picture13", text::kLysosomeStep},
                       {"Picture16", "Picture9", text::kPlayPrompt}}
        << Scores{.transport = 1, .enzymes = 1, .organelle = 1, .total = 3} << kSeeEndocytosis;
    // Both ATP paths end with Energy at 2, but Total differs, 2 by oxygen and 4 by glucose.
    QTest::newRow("2: ATP by oxygen") << 2
        << QList<Step>{{"imgoxygen", "Picture4", text::kOxygenStep},
                       {"Picture17", "Picture3", text::kPlayPrompt}}
        << Scores{.transport = 1, .energy = 2, .organelle = 1, .total = 2} << kSeeSimpleDiffusion;
    QTest::newRow("2: ATP by glucose") << 2
        << QList<Step>{{"imgSugar", "Picture12", text::kGlucoseStep},
                       {"Picture15", "Picture3", text::kPlayPrompt}}
        << Scores{.transport = 1, .energy = 2, .organelle = 1, .total = 4} << kSeeGlucose;
    QTest::newRow("3: glucose") << 3
        << QList<Step>{{"imgSugar", "Picture12", text::kGlucoseStep},
                       {"Picture15", "Picture3", text::kPlayPrompt}}
        << Scores{.transport = 1, .energy = 1, .organelle = 1, .total = 3} << kSeeGlucose;
    // Stage 4 opens with a click on Picture3 (null target), which brings up the carbon dioxide
    // step; no animation window opens.
    QTest::newRow("4: carbon dioxide") << 4
        << QList<Step>{{"Picture3", nullptr, text::kCarbonDioxideStep},
                       {"Picture19", "Picture4", text::kPlayPrompt}}
        << Scores{.transport = 1, .energy = 1, .organelle = 1, .total = 3} << QString();
    QTest::newRow("5: water") << 5
        << QList<Step>{{"imgwater", "Picture5", text::kVacuoleStep},
                       {"Picture18", "Picture10", text::kPlayPrompt}}
        << Scores{.transport = 1, .organelle = 1, .total = 2} << QString();
}

void TransportTargets::stage()
{
    QFETCH(int, stage);
    QFETCH(QList<Step>, steps);
    QFETCH(Scores, after);
    QFETCH(QString, animation);
    ui::Forms forms;
    auto &main = forms.show<MainScreen>();
    QVERIFY(waitUntilShown(main));
    Player player(main);
    ui::Control &play = main.control("Command1");

    // The stages before this one are taken as played.
    main.control("Label39").setCaption(QString::number(stage - 1));
    player.click("Command1");
    // Play is switched off for as long as the stage runs.
    QVERIFY(!play.isEnabled());

    for (const Step &step : steps) {
        if (step.target)
            player.drag(step.control, step.target);
        else
            player.click(step.control);
        // The message is checked after every step, so a wrong step is caught where it happens.
        QCOMPARE(main.control("Label33").caption(), step.message);
    }
    QCOMPARE(scoresOf(main), after);
    for (const char *inside : kInsideMolecules)
        QVERIFY2(!main.control(inside).isShown(), inside);
    QCOMPARE(animationOnShow(forms), animation);

    // Play stays off after the last step until the mouse crosses the background, then becomes
    // enabled again.
    QVERIFY(!play.isEnabled());
    player.moveOverBackground();
    QVERIFY(play.isEnabled());
}

// Once a success has switched the targets off, nothing dropped on them is judged: oxygen
// would cost a point on most of them, and every one of them checks the negative Transport Score.
void TransportTargets::disabledTargetsTakeNoDrop()
{
    ui::Forms forms;
    auto &main = forms.show<MainScreen>();
    QVERIFY(waitUntilShown(main));
    Player player(main);
    // Label39 at "4" makes this Play click start stage 5, the water task, whose success switches
    // the targets off.
    main.control("Label39").setCaption("4");
    player.click("Command1");
    player.drag("imgwater", "Picture5");
    QCOMPARE(main.control("Label33").caption(), text::kVacuoleStep);

    // A negative Label34 would make a judged drop cost Total, so unchanged scores show that no
    // drop was judged.
    main.control("Label34").setCaption("-1");
    const Scores before = scoresOf(main);
    for (const char *target : kTargets) {
        player.drag("imgoxygen", target);
        QCOMPARE(scoresOf(main), before);
    }
    QCOMPARE(main.control("Label33").caption(), text::kVacuoleStep);

    // The next Play click opens them again, and the same drop is judged.
    player.drag("Picture18", "Picture10");
    player.moveOverBackground();
    player.click("Command1");
    const int total = scoresOf(main).total;
    player.drag("imgoxygen", "Picture6");
    // The same oxygen drop, now judged on an enabled target, costs Total exactly one point.
    QCOMPARE(scoresOf(main).total, total - 1);
}

void TransportTargets::moleculeReleasedOverNothing()
{
    ui::Forms forms;
    auto &main = forms.show<MainScreen>();
    QVERIFY(waitUntilShown(main));
    Player player(main);
    // From a fresh start the Play click leads to the enzyme task, which the message check below
    // relies on.
    player.click("Command1");
    main.control("Label34").setCaption("-1");
    const Scores before = scoresOf(main);

    QPoint bare;
    // Scans from the bottom-right corner in 3-pixel steps for the first point with no child
    // widget. Both coordinates stay above 0, so a found point is never the null QPoint(0, 0) that
    // marks "not found".
    for (int y = main.height() - 2; y > 0 && bare.isNull(); y -= 3) {
        for (int x = main.width() - 2; x > 0 && bare.isNull(); x -= 3) {
            if (!main.childAt(QPoint(x, y)))
                bare = QPoint(x, y);
        }
    }
    QVERIFY(!bare.isNull());
    // Each molecule is released over the bare background, so no target receives it.
    player.dragTo("imgoxygen", bare);
    player.dragTo("imgProtein", bare);

    // Neither release may move a score, change the message or open the animation window.
    QCOMPARE(scoresOf(main), before);
    QCOMPARE(main.control("Label33").caption(), text::kEnzymeTask);
    QCOMPARE(animationOnShow(forms), QString());
}

ORVANTA_TEST_MAIN(TransportTargets)
#include "tst_transport_targets.moc"
