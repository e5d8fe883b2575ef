#include "Features/Annotate/Services/AnnotateQuickPropertiesSyncPreference.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Settings/AnnotateSettings.h"

bool AnnotateQuickPropertiesSyncPreference::isEnabled(const UserDefaults& defaults)
{
    return defaults.get(AnnotateSettingKeys::quickPropertiesSyncEnabled);
}
