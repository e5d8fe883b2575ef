#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationStores.h"

using namespace Qt::StringLiterals;
using namespace VuroConfigurationCollect;

namespace {

const QStringList kClipboardImageBehaviors{u"ask"_s, u"loadAutomatically"_s, u"doNothing"_s};
// The tools offered for in-place annotation and as the editor's start tool.
const QStringList kInlineAnnotateTools{u"selection"_s, u"rectangle"_s, u"oval"_s,  u"line"_s,
                                       u"arrow"_s,     u"pencil"_s,    u"text"_s,  u"tag"_s,
                                       u"blur"_s,      u"highlighter"_s, u"watermark"_s};

struct AnnotateSwitch {
    QString key;          // in the file
    QString settingsKey;  // in the user defaults
    bool defaultValue;
};

const AnnotateSwitch kSwitches[] = {
    {u"remember_last_tool"_s, u"annotate.rememberLastTool"_s, false},
    {u"close_after_drag"_s, u"annotate.closeAfterDrag"_s, true},
    {u"bring_forward_after_drag"_s, u"annotate.bringForwardAfterDrag"_s, false},
    {u"quick_properties_sync"_s, u"annotate.quickPropertiesSyncEnabled"_s, true},
    {u"combine_save_as_edit"_s, u"annotate.combineSaveAsEdit"_s, true},
    {u"crop_snap_to_edges"_s, u"annotate.cropSnapToEdgesEnabled"_s, true},
    {u"highlighter_text_snapping"_s, u"annotate.highlighterTextSnappingEnabled"_s, true},
};

}  // namespace

void VuroConfigurationSections::writeAnnotate(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const UserDefaults& defaults = context.defaults;
    writer.section(u"annotate"_s);
    writer.value(u"clipboard_image_open_behavior"_s,
                 enumValue(defaults, u"annotate.clipboardImageOpenBehavior"_s, kClipboardImageBehaviors, u"ask"_s));
    writer.value(u"default_tool"_s, enumValue(defaults, u"annotate.defaultTool"_s, kInlineAnnotateTools, u"selection"_s));
    for (const AnnotateSwitch& entry : kSwitches)
        writer.value(entry.key, boolValue(defaults, entry.settingsKey, entry.defaultValue));
}

void VuroConfigurationSections::writeAnnotateDefaults(SimpleTOMLWriter& writer)
{
    writer.section(u"annotate"_s);
    writer.value(u"clipboard_image_open_behavior"_s, u"ask"_s);
    writer.value(u"default_tool"_s, u"selection"_s);
    for (const AnnotateSwitch& entry : kSwitches)
        writer.value(entry.key, entry.defaultValue);
}

void VuroConfigurationSections::collectAnnotate(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                                VuroConfigurationStagedChanges& mutations)
{
    UserDefaults& defaults = context.defaults;
    const QString annotate = u"annotate"_s;
    collectEnumString(reader, {annotate, u"clipboard_image_open_behavior"_s}, kClipboardImageBehaviors, mutations,
                      [&defaults](const QString& v) { defaults.set(u"annotate.clipboardImageOpenBehavior"_s, v); });
    collectEnumString(reader, {annotate, u"default_tool"_s}, kInlineAnnotateTools, mutations,
                      [&defaults](const QString& v) { defaults.set(u"annotate.defaultTool"_s, v); });
    for (const AnnotateSwitch& entry : kSwitches)
        collectBool(reader, {annotate, entry.key}, mutations,
                    [&defaults, key = entry.settingsKey](bool v) { defaults.set(key, v); });
}

std::vector<AnySetting> VuroConfigurationSections::annotateSettings()
{
    return {};
}
