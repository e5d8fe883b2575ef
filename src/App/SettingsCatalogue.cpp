#include "App/SettingsCatalogue.h"

#include "Platform/UserDefaults.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcutSettings.h"
#include "Services/Shortcuts/ShortcutSettings.h"
#include "Shared/Settings/HistorySettings.h"
#include "Services/QuickAccess/FloatingDadevovizaSettings.h"
#include "Services/Wallpaper/WallpaperSettings.h"
#include "Shared/Settings/AnnotateSettings.h"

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
        add(FloatingDadevovizaSettingKeys::all);
        add(AnnotateSettingKeys::all);
        add(WallpaperSettingKeys::all);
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
