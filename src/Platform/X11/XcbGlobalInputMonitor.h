#pragma once

#include "Platform/GlobalInputMonitor.h"
#include "Platform/X11/ScrollValuatorConversion.h"

#include <QString>

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

// XInput 2 raw events selected on the root window of a connection of its own, opened when the
// first need arrives and closed when the last one goes; keysyms, modifiers and text through
// xkbcommon's keymap of the core keyboard. Raw events reach it whichever client has the focus or
// holds a grab, and take nothing from that client. While someone is subscribed the program's own
// windows are followed through Qt as well; on a server without XInput 2 (or XKB) only they are
// heard, which is logged once. Scrolls are told apart by device: the devices' scroll classes and
// which one is the core pointer's XTEST device are read with XIQueryDevice, again after each
// hierarchy change and when an unknown device speaks.
class XcbGlobalInputMonitor : public GlobalInputMonitor {
public:
    // `displayName` empty: $DISPLAY.
    explicit XcbGlobalInputMonitor(const QString& displayName);
    ~XcbGlobalInputMonitor() override;

    bool isRunning() const override { return m_connection != nullptr; }

protected:
    void applyNeeds(unsigned needs) override;

private:
    bool open();
    void close();
    bool selectEvents(unsigned needs);
    void drainEvents();
    // Handles the queued event and what the socket holds; false when no event waits after them.
    bool drainRound();
    void handleRawKey(uint32_t keycode, bool pressed, uint32_t time);
    struct Device {
        bool isCoreXTest = false;
        std::vector<ScrollValuatorClass> scroll;
    };
    // The device of a raw event's source id, read from the server when unknown or stale.
    const Device& device(int sourceId);
    void queryDevices();
    void deliverModifiersIfChanged();
    // Shift, Control, Alt and Meta as the keymap state has them now.
    Qt::KeyboardModifiers effectiveModifiers() const;

    QString m_displayName;
    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    uint8_t m_xiOpcode = 0;
    unsigned m_needs = 0;
    xkb_context* m_xkbContext = nullptr;
    xkb_keymap* m_keymap = nullptr;
    xkb_state* m_xkbState = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    // An event xcb read in along with a reply (an xcb_generic_event_t, malloc'ed): handled first.
    void* m_queuedEvent = nullptr;
    // Keys down now, by X keycode: a press of one of them is a repeat.
    std::bitset<256> m_keysDown;
    bool m_toldServerUnsupported = false;
    Qt::KeyboardModifiers m_heldModifiers;  // as last delivered
    std::map<int, Device> m_devices;
    bool m_devicesStale = true;
    ScrollValuatorReader m_valuators;
};
