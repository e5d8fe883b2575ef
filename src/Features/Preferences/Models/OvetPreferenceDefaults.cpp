#include "Features/Preferences/Models/OvetPreferenceDefaults.h"

#include "Platform/UserDefaults.h"

#include <QVariantMap>

namespace OvetPreferenceDefaults {

void registerIn(UserDefaults& defaults)
{
    QVariantMap map;
    for (const auto& [key, value] : values)
        map.insert(QString::fromUtf16(key), value);
    defaults.registerDefaults(map);
}

} // namespace OvetPreferenceDefaults
