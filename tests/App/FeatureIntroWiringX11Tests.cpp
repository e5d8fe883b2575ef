#include "App/Wiring/FeatureIntroWiring.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/FeatureIntro/FeatureIntroSettings.h"
#include "Features/FeatureIntro/FeatureIntroTracker.h"
#include "Features/FeatureIntro/FeatureIntroWindowController.h"
#include "Platform/Core/UserDefaults.h"
#include "support/Session.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The seen campaigns as the test found them, put back when it ends: the tray menu offers the
// pending one.
class FeatureIntroWiringKeptSeen {
public:
    FeatureIntroWiringKeptSeen()
        : m_had(UserDefaults::shared().hasStoredValue(m_key)), m_value(UserDefaults::shared().value(m_key))
    {
    }
    ~FeatureIntroWiringKeptSeen()
    {
        if (m_had)
            UserDefaults::shared().set(m_key, m_value);
        else
            UserDefaults::shared().remove(m_key);
    }

private:
    const QString m_key = FeatureIntroSettingKeys::seenCampaigns.name();
    bool m_had;
    QVariant m_value;
};

} // namespace

// The process's feature-intro manager as the wiring builds it, over the bundled campaign file:
// with nothing seen the campaign is pending; showing it opens its window and records it as seen
// in the process's settings and their file, so it is no longer pending.
TEST(FeatureIntroWiring, ShowingThePendingCampaignRecordsItAsSeen)
{
    DZ_REQUIRE_X11();
    installFeatureIntroWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    const FeatureIntroWiringKeptSeen kept;
    UserDefaults::shared().remove(FeatureIntroSettingKeys::seenCampaigns.name());

    FeatureIntroManager& manager = FeatureIntroManager::shared();
    const std::optional<FeatureIntroCampaign> pending = manager.getPendingCampaign();
    ASSERT_TRUE(pending.has_value()) << "the bundled campaign is not pending on a home that saw none";
    EXPECT_FALSE(FeatureIntroTracker::shared().hasSeen(pending->id));

    manager.showCampaign(*pending);
    QPointer<FeatureIntroWindowController> controller = manager.windowController();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->window());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    EXPECT_TRUE(FeatureIntroTracker::shared().hasSeen(pending->id));
    const UserDefaults stored(UserDefaults::shared().file());
    EXPECT_TRUE(stored.get(FeatureIntroSettingKeys::seenCampaigns).contains(pending->id));
    EXPECT_NE(manager.getPendingCampaign(), pending);

    controller->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(manager.windowController(), nullptr);
}
