#include "Features/Annotate/Services/AnnotateQuickPropertiesSyncPreference.h"

#include "Platform/UserDefaults.h"

using namespace Qt::StringLiterals;

bool AnnotateQuickPropertiesSyncPreference::isEnabled(const UserDefaults& defaults)
{
    return defaults.boolValue(u"annotate.quickPropertiesSyncEnabled"_s).value_or(true);
}
