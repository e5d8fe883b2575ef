#pragma once

#include "Platform/HotKeyRegistrar.h"

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class KeyboardLayout;
class QDBusMessage;

// What kglobalaccel made of one hot key a KGlobalAccelHotKeyRegistrar accepted.
struct KGlobalAccelHotKeyBinding {
    enum class State {
        waiting,   // kglobalaccel has not answered yet
        bound,     // kglobalaccel holds `key` for it
        notBound,  // kglobalaccel assigned no key: another component holds the one asked for
        failed,    // the call failed: `detail` says why
    };
    State state = State::waiting;
    // bound: the Qt key combination (modifiers | key) kglobalaccel assigned.
    int key = 0;
    QString detail;
};

// Hot keys through KDE's global-shortcut service (org.kde.kglobalaccel on the session bus; KWin
// hosts it on Plasma Wayland), over plain QtDBus. Each registrar id is the action "hotkey-<id>" of
// one component of ours: `doRegister` of the action, then `setShortcut` with its key as a Qt key
// combination (Command → Ctrl, Option → Alt, Control → Meta; the key as the layout prints it) and
// the flags SetPresent | NoAutoloading, so the program's own setting decides the key. The keys
// setShortcut answers are what kglobalaccel really assigned: a key another component holds comes
// back empty, and the hot key reads not bound. Unregistering unregisters the action, which frees
// its key.
//
// registerHotKey answers at once with the same validation as the portal's registrar; the calls
// go out asynchronously and their answer is reported through binding()/isBound() and
// bindingsChanged(). The component's `globalShortcutPressed` for a bound id emits `pressed(id)`;
// `yourShortcutsChanged` (the user changed the key in the desktop's settings; each key sequence's
// first combination counts) and the older `yourShortcutGotChanged` update the binding;
// desktopChosenKey() then names the key kglobalaccel binds in place of the one asked for.
//
// GUI thread (the connection's thread). Signals run on it, never from inside a call.
class KGlobalAccelHotKeyRegistrar final : public HotKeyRegistrar {
    Q_OBJECT
public:
    using Describer = std::function<QString(uint32_t id)>;

    static constexpr QLatin1StringView service{"org.kde.kglobalaccel"};
    // The program's component: its unique and its friendly name.
    static constexpr QLatin1StringView programComponent{"com.vuro.dadevoviza"};
    static constexpr QLatin1StringView programComponentName{"Dezavovuru V"};

    // `describe` unset, or an empty text from it: "Dezavovuru V shortcut <id>".
    explicit KGlobalAccelHotKeyRegistrar(QDBusConnection bus, QString component = programComponent, Describer describe = {},
                                         QObject* parent = nullptr);
    // Unregisters what is still registered.
    ~KGlobalAccelHotKeyRegistrar() override;

    // Whether kglobalaccel is on the bus (a synchronous name lookup).
    static bool isServed(const QDBusConnection& bus);

    void setDescriber(Describer describe) { m_describe = std::move(describe); }
    // What the keys of the desktop's keyboard print, for the keys registered from now on; unset,
    // the X display's layout where there is one.
    void setKeyboardLayout(std::shared_ptr<const KeyboardLayout> layout) { m_layout = std::move(layout); }

    std::expected<void, HotKeyRegistrationError> registerHotKey(uint32_t id, uint32_t keyCode, uint32_t modifiers) override;
    void unregisterHotKey(uint32_t id) override;
    void unregisterAll() override;
    // bound: true; notBound or failed: false; waiting: nothing.
    std::optional<bool> isBound(uint32_t id) const override;
    // bound to another key than the one asked for: that key's caps.
    std::optional<QStringList> desktopChosenKey(uint32_t id) const override;

    // kglobalaccel's answer for a registered id; nothing for an id not registered.
    std::optional<KGlobalAccelHotKeyBinding> binding(uint32_t id) const;

    // The action's unique name of a registrar id: "hotkey-<id>" in decimal.
    static QString actionName(uint32_t id);
    // The Qt key combination of a key position (macOS virtual key code) and Carbon mask; nothing
    // for a key without one and a mask without Command, Shift, Option or Control. As KWin matches
    // keys, a key that Shift turns into another symbol than a letter is that symbol with Shift
    // left out (Ctrl+Shift+3 is Ctrl+# on a US layout). `layout` says what the keys print; null,
    // the X display's layout, else the US names with Shift kept.
    static std::optional<int> qtKey(uint32_t keyCode, uint32_t modifiers, const KeyboardLayout* layout = nullptr);

private slots:
    void onPressed(const QDBusMessage& message);
    void onShortcutChanged(const QDBusMessage& message);
    void onShortcutKeysChanged(const QDBusMessage& message);

private:
    struct HotKey {
        int key = 0;
        uint64_t generation = 0;  // tells a registration's answer from an earlier one's
        KGlobalAccelHotKeyBinding binding;
    };

    QStringList actionId(uint32_t id) const;
    void sendUnregister(uint32_t id);
    void answer(uint32_t id, uint64_t generation, const QDBusMessage& reply);
    // The keys kglobalaccel now assigns to one of its actions.
    void follow(const QStringList& action, const QList<int>& keys);

    QDBusConnection m_bus;
    QString m_component;
    Describer m_describe;
    std::shared_ptr<const KeyboardLayout> m_layout;
    std::map<uint32_t, HotKey> m_hotKeys;
    uint64_t m_generation = 0;
};
