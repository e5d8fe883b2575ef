#include "App/ConfigurationStoreAdapters.h"
#include "App/MenuBar/MenuBarCustomizationStore.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tables over the program's real stores, all on one settings file in a temporary home.
class ConfigurationStoreAdapters : public testing::Test {
protected:
    TempHome home;
    TestLogger log;
    UserDefaults defaults{home.path() + u"/.config/didorazozavoru/defaults.json"_s};
    MemoryKeychain keychainItems;
    OCRKeychainStore keychain{keychainItems, log};
    MenuBarCustomizationStore menuBar{defaults};
    PreferencesManager preferences{defaults, log};
    QuickAccessCardParts parts{log, defaults};
    QuickAccessManager manager{QuickAccessManagerDependencies{.defaults = &defaults, .logger = &log.logger()}, parts.dependencies(log)};
    QuickAccessActionConfigurationStore actions{defaults};
    QuickAccessSwipeActionStore swipes{defaults};
    QuickAccessTrackpadSwipeModeStore trackpad{defaults};
    bool customIcon = false;
    VuroConfigurationStores stores;

    void SetUp() override
    {
        fillMenuBarConfigurationStores(stores.general, menuBar, [this] { return customIcon; });
        stores.capture = captureConfigurationStores(preferences);
        stores.quickAccess = quickAccessConfigurationStores(manager, actions, swipes, trackpad);
    }

    VuroConfigurationImportResult import(const QString& text)
    {
        return VuroConfigurationImporter::importTOML(text, defaults, {stores, keychain, home.path()});
    }
    QString exported() { return VuroConfigurationExporter::exportTOML(defaults, {stores, keychain, home.path()}); }
    SimpleTOMLValue exportedValue(const QStringList& path)
    {
        return SimpleTOMLParser::parse(exported()).value().value(path).value_or(SimpleTOMLValue());
    }
};

TEST_F(ConfigurationStoreAdapters, MenuBar)
{
    ASSERT_FALSE(import(u"[menu_bar]\nicon_style = \"custom\"\nhidden_items = [\"openHistory\", \"captureOCR\", \"nope\"]\n"_s).hasErrors());
    EXPECT_EQ(menuBar.iconStyle(), MenuBarIconStyle::default_);   // no custom icon file
    EXPECT_EQ(exportedValue({u"menu_bar"_s, u"hidden_items"_s}).stringArrayValue(), (QStringList{u"captureOCR"_s, u"openHistory"_s}));
    customIcon = true;
    ASSERT_FALSE(import(u"[menu_bar]\nicon_style = \"custom\"\nitem_order = [\"nope\"]\n"_s).hasErrors());
    EXPECT_EQ(menuBar.iconStyle(), MenuBarIconStyle::custom);
    EXPECT_EQ(menuBar.itemOrder(), MenuBarCustomizationStore::defaultOrder());
}

TEST_F(ConfigurationStoreAdapters, AfterCaptureMatrix)
{
    ASSERT_FALSE(import(u"[capture.after.recording]\ncopy_file = true\nsave = false\n"_s).hasErrors());
    EXPECT_TRUE(preferences.isActionEnabled(AfterCaptureAction::copyFile, CaptureType::recording));
    EXPECT_FALSE(preferences.isActionEnabled(AfterCaptureAction::save, CaptureType::recording));
    EXPECT_TRUE(preferences.isActionEnabled(AfterCaptureAction::save, CaptureType::screenshot));
    EXPECT_EQ(exportedValue({u"capture"_s, u"after"_s, u"recording"_s, u"copy_file"_s}).boolValue(), true);
    EXPECT_EQ(exportedValue({u"capture"_s, u"after"_s, u"recording"_s, u"save"_s}).boolValue(), false);
}

TEST_F(ConfigurationStoreAdapters, QuickAccess)
{
    ASSERT_FALSE(import(uR"([quick_access]
enabled = true
position = "topLeft"
auto_dismiss_delay = 4
trackpad_swipe_mode = "natural"
swipe_left_action = "none"
swipe_right_action = "pinToScreen"
animation_style = "scale"
actions_order = ["edit", "copy", "zap", "edit"]
enabled_actions = []
[quick_access.slots]
center_top = "pinToScreen"
bottom_trailing = "pinToScreen"
)"_s).hasErrors());
    EXPECT_TRUE(manager.isEnabled());
    EXPECT_EQ(manager.position(), QuickAccessPosition::topLeft);
    EXPECT_DOUBLE_EQ(manager.autoDismissDelay(), 4.0);
    EXPECT_EQ(trackpad.mode(), QuickAccessTrackpadSwipeMode::natural);
    EXPECT_EQ(swipes.swipeLeftAction(), std::nullopt);
    EXPECT_EQ(swipes.swipeRightAction(), QuickAccessActionKind::pinToScreen);
    EXPECT_EQ(manager.animationStyle(), QuickAccessAnimationStyle::scale);
    EXPECT_TRUE(actions.enabledActions().empty());
    const QString text = exported();
    const auto at = [&](const QStringList& path) { return SimpleTOMLParser::parse(text).value().value(path).value_or(SimpleTOMLValue()); };
    EXPECT_EQ(at({u"quick_access"_s, u"actions_order"_s}).stringArrayValue(),
              (QStringList{u"edit"_s, u"copy"_s, u"saveOrOpen"_s, u"dismiss"_s, u"delete"_s, u"uploadToCloud"_s, u"pinToScreen"_s}));
    EXPECT_EQ(at({u"quick_access"_s, u"enabled_actions"_s}).stringArrayValue(), QStringList());
    EXPECT_EQ(at({u"quick_access"_s, u"swipe_left_action"_s}).stringValue(), u"none"_s);
    EXPECT_EQ(at({u"quick_access"_s, u"slots"_s, u"center_top"_s}).stringValue(), u"pinToScreen"_s);
    EXPECT_EQ(at({u"quick_access"_s, u"slots"_s, u"center_bottom"_s}).stringValue(), u""_s);
    EXPECT_EQ(at({u"quick_access"_s, u"slots"_s, u"bottom_trailing"_s}).stringValue(), u""_s);

    // What was exported imports back unchanged.
    ASSERT_FALSE(import(text).hasErrors());
    EXPECT_EQ(exported(), text);
}

TEST_F(ConfigurationStoreAdapters, DefaultDocumentRestoresTheQuickAccessStores)
{
    swipes.setAction(QuickAccessSwipeDirection::left, std::nullopt);
    trackpad.setMode(QuickAccessTrackpadSwipeMode::natural);
    ASSERT_FALSE(import(VuroConfigurationDefaultDocument::toml()).hasErrors());
    EXPECT_EQ(trackpad.mode(), QuickAccessTrackpadSwipeMode::inverted);
    EXPECT_EQ(swipes.swipeLeftAction(), QuickAccessActionKind::dismiss);
    EXPECT_EQ(swipes.swipeRightAction(), QuickAccessActionKind::dismiss);
    EXPECT_EQ(actions.slotAssignments(), QuickAccessActions::defaultAssignments());
}

}  // namespace
