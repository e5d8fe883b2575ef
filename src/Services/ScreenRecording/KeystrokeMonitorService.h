#pragma once

#include "Platform/GlobalInputMonitor.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class KeyboardLayout;

// Key presses anywhere on the desktop (our own windows included, each once) turned into the text
// of a recording's keystroke badge: a key held with Ctrl, Alt or Super ("Ctrl+C"), or a named
// key with or without modifiers ("Esc", "Shift+Tab"); plain typing, with or without Shift, and
// keys held down until they repeat show nothing more. Keys are handed on and never kept or
// logged. GUI thread; every callback runs there.
class KeystrokeMonitorService {
public:
    struct Dependencies {
        std::shared_ptr<GlobalInputMonitor> input;
        // What the keys print, asked at each press; null names keys by their position alone.
        std::function<const KeyboardLayout*()> layout;
    };
    // The process's parts: the layout of the display the program runs on.
    static Dependencies defaultDependencies(std::shared_ptr<GlobalInputMonitor> input);

    explicit KeystrokeMonitorService(Dependencies dependencies);
    ~KeystrokeMonitorService();
    KeystrokeMonitorService(const KeystrokeMonitorService&) = delete;
    KeystrokeMonitorService& operator=(const KeystrokeMonitorService&) = delete;

    // Starts listening (nothing when already running); the monitor hears keys only from here on.
    void start();
    // Stops listening and clears onKeystroke.
    void stop();
    bool isRunning() const { return m_isRunning; }

    // Receives the text of each press to show.
    std::function<void(const QString& text)> onKeystroke;

    // The badge text of one press: the modifiers in the key caps' order (Ctrl, Shift, Alt, Super)
    // and the key's name, joined with "+"; none for a press that shows nothing (a repeat, a
    // modifier key, plain typing, a key without a name).
    static std::optional<QString> displayText(const GlobalKeyPress& press, const KeyboardLayout* layout);
    // The key's name: its special name; else the key caps' name of its position unless that is
    // "?"; else what it prints without modifiers, upper-cased; else none.
    static std::optional<QString> keyDisplayName(std::optional<uint32_t> macKeyCode, const GlobalKeyPress& press,
                                                 const KeyboardLayout* layout);
    // The keys shown even without a modifier (Return, Tab, Space, Backspace, Esc, keypad Enter,
    // F1-F12, Home, End, PgUp, PgDown, Del, the arrows), by macOS virtual key code, with the key
    // caps' names; none for every other key.
    static std::optional<QString> specialKeyName(uint32_t macKeyCode);
    static bool isSpecialKey(uint32_t macKeyCode) { return specialKeyName(macKeyCode).has_value(); }

private:
    void handleKeyDown(const GlobalKeyPress& press);

    Dependencies m_deps;
    bool m_isRunning = false;
    GlobalInputMonitor::Subscription m_subscription;
};
