#include "App/Wiring/NotificationsWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastView.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Shared/Localization/Texts/OCR.h"
#include "support/ShownToast.h"
#include "support/Session.h"

#include <QTest>

#include <gtest/gtest.h>

// The process's recognition notifier as App wires it: with system notifications off in the
// settings, a recognition that found no text is told on the shared toast.
TEST(NotificationsWiring, ARecognitionWithoutTextIsToldOnTheToastWhileNotificationsAreOff)
{
    DZ_REQUIRE_X11();
    installNotificationsWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    const std::optional<bool> kept = UserDefaults::shared().stored(CaptureSettingKeys::ocrSuccessNotification);
    UserDefaults::shared().set(CaptureSettingKeys::ocrSuccessNotification, false);

    endAllToasts();
    OCRResultNotifier::shared().report(OCRCaptureOutcome::noText());
    EXPECT_TRUE(QTest::qWaitFor([] { return shownToastMessage() == L10n::OCR::noTextFound(); }, 5000))
        << shownToastMessage().toStdString();

    if (kept)
        UserDefaults::shared().set(CaptureSettingKeys::ocrSuccessNotification, *kept);
    else
        UserDefaults::shared().remove(CaptureSettingKeys::ocrSuccessNotification);
}
