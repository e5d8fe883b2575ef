#pragma once

#include "Platform/HotKeyRegistrar.h"

#include <QDBusConnection>
#include <QString>
#include <QStringView>

#include <functional>
#include <map>
#include <optional>

class QDBusMessage;

// What the desktop made of one hot key a PortalHotKeyRegistrar accepted.
struct PortalHotKeyBinding {
    enum class State {
        waiting,   // not sent yet, or the desktop has not answered
        bound,     // the desktop binds it (to `trigger`, which may differ from the one asked for)
        notBound,  // the desktop answered without it: the user declined it or has not chosen a key
        failed,    // it could not be bound: `error` says why
    };
    State state = State::waiting;
    // bound: the desktop's own description of the trigger ("Ctrl+Shift+A"), as it gave it.
    QString trigger;
    // failed: notOffered (the desktop turned out to have no global shortcuts) or serverError.
    std::optional<HotKeyRegistrationError> error;
    QString detail;  // failed: the portal's error, for the log

    friend bool operator==(const PortalHotKeyBinding& a, const PortalHotKeyBinding& b)
    {
        const auto kind = [](const PortalHotKeyBinding& binding) {
            return binding.error ? std::optional(binding.error->kind) : std::nullopt;
        };
        return a.state == b.state && a.trigger == b.trigger && kind(a) == kind(b) && a.detail == b.detail;
    }
};

// Hot keys through the desktop portal's global shortcuts (org.freedesktop.portal.GlobalShortcuts,
// version 1), for Wayland desktops. Each registrar id is the portal shortcut "hotkey-<id>" with its
// key as the preferred trigger in the XDG shortcuts format ("CTRL+SHIFT+a"); the desktop (usually
// the user) decides the trigger it really binds.
//
// registerHotKey answers at once from what it can check here: the same validation as the X11
// registrar, and notOffered once the portal was found to lack the interface (probed once,
// asynchronously, from the constructor; until the probe answers, registrations are accepted and
// queued) or to refuse its sessions (the interface listed with no backend behind it). The set of hot keys is sent on a later turn of the event loop, every change of one turn
// together, as one BindShortcuts on a new portal session (the previous one is closed), and only
// when the set differs from the one last sent. The desktop's answer is reported per id through
// binding() and bindingsChanged() (binding() changed for at least one id). `pressed(id)` is emitted once for each Activated signal of the
// current session naming a registered id; Deactivated is ignored. Each BindShortcuts answer is
// followed by a ListShortcuts, whose list is the desktop's answer where it gives one.
//
// GUI thread (the connection's thread). Signals and callbacks run on it, never from inside a call.
class PortalHotKeyRegistrar final : public HotKeyRegistrar {
    Q_OBJECT
public:
    // The text the desktop shows for a hot key in its settings.
    using Describer = std::function<QString(uint32_t id)>;

    // `describe` unset, or an empty text from it: "Dezavovuru V shortcut <id>".
    explicit PortalHotKeyRegistrar(QDBusConnection bus, Describer describe = {}, QObject* parent = nullptr);
    ~PortalHotKeyRegistrar() override;

    // For the bindings sent from now on (the loader makes the registrar before the program's
    // shortcut names are known).
    void setDescriber(Describer describe) { m_describe = std::move(describe); }

    std::expected<void, HotKeyRegistrationError> registerHotKey(uint32_t id, uint32_t keyCode, uint32_t modifiers) override;
    void unregisterHotKey(uint32_t id) override;
    void unregisterAll() override;
    bool offersHotKeys() const override { return m_offer != Offer::notOffered; }
    // bound: true; notBound or failed: false; waiting: nothing while the portal may still bind it.
    std::optional<bool> isBound(uint32_t id) const override;
    // bound to a trigger that reads as another key than the one asked for: that key's caps; a
    // trigger description that reads as no key says nothing.
    std::optional<QStringList> desktopChosenKey(uint32_t id) const override;

    // The desktop's answer for a registered id; nothing for an id not registered.
    std::optional<PortalHotKeyBinding> binding(uint32_t id) const;

    // The portal's shortcut id of a registrar id: "hotkey-<id>" in decimal.
    static QString shortcutId(uint32_t id);
    // The XDG shortcuts trigger of a key position (macOS virtual key code) and Carbon mask:
    // CTRL (Command), ALT (Option), SHIFT, LOGO (Control) in that order, then the keysym name the
    // position carries on a US layout ("a", "minus", "Return", "KP_Add", "F5"). Nothing for a
    // position without one (modifier keys, Caps Lock, Num Lock, unassigned codes) and for a mask
    // without one of those four modifiers.
    static std::optional<QString> xdgTrigger(uint32_t keyCode, uint32_t modifiers);
    // The command line a user binds in the desktop's own keyboard settings to run an action of the
    // program by name: "dezavovuru --action=<name>", the name single-quoted for the shell when it
    // holds anything but letters, digits, ".", "_" and "-".
    static QString keyboardSettingsCommand(QStringView actionName);

private slots:
    void onActivated(const QDBusMessage& message);
    void onShortcutsChanged(const QDBusMessage& message);

private:
    enum class Offer { probing, offered, notOffered };
    struct HotKey {
        uint32_t keyCode = 0;
        uint32_t modifiers = 0;
        QString trigger;  // XDG form
    };

    void probe();
    // The desktop turned out to have no global shortcuts.
    void setNotOffered();
    void onProbed(bool offered, const QString& detail);
    void scheduleSync();
    void sync();
    void closeSession();
    void bind(std::map<uint32_t, QString> wanted);
    // ListShortcuts after a bind; `bound` is the bind's list, the answer where the portal gives none.
    void list(QVariant bound);
    void setAnswers(std::map<uint32_t, PortalHotKeyBinding> answers);
    // `answer` names the call or signal that gave the list, for the log.
    void applyShortcuts(const QVariant& shortcuts, const char* answer);
    std::map<uint32_t, QString> wantedSet() const;

    QDBusConnection m_bus;
    Describer m_describe;
    Offer m_offer = Offer::probing;
    QString m_offerDetail;
    std::map<uint32_t, HotKey> m_hotKeys;
    QString m_session;  // the open session's object path; empty when none
    // The set (id → trigger) the session was last asked to bind; nothing before the first.
    std::optional<std::map<uint32_t, QString>> m_sent;
    // The desktop's answers for the ids of m_sent.
    std::map<uint32_t, PortalHotKeyBinding> m_answers;
    bool m_busy = false;  // a CreateSession or BindShortcuts is under way
    bool m_syncScheduled = false;
};
