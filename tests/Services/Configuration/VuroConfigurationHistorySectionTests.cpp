// The rig's stores, named here so that the test program links their modules.
#include "App/ConfigurationStoreAdapters.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Services/Configuration/VuroConfigurationSection.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "Services/History/CaptureHistoryType.h"
#include "VuroConfigurationTableRig.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kHistoryDefaults = uR"([history]
enabled = true
retention_days = 30
max_count = 500
background_style = "hud"
open_on_launch = false

[history.floating]
enabled = true
position = "topCenter"
default_filter = "all"
max_displayed_items = 10
scale = 1.0
auto_clear_days = 0
)"_s;

QString historyTables(const QString& text)
{
    return tablesOf(text, u"history"_s, u"history"_s);
}

}  // namespace

TEST(VuroConfigurationHistorySection, DefaultDocumentAndFreshSettingsWriteTheBuiltInValues)
{
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeHistoryDefaults(writer);
    EXPECT_EQ(writer.output(), kHistoryDefaults);

    VuroConfigurationTableRig rig;
    EXPECT_EQ(historyTables(rig.exportTOML()), kHistoryDefaults);
}

TEST(VuroConfigurationHistorySection, ValuesOutsideTheRulesAreNamedAndNothingIsApplied)
{
    const struct {
        QString toml;
        QStringList errors;
    } cases[] = {
        {u"[history]\nretention_days = -1\n"_s, {u"history.retention_days must be in 0...90"_s}},
        {u"[history]\nmax_count = 1001\n"_s, {u"history.max_count must be in 0...1000"_s}},
        {u"[history]\nbackground_style = \"HUD\"\n"_s, {u"history.background_style must be one of: hud, solid"_s}},
        {u"[history]\nenabled = \"yes\"\n"_s, {u"history.enabled must be a boolean"_s}},
        {u"[history]\nopen_on_launch = 1\n"_s, {u"history.open_on_launch must be a boolean"_s}},
        {u"[history.floating]\nscale = 1.45\n"_s, {u"history.floating.scale must be in 0.8...1.4"_s}},
        {u"[history.floating]\nscale = \"1\"\n"_s, {u"history.floating.scale must be a number"_s}},
        {u"[history.floating]\ndefault_filter = \"All\"\n"_s, {u"history.floating.default_filter is invalid"_s}},
        {u"[history.floating]\nposition = \"left\"\n"_s,
         {u"history.floating.position must be one of: topCenter, bottomCenter, center"_s}},
        {u"[history.floating]\nmax_displayed_items = 2\n"_s, {u"history.floating.max_displayed_items must be in 3...20"_s}},
        {u"[history.floating]\nauto_clear_days = 366\n"_s, {u"history.floating.auto_clear_days must be in 0...365"_s}},
        // Each bad key has its own issue; collection goes on after the first.
        {u"[history]\nretention_days = 91\nmax_count = -5\n\n[history.floating]\nenabled = 3\nscale = 0.5\n"_s,
         {u"history.retention_days must be in 0...90"_s, u"history.max_count must be in 0...1000"_s,
          u"history.floating.enabled must be a boolean"_s, u"history.floating.scale must be in 0.8...1.4"_s}},
    };
    for (const auto& c : cases) {
        VuroConfigurationTableRig rig;
        // A valid value beside the bad one is not applied either.
        const VuroConfigurationImportResult result = rig.importTOML(u"[annotate]\nclose_after_drag = false\n\n"_s + c.toml);
        EXPECT_EQ(errorsOf(result), c.errors) << c.toml;
        EXPECT_EQ(result.appliedChangeCount, 0) << c.toml;
        EXPECT_FALSE(rig.defaults->hasStoredValue(u"annotate.closeAfterDrag"_s)) << c.toml;
        EXPECT_EQ(rig.defaults->doubleValue(u"history.floating.scale"_s), 1.0) << c.toml;  // as the manager wrote it at start
    }
}

