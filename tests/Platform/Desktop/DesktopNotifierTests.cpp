#include "Platform/Desktop/DesktopNotifier.h"
#include "Platform/PlatformServices.h"
#include "Platform/UnavailablePlatform.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

TEST(DesktopNotifier, EveryBackendHasOneAndTheUnavailableOneShowsNothing)
{
    for (const PlatformBackend backend : {PlatformBackend::xcb, PlatformBackend::unavailable})
        EXPECT_NE(PlatformServices::load(backend).notifications, nullptr) << PlatformServices::toName(backend).toString().toStdString();

    UnavailableDesktopNotifier notifier;
    std::optional<bool> available;
    notifier.checkAvailable([&](bool a) { available = a; });
    EXPECT_EQ(available, false);
    std::optional<DesktopNotifier::PostResult> posted;
    notifier.post({u"Title"_s, u"Body"_s, {}}, [&](DesktopNotifier::PostResult r) { posted = std::move(r); });
    ASSERT_TRUE(posted.has_value());
    ASSERT_FALSE(posted->has_value());
    EXPECT_EQ(posted->error().code, DesktopNotificationErrorCode::unavailable);
    EXPECT_EQ(posted->error().description(), u"No notification service is running on this desktop."_s);
}
