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

QString titlePrefix()
{
    return u"dz-nofocus-%1-"_s.arg(QCoreApplication::applicationPid());
}

// %1 the process id, %2 the title prefix. KWin 5 names the window signals and the active window
// "client", KWin 6 "window". Activated, such a window hands the activation back at once, inside
// KWin's own activation: the window that had it gets it again (none where none had it).
constexpr const char* kScript = R"js(
(function () {
    const pid = %1;
    const prefix = "%2";
    const unfocused = [];
    let previous = null;
    const activated = workspace.windowActivated || workspace.clientActivated;
    const added = workspace.windowAdded || workspace.clientAdded;
    const removed = workspace.windowRemoved || workspace.clientRemoved;
    const activeWindow = () => workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient;
    function activate(window) {
        if (workspace.activeWindow !== undefined)
            workspace.activeWindow = window;
        else
            workspace.activeClient = window;
    }
    function takesNoFocus(window) {
        if (!window || window.pid !== pid)
            return false;
        if (unfocused.indexOf(window) >= 0)
            return true;
        if (!String(window.caption).startsWith(prefix))
            return false;
        unfocused.push(window);
        return true;
    }
    added.connect(takesNoFocus);
    removed.connect(window => {
        const at = unfocused.indexOf(window);
        if (at >= 0)
            unfocused.splice(at, 1);
        if (window === previous)
            previous = null;
    });
    activated.connect(window => {
        if (!window)
            return;
        if (!takesNoFocus(window)) {
            previous = window;
            return;
        }
        activate(previous);
    });
    const active = activeWindow();
    if (!takesNoFocus(active))
        previous = active;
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
    const QByteArray script = QString::fromLatin1(kScript).arg(QCoreApplication::applicationPid()).arg(titlePrefix()).toUtf8();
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
    return true;
}

bool KWinWindowFocus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show) {
        // Sent before the window maps.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && widget->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) && widget->windowHandle())
            lendTitle(*widget->windowHandle());
    } else if (type == QEvent::Expose) {
        // The window's first frame is committed while its first expose is handled, right after
        // this filter; the title goes back behind it, once KWin has seen the window.
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && m_lent.contains(window) && window->isExposed())
            QTimer::singleShot(0, this, [this, window = QPointer<QWindow>(window)] { giveTitleBack(window); });
    }
    return false;
}

void KWinWindowFocus::lendTitle(QWindow& window)
{
    if (m_lent.contains(&window))
        return;
    Lent lent{titlePrefix() + QString::number(++m_tokens) + u'.', window.title(), {}};
    lent.destroyed = connect(&window, &QObject::destroyed, this, [this, at = &window] { m_lent.remove(at); });
    window.setTitle(lent.token);
    m_lent.insert(&window, lent);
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