TEST(VuroConfigurationHistorySection, AcceptedValuesAreStoredAndTheManagerFollows)
{
    VuroConfigurationTableRig rig;
    const VuroConfigurationImportResult result = rig.importTOML(uR"([history]
enabled = false
retention_days = 90
max_count = 1000
background_style = "solid"
open_on_launch = true

[history.floating]
enabled = false
position = "center"
default_filter = "video"
max_displayed_items = 20
scale = 1
auto_clear_days = 365
)"_s);
    ASSERT_TRUE(result.issues.isEmpty()) << errorsOf(result).join(u'\n');
    EXPECT_EQ(rig.defaults->boolValue(u"history.enabled"_s), false);
    EXPECT_EQ(rig.defaults->integer(u"history.retentionDays"_s), 90);
    EXPECT_EQ(rig.defaults->integer(u"history.maxCount"_s), 1000);
    EXPECT_EQ(rig.defaults->string(u"history.backgroundStyle"_s), u"solid"_s);
    EXPECT_EQ(rig.defaults->boolValue(u"history.openOnLaunch"_s), true);

    // The panel's settings reach the manager, which keeps them for the next launch.
    rig.restart();
    const HistoryFloatingManager& panel = *rig.historyManager;
    EXPECT_FALSE(panel.isEnabled());
    EXPECT_EQ(panel.position(), HistoryPanelPosition::center);
    EXPECT_EQ(panel.defaultFilter(), CaptureHistoryType::video);
    EXPECT_EQ(panel.maxDisplayedItems(), 20);
    EXPECT_EQ(panel.panelScale(), 1.0);
    EXPECT_EQ(panel.autoClearDays(), 365);

    // "all" clears the filter and removes its key.
    ASSERT_TRUE(rig.importTOML(u"[history.floating]\ndefault_filter = \"all\"\n"_s).issues.isEmpty());
    EXPECT_EQ(rig.historyManager->defaultFilter(), std::nullopt);
    EXPECT_FALSE(rig.defaults->hasStoredValue(u"history.floating.defaultFilter"_s));
}

TEST(VuroConfigurationHistorySection, AnEmptyDocumentChangesNothing)
{
    VuroConfigurationTableRig rig;
    const QString before = rig.exportTOML();
    const VuroConfigurationImportResult result = rig.importTOML(u"schema_version = 1\n"_s);
    EXPECT_TRUE(result.issues.isEmpty());
    EXPECT_EQ(result.appliedChangeCount, 0);
    EXPECT_EQ(rig.exportTOML(), before);
}

// A stored value the import would refuse is written as the default, so a file the program wrote
// always imports.
TEST(VuroConfigurationHistorySection, OddStoredValuesExportTheDefaultAndReadBack)
{
    VuroConfigurationTableRig rig;
    rig.defaults->set(u"history.retentionDays"_s, 120);
    rig.defaults->set(u"history.maxCount"_s, -1);
    rig.defaults->set(u"history.backgroundStyle"_s, u"HUD"_s);
    rig.defaults->set(u"history.enabled"_s, u"yes"_s);
    rig.defaults->set(u"history.floating.maxDisplayedItems"_s, 50);
    rig.defaults->set(u"history.floating.autoClearDays"_s, -3);
    rig.defaults->set(u"history.floating.position"_s, u"left"_s);
    rig.restart();

    const QString exported = rig.exportTOML();
    EXPECT_EQ(historyTables(exported), kHistoryDefaults);
    const VuroConfigurationImportResult result = rig.importTOML(exported);
    EXPECT_TRUE(result.issues.isEmpty()) << errorsOf(result).join(u'\n');
    EXPECT_EQ(historyTables(rig.exportTOML()), kHistoryDefaults);
}

TEST(VuroConfigurationHistorySection, ExportImportExportKeepsChangedSettings)
{
    VuroConfigurationTableRig rig;
    rig.defaults->set(u"history.retentionDays"_s, 7);
    rig.defaults->set(u"history.backgroundStyle"_s, u"solid"_s);
    rig.historyManager->setPanelScale(1.25);
    rig.historyManager->setDefaultFilter(CaptureHistoryType::gif);
    rig.historyManager->setPosition(HistoryPanelPosition::bottomCenter);
    const QString exported = rig.exportTOML();
    EXPECT_TRUE(exported.contains(u"scale = 1.25\n"_s));
    EXPECT_TRUE(exported.contains(u"default_filter = \"gif\"\n"_s));

    VuroConfigurationTableRig other;
    ASSERT_TRUE(other.importTOML(exported).issues.isEmpty());
    EXPECT_EQ(historyTables(other.exportTOML()), historyTables(exported));
}
