// The animation set-ups: after a successful transport the main window shows the membrane
// animation window and prepares it for that kind of transport. Each shows the window first,
// loading it in its design state if it is not loaded, then writes only its own settings, so a
// window still open from an earlier animation keeps everything else as it was.
#pragma once

namespace ui {
class Forms;
}

namespace game::membrane {

void facilitatedDiffusionAtpGlucose(ui::Forms &forms);
void facilitatedDiffusionGlucoseTask(ui::Forms &forms);
void facilitatedDiffusionAminoAcid(ui::Forms &forms);
void simpleDiffusion(ui::Forms &forms);
void endocytosis(ui::Forms &forms);
void exocytosis(ui::Forms &forms);

} // namespace game::membrane
