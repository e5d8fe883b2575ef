#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Services/Diagnostics/DiagnosticsSettings.h"

#include <QLatin1StringView>

#include <atomic>

class UserDefaults;

// Tells whether the previous run ended without the normal termination path: a flag in the user
// defaults raised at launch and lowered at normal termination.
class CrashSentinel {
public:
    explicit CrashSentinel(UserDefaults& defaults) : m_defaults(defaults) {}

    static CrashSentinel& shared();

    static constexpr QLatin1StringView sessionActiveKey = latin1Key<DiagnosticsSettingKeys::sessionActive>;

    // Reads the flag left by the previous run, then raises it for this one. Answers the value read.
    bool checkAndReset();
    // Lowers the flag; the normal termination path calls it.
    void markTerminated();
    // What checkAndReset() found; false before it ran.
    bool didCrashLastSession() const { return m_didCrashLastSession.load(std::memory_order_acquire); }

private:
    UserDefaults& m_defaults;
    std::atomic<bool> m_didCrashLastSession{false};
};
