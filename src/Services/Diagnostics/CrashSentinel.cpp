#include "Services/Diagnostics/CrashSentinel.h"

#include "Platform/UserDefaults.h"

CrashSentinel& CrashSentinel::shared()
{
    static CrashSentinel sentinel(UserDefaults::shared());
    return sentinel;
}

bool CrashSentinel::checkAndReset()
{
    const bool wasActive = m_defaults.boolValue(sessionActiveKey).value_or(false);
    m_didCrashLastSession.store(wasActive, std::memory_order_release);
    m_defaults.set(sessionActiveKey, true);
    return wasActive;
}

void CrashSentinel::markTerminated()
{
    m_defaults.set(sessionActiveKey, false);
}
