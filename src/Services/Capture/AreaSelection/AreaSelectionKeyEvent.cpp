#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace {

// evdev key number -> macOS virtual key code; X keycodes are evdev numbers plus 8.
constexpr std::array<std::pair<uint32_t, uint32_t>, 50> kEvdevToVirtual{{
    {1, 53},   // Escape
    {2, 18},  {3, 19},  {4, 20},  {5, 21},  {6, 23},  {7, 22},  {8, 26},  {9, 28},  {10, 25}, {11, 29},  // 1..0
    {12, 27},  // minus
    {13, 24},  // equal
    {14, 51},  // backspace
    {15, 48},  // Tab
    {16, 12}, {17, 13}, {18, 14}, {19, 15}, {20, 17}, {21, 16}, {22, 32}, {23, 34}, {24, 31}, {25, 35},  // q..p
    {26, 33}, {27, 30},  // brackets
    {28, 36},  // Return
    {30, 0},  {31, 1},  {32, 2},  {33, 3},  {34, 5},  {35, 4},  {36, 38}, {37, 40}, {38, 37},  // a..l
    {39, 41}, {40, 39}, {41, 50}, {43, 42},
    {44, 6},  {45, 7},  {46, 8},  {47, 9},  {48, 11}, {49, 45}, {50, 46},  // z..m
    {57, 49},  // Space
    {96, 76},  // keypad Enter
}};


uint32_t carbonModifiers(Qt::KeyboardModifiers modifiers)
{
    uint32_t mask = 0;
    if (modifiers & Qt::ControlModifier)
        mask |= AreaSelectionKeyEvent::commandModifier;
    if (modifiers & Qt::ShiftModifier)
        mask |= AreaSelectionKeyEvent::shiftModifier;
    if (modifiers & Qt::AltModifier)
        mask |= AreaSelectionKeyEvent::optionModifier;
    if (modifiers & Qt::MetaModifier)
        mask |= AreaSelectionKeyEvent::controlModifier;
    return mask;
}

}  // namespace

std::optional<uint32_t> AreaSelectionKeyEvent::virtualKeyCodeForXKeycode(uint32_t xKeycode)
{
    if (xKeycode < 8)
        return std::nullopt;
    const uint32_t evdev = xKeycode - 8;
    for (const auto& [code, virtualCode] : kEvdevToVirtual)
        if (code == evdev)
            return virtualCode;
    return std::nullopt;
}

std::optional<uint32_t> AreaSelectionKeyEvent::virtualKeyCodeForQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return letterKeyCodes[size_t(qtKey - Qt::Key_A)];
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return digitKeyCodes[size_t(qtKey - Qt::Key_0)];
    switch (qtKey) {
    case Qt::Key_Escape: return escapeKeyCode;
    case Qt::Key_Return: return returnKeyCode;
    case Qt::Key_Enter: return 76u;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return tabKeyCode;
    case Qt::Key_Space: return spaceKeyCode;
    default: return std::nullopt;
    }
}

std::optional<AreaSelectionKeyEvent> AreaSelectionKeyEvent::fromQKeyEvent(const QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return std::nullopt;
    auto code = virtualKeyCodeForXKeycode(event.nativeScanCode());
    if (!code)
        code = virtualKeyCodeForQtKey(event.key());
    if (!code)
        return std::nullopt;
    AreaSelectionKeyEvent result;
    result.keyCode = *code;
    result.modifiers = carbonModifiers(event.modifiers() & ~Qt::KeypadModifier);
    result.type = event.type() == QEvent::KeyPress ? Type::keyDown : Type::keyUp;
    result.isAutoRepeat = event.isAutoRepeat();
    return result;
}
