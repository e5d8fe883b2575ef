#include "App/LaunchHandOver.h"

#include "App/ToolkitArguments.h"
#include "Platform/BuildInfo.h"
#include "Platform/ProcessAncestry.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;

LaunchRequest LaunchRequest::fromArguments(const QStringList& arguments, const QString& workingDirectory)
{
    LaunchRequest request;
    const QDir base(workingDirectory);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(u"--action="_s)) {
            request.action = argument.mid(9);
            continue;
        }
        if (argument == u"--action"_s) {
            if (i + 1 < arguments.size())
                request.action = arguments[++i];
            continue;
        }
        if (argument.isEmpty() || argument.startsWith(u'-'))
            continue;
        // Written as a link, it is one, whether it parses or not: "didorazozavoru://../../x" names
        // no file.
        static const QRegularExpression schemePrefix(u"^[A-Za-z][A-Za-z0-9+.-]+:"_s);
        if (schemePrefix.match(argument).hasMatch()) {
            const QUrl url(argument, QUrl::StrictMode);
            if (url.isValid())
                request.urls.append(url);
            else
                request.unparsableLinks.append(argument);
            continue;
        }
        request.urls.append(QUrl::fromLocalFile(QDir::cleanPath(base.absoluteFilePath(argument))));
    }
    return request;
}

QStringList LaunchRequest::uris() const
{
    QStringList texts;
    for (const QUrl& url : urls)
        texts.append(url.toString(QUrl::FullyEncoded));
    return texts + unparsableLinks;
}

LaunchIdentity LaunchIdentity::current()
{
    const pid_t self = ::getpid();
    return {.production = BuildInfo::isProductionInstall(QCoreApplication::applicationFilePath()),
            .spared = ProcessAncestry::isBeingTraced(self) || ProcessAncestry::isStartedByTestPrograms(self)};
}

namespace LaunchHandOver {

bool hasInstance(QDBusConnection connection)
{
    if (!connection.isConnected() || !connection.interface())
        return false;
    const QDBusReply<bool> owned = connection.interface()->isServiceRegistered(QString(serviceName));
    return owned.isValid() && owned.value();
}

bool forward(QDBusConnection connection, const LaunchRequest& request, int timeoutMs)
{
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(QString(serviceName), QString(objectPath),
                                                              QString(interfaceName), method);
        message.setArguments(arguments);
        const QDBusMessage reply = connection.call(message, QDBus::Block, timeoutMs);
        return reply.type() == QDBusMessage::ReplyMessage;
    };
    bool ok = true;
    const QStringList uris = request.uris();
    if (!uris.isEmpty())
        ok = call(u"Open"_s, {uris, QVariantMap()}) && ok;
    if (request.action)
        ok = call(u"ActivateAction"_s, {*request.action, QVariant::fromValue(QVariantList()), QVariantMap()}) && ok;
    if (uris.isEmpty() && !request.action)
        ok = call(u"Activate"_s, {QVariantMap()});
    return ok;
}

LaunchStep arbitrate(QDBusConnection connection, LaunchIdentity self, int timeoutMs)
{
    if (!hasInstance(connection))
        return LaunchStep::becomeInstance;
    if (!self.production)
        return LaunchStep::handOver;
    // Watch before asking, so that the release cannot pass unseen.
    QDBusServiceWatcher watcher(QString(serviceName), connection, QDBusServiceWatcher::WatchForUnregistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
    QDBusMessage ask = QDBusMessage::createMethodCall(QString(serviceName), QString(objectPath), QString(interfaceName),
                                                      u"ActivateAction"_s);
    ask.setArguments({QString(yieldActionName), QVariant::fromValue(QVariantList()), QVariantMap()});
    const QDBusMessage reply = connection.call(ask, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return LaunchStep::handOver;
    if (hasInstance(connection)) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return hasInstance(connection) ? LaunchStep::handOver : LaunchStep::becomeInstance;
}

std::optional<int> handOverToRunningInstance(int argc, char** argv)
{
    // The core application gets copies: the GUI application reads the untouched arguments.
    std::vector<char*> probeArgv(argv, argv + argc);
    probeArgv.push_back(nullptr);
    int probeArgc = argc;
    const QCoreApplication probe(probeArgc, probeArgv.data());
    const QString connectionName = u"dezavovuru-launch"_s;
    std::optional<int> status;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
        if (arbitrate(bus, LaunchIdentity::current()) == LaunchStep::handOver) {
            QStringList arguments;
            for (int i = 1; i < argc; ++i)
                arguments << QString::fromLocal8Bit(argv[i]);
            const QString platform = initialToolkitPlatform(QProcessEnvironment::systemEnvironment());
            const LaunchRequest request = LaunchRequest::fromArguments(withoutToolkitOptions(arguments, platform), QDir::currentPath());
            status = forward(bus, request) ? 0 : 1;
        }
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return status;
}

} // namespace LaunchHandOver
