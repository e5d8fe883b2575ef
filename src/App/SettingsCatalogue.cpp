#include "App/SettingsCatalogue.h"

#include "Platform/UserDefaults.h"
#include "Services/QuickAccess/QuickAccessSettings.h"

#include <vector>

namespace SettingsCatalogue {

std::span<const AnySetting> all()
{
    static const std::vector<AnySetting> settings = [] {
        std::vector<AnySetting> list;
        const auto add = [&list](std::span<const AnySetting> area) { list.insert(list.end(), area.begin(), area.end()); };
        // One line per area's declarations.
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
