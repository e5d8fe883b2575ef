#include "App/Wiring/UnsavedCaptureWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Capture/UnsavedCaptureReporter.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Notifications/SystemNotificationService.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr double kUnsavedCaptureToastSeconds = 6.0;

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
            [](const QString& message) {
                AppToastManager::shared().show(message, AppToastStyle::error, AppToastPosition::bottomCenter,
                                               kUnsavedCaptureToastSeconds, AppToastVariant::regular, AppToastIconMode::symbol);
            },
        .postNotification = [](const QString& title, const QString& body) { SystemNotificationService::shared().post(title, body); },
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
