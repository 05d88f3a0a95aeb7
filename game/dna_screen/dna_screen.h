// The DNA pairing screen: the enzyme question, then which base pairs with adenine and which with
// guanine. Its answers reach the main window's score panel at once; leaving through the message
// label hands the game over to the mitosis screen.
#pragma once

#include "ui/scores.h"
#include "ui/window.h"

#include <QString>

#include <vector>

namespace ui {
class Control;
}

namespace game {

// The texts of the pairing message label after the design question.
namespace dna::text {
inline const QString kEnzymesAnswered = QStringLiteral(
    "Good.  Enzymes are needed to split DNA, and enzymes are made of protein.  Now see if you can match nucleotides with their correct base pairs.  Click the correct nucleotide name to pair it with the one seen on the screen.");
inline const QString kClickAdenine = QStringLiteral("Click on the adenine to continue.");
inline const QString kPairGuanine = QStringLiteral(
    "Click on the name of the correct nucleotide that pairs with this nucleotide.");
inline const QString kClickGuanine = QStringLiteral("Click on te guanine to continue.");
inline const QString kContinue = QStringLiteral("Click to continue.");
} // namespace dna::text

class DnaScreen : public ui::Window
{
    Q_OBJECT

public:
    static constexpr const char *kName = "Form3";
    explicit DnaScreen(ui::Forms &forms);

    static const ui::WindowSpec &windowSpec();
    static const std::vector<ui::ControlSpec> &layout();

private:
    void Picture6_Click();
    void Picture2_Click();
    void Picture4_Click();
    void Picture5_Click();
    void Label3_Click();
    void Label5_Click();
    void Label6_Click();
    void Label4_Click();
    void Picture3_Click();
    void Picture7_Click();
    void Label1_Click();
    void wrongMolecule();
    void wrongName();

    ui::Control &Picture1;  // DNA ladder
    ui::Control &Picture2, &Picture4, &Picture5, &Picture6;  // glucose, oxygen, water, protein
    ui::Control &Picture3;  // adenine: on show for the adenine question
    ui::Control &Picture7;  // guanine: on show for the guanine question
    ui::Control &Picture8;  // thymine
    ui::Control &Picture9;  // cytosine
    ui::Control &Label1;    // pairing message label; enabled, it leaves the screen
    ui::Control &Label3, &Label4, &Label5, &Label6;  // name labels
    const ui::Counter score;  // Label8, DNA screen score

    // The main window's score panel. Views, so a panel the player has closed takes no writes.
    const ui::Counter enzymes;  // Form1.Label35
    const ui::Counter dna;      // Form1.Label41
    const ui::Counter total;    // Form1.Label38
};

} // namespace game
