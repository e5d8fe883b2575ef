#pragma once

#include "Services/Notifications/OCRCaptureOutcome.h"

#include <QLatin1StringView>
#include <QString>

#include <functional>

class UserDefaults;

// Tells the user how a text recognition ended: an in-app toast while "ocr.successNotificationEnabled"
// is off, else a system notification, with the toast when the notification could not be shown.
// GUI thread.
class OCRResultNotifier {
public:
    static constexpr QLatin1StringView successNotificationKey{"ocr.successNotificationEnabled"};

    struct Dependencies {
        const UserDefaults& defaults;
        // Posts a system notification; answers whether it was shown.
        std::function<void(const QString& title, const QString& body, std::function<void(bool shown)> done)> postNotification;
        // Shows an in-app toast; `failure` picks the error style.
        std::function<void(const QString& message, bool failure)> showToast;
    };

    explicit OCRResultNotifier(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

    // Over the settings, the desktop's notifications and the toast.
    static OCRResultNotifier& shared();

    void report(const OCRCaptureOutcome& outcome);

    // The toast's text: the notification's title, and a failure's description after it.
    static QString toastMessage(const OCRCaptureOutcome& outcome);

private:
    Dependencies m_deps;
};
