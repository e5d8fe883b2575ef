#pragma once

#include "Platform/EscapeKeyGrab.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

// Passive grabs of Escape on the root window, on an xcb connection of its own read through a
// QSocketNotifier: plain and with Caps Lock, Num Lock (Mod2) and both.
class XcbEscapeKeyGrab : public EscapeKeyGrab {
    Q_OBJECT
public:
    // `displayName` empty: $DISPLAY.
    explicit XcbEscapeKeyGrab(const QString& displayName, QObject* parent = nullptr);
    ~XcbEscapeKeyGrab() override;

    bool isConnected() const { return m_connection != nullptr; }

    bool grab() override;
    void release() override;
    bool isGrabbed() const override { return m_grabbed; }

private:
    void drainEvents();
    void ungrabAll();

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    uint8_t m_keycode = 0;
    // With and without Caps Lock and Num Lock.
    std::array<uint16_t, 4> m_lockVariants{};
    bool m_grabbed = false;
    bool m_keyDown = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
