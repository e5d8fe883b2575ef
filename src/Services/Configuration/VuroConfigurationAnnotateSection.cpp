#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Shared/Settings/AnnotateSettings.h"

namespace {

constexpr VuroConfigurationEntry kAnnotateEntries[] = {
    {"annotate", "clipboard_image_open_behavior", &AnnotateSettingKeys::clipboardImageOpenBehavior},
    {"annotate", "default_tool", &AnnotateSettingKeys::defaultTool},
    {"annotate", "remember_last_tool", &AnnotateSettingKeys::rememberLastTool},
    {"annotate", "close_after_drag", &AnnotateSettingKeys::closeAfterDrag},
    {"annotate", "bring_forward_after_drag", &AnnotateSettingKeys::bringForwardAfterDrag},
    {"annotate", "quick_properties_sync", &AnnotateSettingKeys::quickPropertiesSyncEnabled},
    {"annotate", "combine_save_as_edit", &AnnotateSettingKeys::combineSaveAsEdit},
    {"annotate", "crop_snap_to_edges", &AnnotateSettingKeys::cropSnapToEdgesEnabled},
    {"annotate", "highlighter_text_snapping", &AnnotateSettingKeys::highlighterTextSnappingEnabled},
};

}  // namespace

void VuroConfigurationSections::writeAnnotate(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    VuroConfigurationEntries::write(writer, context.defaults, kAnnotateEntries);
}

void VuroConfigurationSections::writeAnnotateDefaults(SimpleTOMLWriter& writer)
{
    VuroConfigurationEntries::writeDefaults(writer, kAnnotateEntries);
}

void VuroConfigurationSections::collectAnnotate(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                                VuroConfigurationStagedChanges& mutations)
{
    VuroConfigurationEntries::collect(reader, context.defaults, kAnnotateEntries, mutations);
}

std::vector<AnySetting> VuroConfigurationSections::annotateSettings()
{
    return VuroConfigurationEntries::settingsOf(kAnnotateEntries);
}
