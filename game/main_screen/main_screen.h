// The main window: the cell, the score panel, the stage driver behind Play, and the cell tasks.
#pragma once

#include "ui/forms.h"
#include "ui/scores.h"
#include "ui/window.h"

#include <vector>

namespace ui {
class Control;
}

namespace game {

class MainScreen : public ui::Window
{
    Q_OBJECT

public:
    static constexpr const char *kName = "Form1";
    explicit MainScreen(ui::Forms &forms);

    static const ui::WindowSpec &windowSpec();
    static const std::vector<ui::ControlSpec> &layout();

    // The score panel, also written by the DNA and mitosis screens.
    const ui::Counter transport;  // Label34, Transport Score
    const ui::Counter enzymes;    // Label35, Enzymes Score
    const ui::Counter energy;     // Label36, Energy in the Cell Score
    const ui::Counter organelle;  // Label37, Organelle Score
    const ui::Counter mitosis;    // Label16, Mitosis Score
    const ui::Counter dna;        // Label41, DNA Score
    const ui::Counter total;      // Label38, Total Game Score
    const ui::Text message;       // Label33: the current task, compared exactly by the handlers

    // One of these views of the main window as loaded now; an empty view, which reads nothing
    // and writes nowhere, once the player has closed it. The side screens reach the panel so.
    template <class View> static View viewOf(ui::Forms &forms, const View MainScreen::*view)
    {
        const MainScreen *main = forms.find<MainScreen>();
        return main ? main->*view : View();
    }

private:
    // Stage driver.
    void Command1_Click();
    void Command2_Click();
    void Form_Load();
    void Form_MouseMove();
    void setUpStage(int stage);
    void askQuestion(const QString &question, const QString (&answers)[4]);

    // Transport targets (transport_targets.cpp).
    void Picture4_DragDrop(ui::Control &source);
    void Picture5_DragDrop(ui::Control &source);
    void Picture6_DragDrop(ui::Control &source);
    void Picture12_DragDrop(ui::Control &source);
    void Picture13_DragDrop(ui::Control &source);
    void Picture14_DragDrop(ui::Control &source);

    // Mitochondria, lysosome, vacuole (organelles.cpp).
    void Picture3_Click();
    void Picture3_DragDrop(ui::Control &source);
    void Picture9_Click();
    void Picture9_DragDrop(ui::Control &source);
    void Picture10_Click();
    void Picture10_DragDrop(ui::Control &source);
    void wrongOrganelleClick();

    // Protein chain and nucleus (protein_chain.cpp).
    void Picture2_Click();
    void Picture2_DragDrop(ui::Control &source);
    void Picture7_Click();
    void Picture7_DragDrop(ui::Control &source);
    void Picture8_Click();
    void Picture8_DragDrop(ui::Control &source);
    void Picture11_Click();
    void Picture11_DragDrop(ui::Control &source);
    void proteinChainClick(int link);
    void wrongOrganelleDrop();

    // Answer buttons (answers.cpp).
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void closeQuestion();
    void closeGraphQuestion();

    void check(const ui::Counter &score) const;
    void setTransportTargetsEnabled(bool enabled);

    ui::Control &Command1;   // Play
    ui::Control &Option1, &Option2, &Option3, &Option4;
    ui::Control &Image2;     // the graph
    ui::Control &imgSugar, &imgwater, &imgoxygen, &imgProtein;
    ui::Control &Picture3;   // mitochondria
    ui::Control &Picture7, &Picture8, &Picture11;  // Endoplasmic reticulum, Golgi apparatus, ribosome
    ui::Control &Picture4, &Picture5, &Picture6, &Picture12, &Picture13, &Picture14;  // transport
    ui::Control &Picture15, &Picture16, &Picture17, &Picture18, &Picture19, &Picture21;  // inside
    const ui::Counter stage;  // Label39, hidden
    const ui::Text hover;     // Label13
};

} // namespace game
