#include "Features/Annotate/Services/CombineSaveAsEditPreference.h"

#include "Platform/UserDefaults.h"

using namespace Qt::StringLiterals;

bool CombineSaveAsEditPreference::isEnabled(const UserDefaults& defaults)
{
    return defaults.boolValue(u"annotate.combineSaveAsEdit"_s).value_or(true);
}
