#include "Features/Annotate/Services/CombineSaveAsEditPreference.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Settings/AnnotateSettings.h"

bool CombineSaveAsEditPreference::isEnabled(const UserDefaults& defaults)
{
    return defaults.get(AnnotateSettingKeys::combineSaveAsEdit);
}
