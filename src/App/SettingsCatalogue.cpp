#include "App/SettingsCatalogue.h"

#include "Features/FeatureIntro/FeatureIntroSettings.h"
#include "Features/Onboarding/OnboardingSettings.h"
#include "Features/Preferences/PreferencesWindowSettings.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcutSettings.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Configuration/VuroConfigurationSettings.h"
#include "Services/Diagnostics/DiagnosticsSettings.h"
#include "Services/MenuBar/MenuBarSettings.h"
#include "Services/Migration/MigrationSettings.h"
#include "Services/PostCapture/CaptureDownloadSettings.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Services/Shortcuts/ShortcutSettings.h"
#include "Services/Update/UpdateSettings.h"
#include "Services/Wallpaper/WallpaperSettings.h"
#include "Shared/Settings/AnnotateSettings.h"
#include "Shared/Settings/GeneralSettings.h"
#include "Shared/Settings/HistorySettings.h"
#include "Services/QuickAccess/QuickAccessSettings.h"

#include <vector>

namespace SettingsCatalogue {

std::span<const AnySetting> all()
{
    static const std::vector<AnySetting> settings = [] {
        std::vector<AnySetting> list;
        const auto add = [&list](std::span<const AnySetting> area) { list.insert(list.end(), area.begin(), area.end()); };
        // One line per area's declarations.
        add(CloudSettingKeys::all);
        add(CaptureSettingKeys::all);
        add(RecordingSettingKeys::all);
        add(ShortcutSettingKeys::all);
        add(OverlayShortcutSettingKeys::all);
        add(HistorySettingKeys::all);
        add(AnnotateSettingKeys::all);
        add(WallpaperSettingKeys::all);
        add(GeneralSettingKeys::all);
        add(DiagnosticsSettingKeys::all);
        add(UpdateSettingKeys::all);
        add(MenuBarSettingKeys::all);
        add(ConfigurationSettingKeys::all);
        add(MigrationSettingKeys::all);
        add(CaptureDownloadSettingKeys::all);
        add(OnboardingSettingKeys::all);
        add(FeatureIntroSettingKeys::all);
        add(PreferencesWindowSettingKeys::all);
        add(QuickAccessSettingKeys::all);
        (void)add;
        return list;
    }();
    return settings;
}

void registerDefaults(UserDefaults& defaults)
{
    defaults.registerDefaults(all());
}

} // namespace SettingsCatalogue
