#include "App/Wiring/NotificationsWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Shared/Extensions/ProcessWiring.h"

namespace {

constexpr double kUndeliveredNotificationToastSeconds = 6.0;

OCRResultNotifier& ocrResultNotifierInstance()
{
    static OCRResultNotifier notifier({
        .defaults = UserDefaults::shared(),
        .notificationService = SystemNotificationService::shared(),
        .toasts = AppToastManager::shared(),
    });
    return notifier;
}

}  // namespace

void installNotificationsWiring()
{
    ProcessWiring<&OCRResultNotifier::shared>::install(&ocrResultNotifierInstance);
}

void showUndeliveredNotificationsAsToasts(SystemNotificationService& service)
{
    service.setUndeliveredFallback([](const SystemNotificationRequest& request) {
        // The notifications posted without an answer of their own tell of something that failed.
        AppToastManager::shared().show(request.body.isEmpty() ? request.title : request.body, AppToastStyle::error,
                                       AppToastPosition::bottomCenter, kUndeliveredNotificationToastSeconds,
                                       AppToastVariant::regular, AppToastIconMode::symbol);
    });
}
