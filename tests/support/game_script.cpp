/*
 * Builds a whole correct game as a list of mouse steps, replays one step at a time, and checks
 * rules that must hold between steps. `wholeGame` assembles the list from the small `click`,
 * `drag` and `playAgain` builders, choosing one of two step pairs to finish stage 2. `playStep`
 * looks up the step's window in `Forms`, refuses the step as a player would, and hands it to a
 * `Player` made for that window. `brokenRule` scans every top-level window rather than only those
 * `Forms` knows, so strays and duplicates are caught too.
 */
#include "game_script.h"

#include "player.h"

#include "ui/control.h"
#include "ui/forms.h"
#include "ui/timer.h"

#include <QApplication>
#include <QMap>
#include <QRegularExpression>

namespace {

GameStep click(int stage, const char *form, const char *control)
{
    // A click releases where it pressed, so its target stays empty.
    return {stage, QString::fromLatin1(form), GameStep::Click, QString::fromLatin1(control), {}};
}

GameStep drag(int stage, const char *form, const char *control, const char *target)
{
    // The target names the control under which the drag is released, on the same window as the
    // source.
    return {stage, QString::fromLatin1(form), GameStep::Drag, QString::fromLatin1(control), QString::fromLatin1(target)};
}

// A finished stage's prompt brings Play back once the mouse crosses the bare background.
GameStep playAgain(int stage)
{
    // It names no control, so `playStep` takes its early branch and never looks one up.
    return {stage, QStringLiteral("Form1"), GameStep::MoveOverBackground, {}, {}};
}

} // namespace

