#include "Services/Diagnostics/CrashSentinel.h"

#include "Platform/Core/UserDefaults.h"

CrashSentinel& CrashSentinel::shared()
{
    static CrashSentinel sentinel(UserDefaults::shared());
    return sentinel;
}

bool CrashSentinel::checkAndReset()
{
    const bool wasActive = m_defaults.get(DiagnosticsSettingKeys::sessionActive);
    m_didCrashLastSession.store(wasActive, std::memory_order_release);
    m_defaults.set(DiagnosticsSettingKeys::sessionActive, true);
    return wasActive;
}

void CrashSentinel::markTerminated()
{
    m_defaults.set(DiagnosticsSettingKeys::sessionActive, false);
}
