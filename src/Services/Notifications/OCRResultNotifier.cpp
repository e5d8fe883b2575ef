#include "Services/Notifications/OCRResultNotifier.h"

#include "Common/Components/AppToastManager.h"
#include "Platform/UserDefaults.h"
#include "Services/Notifications/OCRNotificationContent.h"
#include "Services/Notifications/SystemNotificationService.h"

using namespace Qt::StringLiterals;

OCRResultNotifier& OCRResultNotifier::shared()
{
    static OCRResultNotifier notifier({
        .defaults = UserDefaults::shared(),
        .postNotification =
            [](const QString& title, const QString& body, std::function<void(bool)> done) {
                SystemNotificationService::shared().post(title, body, std::move(done));
            },
        .showToast =
            [](const QString& message, bool failure) {
                AppToastManager::shared().show(message, failure ? AppToastStyle::error : AppToastStyle::success,
                                               AppToastPosition::bottomCenter, 2.0, AppToastVariant::regular,
                                               AppToastIconMode::symbol);
            },
    });
    return notifier;
}

QString OCRResultNotifier::toastMessage(const OCRCaptureOutcome& outcome)
{
    const QString title = OCRNotificationContent::title(outcome);
    if (outcome.kind == OCRCaptureOutcome::Kind::failed && !outcome.text.isEmpty())
        return title + u": "_s + outcome.text;
    return title;
}

void OCRResultNotifier::report(const OCRCaptureOutcome& outcome)
{
    const bool failure = outcome.kind != OCRCaptureOutcome::Kind::copied;
    const auto toast = [showToast = m_deps.showToast, message = toastMessage(outcome), failure] {
        if (showToast)
            showToast(message, failure);
    };
    if (!m_deps.defaults.boolValue(successNotificationKey).value_or(false) || !m_deps.postNotification)
        return toast();
    m_deps.postNotification(OCRNotificationContent::title(outcome), OCRNotificationContent::body(outcome), [toast](bool shown) {
        if (!shown)
            toast();
    });
}
