// The mitosis screen: the phases of mitosis put in order by dragging each phase picture onto its
// box picture and each phase name onto its number box, and the button that ends the game with
// the final scores on the main window.
#pragma once

#include "ui/scores.h"
#include "ui/window.h"

#include <vector>

namespace ui {
class Control;
}

namespace game {

class MitosisScreen : public ui::Window
{
    Q_OBJECT

public:
    static constexpr const char *kName = "Form4";
    explicit MitosisScreen(ui::Forms &forms);

    static const ui::WindowSpec &windowSpec();
    static const std::vector<ui::ControlSpec> &layout();

    struct BoxPictureDrop;
    struct NumberBoxDrop;

private:
    void boxPictureDrop(const BoxPictureDrop &row, ui::Control &source);
    void numberBoxDrop(const NumberBoxDrop &row, ui::Control &source);
    void Command1_Click();

    const ui::Counter score;  // Label15, mitosis screen score

    // The main window's panel and message. Views, so a main window the player has closed takes
    // no writes.
    const ui::Counter total;    // Form1.Label38
    const ui::Counter mitosis;  // Form1.Label16
    const ui::Text message;     // Form1.Label33
};

} // namespace game
