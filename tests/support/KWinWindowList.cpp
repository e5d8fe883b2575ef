#include "support/KWinWindowList.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kReportPath = "/dz/test/kwinWindowList"_L1;
constexpr QLatin1StringView kReportInterface = "dz.test.KWinWindowList"_L1;

// A function's body run inside KWin: what it returns (a string) comes back. @BODY@ the body, %1
// the test's bus name, %2 the path, %3 the interface, %4 the request's token.
constexpr const char* kScript = R"js(
(function () {
    const answer = (function () { @BODY@ })();
    callDBus("%1", "%2", "%3", "report", "%4", answer);
})();
)js";

// KWin 5 lists its windows with clientList(), KWin 6 with windowList(). %1 the process id.
constexpr const char* kWindowsOf = R"js(
    const list = workspace.windowList ? workspace.windowList() : workspace.clientList();
    const out = [];
    for (const w of list) {
        if (w.pid !== %1)
            continue;
        const g = w.frameGeometry;
        out.push({caption: String(w.caption), x: g.x, y: g.y, width: g.width, height: g.height,
                  stacking: w.stackingOrder, active: w.active});
    }
    return JSON.stringify(out);
)js";

// Takes the script's answer for one token.
class Report final : public QDBusVirtualObject {
public:
    explicit Report(QString token) : m_token(std::move(token)) {}

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QVariantList arguments = message.arguments();
        if (message.member() != u"report"_s || arguments.size() != 2)
            return false;
        if (arguments.at(0).toString() == m_token) {
            std::lock_guard lock(m_mutex);
            m_answer = arguments.at(1).toString();
            m_answered = true;
        }
        connection.send(message.createReply());
        return true;
    }

    QString introspect(const QString&) const override
    {
        return u"<interface name=\"%1\"><method name=\"report\"><arg type=\"s\" direction=\"in\"/>"
               "<arg type=\"s\" direction=\"in\"/></method></interface>"_s.arg(kReportInterface);
    }

    std::optional<QString> answer() const
    {
        std::lock_guard lock(m_mutex);
        return m_answered ? std::optional(m_answer) : std::nullopt;
    }

private:
    QString m_token;
    mutable std::mutex m_mutex;
    QString m_answer;
    bool m_answered = false;
};

QDBusMessage scripting(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.kde.KWin"_s, u"/Scripting"_s, u"org.kde.kwin.Scripting"_s, method);
    call.setArguments(arguments);
    return call;
}

} // namespace

std::optional<QString> kwinScriptAnswer(const QString& body, int timeoutMs)
{
    static std::atomic<int> requests = 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    const QString token = u"r%1"_s.arg(++requests);
    Report report(token);
    if (!bus.registerVirtualObject(QString(kReportPath), &report))
        return std::nullopt;
    struct Unregister {
        QDBusConnection& bus;
        ~Unregister() { bus.unregisterObject(QString(kReportPath)); }
    } unregister{bus};

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(u"report.js"_s);
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly))
        return std::nullopt;
    const QString script = QString::fromLatin1(kScript).arg(bus.baseService(), QString(kReportPath), QString(kReportInterface), token);
    file.write(QString(script).replace(u"@BODY@"_s, body).toUtf8());
    file.close();
    const QString name = u"dz-test-report-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(token);
    const QDBusReply<int> loaded = bus.call(scripting(u"loadScript"_s, {path, name}));
    if (!loaded.isValid() || loaded.value() < 0)
        return std::nullopt;
    bus.call(scripting(u"start"_s, {}));
    const bool answered = QTest::qWaitFor([&] { return report.answer().has_value(); }, timeoutMs);
    bus.call(scripting(u"unloadScript"_s, {name}));
    if (!answered)
        return std::nullopt;
    return report.answer();
}

std::optional<std::vector<KWinWindow>> kwinWindowsOf(qint64 pid, int timeoutMs)
{
    const std::optional<QString> answer = kwinScriptAnswer(QString::fromLatin1(kWindowsOf).arg(pid), timeoutMs);
    if (!answer)
        return std::nullopt;
    std::vector<KWinWindow> windows;
    for (const QJsonValue value : QJsonDocument::fromJson(answer->toUtf8()).array()) {
        const QJsonObject w = value.toObject();
        const auto number = [&](const char* key) { return qRound(w.value(QLatin1String(key)).toDouble()); };
        windows.push_back({w.value(u"caption"_s).toString(), QRect(number("x"), number("y"), number("width"), number("height")),
                           number("stacking"), w.value(u"active"_s).toBool()});
    }
    return windows;
}

std::optional<QPoint> kwinCursorPosition(int timeoutMs)
{
    const std::optional<QString> answer = kwinScriptAnswer(u"const p = workspace.cursorPos; return p.x + \",\" + p.y;"_s, timeoutMs);
    if (!answer)
        return std::nullopt;
    const QStringList parts = answer->split(u',');
    bool x = false;
    bool y = false;
    const QPoint at(parts.value(0).toInt(&x), parts.value(1).toInt(&y));
    return x && y ? std::optional(at) : std::nullopt;
}
