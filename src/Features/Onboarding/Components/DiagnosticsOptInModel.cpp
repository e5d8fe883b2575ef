#include "Features/Onboarding/Components/DiagnosticsOptInModel.h"

#include "Platform/UserDefaults.h"

bool DiagnosticsOptInModel::isEnabled() const
{
    return m_defaults.boolValue(QString(enabledKey)).value_or(true);
}

void DiagnosticsOptInModel::setEnabled(bool enabled)
{
    m_defaults.set(QString(enabledKey), enabled);
}
