#include "App/Wiring/UnsavedCaptureWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Platform/Core/AppPaths.h"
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

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr double kUnsavedCaptureToastSeconds = 6.0;
constexpr double kCaptureFailureToastSeconds = 6.0;

// The failure of a save the unsaved-capture toast told of, with no file kept: the capture flow
// reports that same failure a moment later, and its toast would take the place of the one that
// says where the picture went.
std::optional<CaptureError>& toldUnsavedFailure()
{
    static std::optional<CaptureError> failure;
    return failure;
}

}  // namespace

QStringList unsavedCaptureFolders(const QString& runtimeFolder)
{
    QStringList folders{TempCaptureManager::shared().tempCaptureDirectory()};
    if (!runtimeFolder.isEmpty())
        folders.append(runtimeFolder + u"/DidoRazozavoru_Captures"_s);
    return folders;
}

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
    wireUnsavedCaptures(manager, AppPaths::shared().runtime());
}

void wireUnsavedCaptures(ScreenCaptureManager& manager, const QString& runtimeFolder)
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
    const auto report = [reporter](const UnsavedCapture& capture) {
        toldUnsavedFailure() = capture.keptAt ? std::nullopt : std::optional(capture.error);
        reporter->report(capture);
    };
    manager.setUnsavedCaptureHandling([runtimeFolder] { return unsavedCaptureFolders(runtimeFolder); }, report);
}

void showCaptureFailure(const CaptureError& error)
{
    if (const std::optional<CaptureError> told = std::exchange(toldUnsavedFailure(), std::nullopt); told == error)
        return;
    // Asked before the toast shows, which is a window of ours too.
    const bool seen = isOwnWindowShown();
    const QString text = error.description();
    AppToastManager::shared().show(text, AppToastStyle::error, AppToastPosition::bottomCenter, kCaptureFailureToastSeconds,
                                   AppToastVariant::regular, AppToastIconMode::symbol);
    // The toast is up either way: a notification the server did not take needs no other.
    if (!seen)
        SystemNotificationService::shared().post(QGuiApplication::applicationDisplayName(), text, [](bool) {});
}
