#pragma once

#include "Platform/OwnWindowKeyboard.h"
#include "Platform/Wayland/SwayIpc.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

class QWidget;
class QWindow;

// A Wayland client cannot place its windows. Under sway, its IPC socket can: the program's
// frameless windows (panels, cards, bars; not full-screen ones) are made floating and moved to
// where the program put them, once shown and each time the program moves them. Positions are
// Qt's global coordinates, which on Wayland are the desktop's logical layout, as sway's are, times
// Qt's own scale factor (QT_SCALE_FACTOR) where one is set.
//
// A window is found in sway's tree by a title of its own for a moment (its pid and a token),
// once; its container id is kept from then on. It carries that title from its first frame, so
// that sway's events and tree tell it for ours while it is looked for. Everything runs on the GUI thread, without
// waiting: each step is a short IPC request (the socket answers at once) and the title comes
// into the tree within a few turns of the event loop. A window sway does not show in time is
// left where sway put it.
//
// A window that takes no focus (Qt::WindowDoesNotAcceptFocus: cards, toasts, bars) leaves sway's
// focus where it was: its title for the search is given before it maps and matches a no_focus
// rule the placement gives sway; where sway focuses it all the same (a click, the pointer, the
// only window of a workspace), the focus goes back to the window that had it, from sway's window
// events. It goes back once no button is held, so that a click on the window ends there, and the
// pointer stays where it is: sway moves it to the window focused by a command (mouse_warping), and
// it is put back in the same command. A window of ours that takes the keys for a while
// (OwnWindowKeyboard) is focused by sway as any window.
//
// sway has no layer above the windows: a floating window it focuses by command or by a click comes
// up over ours that stay on top (Qt::WindowStaysOnTopHint), and so does one clicked that has the
// focus already, of which sway tells nothing. Those of ours on its workspace come up again over it,
// in their order, floated anew where they are (one of ours that stays on top is come over only by
// those of a higher level, WindowLevel, and a lower one over a higher counts as buried): at once after a focus, and from a look at the tree
// every 100 ms while one of them shows.
//
// A window that takes no focus, focused by a click and given back, is painted whole once that is
// over: Qt paints the changes of the moment into new buffers while sway holds the others, and
// showed them alone on a translucent window.
//
// A window with a frame that carries the property floatsAtOwnSize (the editors) floats as well, at
// the size and place the program gives it, framed by sway, as a window manager shows it on X11;
// other framed windows are left to sway's layout.
class SwayWindowPlacement final : public QObject, public OwnWindowKeyboard {
public:
    // The dynamic property (true) of a framed window that floats at its own size and place.
    static constexpr const char* floatsAtOwnSize = "dzFloatsAtOwnSize";

    // The placement for this session: under sway ($SWAYSOCK) with Qt on Wayland; else null.
    static std::unique_ptr<SwayWindowPlacement> create();

    explicit SwayWindowPlacement(QString socketPath);
    ~SwayWindowPlacement() override;

    // Follows the application's windows from now on.
    void follow();

    void take(QWindow& window) override;
    void giveBack() override;

    // The node of `tree` (sway's get_tree answer) whose name starts with `title` (Qt may add the
    // application's name) and whose pid is `pid`.
    static std::optional<qint64> containerNamed(const QJsonObject& tree, const QString& title, qint64 pid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        QPointer<QWidget> window;
        QString token;     // the title it carries while it is looked for
        QString title;     // its own title, given back
        QMetaObject::Connection titleWatch;  // keeps the lent title while the program sets its own
        int tries = 0;
    };

