// The main window's wiring, its stage driver (Play, Instructions, the play prompt rule) and its
// hover texts.
#include "main_screen.h"

#include "game/dna_screen/open.h"
#include "game/game.h"
#include "game/texts.h"
#include "ui/control.h"

namespace game {

namespace {

// What the hover label says while the mouse moves over each control; a blank clears it.
struct HoverText {
    const char *control;
    const char *text;
};
const HoverText kHoverTexts[] = {
    {"Picture1", " "},
    {"Picture12", " "},
    {"Picture2", "This organelle is the nucleus."},
    {"Picture3", "This organelle is the mitochondria."},
    {"Picture7", "This organelle is the Endoplasmic reticulum."},
    {"Picture8", "This organelle is the Golgi apparatus."},
    {"Picture9", "This organelle is the lysosome."},
    {"Picture10", "This organelle is the vacuole."},
    {"Picture11", "This organelle is the ribosome."},
};

} // namespace

// The base window is built before any member, so every control() lookup in this list can find its
// control by name. Each Counter, Text and reference is bound here once, and the handlers below use
// these members instead of looking controls up again.
MainScreen::MainScreen(ui::Forms &forms)
    : ui::Window(forms, windowSpec(), layout())
    , transport(&control("Label34"))
    , enzymes(&control("Label35"))
    , energy(&control("Label36"))
    , organelle(&control("Label37"))
    , mitosis(&control("Label16"))
    , dna(&control("Label41"))
    , total(&control("Label38"))
    , message(&control("Label33"))
    , Command1(control("Command1"))
    , Option1(control("Option1"))
    , Option2(control("Option2"))
    , Option3(control("Option3"))
    , Option4(control("Option4"))
    , Image2(control("Image2"))
    , imgSugar(control("imgSugar"))
    , imgwater(control("imgwater"))
    , imgoxygen(control("imgoxygen"))
    , imgProtein(control("imgProtein"))
    , Picture3(control("Picture3"))
    , Picture7(control("Picture7"))
    , Picture8(control("Picture8"))
    , Picture11(control("Picture11"))
    , Picture4(control("Picture4"))
    , Picture5(control("Picture5"))
    , Picture6(control("Picture6"))
    , Picture12(control("Picture12"))
    , Picture13(control("Picture13"))
    , Picture14(control("Picture14"))
    , Picture15(control("Picture15"))
    , Picture16(control("Picture16"))
    , Picture17(control("Picture17"))
    , Picture18(control("Picture18"))
    , Picture19(control("Picture19"))
    , Picture21(control("Picture21"))
    , stage(&control("Label39"))
    , hover(&control("Label13"))
{
    // Play is wired through its member, while Instructions has no member and is looked up by name.
    Command1.onClick = [this] { Command1_Click(); };
    control("Command2").onClick = [this] { Command2_Click(); };
    onMouseMove = [this] { Form_MouseMove(); };
    for (const HoverText &row : kHoverTexts) {
        const QString text = QString::fromUtf8(row.text);
        // The text is captured by value, so each control's callback keeps its own copy after this
        // loop iteration ends.
        control(QString::fromUtf8(row.control)).onMouseMove = [this, text] { hover.set(text); };
    }

    // These two helpers bind a member-function pointer to a named control. Picture2, Picture3 and
    // the other organelles get both a click and a drop handler, and the two do not overwrite each
    // other because they are stored in separate callbacks.
    const auto drop = [this](const char *name, void (MainScreen::*handler)(ui::Control &)) {
        control(QString::fromUtf8(name)).onDragDrop = [this, handler](ui::Control &source) { (this->*handler)(source); };
    };
    const auto click = [this](const char *name, void (MainScreen::*handler)()) {
        control(QString::fromUtf8(name)).onClick = [this, handler] { (this->*handler)(); };
    };
    drop("Picture4", &MainScreen::Picture4_DragDrop);
    drop("Picture5", &MainScreen::Picture5_DragDrop);
    drop("Picture6", &MainScreen::Picture6_DragDrop);
    drop("Picture12", &MainScreen::Picture12_DragDrop);
    drop("Picture13", &MainScreen::Picture13_DragDrop);
    drop("Picture14", &MainScreen::Picture14_DragDrop);
    click("Picture2", &MainScreen::Picture2_Click);
    drop("Picture2", &MainScreen::Picture2_DragDrop);
    click("Picture3", &MainScreen::Picture3_Click);
    drop("Picture3", &MainScreen::Picture3_DragDrop);
    click("Picture9", &MainScreen::Picture9_Click);
    drop("Picture9", &MainScreen::Picture9_DragDrop);
    click("Picture10", &MainScreen::Picture10_Click);
    drop("Picture10", &MainScreen::Picture10_DragDrop);
    click("Picture7", &MainScreen::Picture7_Click);
    drop("Picture7", &MainScreen::Picture7_DragDrop);
    click("Picture8", &MainScreen::Picture8_Click);
    drop("Picture8", &MainScreen::Picture8_DragDrop);
    click("Picture11", &MainScreen::Picture11_Click);
    drop("Picture11", &MainScreen::Picture11_DragDrop);
    click("Option1", &MainScreen::Option1_Click);
    click("Option2", &MainScreen::Option2_Click);
    click("Option3", &MainScreen::Option3_Click);
    click("Option4", &MainScreen::Option4_Click);

    // Form_Load runs only after every handler has been wired.
    Form_Load();
}

void MainScreen::check(const ui::Counter &score) const
{
    // The Total Game Score is passed along with whichever score is being checked.
    checkNegative(score, total);
}

void MainScreen::setTransportTargetsEnabled(bool enabled)
{
    for (ui::Control *target : {&Picture4, &Picture5, &Picture6, &Picture12, &Picture13, &Picture14})
        target->setEnabled(enabled);
}

// Play.
void MainScreen::Command1_Click()
{
    // The answers are cleared before they are hidden, so the next question starts with none of
    // them chosen.
    for (ui::Control *answer : {&Option1, &Option2, &Option3, &Option4})
        answer->setValue(false);
    for (ui::Control *answer : {&Option1, &Option2, &Option3, &Option4}) {
        answer->setVisible(false);
        answer->setEnabled(false);
    }
    // The hidden counter moves on one stage per Play click. For example, clicking Play at stage 6
    // makes it 7, which asks the molecule question in the second group below.
    stage.add(1);
    // Each stage test reads the counter afresh; no set-up changes it, so at most one matches.
    for (int n : {10, 1, 2, 3, 4, 5, 6}) {
        if (stage.value() == n)
            setUpStage(n);
    }
    // This runs on every Play, whatever the stage. It switches the mitochondria back on after its
    // right click switched it off, and stages 7 and 8 are set up only after this.
    for (ui::Control *molecule : {&imgSugar, &imgwater, &imgoxygen, &imgProtein, &Picture3})
        molecule->setEnabled(true);
    for (int n : {7, 8}) {
        if (stage.value() == n)
            setUpStage(n);
    }
    // The Energy Score is checked on every Play, before stages 9, 11 and 12 are set up.
    check(energy);
    for (int n : {9, 11, 12}) {
        if (stage.value() == n)
            setUpStage(n);
    }
    // The targets come back on at the end of every Play, including stage 12 and any stage above
    // 12, which sets nothing up.
    setTransportTargetsEnabled(true);
}

void MainScreen::askQuestion(const QString &question, const QString (&answers)[4])
{
    message.set(question);
    ui::Control *buttons[] = {&Option1, &Option2, &Option3, &Option4};
    // The answers are matched to the buttons by position: answer 0 goes to Option1, and answer 3
    // goes to Option4.
    for (int i = 0; i < 4; ++i)
        buttons[i]->setCaption(answers[i]);
    for (ui::Control *answer : buttons) {
        answer->setVisible(true);
        answer->setEnabled(true);
    }
    // Play stays off while the question is on show.
    Command1.setEnabled(false);
}

void MainScreen::setUpStage(int n)
{
    // These arrays are built on the first call only, and later stages reuse them.
    static const QString kMoleculeAnswers[4] = {
        QStringLiteral("carbon dioxide"), QStringLiteral("water"), QStringLiteral("oxygen"), QStringLiteral("carbon")};
    static const QString kOxygenAnswers[4] = {
        QStringLiteral("It would increase."), QStringLiteral("It would decrease."),
        QStringLiteral("It would decrease then increase."), QStringLiteral("It would increase then decrease.")};
    static const QString kGraphAnswers[4] = {
        QStringLiteral("Photosynthesis because oxygen is increasing."),
        QStringLiteral("Photosynthesis because oxygen is decreasing."),
        QStringLiteral("Respiration because oxygen is increasing."),
        QStringLiteral("Respiration because oxygen is decreasing.")};
    // This array is indexed by stage number, and only stages 1 to 6 and 10 read it. For example,
    // stage 10 reads element 10, kMembraneChannelTask. The blank entries fill the unused indexes
    // so that this numbering holds.
    static const QString kTaskTexts[] = {
        QString(), text::kEnzymeTask, text::kAtpTask, text::kGlucoseTask, text::kCarbonDioxideTask,
        text::kWaterTask, text::kProteinExportTask, QString(), QString(), QString(), text::kMembraneChannelTask,
    };

    switch (n) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 10:
        // Play stays off until a handler writes one of the play prompts and the mouse then crosses
        // the background.
        message.set(kTaskTexts[n]);
        Command1.setEnabled(false);
        break;
    case 7:
        askQuestion(text::kMoleculeQuestion, kMoleculeAnswers);
        break;
    case 8:
        askQuestion(text::kOxygenQuestion, kOxygenAnswers);
        break;
    case 9:
        // Play stays on at this stage: the amino acid's transport switches it off.
        message.set(text::kNewProteinTask);
        break;
    // This stage does the same as askQuestion, except that the captions are set after the buttons
    // are shown and the graph is shown as well.
    case 11: {
        message.set(text::kGraphQuestion);
        ui::Control *buttons[] = {&Option1, &Option2, &Option3, &Option4};
        for (ui::Control *answer : buttons) {
            answer->setVisible(true);
            answer->setEnabled(true);
        }
        Command1.setEnabled(false);
        for (int i = 0; i < 4; ++i)
            buttons[i]->setCaption(kGraphAnswers[i]);
        Image2.setVisible(true);
        break;
    }
    case 12:
        // The game goes on in the DNA pairing screen; the message and Play stay as they are.
        openDnaScreen(forms());
        break;
    }
}

// Instructions.
void MainScreen::Command2_Click()
{
    // The handlers compare the message exactly, so once this text replaces a task's text, the
    // task's right moves no longer match. The play prompt rule does not turn Play back on either.
    message.set(text::kInstructions);
}

void MainScreen::Form_Load()
{
    // The design state is all the main window needs.
}

// The play prompt rule: Play comes back once the mouse crosses the bare background while a
// finished stage's prompt is on show.
void MainScreen::Form_MouseMove()
{
    // Crossing the background clears the hover label, just as the blank rows in kHoverTexts do.
    hover.set(QStringLiteral(" "));
    // Play comes back for either prompt. Any other message leaves Play as it is.
    if (message.is(text::kPlayPrompt))
        Command1.setEnabled(true);
    if (message.is(text::kCorrectPlayPrompt))
        Command1.setEnabled(true);
}

} // namespace game
