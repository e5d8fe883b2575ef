#pragma once

#include "Platform/OwnWindowKeyboard.h"

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QObject>
#include <QString>

#include <memory>

class QTemporaryDir;
class QWindow;

// Under KWin on Wayland, the program's windows that take no focus (Qt::WindowDoesNotAcceptFocus:
// cards, toasts, bars) leave KWin's active window where it was. The flag does not reach a Wayland
// compositor, and KWin activates every new window that accepts input when it first shows, before
// any script or rule of ours can say otherwise; so a script of ours, loaded into KWin over its
// scripting interface on the session bus (org.kde.KWin /Scripting: loadScript, start), gives the
// activation back to the window that had it whenever KWin activates one of them: when it shows, on
// a click, or when the pointer enters it where focus follows the mouse. Those that stay on top
// (Qt::WindowStaysOnTopHint, which does not reach KWin either) are kept above the other windows, so
// that the window given the activation back, which KWin raises, stays under them. A window of ours
// that takes the keys for a while (OwnWindowKeyboard, the record panel) is activated as any window
// then.
//
// KWin tells such a window by its process and by a title of its own
// ("dz-<nofocus|focus|keys>-<pid>-<n>-<above|plain>.") that the window carries from the moment it
// is shown until its first frame is on the wire, the moment KWin first sees it, and again for a
// moment when it takes the keys or gives them back; the script remembers the window for as long
// as it is mapped. The script lives in KWin until this object goes (or KWin ends); it reads the
// KWin 5 names (clientActivated, activeClient) and the KWin 6 ones (windowActivated,
// activeWindow). GUI thread.
class KWinWindowFocus final : public QObject, public OwnWindowKeyboard {
public:
    // For this session: Qt on Wayland and KWin's scripting on the bus; else null.
    static std::unique_ptr<KWinWindowFocus> create(QDBusConnection bus);
    explicit KWinWindowFocus(QDBusConnection bus);
    ~KWinWindowFocus() override;
    KWinWindowFocus(const KWinWindowFocus&) = delete;
    KWinWindowFocus& operator=(const KWinWindowFocus&) = delete;

    // Loads the script into KWin and follows the application's windows from now on. False (and
    // logged as a warning) when KWin did not take the script: the windows then take the focus.
    bool follow();

    void take(QWindow& window) override;
    void giveBack() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a lent title tells KWin's script of its window.
    enum class Role { nofocus, focus, keys };
    void lendTitle(QWindow& window, Role role, bool above);
    void giveTitleBack(QWindow* window);
    // The window's own title comes back once KWin has been sent the one lent now.
    void giveTitleBackOnceSeen(QWindow& window);

    QDBusConnection m_bus;
    QString m_scriptName;
    std::unique_ptr<QTemporaryDir> m_folder;
    bool m_loaded = false;
    // Windows carrying a lent title: the title lent and the window's own.
    struct Lent {
        QString token;
        QString title;
        QMetaObject::Connection destroyed;
    };
    QHash<QWindow*, Lent> m_lent;
    // Windows that take focus, shown without activating: they carry the no-focus title until KWin
    // has mapped them (and given the activation back), then take focus as any window.
    QList<QPointer<QWindow>> m_unfocusedUntilShown;
    quint64 m_tokens = 0;
};
