#pragma once

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <optional>

// Key positions and modifier masks between the stored form (macOS virtual key codes of a US-ANSI
// keyboard, Carbon-style masks) and X11/Qt. A key code maps by its physical position to the evdev
// code of the same position; the X keycode is the evdev code plus 8.
namespace KeyCodeMapping {

std::optional<uint32_t> evdevCode(uint32_t macKeyCode);
std::optional<uint8_t> xKeycode(uint32_t macKeyCode);
std::optional<uint32_t> macKeyCodeFromXKeycode(uint32_t xKeycode);

// Command → Control, Shift → Shift, Option → Mod1 (Alt), Control → Mod4 (Super). Fn has no X
// modifier and is dropped: check for it before.
uint16_t xModifiers(uint32_t carbonMask);
// Ctrl → Command, Shift → Shift, Alt → Option, Meta (Super) → Control.
uint32_t carbonMask(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qtModifiers(uint32_t carbonMask);

}  // namespace KeyCodeMapping
