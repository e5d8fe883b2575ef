#include "Services/InstallHealth/AppBundleIdentity.h"
#include "Services/InstallHealth/AppIdentityManager.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Issue = AppIdentityIssue;

namespace {

const QString kHome = u"/home/ada"_s;
const QString kPrefix = u"/usr"_s;

AppInstallFacts facts(std::optional<QString> id, QString path, bool quarantined = false)
{
    return {std::move(id), std::move(path), kHome, kPrefix, quarantined};
}

} // namespace

TEST(AppIdentityHealth, EvaluationFindsTheIssuesInOrder)
{
    const QString prod = AppBundleIdentity::productionBundleIdentifier;
    const struct { AppInstallFacts facts; QList<Issue> issues; } cases[] = {
        {facts(prod, u"/usr/bin"_s), {}},
        {facts(prod, u"/usr/bin"_s, true), {}},
        {facts(prod, u"/home/ada/.local/bin"_s, true), {}},
        {facts(prod, u"/home/ada/Downloads/dz/../dz/bin"_s), {}},
        {facts(prod, u"/home/ada/Downloads/dz/../dz/bin"_s, true),
         {Issue::outsideApplications(u"/home/ada/Downloads/dz/bin"_s), Issue::quarantined()}},
        {facts(std::nullopt, u"/usr/bin"_s), {Issue::unexpectedBundleIdentifier(std::nullopt)}},
        {facts(u"com.vuro.dadevoviza.debug"_s, u"/usr/bin"_s), {Issue::unexpectedBundleIdentifier(u"com.vuro.dadevoviza.debug"_s)}},
        {facts(u"COM.vuro.dadevoviza"_s, u"/tmp/x"_s, true),
         {Issue::unexpectedBundleIdentifier(u"COM.vuro.dadevoviza"_s), Issue::outsideApplications(u"/tmp/x"_s),
          Issue::quarantined()}},
    };
    for (const auto& c : cases) {
        const AppIdentityHealth health = AppIdentityManager::evaluate(c.facts);
        EXPECT_EQ(health.issues, c.issues) << c.facts.bundlePath;
        EXPECT_EQ(health.isHealthy(), c.issues.isEmpty());
    }
}

TEST(AppIdentityHealth, SummaryJoinsTheDescriptions)
{
    const AppIdentityHealth healthy{u"/usr/bin"_s, {}};
    EXPECT_EQ(healthy.summary(), u"App identity is healthy."_s);

    const AppIdentityHealth missing{u"/usr/bin"_s, {Issue::unexpectedBundleIdentifier(std::nullopt)}};
    EXPECT_EQ(missing.summary(), u"Expected bundle ID com.vuro.dadevoviza, found missing."_s);

    const AppIdentityHealth outside{u"/tmp/x"_s, {Issue::outsideApplications(u"/tmp/x"_s), Issue::quarantined()}};
    EXPECT_EQ(outside.summary(), outside.issues[0].description() + u' ' + outside.issues[1].description());
    EXPECT_TRUE(outside.issues[0].description().contains(u"/tmp/x"_s));
}

TEST(AppIdentityHealth, IssuesAreEqualByKindAndPayload)
{
    EXPECT_EQ(Issue::unexpectedBundleIdentifier(std::nullopt), Issue::unexpectedBundleIdentifier(std::nullopt));
    EXPECT_NE(Issue::unexpectedBundleIdentifier(std::nullopt), Issue::unexpectedBundleIdentifier(QString()));
    EXPECT_NE(Issue::outsideApplications(u"/a"_s), Issue::outsideApplications(u"/b"_s));
    EXPECT_EQ(qHash(Issue::outsideApplications(u"/a"_s)), qHash(Issue::outsideApplications(u"/a"_s)));
}

TEST(AppIdentityManager, RefreshPublishesOnlyRealChanges)
{
    AppInstallFacts current = facts(QString(AppBundleIdentity::productionBundleIdentifier), u"/tmp/dz"_s, true);
    AppIdentityManager manager([&current] { return current; });
    QSignalSpy spy(&manager, &AppIdentityManager::healthChanged);
    EXPECT_EQ(manager.health().issues.size(), 2);

    manager.refresh();
    manager.refresh();
    EXPECT_EQ(spy.count(), 0);

    current.isQuarantined = false;
    manager.refresh();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(manager.health().isHealthy());

    current.bundlePath = u"/tmp/other"_s;  // still healthy, but another copy
    manager.refresh();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(manager.health().bundlePath, u"/tmp/other"_s);
}

