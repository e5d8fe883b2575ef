#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Shared/Settings/AnnotateSettings.h"

namespace {

namespace Keys = AnnotateSettingKeys;

constexpr VuroConfigurationEntry kAnnotateEntries[] = {
    {"annotate", "clipboard_image_open_behavior", &Keys::clipboardImageOpenBehavior},
    {"annotate", "default_tool", &Keys::defaultTool},
    {"annotate", "remember_last_tool", &Keys::rememberLastTool},
    {"annotate", "close_after_drag", &Keys::closeAfterDrag},
    {"annotate", "bring_forward_after_drag", &Keys::bringForwardAfterDrag},
    {"annotate", "quick_properties_sync", &Keys::quickPropertiesSyncEnabled},
    {"annotate", "combine_save_as_edit", &Keys::combineSaveAsEdit},
    {"annotate", "crop_snap_to_edges", &Keys::cropSnapToEdgesEnabled},
    {"annotate", "highlighter_text_snapping", &Keys::highlighterTextSnappingEnabled},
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