std::vector<GameStep> wholeGame(AtpPath path)
{
    // Stage 1 is fixed and ends with the click that opens stage 2, so the branch below only has to
    // add the two drags that finish it.
    std::vector<GameStep> steps = {
        // 1: enzyme task. Outside protein in by endocytosis, the enzyme to the lysosome.
        click(1, "Form1", "Command1"),
        drag(1, "Form1", "imgProtein", "Picture13"),
        drag(1, "Form1", "Picture16", "Picture9"),
        playAgain(1),
        click(2, "Form1", "Command1"),
    };
    // 2: ATP task, by oxygen through diffusion or glucose through facilitated diffusion.
    if (path == AtpPath::Oxygen) {
        // Both branches add exactly two drags, so the step list has the same length whichever path
        // is chosen.
        steps.push_back(drag(2, "Form1", "imgoxygen", "Picture4"));
        steps.push_back(drag(2, "Form1", "Picture17", "Picture3"));
    } else {
        steps.push_back(drag(2, "Form1", "imgSugar", "Picture12"));
        steps.push_back(drag(2, "Form1", "Picture15", "Picture3"));
    }
    // Everything from the prompt after stage 2 to the end is shared by both paths.
    const std::vector<GameStep> rest = {
        playAgain(2),
        // 3: glucose task.
        click(3, "Form1", "Command1"),
        drag(3, "Form1", "imgSugar", "Picture12"),
        drag(3, "Form1", "Picture15", "Picture3"),
        playAgain(3),
        // 4: carbon-dioxide task.
        click(4, "Form1", "Command1"),
        click(4, "Form1", "Picture3"),
        drag(4, "Form1", "Picture19", "Picture4"),
        playAgain(4),
        // 5: water task.
        click(5, "Form1", "Command1"),
        drag(5, "Form1", "imgwater", "Picture5"),
        drag(5, "Form1", "Picture18", "Picture10"),
        playAgain(5),
        // 6: protein-export task: ribosome, Endoplasmic reticulum, Golgi apparatus, Exocytosis.
        click(6, "Form1", "Command1"),
        click(6, "Form1", "Picture11"),
        click(6, "Form1", "Picture7"),
        click(6, "Form1", "Picture8"),
        drag(6, "Form1", "Picture16", "Picture14"),
        playAgain(6),
        // 7 and 8: the two energy questions.
        click(7, "Form1", "Command1"),
        click(7, "Form1", "Option3"),
        playAgain(7),
        click(8, "Form1", "Command1"),
        click(8, "Form1", "Option2"),
        playAgain(8),
        // 9: new-protein task: the amino acid in, then the chain from the ribosome.
        click(9, "Form1", "Command1"),
        drag(9, "Form1", "Picture20", "Picture12"),
        drag(9, "Form1", "Picture21", "Picture11"),
        click(9, "Form1", "Picture7"),
        click(9, "Form1", "Picture8"),
        drag(9, "Form1", "Picture16", "Picture14"),
        playAgain(9),
        // 10: membrane-channel task.
        click(10, "Form1", "Command1"),
        drag(10, "Form1", "imgProtein", "Picture13"),
        playAgain(10),
        // 11: graph question.
        click(11, "Form1", "Command1"),
        click(11, "Form1", "Option4"),
        playAgain(11),
        // 12: the DNA pairing screen...
        click(12, "Form1", "Command1"),
        click(12, "Form3", "Picture6"),
        click(12, "Form3", "Label6"),
        click(12, "Form3", "Picture3"),
        click(12, "Form3", "Label4"),
        click(12, "Form3", "Picture7"),
        click(12, "Form3", "Label1"),
        // ...then the mitosis screen: each phase picture into its box, each name onto its number.
        drag(12, "Form4", "Picture10", "Picture1"),
        drag(12, "Form4", "Picture12", "Picture2"),
        drag(12, "Form4", "Picture9", "Picture3"),
        drag(12, "Form4", "Picture8", "Picture4"),
        drag(12, "Form4", "Picture11", "Picture5"),
        drag(12, "Form4", "Picture7", "Picture6"),
        drag(12, "Form4", "Label10", "Label2"),
        drag(12, "Form4", "Label12", "Label3"),
        drag(12, "Form4", "Label11", "Label4"),
        drag(12, "Form4", "Label8", "Label5"),
        drag(12, "Form4", "Label13", "Label6"),
        drag(12, "Form4", "Label9", "Label7"),
        click(12, "Form4", "Command1"),
    };
    // Appended after the path-specific drags so that steps stay in stage order.
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

bool playStep(ui::Forms &forms, const GameStep &step)
{
    // A window that is not found, or is found but hidden, refuses the step before any event is
    // sent.
    ui::Window *window = forms.find(step.form);
    if (!window || !window->isVisible())
        return false;
    // A `Player` is made per step because consecutive steps may sit on different windows, as stage
    // 12 moves from `Form1` to `Form3` and then to `Form4`.
    Player player(*window);
    // A background move only needs the window on screen, so it succeeds without any control check.
    if (step.action == GameStep::MoveOverBackground) {
        player.moveOverBackground();
        return true;
    }
    // A hidden or disabled control refuses the step, so a test sees `false` where a real player's
    // click would land on nothing.
    ui::Control &control = window->control(step.control);
    if (!control.isShown() || !control.isEnabled())
        return false;
    // Anything other than `Click` here is a `Drag`, which releases over `step.target`.
    if (step.action == GameStep::Click)
        player.click(step.control);
    else
        player.drag(step.control, step.target);
    return true;
}

QString brokenRule(ui::Forms &forms)
{
    // Built once and shared between calls; it accepts an optional minus sign followed by digits
    // only, so "-3" passes while "", "3.5" and " 3" fail.
    static const QRegularExpression wholeNumber(QStringLiteral("^-?\\d+$"));
    QMap<QString, int> instances;
    // Walks the application's top-level widgets, not `Forms`, so a second instance created outside
    // it is still counted.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<ui::Window *>(top);
        if (!window)
            continue;
        // Instances are counted by object name, so two loaded windows named `Form3` count as 2.
        if (window->isLoaded()) {
            ++instances[window->objectName()];
            if (!window->isVisible())
                return window->objectName() + " is loaded but not on screen";
        }
        // Only timers of windows that are not loaded are checked; a loaded window may keep its
        // timers running.
        for (ui::Timer *timer : window->findChildren<ui::Timer *>()) {
            if (!window->isLoaded() && timer->isEnabled())
                return timer->objectName() + " still runs on an unloaded " + window->objectName();
        }
    }
    // Duplicate counts are reported only after the whole scan, so a hidden window or a stray timer
    // found earlier is reported first.
    for (auto it = instances.cbegin(); it != instances.cend(); ++it) {
        if (it.value() > 1)
            return QStringLiteral("%1 instances of %2").arg(it.value()).arg(it.key());
    }
    // The seven score captions are checked only while `Form1` is found.
    if (ui::Window *main = forms.find(QStringLiteral("Form1"))) {
        for (const char *score : {"Label34", "Label35", "Label36", "Label37", "Label16", "Label41", "Label38"}) {
            if (!wholeNumber.match(main->control(score).caption()).hasMatch())
                return QStringLiteral("score %1 reads \"%2\"").arg(score, main->control(score).caption());
        }
    }
    // Both pictures shown at once breaks the one-question rule.
    if (ui::Window *dna = forms.find(QStringLiteral("Form3"))) {
        if (dna->control("Picture3").isShown() && dna->control("Picture7").isShown())
            return QStringLiteral("adenine and guanine shown together");
    }
    // An empty string means every rule held.
    return {};
}
