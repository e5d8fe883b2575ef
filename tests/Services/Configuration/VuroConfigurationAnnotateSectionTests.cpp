// The rig's stores, named here so that the test program links their modules.
#include "App/ConfigurationStoreAdapters.h"
#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Services/Configuration/VuroConfigurationSection.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "VuroConfigurationTableRig.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kAnnotateDefaults = uR"([annotate]
clipboard_image_open_behavior = "ask"
default_tool = "selection"
remember_last_tool = false
close_after_drag = true
bring_forward_after_drag = false
quick_properties_sync = true
combine_save_as_edit = true
crop_snap_to_edges = true
highlighter_text_snapping = true
)"_s;

QString annotateTable(const QString& text)
{
    return tablesOf(text, u"annotate"_s, u"annotate"_s);
}

}  // namespace

TEST(VuroConfigurationAnnotateSection, DefaultDocumentAndFreshSettingsWriteTheBuiltInValues)
{
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeAnnotateDefaults(writer);
    EXPECT_EQ(writer.output(), kAnnotateDefaults);

    VuroConfigurationTableRig rig;
    EXPECT_EQ(annotateTable(rig.exportTOML()), kAnnotateDefaults);
}

TEST(VuroConfigurationAnnotateSection, TheStartToolsAreTheEditorsInlineTools)
{
    QStringList inlineTools;
    for (const AnnotationToolType tool : kInlineAnnotateTools)
        inlineTools << toRaw(tool).toString();
    VuroConfigurationTableRig rig;
    const VuroConfigurationImportResult result = rig.importTOML(u"[annotate]\ndefault_tool = \"crop\"\n"_s);
    EXPECT_EQ(errorsOf(result), QStringList{u"annotate.default_tool must be one of: "_s + inlineTools.join(u", "_s)});
    EXPECT_EQ(inlineTools.join(u", "_s), u"selection, rectangle, oval, line, arrow, pencil, text, tag, blur, highlighter, watermark"_s);
}

TEST(VuroConfigurationAnnotateSection, RulesMessagesAndStoredValues)
{
    const struct {
        QString line;
        QString error;
    } refused[] = {
        {u"clipboard_image_open_behavior = \"always\""_s,
         u"annotate.clipboard_image_open_behavior must be one of: ask, loadAutomatically, doNothing"_s},
        {u"default_tool = \"Selection\""_s,
         u"annotate.default_tool must be one of: selection, rectangle, oval, line, arrow, pencil, text, tag, blur, highlighter, watermark"_s},
        {u"remember_last_tool = \"true\""_s, u"annotate.remember_last_tool must be a boolean"_s},
        {u"highlighter_text_snapping = 0"_s, u"annotate.highlighter_text_snapping must be a boolean"_s},
    };
    for (const auto& c : refused) {
        VuroConfigurationTableRig rig;
        const VuroConfigurationImportResult result = rig.importTOML(u"[annotate]\nclose_after_drag = false\n"_s + c.line + u'\n');
        EXPECT_EQ(errorsOf(result), QStringList{c.error}) << c.line;
        EXPECT_FALSE(rig.defaults->hasStoredValue(u"annotate.closeAfterDrag"_s));
    }

    VuroConfigurationTableRig rig;
    const VuroConfigurationImportResult result = rig.importTOML(uR"([annotate]
clipboard_image_open_behavior = "doNothing"
default_tool = "tag"
remember_last_tool = true
close_after_drag = false
bring_forward_after_drag = true
quick_properties_sync = false
combine_save_as_edit = false
crop_snap_to_edges = false
highlighter_text_snapping = false
)"_s);
    ASSERT_TRUE(result.issues.isEmpty());
    EXPECT_EQ(result.appliedChangeCount, 9);
    const UserDefaults& d = *rig.defaults;
    EXPECT_EQ(d.string(u"annotate.clipboardImageOpenBehavior"_s), u"doNothing"_s);
    EXPECT_EQ(d.string(u"annotate.defaultTool"_s), u"tag"_s);
    EXPECT_EQ(d.boolValue(u"annotate.rememberLastTool"_s), true);
    EXPECT_EQ(d.boolValue(u"annotate.closeAfterDrag"_s), false);
    EXPECT_EQ(d.boolValue(u"annotate.bringForwardAfterDrag"_s), true);
    EXPECT_EQ(d.boolValue(u"annotate.quickPropertiesSyncEnabled"_s), false);
    EXPECT_EQ(d.boolValue(u"annotate.combineSaveAsEdit"_s), false);
    EXPECT_EQ(d.boolValue(u"annotate.cropSnapToEdgesEnabled"_s), false);
    EXPECT_EQ(d.boolValue(u"annotate.highlighterTextSnappingEnabled"_s), false);
}

TEST(VuroConfigurationAnnotateSection, OddStoredValuesExportTheDefaultAndReadBack)
{
    VuroConfigurationTableRig rig;
    rig.defaults->set(u"annotate.defaultTool"_s, u"crop"_s);
    rig.defaults->set(u"annotate.clipboardImageOpenBehavior"_s, u"Ask"_s);
    rig.defaults->set(u"annotate.closeAfterDrag"_s, u"no"_s);
    const QString exported = rig.exportTOML();
    EXPECT_EQ(annotateTable(exported), kAnnotateDefaults);
    ASSERT_TRUE(rig.importTOML(exported).issues.isEmpty());
    EXPECT_EQ(annotateTable(rig.exportTOML()), kAnnotateDefaults);
}
