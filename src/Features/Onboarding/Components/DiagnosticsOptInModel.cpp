#include "Features/Onboarding/Components/DiagnosticsOptInModel.h"

#include "Platform/Core/UserDefaults.h"

bool DiagnosticsOptInModel::isEnabled() const
{
    return m_defaults.get(DiagnosticsSettingKeys::enabled);
}

void DiagnosticsOptInModel::setEnabled(bool enabled)
{
    m_defaults.set(DiagnosticsSettingKeys::enabled, enabled);
}
