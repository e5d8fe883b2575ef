#pragma once

#include <array>
#include <cstdint>
#include <optional>

class QKeyEvent;

// A key press inside a selection session, in the stored form of shortcuts: the macOS virtual key
// code of the key's position on a US keyboard and the Carbon modifier mask (Ctrl is command,
// Shift shift, Alt option, Super control).
struct AreaSelectionKeyEvent {
    enum class Type { keyDown, keyUp };

    static constexpr uint32_t escapeKeyCode = 53;
    static constexpr uint32_t returnKeyCode = 36;
    static constexpr uint32_t tabKeyCode = 48;
    static constexpr uint32_t spaceKeyCode = 49;
    static constexpr uint32_t cKeyCode = 8;
    // The US-layout key codes of the letters a..z and the digits 0..9, in that order.
    static constexpr std::array<uint32_t, 26> letterKeyCodes{0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46,
                                                             45, 31, 35, 12, 15, 1, 17, 32, 9, 13, 7, 16, 6};
    static constexpr std::array<uint32_t, 10> digitKeyCodes{29, 18, 19, 20, 21, 23, 22, 26, 28, 25};

    static constexpr uint32_t commandModifier = 0x100;
    static constexpr uint32_t shiftModifier = 0x200;
    static constexpr uint32_t optionModifier = 0x800;
    static constexpr uint32_t controlModifier = 0x1000;

    uint32_t keyCode = 0;
    uint32_t modifiers = 0;
    Type type = Type::keyDown;
    bool isAutoRepeat = false;

    // The key's position from its X keycode (evdev layout), so that the user's layout does not
    // move letters and punctuation; the Qt key decides the named keys (Escape, Return, Tab, Space)
    // and a keycode whose position cannot hold the Qt key (a keyboard that brings its own keymap),
    // and a key without a keycode. None for a key with no code (function keys, media keys).
    static std::optional<AreaSelectionKeyEvent> fromQKeyEvent(const QKeyEvent& event);
    // The virtual key code of an X keycode of the evdev layout, none when the key has no code.
    static std::optional<uint32_t> virtualKeyCodeForXKeycode(uint32_t xKeycode);
    // The virtual key code of a Qt key (letters, digits, Escape, Return, Tab, Space), none else.
    static std::optional<uint32_t> virtualKeyCodeForQtKey(int qtKey);
    // The one rule of the sessions that read keys by their position: the key's code from its Qt
    // key (its symbol) and the code of its position (`position`, none for a keycode with no place).
    // The position decides letters and punctuation, as the user's layout moves their symbols; a
    // named key's symbol (Escape, Return, Tab, Space, Backspace, keypad Enter) is read as that
    // key wherever it lies, and so is a letter on a digit's position or a digit on a letter's (a
    // keyboard that brings its own keymap puts its symbols on keycodes of no layout).
    static std::optional<uint32_t> virtualKeyCode(int qtKey, std::optional<uint32_t> position);

    bool operator==(const AreaSelectionKeyEvent&) const = default;
};
