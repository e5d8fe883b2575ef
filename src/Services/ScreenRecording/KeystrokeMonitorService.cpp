#include "Services/ScreenRecording/KeystrokeMonitorService.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/KeyboardLayout.h"
#include "Platform/Desktop/ShortcutConfig.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Return, Tab, Space, Delete, Escape, keypad Enter, F1-F12, Home, End, Page Up, Page Down,
// Forward Delete and the four arrows.
constexpr std::array<uint32_t, 27> kSpecialKeyCodes{36, 48, 49, 51, 53, 76, 122, 120, 99, 118, 96, 97, 98, 100,
                                                    101, 109, 103, 111, 115, 119, 116, 121, 117, 123, 124, 125, 126};

// Shift, Control, Caps Lock, Meta, Alt, Super, Hyper and the ISO level and group keys: held,
// not typed (macOS sends them as flag changes, never as key presses).
bool isModifierKeysym(uint32_t keysym)
{
    return (keysym >= 0xffe1 && keysym <= 0xffee) || (keysym >= 0xfe01 && keysym <= 0xfe13) || keysym == 0xff7e
           || keysym == 0xff7f;
}

}  // namespace

KeystrokeMonitorService::Dependencies KeystrokeMonitorService::defaultDependencies(std::shared_ptr<GlobalInputMonitor> input)
{
    return {.input = std::move(input), .layout = [] { return KeyboardLayout::current(); }};
}

KeystrokeMonitorService::KeystrokeMonitorService(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

KeystrokeMonitorService::~KeystrokeMonitorService()
{
    stop();
}

void KeystrokeMonitorService::start()
{
    if (m_isRunning)
        return;
    m_isRunning = true;
    if (!m_deps.input)
        return;
    m_subscription = m_deps.input->subscribe({.keys = [this](const GlobalKeyPress& press) { handleKeyDown(press); }});
}

void KeystrokeMonitorService::stop()
{
    m_isRunning = false;
    m_subscription.reset();
    onKeystroke = nullptr;
}

void KeystrokeMonitorService::handleKeyDown(const GlobalKeyPress& press)
{
    const KeyboardLayout* layout = m_deps.layout ? m_deps.layout() : nullptr;
    const std::optional<QString> text = displayText(press, layout);
    if (text && onKeystroke)
        onKeystroke(*text);
}

std::optional<QString> KeystrokeMonitorService::displayText(const GlobalKeyPress& press, const KeyboardLayout* layout)
{
    if (press.isRepeat || isModifierKeysym(press.keysym))
        return std::nullopt;
    // Command, Option and Control are the triggers (Ctrl, Alt and Super here); Shift alone is none.
    const uint32_t mask = KeyCodeMapping::carbonMask(press.modifiers);
    const bool triggered = (mask & (ShortcutConfig::commandMask | ShortcutConfig::optionMask | ShortcutConfig::controlMask)) != 0;
    const std::optional<uint32_t> keyCode = KeyCodeMapping::macKeyCodeFromXKeycode(press.keycode);
    const bool special = keyCode && isSpecialKey(*keyCode);
    if (!special && !triggered)
        return std::nullopt;
    QStringList parts = ShortcutConfig::modifierParts(mask);
    const std::optional<QString> name = keyDisplayName(keyCode, press, layout);
    if (name)
        parts << *name;
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u'+');
}

std::optional<QString> KeystrokeMonitorService::keyDisplayName(std::optional<uint32_t> macKeyCode, const GlobalKeyPress& press,
                                                               const KeyboardLayout* layout)
{
    if (macKeyCode) {
        if (std::optional<QString> special = specialKeyName(*macKeyCode))
            return special;
        const QString name = ShortcutConfig::keyCodeToDisplayString(*macKeyCode, layout);
        if (name != u"?"_s)
            return name;
    }
    const std::optional<QString> printed = layout ? layout->printableCharacter(press.keycode) : std::optional<QString>(press.text);
    if (printed && !printed->isEmpty())
        return printed->toUpper();
    return std::nullopt;
}

std::optional<QString> KeystrokeMonitorService::specialKeyName(uint32_t macKeyCode)
{
    if (std::ranges::find(kSpecialKeyCodes, macKeyCode) == kSpecialKeyCodes.end())
        return std::nullopt;
    return ShortcutConfig::keyCodeToString(macKeyCode);
}
