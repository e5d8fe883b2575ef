#include "Platform/Wayland/KWinWindowFocus.h"

#include "Platform/Core/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcKWinWindowFocus, "dezavovuru.KWinWindowFocus")

constexpr QLatin1StringView kService = "org.kde.KWin"_L1;
constexpr QLatin1StringView kPath = "/Scripting"_L1;
constexpr QLatin1StringView kInterface = "org.kde.kwin.Scripting"_L1;
// KWin answers at once; a KWin that does not is not waited for long.
constexpr int kCallTimeout = 2000;

QString titlePrefix(QStringView role)
{
    return u"dz-%1-%2-"_s.arg(role).arg(QCoreApplication::applicationPid());
}

// %1 the process id. KWin 5 names the window signals and the active window "client", KWin 6
// "window". Activated, a window of ours that takes no focus hands the activation back at once,
// inside KWin's own activation: the window that had it gets it again (none where none had it, or
// where it is closing: KWin deletes it, and a deleted window made active brings KWin down).
// A lent title says what a window of ours is: one that takes no focus, an ordinary one, or one that
// takes the keys now (activated as it says so); "above", one that stays above the others.
constexpr const char* kScript = R"js(
(function () {
    const pid = %1;
    const said = /^dz-(nofocus|focus|keys)-(\d+)-\d+-(above|plain)\./;
    const unfocused = [];
    // The last window activated that takes focus, the one activated before it, and the last of
    // another program.
    let previous = null;
    let earlier = null;
    let other = null;
    // Windows that are closing: KWin hands the activation on from them before it says they are
    // gone, and a window activated then is one KWin is deleting.
    const closing = [];
    const activated = workspace.windowActivated || workspace.clientActivated;
    const added = workspace.windowAdded || workspace.clientAdded;
    const removed = workspace.windowRemoved || workspace.clientRemoved;
    const activeWindow = () => workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient;
    const windows = () => workspace.windowList ? workspace.windowList() : workspace.clientList();
    function activate(window) {
        if (workspace.activeWindow !== undefined)
            workspace.activeWindow = window;
        else
            workspace.activeClient = window;
    }
    function without(list, window) {
        const at = list.indexOf(window);
        if (at >= 0)
            list.splice(at, 1);
    }
    function forget(window) {
        without(unfocused, window);
        if (window === earlier)
            earlier = null;
        if (window === previous) {
            previous = earlier;
            earlier = null;
        }
        if (window === other)
            other = null;
    }
    // The window the activation goes back to: none where it closes.
    function back() {
        return previous || other;
    }
    // What the window's title says now, taken in; its role, or null.
    function learn(window) {
        if (!window || window.pid !== pid)
            return null;
        const title = said.exec(String(window.caption));
        if (!title || Number(title[2]) !== pid)
            return null;
        if (title[3] === "above")
            window.keepAbove = true;
        if (title[1] === "nofocus") {
            if (unfocused.indexOf(window) < 0)
                unfocused.push(window);
            if (earlier === window)
                earlier = null;
            if (previous === window) {
                // The keys go back to the window that had them before.
                previous = earlier;
                earlier = null;
            }
        } else {
            without(unfocused, window);
        }
        return title[1];
    }
    function follow(window) {
        if (!window)
            return;
        const closed = window.windowClosed || window.closed;
        if (closed)
            closed.connect(() => {
                forget(window);
                if (closing.indexOf(window) < 0)
                    closing.push(window);
            });
        if (window.pid !== pid)
            return;
        learn(window);
        window.captionChanged.connect(() => {
            if (closing.indexOf(window) >= 0)
                return;
            const role = learn(window);
            if (role === "keys" && activeWindow() !== window)
                activate(window);
            else if (role === "nofocus" && activeWindow() === window)
                activate(back());
        });
    }
    added.connect(follow);
    removed.connect(window => {
        forget(window);
        without(closing, window);
    });
    activated.connect(window => {
        if (!window || closing.indexOf(window) >= 0)
            return;
        learn(window);
        if (window.pid !== pid)
            other = window;
        if (unfocused.indexOf(window) < 0) {
            if (previous !== window) {
                earlier = previous;
                previous = window;
            }
            return;
        }
        activate(back());
    });
    windows().forEach(follow);
    const active = activeWindow();
    if (active && active.pid !== pid)
        other = previous = active;
})();
)js";

QDBusMessage scripting(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments(arguments);
    return call;
}

} // namespace

std::unique_ptr<KWinWindowFocus> KWinWindowFocus::create(QDBusConnection bus)
{
    if (QGuiApplication::platformName() != u"wayland"_s || !bus.isConnected() || !bus.interface()
        || !bus.interface()->isServiceRegistered(QString(kService)).value())
        return nullptr;
    return std::make_unique<KWinWindowFocus>(std::move(bus));
}

KWinWindowFocus::KWinWindowFocus(QDBusConnection bus)
    : m_bus(std::move(bus)), m_scriptName(u"dezavovuru-nofocus-%1"_s.arg(QCoreApplication::applicationPid()))
{
}

KWinWindowFocus::~KWinWindowFocus()
{
    if (OwnWindowKeyboard::current() == this)
        setCurrent(nullptr);
    for (auto it = m_lent.cbegin(); it != m_lent.cend(); ++it)
        if (it.key()->title() == it->token)
            it.key()->setTitle(it->title);
    if (m_loaded)
        m_bus.call(scripting(u"unloadScript"_s, {m_scriptName}), QDBus::Block, kCallTimeout);
}

