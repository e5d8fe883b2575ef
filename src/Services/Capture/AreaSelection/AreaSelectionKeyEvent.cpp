#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"

#include <QKeyEvent>

#include <algorithm>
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


// The keys whose symbol no layout moves, with the Qt keys that name them.
bool isNamedKey(uint32_t keyCode)
{
    switch (keyCode) {
    case AreaSelectionKeyEvent::escapeKeyCode:
    case AreaSelectionKeyEvent::returnKeyCode:
    case AreaSelectionKeyEvent::tabKeyCode:
    case AreaSelectionKeyEvent::spaceKeyCode:
    case 51:  // backspace
    case 76:  // keypad Enter
        return true;
    default: return false;
    }
}

bool namesPosition(int qtKey, uint32_t keyCode)
{
    switch (keyCode) {
    case AreaSelectionKeyEvent::escapeKeyCode: return qtKey == Qt::Key_Escape;
    case AreaSelectionKeyEvent::returnKeyCode: return qtKey == Qt::Key_Return;
    case AreaSelectionKeyEvent::tabKeyCode: return qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab;
    case AreaSelectionKeyEvent::spaceKeyCode: return qtKey == Qt::Key_Space;
    case 51: return qtKey == Qt::Key_Backspace;
    case 76: return qtKey == Qt::Key_Enter;
    default: return false;
    }
}

bool isLetterOrDigit(int qtKey)
{
    return (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9);
}

bool isDigitPosition(uint32_t keyCode)
{
    return std::ranges::find(AreaSelectionKeyEvent::digitKeyCodes, keyCode) != AreaSelectionKeyEvent::digitKeyCodes.end();
}

bool isLetterPosition(uint32_t keyCode)
{
    return std::ranges::find(AreaSelectionKeyEvent::letterKeyCodes, keyCode) != AreaSelectionKeyEvent::letterKeyCodes.end();
}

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

// AZERTY's Q on the A key stays the A key; where the position and the symbol cannot belong to one
// key (a named key's position with another symbol, a letter on a digit's position or a digit on a
// letter's), the symbol decides.
std::optional<uint32_t> AreaSelectionKeyEvent::virtualKeyCode(int qtKey, std::optional<uint32_t> byPosition)
{
    const std::optional<uint32_t> bySymbol = virtualKeyCodeForQtKey(qtKey);
    if (!byPosition || (bySymbol && isNamedKey(*bySymbol)))
        return bySymbol;
    if (isNamedKey(*byPosition))
        return namesPosition(qtKey, *byPosition) ? byPosition : bySymbol;
    const bool letter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
    if (isLetterOrDigit(qtKey) && (letter ? isDigitPosition(*byPosition) : isLetterPosition(*byPosition)))
        return bySymbol;
    return byPosition;
}

std::optional<AreaSelectionKeyEvent> AreaSelectionKeyEvent::fromQKeyEvent(const QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return std::nullopt;
    const auto code = virtualKeyCode(event.key(), virtualKeyCodeForXKeycode(event.nativeScanCode()));
    if (!code)
        return std::nullopt;
    AreaSelectionKeyEvent result;
    result.keyCode = *code;
    result.modifiers = carbonModifiers(event.modifiers() & ~Qt::KeypadModifier);
    result.type = event.type() == QEvent::KeyPress ? Type::keyDown : Type::keyUp;
    result.isAutoRepeat = event.isAutoRepeat();
    return result;
}
