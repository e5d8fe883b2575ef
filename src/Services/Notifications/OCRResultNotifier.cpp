#include "Services/Notifications/OCRResultNotifier.h"

#include "Common/Components/AppToastManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Notifications/OCRNotificationContent.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/OCR.h"

#include <QPointer>

OCRResultNotifier& OCRResultNotifier::shared()
{
    return ProcessWiring<&OCRResultNotifier::shared>::make();
}

bool OCRResultNotifier::isEnabled(const UserDefaults& defaults)
{
    return defaults.get(CaptureSettingKeys::ocrSuccessNotification);
}

std::optional<OCRResultNotifier::Fallback> OCRResultNotifier::fallback(const OCRCaptureOutcome& outcome, bool notificationsEnabled)
{
    switch (outcome.kind) {
    case OCRCaptureOutcome::Kind::copied:
        if (!notificationsEnabled)
            return std::nullopt;
        return Fallback{AppToastStyle::success, L10n::Common::copiedToClipboard()};
    case OCRCaptureOutcome::Kind::failed: return Fallback{AppToastStyle::error, outcome.text};
    case OCRCaptureOutcome::Kind::noText: return Fallback{AppToastStyle::warning, L10n::OCR::noTextFound()};
    case OCRCaptureOutcome::Kind::qrTextOnlyUnsupported: return Fallback{AppToastStyle::warning, L10n::OCR::qrTextOnlyUnsupported()};
    }
    return std::nullopt;
}

void OCRResultNotifier::showFallback(AppToastManager* toasts, const OCRCaptureOutcome& outcome, bool notificationsEnabled)
{
    if (const auto toast = fallback(outcome, notificationsEnabled); toast && toasts)
        toasts->show(toast->message, toast->style, AppToastPosition::bottomCenter, toastDuration, AppToastVariant::regular,
                           AppToastIconMode::symbol);
}

void OCRResultNotifier::report(const OCRCaptureOutcome& outcome)
{
    if (!isEnabled(m_deps.defaults)) {
        showFallback(&m_deps.toasts, outcome, false);
        return;
    }
    m_deps.notificationService.post(OCRNotificationContent::title(outcome), OCRNotificationContent::body(outcome),
                                    [toasts = QPointer(&m_deps.toasts), outcome](bool posted) {
                                        if (!posted)
                                            showFallback(toasts, outcome, true);
                                    });
}
