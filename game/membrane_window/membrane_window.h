// The membrane animation window: shows the transport the player has just performed, either as
// one jump of a molecule across the membrane drawing or as frame pictures stepped by timers.
#pragma once

#include "ui/window.h"

#include <QString>

#include <vector>

namespace ui {
class Control;
}

namespace game {

// The action button's Tag: the one thing that tells the window what its next click does.
namespace membrane::mode {
inline const QString kRedo = QStringLiteral("redo");            // facilitated diffusion pending
inline const QString kDiffusion = QStringLiteral("diffusion");  // simple diffusion pending
inline const QString kUndo = QStringLiteral("undo");            // the next click closes the window
} // namespace membrane::mode

// The action button's captions.
namespace membrane::text {
inline const QString kReturnToGame = QStringLiteral("Click to return to the game");
inline const QString kReturnToGameStop = QStringLiteral("Click to return to the game.");
inline const QString kSeeGlucose = QStringLiteral("Click to see the facilitated diffusion of glucose.");
inline const QString kSeeAminoAcid = QStringLiteral("Click to see the facilitated diffusion of the amino acid.");
inline const QString kSeeSimpleDiffusion = QStringLiteral("Click to see the simple diffusion of this molecule.");
} // namespace membrane::text

class MembraneWindow : public ui::Window
{
    Q_OBJECT

public:
    static constexpr const char *kName = "Form2";
    explicit MembraneWindow(ui::Forms &forms);

    static const ui::WindowSpec &windowSpec();
    static const std::vector<ui::ControlSpec> &layout();

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void startFrameChain(const QString &firstTimer, ui::Control &button);

    // Timer1_Timer to Timer9_Timer: one row each.
    struct FrameTick;
    static const FrameTick kFrameTicks[];
    void frameTick(const FrameTick &row);

    ui::Control &Command1;  // the action button; its Tag is the window's mode
    ui::Control &Command2;  // exocytosis
    ui::Control &Command3;  // endocytosis
    ui::Control &Shape1;    // the simple-diffusion molecule
    ui::Control &Shape6;    // the facilitated-diffusion molecule
};

} // namespace game
