#include "Features/History/HistoryFloatingManager.h"
#include "Features/History/HistoryFloatingLayout.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/CaptureHistoryType.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct PanelSettings {
    TempHome home;
    TestLogger log;
    FeatureAvailability availability{log, [](const QString&) {}};
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(file());
    std::unique_ptr<HistoryFloatingManager> manager = std::make_unique<HistoryFloatingManager>(*defaults, availability, log.logger());

    QString file() const { return QDir(home.path()).filePath(u"defaults.json"_s); }
    HistoryFloatingManager& restart()
    {
        manager.reset();
        defaults = std::make_unique<UserDefaults>(file());
        manager = std::make_unique<HistoryFloatingManager>(*defaults, availability, log.logger());
        return *manager;
    }
};

}  // namespace

// A first start: the built-in values, four of them written back; position and filter stay absent.
TEST(HistoryFloatingManager, BuiltInSettings)
{
    PanelSettings s;
    EXPECT_TRUE(s.manager->isEnabled());
    EXPECT_EQ(s.manager->position(), HistoryPanelPosition::topCenter);
    EXPECT_EQ(s.manager->defaultFilter(), std::nullopt);
    EXPECT_EQ(s.manager->maxDisplayedItems(), 10);
    EXPECT_EQ(s.manager->panelScale(), 1.0);
    EXPECT_EQ(s.manager->autoClearDays(), 0);
    EXPECT_EQ(s.manager->toggleModeShortcut(), (ShortcutConfig{14, ShortcutConfig::commandMask}));
    EXPECT_TRUE(s.manager->isToggleModeShortcutEnabled());
    QStringList stored = s.defaults->storedKeys();
    stored.sort();
    EXPECT_EQ(stored, (QStringList{u"history.floating.autoClearDays"_s, u"history.floating.enabled"_s,
                                   u"history.floating.maxDisplayedItems"_s, u"history.floating.scale"_s}));
    EXPECT_EQ(s.defaults->boolValue(u"history.floating.enabled"_s), true);
    EXPECT_EQ(s.defaults->integer(u"history.floating.maxDisplayedItems"_s), 10);
    EXPECT_EQ(s.defaults->doubleValue(u"history.floating.scale"_s), 1.0);
    const QStringList loaded = s.log.lines().filter(u"Floating history settings loaded"_s);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_TRUE(loaded[0].contains(u"maxDisplayedItems=10"_s) && loaded[0].contains(u"position=topCenter"_s)
                && loaded[0].contains(u"enabled=true"_s))
        << loaded[0].toStdString();
}

// The toggle key: stored as JSON, cleared by removing the key (Ctrl+E again at the next start),
// switched off on its own; stored data that does not decode reads as Ctrl+E.
TEST(HistoryFloatingManager, ToggleModeShortcut)
{
    PanelSettings s;
    const ShortcutConfig ctrlShiftT{17, ShortcutConfig::commandMask | ShortcutConfig::shiftMask};
    s.manager->setToggleModeShortcut(ctrlShiftT);
    s.manager->setToggleModeShortcutEnabled(false);
    EXPECT_EQ(s.restart().toggleModeShortcut(), ctrlShiftT);
    EXPECT_FALSE(s.manager->isToggleModeShortcutEnabled());

    s.manager->setToggleModeShortcut(std::nullopt);
    EXPECT_FALSE(s.defaults->hasStoredValue(u"history.toggleModeShortcut"_s));
    EXPECT_EQ(s.manager->toggleModeShortcut(), std::nullopt);
    EXPECT_EQ(s.restart().toggleModeShortcut(), HistoryFloatingManager::defaultToggleModeShortcut);

    s.defaults->set(u"history.toggleModeShortcut"_s, QByteArray("{\"keyCode\":-1}"));
    s.defaults->set(u"history.isToggleModeShortcutEnabled"_s, u"yes"_s);
    EXPECT_EQ(s.restart().toggleModeShortcut(), HistoryFloatingManager::defaultToggleModeShortcut);
    EXPECT_TRUE(s.manager->isToggleModeShortcutEnabled());
    EXPECT_EQ(s.defaults->data(u"history.toggleModeShortcut"_s), QByteArray("{\"keyCode\":-1}")) << "not written back";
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
    EXPECT_EQ(next.expandedFilter(), CaptureHistoryType::gif) << "the browser starts with the default filter";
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
    s.manager->setPanelScale(std::nan(""));
    EXPECT_EQ(s.manager->panelScale(), 1.0);
    EXPECT_EQ(s.defaults->doubleValue(u"history.floating.scale"_s), 1.0);

    s.defaults->set(u"history.floating.scale"_s, 9.0);
    s.defaults->set(u"history.floating.position"_s, u"left"_s);
    s.defaults->set(u"history.floating.defaultFilter"_s, u"Video"_s);
    s.defaults->set(u"history.floating.enabled"_s, u"no"_s);
    const HistoryFloatingManager& next = s.restart();
    EXPECT_EQ(next.panelScale(), 1.4);
    EXPECT_EQ(s.defaults->doubleValue(u"history.floating.scale"_s), 1.4) << "the clamped value written back";
    EXPECT_EQ(next.position(), HistoryPanelPosition::topCenter);
    EXPECT_EQ(s.defaults->string(u"history.floating.position"_s), u"left"_s) << "an unknown position is left as it is";
    EXPECT_EQ(next.defaultFilter(), std::nullopt);
    EXPECT_TRUE(next.isEnabled());
    EXPECT_EQ(s.defaults->boolValue(u"history.floating.enabled"_s), true);
}

// The panel's scale on a work area: the user's, lowered to fit with the margin, never below 0.58.
TEST(HistoryFloatingLayout, EffectiveScaleSizeAndRadius)
{
    using Mode = HistoryFloatingPresentationMode;
    const struct {
        double scale;
        Mode mode;
        QSizeF visible;
        double effective;
        QSizeF panel;
        double radius;
    } cases[] = {
        {1.0, Mode::expanded, {1440, 875}, 1.0, {1040, 680}, 32},
        {1.0, Mode::expanded, {1280, 640}, 556.0 / 680.0, {850.35, 556}, 26.16},
        {1.0, Mode::expanded, {1024, 400}, 0.58, {603.2, 394.4}, 18.56},
        {1.4, Mode::compact, {1440, 875}, 1.4, {1288, 442.4}, 42},
        {2.0, Mode::compact, {1440, 875}, 1.4, {1288, 442.4}, 42},
        {0.5, Mode::compact, {1440, 875}, 0.8, {736, 252.8}, 24},
        {std::nan(""), Mode::compact, {1440, 875}, 1.0, {920, 316}, 30},
    };
    for (const auto& c : cases) {
        const QRectF frame(QPointF(100, 30), c.visible);  // the origin does not matter
        EXPECT_NEAR(HistoryFloatingLayout::effectiveScale(c.scale, c.mode, frame), c.effective, 1e-9) << c.visible.width();
        const QSizeF panel = HistoryFloatingLayout::panelSize(c.scale, c.mode, frame);
        EXPECT_NEAR(panel.width(), c.panel.width(), 0.01) << c.visible.width();
        EXPECT_NEAR(panel.height(), c.panel.height(), 0.01) << c.visible.width();
        EXPECT_NEAR(HistoryFloatingLayout::cornerRadius(c.scale, c.mode, frame), c.radius, 0.01) << c.visible.width();
    }
}
