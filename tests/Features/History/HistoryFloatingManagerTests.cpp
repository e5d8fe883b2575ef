#include "Features/History/HistoryFloatingManager.h"
#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/CaptureHistoryType.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct PanelSettings {
    TempHome home;
    TestLogger log;
    FeatureAvailability availability{log, [](const QString&) {}};
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(file());
    std::unique_ptr<HistoryFloatingManager> manager = std::make_unique<HistoryFloatingManager>(*defaults, availability);

    QString file() const { return QDir(home.path()).filePath(u"defaults.json"_s); }
    HistoryFloatingManager& restart()
    {
        manager.reset();
        defaults = std::make_unique<UserDefaults>(file());
        manager = std::make_unique<HistoryFloatingManager>(*defaults, availability);
        return *manager;
    }
};

}  // namespace

TEST(HistoryFloatingManager, BuiltInSettings)
{
    PanelSettings s;
    EXPECT_TRUE(s.manager->isEnabled());
    EXPECT_EQ(s.manager->position(), HistoryPanelPosition::topCenter);
    EXPECT_EQ(s.manager->defaultFilter(), std::nullopt);
    EXPECT_EQ(s.manager->maxDisplayedItems(), 10);
    EXPECT_EQ(s.manager->panelScale(), 1.0);
    EXPECT_EQ(s.manager->autoClearDays(), 0);
    EXPECT_TRUE(s.defaults->storedKeys().isEmpty());
}

TEST(HistoryFloatingManager, SettingsAreStoredAndReadAtTheNextLaunch)
{
    PanelSettings s;
    s.manager->setEnabled(false);
    s.manager->setPosition(HistoryPanelPosition::bottomCenter);
    s.manager->setDefaultFilter(CaptureHistoryType::gif);
    s.manager->setMaxDisplayedItems(4);
    s.manager->setPanelScale(1.2);
    s.manager->setAutoClearDays(30);
    EXPECT_EQ(s.defaults->string(u"history.floating.position"_s), u"bottomCenter"_s);
    EXPECT_EQ(s.defaults->string(u"history.floating.defaultFilter"_s), u"gif"_s);

    const HistoryFloatingManager& next = s.restart();
    EXPECT_FALSE(next.isEnabled());
    EXPECT_EQ(next.position(), HistoryPanelPosition::bottomCenter);
    EXPECT_EQ(next.defaultFilter(), CaptureHistoryType::gif);
    EXPECT_EQ(next.maxDisplayedItems(), 4);
    EXPECT_EQ(next.panelScale(), 1.2);
    EXPECT_EQ(next.autoClearDays(), 30);

    // No filter removes the key.
    s.manager->setDefaultFilter(std::nullopt);
    EXPECT_FALSE(s.defaults->hasStoredValue(u"history.floating.defaultFilter"_s));
}

TEST(HistoryFloatingManager, TheScaleIsHeldToItsRangeAndUnknownTextsReadAsTheDefault)
{
    PanelSettings s;
    s.manager->setPanelScale(2.0);
    EXPECT_EQ(s.manager->panelScale(), 1.4);
    EXPECT_EQ(s.defaults->doubleValue(u"history.floating.scale"_s), 1.4);
    s.manager->setPanelScale(0.1);
    EXPECT_EQ(s.manager->panelScale(), 0.8);

    s.defaults->set(u"history.floating.scale"_s, 9.0);
    s.defaults->set(u"history.floating.position"_s, u"left"_s);
    s.defaults->set(u"history.floating.defaultFilter"_s, u"Video"_s);
    s.defaults->set(u"history.floating.enabled"_s, u"no"_s);
    const HistoryFloatingManager& next = s.restart();
    EXPECT_EQ(next.panelScale(), 1.4);
    EXPECT_EQ(next.position(), HistoryPanelPosition::topCenter);
    EXPECT_EQ(next.defaultFilter(), std::nullopt);
    EXPECT_TRUE(next.isEnabled());
}
