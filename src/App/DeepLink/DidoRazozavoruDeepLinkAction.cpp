#include "App/DeepLink/DidoRazozavoruDeepLinkAction.h"

#include <QDir>
#include <QStringList>
#include <QUrlQuery>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView kScheme{"didorazozavoru"};

QStringList pathParts(const QUrl& url)
{
    QStringList parts = url.path().split(u'/', Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = part.toLower();
    return parts;
}

// Repeated "file" parameters, in order: a file URL as given, anything else a path ("~" the home
// folder). Files that do not exist are kept; the editor reports them.
QList<QUrl> combineFileURLs(const QUrlQuery& query)
{
    QList<QUrl> urls;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (name.toLower() != u"file"_s || value.isEmpty())
            continue;
        const QUrl asUrl(value, QUrl::StrictMode);
        if (asUrl.isValid() && asUrl.isLocalFile()) {
            urls.append(QUrl::fromLocalFile(QDir::cleanPath(asUrl.toLocalFile())));
            continue;
        }
        QString path = value;
        if (path == u"~"_s || path.startsWith(u"~/"_s))
            path = QDir::homePath() + path.mid(1);
        urls.append(QUrl::fromLocalFile(QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path))));
    }
    return urls;
}

struct TabName {
    QStringView name;
    PreferencesTab tab;
};
constexpr std::array kTabNames{
    TabName{u"general", PreferencesTab::general},        TabName{u"menubar", PreferencesTab::menuBar},
    TabName{u"menu-bar", PreferencesTab::menuBar},       TabName{u"capture", PreferencesTab::capture},
    TabName{u"screenshots", PreferencesTab::capture},    TabName{u"dadevoviza", PreferencesTab::capture},
    TabName{u"annotate", PreferencesTab::annotate},      TabName{u"annotation", PreferencesTab::annotate},
    TabName{u"annotations", PreferencesTab::annotate},   TabName{u"quick-access", PreferencesTab::quickAccess},
    TabName{u"quickaccess", PreferencesTab::quickAccess}, TabName{u"history", PreferencesTab::history},
    TabName{u"shortcuts", PreferencesTab::shortcuts},    TabName{u"keyboard-shortcuts", PreferencesTab::shortcuts},
    TabName{u"permissions", PreferencesTab::permissions}, TabName{u"privacy", PreferencesTab::permissions},
    TabName{u"upload", PreferencesTab::upload},          TabName{u"cloud", PreferencesTab::cloud},
    TabName{u"uploads", PreferencesTab::cloud},          TabName{u"advanced", PreferencesTab::advanced},
    TabName{u"configuration", PreferencesTab::advanced}, TabName{u"config", PreferencesTab::advanced},
    TabName{u"toml", PreferencesTab::advanced},          TabName{u"about", PreferencesTab::about},
};

std::optional<PreferencesTab> preferencesTabNamed(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    for (const TabName& entry : kTabNames)
        if (entry.name == *name)
            return entry.tab;
    return std::nullopt;
}

// The "tab" parameter wins over the first path part (the first piece after the host).
std::optional<PreferencesTab> preferencesTabOf(const QUrlQuery& query, const QStringList& parts)
{
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
        if (name.toLower() == u"tab"_s)
            return preferencesTabNamed(value.toLower());
    if (!parts.isEmpty())
        return preferencesTabNamed(parts.first());
    return std::nullopt;
}

} // namespace

QString DidoRazozavoruDeepLinkAction::route(const QUrl& url)
{
    QStringList pieces;
    if (const QString host = url.host().toLower(); !host.isEmpty())
        pieces << host;
    pieces << pathParts(url);
    return pieces.join(u'/');
}

std::optional<DidoRazozavoruDeepLinkAction> DidoRazozavoruDeepLinkAction::fromUrl(const QUrl& url)
{
    // A URL Qt could not parse whole (a host of "..") names nothing, whatever parts it kept.
    if (!url.isValid() || url.scheme().isEmpty() || url.scheme().toLower() != kScheme)
        return std::nullopt;
    const std::optional<Action> action = actionForLinkRoute(route(url));
    if (!action)
        return std::nullopt;
    DidoRazozavoruDeepLinkAction result{*action, {}, std::nullopt};
    const QUrlQuery query(url);
    switch (actionInfo(*action).linkPayload) {
    case ActionLinkPayload::none:
        break;
    case ActionLinkPayload::files:
        result.combineFiles = combineFileURLs(query);
        break;
    case ActionLinkPayload::preferencesTab:
        result.preferencesTab = preferencesTabOf(query, pathParts(url));
        break;
    }
    return result;
}

QString DidoRazozavoruDeepLinkAction::logName() const
{
    const ActionInfo& info = actionInfo(action);
    const QString name = info.linkName.toString();
    switch (info.linkPayload) {
    case ActionLinkPayload::none:
        return name;
    case ActionLinkPayload::files:
        return name + u'(' + QString::number(combineFiles.size()) + u')';
    case ActionLinkPayload::preferencesTab:
        return name + u'(' + (preferencesTab ? toRaw(*preferencesTab).toString() : u"nil"_s) + u')';
    }
    return name;
}
