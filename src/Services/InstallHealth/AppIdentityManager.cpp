#include "Services/InstallHealth/AppIdentityManager.h"

#include "Platform/Core/BuildInfo.h"
#include "Services/InstallHealth/AppBundleIdentity.h"
#include "Shared/Localization/Texts/AppIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHash>

using namespace Qt::StringLiterals;

QString AppIdentityIssue::description() const
{
    switch (kind) {
    case Kind::unexpectedBundleIdentifier:
        return L10n::AppIdentity::unexpectedBundleIdentifier(payload.value_or(u"missing"_s));
    case Kind::outsideApplications:
        return L10n::AppIdentity::outsideApplications(payload.value_or(QString()));
    case Kind::quarantined:
        return L10n::AppIdentity::quarantined();
    }
    return {};
}

size_t qHash(const AppIdentityIssue& issue, size_t seed)
{
    return qHashMulti(seed, int(issue.kind), issue.payload.has_value(), issue.payload.value_or(QString()));
}

QString AppIdentityHealth::summary() const
{
    if (isHealthy())
        return L10n::AppIdentity::healthy();
    QStringList parts;
    for (const AppIdentityIssue& issue : issues)
        parts << issue.description();
    return parts.join(u' ');
}

AppIdentityManager::AppIdentityManager(FactsProvider facts, QObject* parent)
    : QObject(parent), m_facts(std::move(facts)), m_health(evaluate(m_facts()))
{
}

AppIdentityManager& AppIdentityManager::shared()
{
    static auto* instance = new AppIdentityManager(&AppIdentityManager::liveFacts);
    return *instance;
}

AppInstallFacts AppIdentityManager::liveFacts()
{
    AppInstallFacts facts;
    const QString id = QGuiApplication::desktopFileName();
    if (!id.isEmpty())
        facts.bundleIdentifier = id;
    facts.bundlePath = QCoreApplication::applicationDirPath();
    facts.homeDirectoryPath = QDir::homePath();
    facts.installPrefix = BuildInfo::installPrefix();
    return facts;
}

AppIdentityHealth AppIdentityManager::evaluate(const AppInstallFacts& facts)
{
    AppIdentityHealth health{AppBundleIdentity::standardizedPath(facts.bundlePath), {}};
    if (!AppBundleIdentity::matches(facts.bundleIdentifier, false))
        health.issues << AppIdentityIssue::unexpectedBundleIdentifier(facts.bundleIdentifier);
    if (facts.isQuarantined
        && !AppBundleIdentity::isInsideApplicationsDirectory(health.bundlePath, facts.homeDirectoryPath, facts.installPrefix)) {
        health.issues << AppIdentityIssue::outsideApplications(health.bundlePath) << AppIdentityIssue::quarantined();
    }
    return health;
}

void AppIdentityManager::refresh()
{
    AppIdentityHealth fresh = evaluate(m_facts());
    if (fresh == m_health)
        return;
    m_health = std::move(fresh);
    emit healthChanged(m_health);
}