bool KWinWindowFocus::follow()
{
    if (m_loaded)
        return true;
    // KWin reads the file after start() returns: it stays until this object goes.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_folder = std::make_unique<QTemporaryDir>(QDir(runtime.isEmpty() ? QDir::tempPath() : runtime).filePath(u"dz-kwin-XXXXXX"_s));
    if (!m_folder->isValid()) {
        qCWarning(lcKWinWindowFocus).noquote() << "No folder for KWin's script:" << m_folder->errorString();
        return false;
    }
    const QString path = m_folder->filePath(u"nofocus.js"_s);
    const QByteArray script = QString::fromLatin1(kScript).arg(QCoreApplication::applicationPid()).toUtf8();
    if (const auto written = writeFileAtomically(path, script); !written) {
        qCWarning(lcKWinWindowFocus).noquote() << "KWin's script could not be written:" << written.error().description();
        return false;
    }
    // A script of this name left by an earlier process of the same id goes first.
    m_bus.call(scripting(u"unloadScript"_s, {m_scriptName}), QDBus::Block, kCallTimeout);
    const QDBusReply<int> loaded = m_bus.call(scripting(u"loadScript"_s, {path, m_scriptName}), QDBus::Block, kCallTimeout);
    if (!loaded.isValid() || loaded.value() < 0) {
        qCWarning(lcKWinWindowFocus).noquote() << "KWin did not load the script that keeps its focus from cards and toasts:"
                                               << (loaded.isValid() ? u"refused"_s : loaded.error().message());
        return false;
    }
    const QDBusMessage started = m_bus.call(scripting(u"start"_s, {}), QDBus::Block, kCallTimeout);
    if (started.type() == QDBusMessage::ErrorMessage) {
        qCWarning(lcKWinWindowFocus).noquote() << "KWin did not start the script that keeps its focus from cards and toasts:"
                                               << started.errorMessage();
        m_bus.call(scripting(u"unloadScript"_s, {m_scriptName}), QDBus::Block, kCallTimeout);
        return false;
    }
    m_loaded = true;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    setCurrent(this);
    return true;
}

bool KWinWindowFocus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show) {
        // Sent before the window maps.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow() || !widget->windowHandle())
            return false;
        const Qt::WindowFlags flags = widget->windowFlags();
        const bool above = flags.testFlag(Qt::WindowStaysOnTopHint);
        const bool unfocused = flags.testFlag(Qt::WindowDoesNotAcceptFocus) && !takesKeys(*widget->windowHandle());
        // Shown without activating (WindowStacking::showWithoutActivating): no focus as it maps.
        const bool shownUnfocused = !unfocused && widget->windowHandle()->property(shownWithoutFocusProperty).toBool();
        if (shownUnfocused && !m_unfocusedUntilShown.contains(widget->windowHandle()))
            m_unfocusedUntilShown.append(widget->windowHandle());
        if (unfocused || above || shownUnfocused)
            lendTitle(*widget->windowHandle(), unfocused || shownUnfocused ? Role::nofocus : Role::focus, above);
    } else if (type == QEvent::Expose) {
        // The window's first frame is committed while its first expose is handled, right after
        // this filter; the title goes back behind it, once KWin has seen the window.
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && m_lent.contains(window) && window->isExposed())
            QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(window)] {
                m_unfocusedUntilShown.removeAll(nullptr);
                if (window && m_unfocusedUntilShown.removeAll(window.data()) > 0) {
                    // Mapped: from now on it takes focus, a click on it among others.
                    lendTitle(*window, Role::focus, window->flags().testFlag(Qt::WindowStaysOnTopHint));
                    giveTitleBackOnceSeen(*window);
                    return;
                }
                giveTitleBack(window);
            });
    }
    return false;
}

void KWinWindowFocus::take(QWindow& window)
{
    if (QGuiApplication::focusWindow() == &window || !window.isExposed())
        return;
    lendTitle(window, Role::keys, window.flags().testFlag(Qt::WindowStaysOnTopHint));
    giveTitleBackOnceSeen(window);
}

void KWinWindowFocus::giveBack()
{
    // The window that has the keys takes no focus from now on: the script hands the activation on.
    QWindow* window = QGuiApplication::focusWindow();
    if (!window || !window->isExposed() || !window->flags().testFlag(Qt::WindowDoesNotAcceptFocus) || takesKeys(*window))
        return;
    lendTitle(*window, Role::nofocus, window->flags().testFlag(Qt::WindowStaysOnTopHint));
    giveTitleBackOnceSeen(*window);
}

void KWinWindowFocus::lendTitle(QWindow& window, Role role, bool above)
{
    static constexpr QStringView kRoles[] = {u"nofocus", u"focus", u"keys"};
    const QString token = titlePrefix(kRoles[int(role)]) + QString::number(++m_tokens) + (above ? u"-above."_s : u"-plain."_s);
    // Lent again before it went back: the window's own title is the one kept.
    if (const auto it = m_lent.find(&window); it != m_lent.end()) {
        it->token = token;
    } else {
        Lent lent{token, window.title(), {}};
        lent.destroyed = connect(&window, &QObject::destroyed, this, [this, at = &window] { m_lent.remove(at); });
        m_lent.insert(&window, lent);
    }
    window.setTitle(token);
}

void KWinWindowFocus::giveTitleBackOnceSeen(QWindow& window)
{
    // KWin takes each title it is sent in turn, and its script reacts to each as KWin takes it.
    QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(&window)] { giveTitleBack(window); });
}

void KWinWindowFocus::giveTitleBack(QWindow* window)
{
    if (!window)
        return;
    const auto it = m_lent.constFind(window);
    if (it == m_lent.cend())
        return;
    // A title the program gave meanwhile stays.
    if (window->title() == it->token)
        window->setTitle(it->title);
    disconnect(it->destroyed);
    m_lent.erase(it);
}
