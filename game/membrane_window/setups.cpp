#include "setups.h"

// Filled in with the membrane animation window.
namespace game::membrane {

void facilitatedDiffusionAtpGlucose(ui::Forms &) {}
void facilitatedDiffusionGlucoseTask(ui::Forms &) {}
void facilitatedDiffusionAminoAcid(ui::Forms &) {}
void simpleDiffusion(ui::Forms &) {}
void endocytosis(ui::Forms &) {}
void exocytosis(ui::Forms &) {}

} // namespace game::membrane
