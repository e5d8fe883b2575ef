#include "App/Wiring/UnsavedCaptureWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Capture/UnsavedCaptureReporter.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr double kUnsavedCaptureToastSeconds = 6.0;
constexpr double kCaptureFailureToastSeconds = 6.0;

}  // namespace

bool isOwnWindowShown()
{
    const QWidget* toast = AppToastManager::shared().panel();
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == toast || !widget->isVisible() || !widget->windowHandle() || !widget->windowHandle()->isExposed())
            continue;
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::ToolTip || type == Qt::Popup || type == Qt::Desktop)
            continue;
        // The tray icon is a window of ours docked in the panel.
        if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0)
            continue;
        return true;
    }
    return false;
}

void wireUnsavedCaptures(ScreenCaptureManager& manager)
{
    auto reporter = std::make_shared<UnsavedCaptureReporter>(UnsavedCaptureReporter::Dependencies{
        .showErrorToast =
            [](const QString& message, const std::optional<QString>& keptAt) {
                if (!keptAt) {
                    AppToastManager::shared().show(message, AppToastStyle::error, AppToastPosition::bottomCenter,
                                                   kUnsavedCaptureToastSeconds, AppToastVariant::regular, AppToastIconMode::symbol);
                    return;
                }
                // It names a file the user has to find: it stays until closed, and leads there.
                AppToastManager::shared().show(message, AppToastStyle::error, AppToastPosition::bottomCenter, std::nullopt,
                                               AppToastVariant::regular, AppToastIconMode::symbol,
                                               {.actionTitle = L10n::ScreenCapture::unsavedCaptureShowInFolder(),
                                                .action = [path = *keptAt] { FileManagerReveal::shared().reveal(path); },
                                                .closable = true});
            },
        // Its toast shows either way: one the server did not take needs no other.
        .postNotification =
            [](const QString& title, const QString& body) { SystemNotificationService::shared().post(title, body, [](bool) {}); },
        .isOwnWindowVisible = isOwnWindowShown,
        .copyImage =
            [](const QImage& image) {
                ClipboardHelper::shared().copyImage(image);
                return true;
            },
    });
    manager.setUnsavedCaptureHandling([] { return TempCaptureManager::shared().tempCaptureDirectory(); },
                                      [reporter](const UnsavedCapture& capture) { reporter->report(capture); });
}

void showCaptureFailure(const CaptureError& error)
{
    // Asked before the toast shows, which is a window of ours too.
    const bool seen = isOwnWindowShown();
    const QString text = error.description();
    AppToastManager::shared().show(text, AppToastStyle::error, AppToastPosition::bottomCenter, kCaptureFailureToastSeconds,
                                   AppToastVariant::regular, AppToastIconMode::symbol);
    // The toast is up either way: a notification the server did not take needs no other.
    if (!seen)
        SystemNotificationService::shared().post(QGuiApplication::applicationDisplayName(), text, [](bool) {});
}
