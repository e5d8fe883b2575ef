#include "Common/Components/AppToastManager.h"
#include "Platform/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/InstallHealth/AppIdentityManager.h"

#include <QCoreApplication>
#include <QGuiApplication>

// The process's capture manager, with the real services; its warnings show as toasts.
ScreenCaptureManager& ScreenCaptureManager::shared()
{
    static ScreenCaptureManager* manager = [] {
        Options options;
        options.services = ScreenCaptureServices::shared();
        options.defaults = &UserDefaults::shared();
        options.logger = &DiagnosticLogger::shared();
        options.installHealth = [] {
            AppIdentityManager& identity = AppIdentityManager::shared();
            identity.refresh();
            InstallHealth health;
            for (const AppIdentityIssue& issue : identity.health().issues)
                health.issues << issue.description();
            return health;
        };
        options.grabImmediateWindows = [] { return quickLookPainter(WindowSelectionQueryService::shared().captureImmediateQuickLookCaptures()); };
        options.showWarning = [](const QString& message) {
            if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
                AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 5.0,
                                               AppToastVariant::regular, AppToastIconMode::symbol);
        };
        return new ScreenCaptureManager(std::move(options));
    }();
    return *manager;
}
