#pragma once

#include "Platform/HotKeyRegistrar.h"

#include <map>
#include <memory>
#include <set>

class QSocketNotifier;
struct xcb_connection_t;

// Hot keys as passive key grabs on the root window (XGrabKey), on a connection of its own. Each
// hot key is grabbed four times, with and without Caps Lock and Num Lock (whose modifier bit is
// read from the modifier mapping and again after each MappingNotify). A grab another client holds
// fails with BadAccess and is reported as alreadyTaken; nothing is left half grabbed.
class XcbHotKeyRegistrar final : public HotKeyRegistrar {
    Q_OBJECT
public:
    // `displayName` ":1"; empty: $DISPLAY.
    explicit XcbHotKeyRegistrar(const QString& displayName, QObject* parent = nullptr);
    ~XcbHotKeyRegistrar() override;

    bool isConnected() const { return m_connection != nullptr; }
    // The modifier bit Num Lock is on; 0 when the keyboard has no Num Lock.
    uint16_t numLockMask() const { return m_numLockMask; }

    // A key press that a keyboard grab of this program took before the passive grabs could see it
    // (the in-place input tap's): fires the hot keys it is, on a later turn, as a press on the root
    // would. True when it is one. Auto-repeat is the caller's to leave out.
    bool firePressSeenElsewhere(uint8_t keycode, uint16_t state);

    std::expected<void, HotKeyRegistrationError> registerHotKey(uint32_t id, uint32_t keyCode, uint32_t modifiers) override;
    void unregisterHotKey(uint32_t id) override;
    void unregisterAll() override;

private:
    struct Grab {
        uint8_t keycode = 0;
        uint16_t modifiers = 0;
    };

    std::expected<void, HotKeyRegistrationError> grab(const Grab& grab);
    void ungrab(const Grab& grab);
    std::set<uint16_t> lockVariants() const;
    void sync();
    void scheduleDrain();
    void drainEvents();

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    uint16_t m_numLockMask = 0;
    size_t m_keymapFingerprint = 0;
    // XKB's first event number on the connection (0 without XKB): a keymap change comes as XKB's.
    uint8_t m_xkbFirstEvent = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<uint32_t, Grab> m_grabs;
    std::set<uint8_t> m_keysDown;  // grabbed keys pressed and not yet released (auto-repeat)
    bool m_drainScheduled = false;
};
