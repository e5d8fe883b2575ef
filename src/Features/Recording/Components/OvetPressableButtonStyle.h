#pragma once

class QAbstractButton;

// The press look of the record button and the recording bar's stop button: the label at 0.8
// opacity while the button is held down, 1.0 otherwise, and no other press effect. A button's
// paintEvent sets `painter.setOpacity(labelOpacity(*this))` (multiplied into any opacity of its own)
// before it draws its label.
namespace OvetPressableButtonStyle {
inline constexpr double pressedOpacity = 0.8;

double labelOpacity(const QAbstractButton& button);
}
