#include "App/Wiring/NotificationsWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Platform/UserDefaults.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Shared/Extensions/ProcessWiring.h"

namespace {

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
