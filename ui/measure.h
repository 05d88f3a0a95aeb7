// Layout and colour units of the game's windows.
#pragma once

#include <QColor>
#include <QtMath>

namespace ui {

// Windows are laid out in twips, 1440 to the inch: 15 to a pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

inline int pixels(int twips)
{
    return qRound(double(twips) / kTwipsPerPixel);
}

// The classic desktop colour scheme the layouts were drawn against. Fixed, rather than taken
// from the running desktop, so a dark theme cannot turn the white-on-black score panel unreadable.
namespace colour {
inline const QColor WindowText(0, 0, 0);
inline const QColor Highlight(0, 0, 128);
inline const QColor HighlightText(255, 255, 255);
inline const QColor ButtonFace(212, 208, 200);
inline const QColor ButtonText(0, 0, 0);
} // namespace colour

// Colours stored as &H00BBGGRR& values: blue in the high byte, red in the low one.
inline QColor fromBgr(unsigned bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

} // namespace ui
