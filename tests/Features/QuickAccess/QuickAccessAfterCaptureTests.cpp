#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "Services/PostCapture/PostCaptureTestSupport.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The after-capture handler over a real manager: a saved screenshot becomes a card only with
// both the after-capture action and quick access itself switched on.
TEST(QuickAccessAfterCapture, ASavedScreenshotBecomesACardInThePublishedState)
{
    const struct { bool action, enabled, card; } cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false},
    };
    for (const auto& c : cases) {
        TestLogger log;
        UserDefaults defaults{QString()};
        defaults.set(u"floatingDadevoviza.enabled"_s, c.enabled);
        MatrixPreferences preferences;
        preferences.set(AfterCaptureAction::showQuickAccess, CaptureType::screenshot, c.action);
        QuickAccessCardParts parts(log, defaults);
        QuickAccessManager quickAccess(QuickAccessManagerDependencies{.defaults = &defaults, .logger = &log.logger()},
                                       parts.dependencies(log));
        FeatureAvailability availability(log, [](const QString&) {});
        SystemClock clock;
        DatabaseRegistry database(parts.home.paths().applicationSupport(), clock);
        CaptureHistoryStore history(database, defaults, clock, log);
        PostCaptureActionHandler::Services services;
        services.history = &history;
        services.isTempFile = [&](const QString& path) { return parts.temp.isTempFile(path); };
        services.clipboard = &parts.clipboard;
        services.logger = &log.logger();
        services.availability = &availability;
        services.persistSession = [](PostCaptureServices::Session, const QString&) { return false; };
        PostCaptureActionHandler afterCapture(preferences, quickAccess, parts.access, services);

        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        const QString path = parts.access.exportFolder + u"/shot.png"_s;
        QDir().mkpath(parts.access.exportFolder);
        ASSERT_TRUE(image.save(path, "PNG"));
        bool done = false;
        std::optional<QuickAccessItem> answer;
        afterCapture.handleDadevovizaCapture(QUrl::fromLocalFile(path), false, [&](std::optional<QuickAccessItem> item) {
            answer = std::move(item);
            done = true;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000)) << c.action << c.enabled;

        EXPECT_EQ(quickAccess.property("itemCount").toInt(), c.card ? 1 : 0) << c.action << c.enabled;
        EXPECT_EQ(answer.has_value(), c.card) << c.action << c.enabled;
        const QStringList added = log.lines().filter(u"Quick access screenshot added"_s);
        EXPECT_EQ(added.size(), c.card ? 1 : 0) << c.action << c.enabled;
        if (!c.card)
            continue;
        ASSERT_EQ(quickAccess.items().size(), 1);
        EXPECT_EQ(quickAccess.items().front().url, path);
        EXPECT_EQ(quickAccess.items().front().id, answer->id);
        EXPECT_TRUE(quickAccess.hasCountdown(answer->id));
        EXPECT_TRUE(added.front().contains(u"fileName=shot.png"_s)) << added.front().toStdString();
    }
}
