#pragma once

#include "Services/Notifications/OCRCaptureOutcome.h"

#include <QLatin1StringView>
#include <QString>

#include <optional>

class AppToastManager;
class SystemNotificationService;
class UserDefaults;
enum class AppToastStyle;

// Tells the user how a text recognition ended: an in-app toast while CaptureSettingKeys::ocrSuccessNotification
// is off, else a system notification, with the toast when the notification could not be posted.
// GUI thread.
class OCRResultNotifier {
public:
    static constexpr double toastDuration = 2.5;

    struct Dependencies {
        const UserDefaults& defaults;
        SystemNotificationService& notificationService;
        AppToastManager& toasts;
    };

    explicit OCRResultNotifier(Dependencies dependencies) : m_deps(dependencies) {}

    // Over the settings, the desktop's notifications and the shared toast (App's wiring builds it).
    static OCRResultNotifier& shared();

    // Returns at once; a notification, when one is asked for, is posted after the call.
    void report(const OCRCaptureOutcome& outcome);

    // Whether CaptureSettingKeys::ocrSuccessNotification is true (false when absent or not a Boolean).
    static bool isEnabled(const UserDefaults& defaults);

    struct Fallback {
        AppToastStyle style;
        QString message;
    };
    // The toast shown in place of (or without) a notification; none for a copy nobody asked to hear of.
    static std::optional<Fallback> fallback(const OCRCaptureOutcome& outcome, bool notificationsEnabled);

private:
    static void showFallback(AppToastManager* toasts, const OCRCaptureOutcome& outcome, bool notificationsEnabled);

    Dependencies m_deps;
};
