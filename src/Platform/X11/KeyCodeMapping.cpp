#include "Platform/X11/KeyCodeMapping.h"

#include <linux/input-event-codes.h>

#include <xcb/xproto.h>

#include <utility>

namespace KeyCodeMapping {
namespace {

// macOS virtual key code → evdev code of the key in the same place on a US-ANSI keyboard. A PC
// keyboard's Print key (SysRq) takes F13's code, as it does on macOS; an F13 key has no place.
constexpr std::pair<uint32_t, uint32_t> kPositions[] = {
    {0, KEY_A}, {1, KEY_S}, {2, KEY_D}, {3, KEY_F}, {4, KEY_H}, {5, KEY_G}, {6, KEY_Z}, {7, KEY_X},
    {8, KEY_C}, {9, KEY_V}, {10, KEY_102ND}, {11, KEY_B}, {12, KEY_Q}, {13, KEY_W}, {14, KEY_E},
    {15, KEY_R}, {16, KEY_Y}, {17, KEY_T}, {18, KEY_1}, {19, KEY_2}, {20, KEY_3}, {21, KEY_4},
    {22, KEY_6}, {23, KEY_5}, {24, KEY_EQUAL}, {25, KEY_9}, {26, KEY_7}, {27, KEY_MINUS}, {28, KEY_8},
    {29, KEY_0}, {30, KEY_RIGHTBRACE}, {31, KEY_O}, {32, KEY_U}, {33, KEY_LEFTBRACE}, {34, KEY_I},
    {35, KEY_P}, {36, KEY_ENTER}, {37, KEY_L}, {38, KEY_J}, {39, KEY_APOSTROPHE}, {40, KEY_K},
    {41, KEY_SEMICOLON}, {42, KEY_BACKSLASH}, {43, KEY_COMMA}, {44, KEY_SLASH}, {45, KEY_N},
    {46, KEY_M}, {47, KEY_DOT}, {48, KEY_TAB}, {49, KEY_SPACE}, {50, KEY_GRAVE}, {51, KEY_BACKSPACE},
    {53, KEY_ESC}, {54, KEY_RIGHTMETA}, {55, KEY_LEFTMETA}, {56, KEY_LEFTSHIFT}, {57, KEY_CAPSLOCK},
    {58, KEY_LEFTALT}, {59, KEY_LEFTCTRL}, {60, KEY_RIGHTSHIFT}, {61, KEY_RIGHTALT}, {62, KEY_RIGHTCTRL},
    {64, KEY_F17}, {65, KEY_KPDOT}, {67, KEY_KPASTERISK}, {69, KEY_KPPLUS}, {71, KEY_NUMLOCK},
    {72, KEY_VOLUMEUP}, {73, KEY_VOLUMEDOWN}, {74, KEY_MUTE}, {75, KEY_KPSLASH}, {76, KEY_KPENTER},
    {78, KEY_KPMINUS}, {79, KEY_F18}, {80, KEY_F19}, {81, KEY_KPEQUAL}, {82, KEY_KP0}, {83, KEY_KP1},
    {84, KEY_KP2}, {85, KEY_KP3}, {86, KEY_KP4}, {87, KEY_KP5}, {88, KEY_KP6}, {89, KEY_KP7},
    {90, KEY_F20}, {91, KEY_KP8}, {92, KEY_KP9}, {93, KEY_YEN}, {94, KEY_RO}, {95, KEY_KPJPCOMMA},
    {96, KEY_F5}, {97, KEY_F6}, {98, KEY_F7}, {99, KEY_F3}, {100, KEY_F8}, {101, KEY_F9},
    {102, KEY_MUHENKAN}, {103, KEY_F11}, {104, KEY_HENKAN}, {105, KEY_SYSRQ}, {106, KEY_F16},
    {107, KEY_F14}, {109, KEY_F10}, {110, KEY_COMPOSE}, {111, KEY_F12}, {113, KEY_F15},
    {114, KEY_INSERT}, {115, KEY_HOME}, {116, KEY_PAGEUP}, {117, KEY_DELETE}, {118, KEY_F4},
    {119, KEY_END}, {120, KEY_F2}, {121, KEY_PAGEDOWN}, {122, KEY_F1}, {123, KEY_LEFT}, {124, KEY_RIGHT},
    {125, KEY_DOWN}, {126, KEY_UP},
};

constexpr uint32_t kXKeycodeOffset = 8;

}  // namespace

std::optional<uint32_t> evdevCode(uint32_t macKeyCode)
{
    for (const auto& [mac, evdev] : kPositions)
        if (mac == macKeyCode)
            return evdev;
    return std::nullopt;
}

std::optional<uint8_t> xKeycode(uint32_t macKeyCode)
{
    const auto evdev = evdevCode(macKeyCode);
    if (!evdev || *evdev + kXKeycodeOffset > 255)
        return std::nullopt;
    return static_cast<uint8_t>(*evdev + kXKeycodeOffset);
}

std::optional<uint32_t> macKeyCodeFromXKeycode(uint32_t x)
{
    if (x < kXKeycodeOffset)
        return std::nullopt;
    for (const auto& [mac, evdev] : kPositions)
        if (evdev == x - kXKeycodeOffset)
            return mac;
    return std::nullopt;
}

uint16_t xModifiers(uint32_t mask)
{
    uint16_t x = 0;
    if (mask & 0x100)
        x |= XCB_MOD_MASK_CONTROL;
    if (mask & 0x200)
        x |= XCB_MOD_MASK_SHIFT;
    if (mask & 0x800)
        x |= XCB_MOD_MASK_1;
    if (mask & 0x1000)
        x |= XCB_MOD_MASK_4;
    return x;
}

uint32_t carbonMask(Qt::KeyboardModifiers modifiers)
{
    uint32_t mask = 0;
    if (modifiers & Qt::ControlModifier)
        mask |= 0x100;
    if (modifiers & Qt::ShiftModifier)
        mask |= 0x200;
    if (modifiers & Qt::AltModifier)
        mask |= 0x800;
    if (modifiers & Qt::MetaModifier)
        mask |= 0x1000;
    return mask;
}

Qt::KeyboardModifiers qtModifiers(uint32_t mask)
{
    Qt::KeyboardModifiers m;
    if (mask & 0x100)
        m |= Qt::ControlModifier;
    if (mask & 0x200)
        m |= Qt::ShiftModifier;
    if (mask & 0x800)
        m |= Qt::AltModifier;
    if (mask & 0x1000)
        m |= Qt::MetaModifier;
    return m;
}

}  // namespace KeyCodeMapping