TEST(AppBundleIdentity, InsideApplicationsDirectoryIsAPlainPrefixTest)
{
    const struct { QString path; QString home; QString prefix; bool inside; } cases[] = {
        {u"/usr/bin/dezavovuru"_s, kHome, kPrefix, true},
        {u"/usr/bin"_s, kHome, u"/usr/"_s, true},
        {u"/usr"_s, kHome, kPrefix, false},
        {u"/usr/"_s, kHome, kPrefix, false},
        {u"/usrlocal/bin"_s, kHome, kPrefix, false},
        {u"/USR/bin"_s, kHome, kPrefix, false},
        {u"/usr/../opt/bin"_s, kHome, kPrefix, false},
        {u"/opt/dz/bin"_s, kHome, u"/opt/dz"_s, true},
        {u"/home/ada/.local/bin"_s, kHome, kPrefix, true},
        {u"/home/ada/.local/bin"_s, u"/home/ada/"_s, kPrefix, true},
        {u"/home/ada/.local"_s, kHome, kPrefix, false},
        {u"/home/ada/.localized/bin"_s, kHome, kPrefix, false},
        {u"/home/ada/Downloads/bin"_s, kHome, kPrefix, false},
        {u"/home/bob/.local/bin"_s, kHome, kPrefix, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppBundleIdentity::isInsideApplicationsDirectory(c.path, c.home, c.prefix), c.inside)
            << c.path << " " << c.home << " " << c.prefix;
}

TEST(AppBundleIdentity, MatchesAndProductionInstall)
{
    const QString prod = AppBundleIdentity::productionBundleIdentifier;
    const QString debug = AppBundleIdentity::debugBundleIdentifier;
    EXPECT_FALSE(AppBundleIdentity::matches(std::nullopt, false));
    EXPECT_TRUE(AppBundleIdentity::matches(prod, false));
    EXPECT_FALSE(AppBundleIdentity::matches(debug, false));
    EXPECT_TRUE(AppBundleIdentity::matches(debug, true));
    EXPECT_FALSE(AppBundleIdentity::matches(prod + u"x"_s, false));

    EXPECT_TRUE(AppBundleIdentity::isProductionInstall(prod, u"/usr/bin"_s, kHome, kPrefix));
    EXPECT_FALSE(AppBundleIdentity::isProductionInstall(prod, u"/home/ada/Desktop/bin"_s, kHome, kPrefix));
    EXPECT_FALSE(AppBundleIdentity::isProductionInstall(std::nullopt, u"/usr/bin"_s, kHome, kPrefix));
    EXPECT_FALSE(AppBundleIdentity::isProductionInstall(debug, u"/usr/bin"_s, kHome, kPrefix));
}

TEST(AppBundleIdentity, SiblingAndNonProductionSibling)
{
    using O = std::optional<QString>;
    const O prod = QString(AppBundleIdentity::productionBundleIdentifier);
    const O debug = QString(AppBundleIdentity::debugBundleIdentifier);
    const struct { O id; O bundle; O executable; bool sibling; bool nonProduction; } cases[] = {
        {debug, u"/tmp/Anything.app"_s, std::nullopt, true, true},
        {debug, std::nullopt, std::nullopt, true, true},
        {u"org.other.app"_s, u"/usr/Dezavovuru V.app"_s, std::nullopt, false, false},
        {std::nullopt, u"/usr/Vuro Dezavovuru.app"_s, u"/usr/Vuro Dezavovuru.app/Vuro Dezavovuru"_s, true, true},
        {std::nullopt, u"/home/ada/Vuro Dezavovuru.app/"_s, std::nullopt, true, true},
        {u""_s, u"/tmp/Dezavovuru V Debug.app"_s, u"/tmp/x/other"_s, false, false},
        {u"Dezavovuru V"_s, u"/tmp/Dezavovuru V.app"_s, u"/tmp/Dezavovuru V"_s, true, true},
        {std::nullopt, std::nullopt, std::nullopt, false, false},
        {std::nullopt, u"/tmp/dezavovuru v.app"_s, std::nullopt, false, false},
        {prod, u"/usr/Dezavovuru V.app"_s, std::nullopt, true, false},
        {prod, u"/home/ada/Desktop/Dezavovuru V.app"_s, std::nullopt, true, true},
        {prod, std::nullopt, std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppBundleIdentity::isDidoRazozavoruSibling(c.id, c.bundle, c.executable), c.sibling)
            << c.id.value_or(u"-"_s) << " " << c.bundle.value_or(u"-"_s);
        EXPECT_EQ(AppBundleIdentity::isNonProductionSibling(c.id, c.bundle, c.executable, kHome, kPrefix), c.nonProduction)
            << c.id.value_or(u"-"_s) << " " << c.bundle.value_or(u"-"_s);
    }
}
