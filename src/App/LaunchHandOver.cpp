#include "App/LaunchHandOver.h"

#include "App/ToolkitArguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <vector>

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

namespace LaunchHandOver {

std::optional<int> handOverToRunningInstance(int argc, char** argv)
{
    // The core application gets copies: the GUI application reads the untouched arguments.
    std::vector<char*> probeArgv(argv, argv + argc);
    probeArgv.push_back(nullptr);
    int probeArgc = argc;
    const QCoreApplication probe(probeArgc, probeArgv.data());
    const std::optional<bool> handedOver = InstanceHandOver::handOverBeforeStart(
        PlatformBackends::forced(), LaunchIdentity::current(), [argc, argv] { return requestOf(argc, argv); });
    if (!handedOver)
        return std::nullopt;
    return *handedOver ? 0 : 1;
}

InstanceRequest requestOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString platform = initialToolkitPlatform(QProcessEnvironment::systemEnvironment());
    return LaunchRequest::fromArguments(withoutToolkitOptions(arguments, platform), QDir::currentPath()).handOver();
}

} // namespace LaunchHandOver
