#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <expected>
#include <optional>
#include <memory>

// Why a system-wide hot key could not be registered.
struct HotKeyRegistrationError {
    enum class Kind {
        displayUnavailable,  // no display server to register with
        noSuchKey,           // the key has no position on this keyboard
        fnUnsupported,       // the Fn key cannot be part of a hot key here
        noModifiers,         // a bare key is never a hot key
        alreadyTaken,        // another program holds the combination
        duplicate,           // this registrar already has the combination under another id
        idInUse,             // the id is registered already
        serverError,         // the display server refused it for another reason
        notOffered,          // the desktop offers programs no global shortcuts (a Wayland desktop without the portal's)
    };
    Kind kind = Kind::serverError;
    // The display server's error code (X11: BadAccess is 10), 0 when it did not answer one.
    int status = 0;

    QString description() const;
};

// System-wide hot keys: a key position (macOS virtual key code) with a Carbon-style modifier mask
// (Command 0x100, Shift 0x200, Option 0x800, Control 0x1000, Fn 0x2000), mapped by the backend.
// A registered hot key reports `pressed(id)` on the GUI thread once per press (auto-repeat is not
// reported) whatever Caps Lock and Num Lock are.
class HotKeyRegistrar : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~HotKeyRegistrar() override = default;

    virtual std::expected<void, HotKeyRegistrationError> registerHotKey(uint32_t id, uint32_t keyCode, uint32_t modifiers) = 0;
    // Nothing when the id is not registered.
    virtual void unregisterHotKey(uint32_t id) = 0;
    virtual void unregisterAll() = 0;

    // Whether the desktop lets programs set system-wide hot keys at all. False once a backend has
    // found that it does not; the registrations it accepted before then hold nothing.
    virtual bool offersHotKeys() const { return true; }
    // Whether a hot key this registrar accepted really fires: true once the desktop binds it,
    // false when it turned out not to, nothing while the desktop has not answered. A registrar
    // that binds at registration answers true; bindingsChanged() follows a change.
    virtual std::optional<bool> isBound(uint32_t id) const
    {
        (void)id;
        return true;
    }
    // The key caps ("Ctrl", "Alt", "F7") of the key the desktop bound for a bound id where it is
    // another than the one asked for (the desktop chose it, or the user changed it in the desktop's
    // settings); nothing where it bound the one asked for, did not say which, or bound none.
    // bindingsChanged() follows a change.
    virtual std::optional<QStringList> desktopChosenKey(uint32_t id) const
    {
        (void)id;
        return std::nullopt;
    }
    // The key caps of a Qt key combination in the program's own order and names (Ctrl, Shift, Alt,
    // Super, then the key as Qt prints it); empty for a combination without a key.
    static QStringList keyCaps(QKeyCombination key);

    // The xcb backend's: X11 on $DISPLAY when the application runs on the xcb platform, else one
    // that refuses every registration with displayUnavailable. The program gets its registrars
    // from the platform loader.
    static std::unique_ptr<HotKeyRegistrar> create();
    // The process's registrar, from the platform loader (PlatformServices).
    static HotKeyRegistrar& shared();

signals:
    void pressed(uint32_t id);
    // offersHotKeys() changed.
    void offeringChanged();
    // isBound() changed for at least one id.
    void bindingsChanged();
};
