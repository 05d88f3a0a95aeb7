// Process-wide set-up shared by the game and its tests.
#pragma once

class QApplication;

namespace ui {

// Loads the embedded fonts and sets the style, palette and default font the layouts were made
// for, so every machine shows the same captions in the same places.
void setUpApplication(QApplication &app);

} // namespace ui
