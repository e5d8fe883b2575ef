#include "Features/Annotate/Services/CombineSaveAsEditPreference.h"

#include "Platform/UserDefaults.h"
#include "Shared/Settings/AnnotateSettings.h"

bool CombineSaveAsEditPreference::isEnabled(const UserDefaults& defaults)
{
    return defaults.get(AnnotateSettingKeys::combineSaveAsEdit);
}