    void schedule(QWidget* window);
    void lendTitle(Pending& pending, QWindow& window, bool unfocused);
    // The program gave `window` a title of its own while it carries the one lent for the search.
    void keepLentTitle(QWidget* window, const QString& title);
    // One of sway's window events.
    void windowEvent(const QJsonObject& event);
    // A window of ours sway has mapped: one shown without activating gives the focus sway gave it back.
    void windowMapped(const QJsonObject& container);
    // Whether a container of sway's (an event's) is a window of ours that takes no focus.
    bool isUnfocusedContainer(const QJsonObject& container) const;
    // Gives the focus owed back to the window that had it, once no button is held.
    void settleFocus();
    // Focuses `container` (a window of another program, or ours that takes the keys), the pointer
    // left where it is and ours that stay on top kept above it.
    void focusContainer(qint64 container);
    // Our windows that stay on top come up again over `above` where it floats over them on its
    // workspace; the commands for it, none where nothing is to do.
    QStringList restackCommands(const QJsonObject& tree, qint64 above, bool raisedNow) const;
    // The commands that bring ours that stay on top up again on each workspace of `tree` where
    // another window stands over one of them, whatever brought it up.
    QStringList buriedRestackCommands(const QJsonObject& tree) const;
    // Ours that stay on top, floated anew in their order (by level, WindowLevel, among those that have
    // one), which puts them last on their workspaces.
    QStringList refloatCommands(const QList<QJsonObject>& ours) const;
    // The window of ours a container of sway's is: one found, or one being looked for by the title
    // it carries; none for another program's or one of ours not placed.
    QWidget* ownWidget(const QJsonObject& container) const;
    bool isShownOnTop(const QJsonObject& container) const;
    // Reads the tree and brings ours that stay on top up where they are buried; stops once none shows.
    void checkStacking();
    // Ours that stay on top come up over `container`, a floating window sway focused, once sway has
    // raised it; given up after `triesLeft` looks or at the next focus.
    void restackOver(qint64 container, quint64 focusEvent, int triesLeft);
    // The command that puts the pointer back where it is in one of our windows; none where it is
    // in none of them.
    std::optional<QString> pointerCommand(const QJsonObject& tree) const;
    void trackPointer(QWindow& window, QEvent* event);
    QWidget* widgetOf(const QWindow& window) const;
    void step();
    // Whether it is placed; a framed window is once sway floats and decorates it, or on the
    // `lastTry` once it floats.
    bool place(QWidget& window, qint64 container, bool lastTry);
    void restoreLimits(QWidget& window);
    // Brings a framed window down to the `content` size (Qt's points) sway's workspace holds.
    void fitContent(QWidget& window, QSize content);
    // Gives a window what was lent it for the search: its title and size limits.
    void finish(const Pending& pending);
    // One IPC message and its answer's payload; none when sway does not answer.
    std::optional<QByteArray> request(quint32 type, const QByteArray& payload);

    QString m_socketPath;
    QHash<QWidget*, Pending> m_pending;
    QHash<QWidget*, qint64> m_containers;
    QHash<QWidget*, QPoint> m_requested;  // where the program last put each window
    QHash<QWidget*, std::pair<QSize, QSize>> m_limits;  // its own size limits while it is fixed
    QTimer m_timer;
    QTimer m_stackingCheck;
    // Windows that take no focus to paint whole once their focus has settled.
    QTimer m_wholeRepaint;
    QList<QPointer<QWidget>> m_wholeRepaints;
    quint64 m_tokens = 0;
    std::optional<qint64> m_lastFocus;  // the last window sway focused that is not such a window of ours
    std::optional<qint64> m_lastOther;  // the last window of another program sway focused
    // Our windows shown without activating that sway has not mapped yet.
    QList<QPointer<QWindow>> m_shownUnfocused;
    std::optional<qint64> m_owedFocus;  // the window to give the focus back to, once no button is held
    quint64 m_focusEvents = 0;  // focus changes to windows other than ours that take no focus
    // The pointer where it is in one of our windows (window coordinates), from Qt's events.
    QPointer<QWindow> m_pointerWindow;
    QPointF m_pointerAt;
    std::unique_ptr<SwayIpc::EventStream> m_events;
};
