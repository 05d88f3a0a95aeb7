// A whole game played right, step by step, as a player does it with the mouse: every task,
// question and drop once and right. Tests replay it whole, or stop, close windows and go on.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace ui {
class Forms;
}

struct GameStep {
    enum Action { Click, Drag, MoveOverBackground };
    int stage;        // the main window's stage the step belongs to; 12 covers both side screens
    QString form;     // the window the step is played on
    Action action;
    QString control;  // clicked, or dragged
    QString target;   // where a drag is released
};

// The ATP task (stage 2) has two halves; either ends it.
enum class AtpPath { Oxygen, Glucose };

std::vector<GameStep> wholeGame(AtpPath path);

// What must hold at every moment of any game, however played; empty when all is well, else
// the rule that broke: no window loaded but off screen, no two of one window, no timer running
// on an unloaded window, whole numbers in the score panel, one DNA question at a time.
QString brokenRule(ui::Forms &forms);

// Plays one step on its window. Returns false, doing nothing, when that window is not loaded or
// the control is hidden or disabled, as a player could not do it either.
bool playStep(ui::Forms &forms, const GameStep &step);
