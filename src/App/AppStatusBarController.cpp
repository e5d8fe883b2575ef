#include "App/AppStatusBarController.h"

#include <QMenu>
#include <QSystemTrayIcon>

AppStatusBarController& AppStatusBarController::shared()
{
    static auto* instance = new AppStatusBarController();
    return *instance;
}

AppStatusBarController::AppStatusBarController() = default;
AppStatusBarController::~AppStatusBarController() = default;

void AppStatusBarController::setup(ScreenCaptureViewModel* viewModel, SoftwareUpdater* updater)
{
    m_viewModel = viewModel;
    m_updater = updater;
}

bool AppStatusBarController::isMenuBarIconVisible() const { return m_statusItem != nullptr; }
void AppStatusBarController::setMenuBarIconVisible(bool) {}
void AppStatusBarController::setProcessing(bool processing) { m_isProcessing = processing; }
void AppStatusBarController::stopRecording() {}
void AppStatusBarController::openPreferencesWindow(std::optional<PreferencesTab>) {}
void AppStatusBarController::buildMenu() {}
void AppStatusBarController::syncStatusItemVisibility() {}
void AppStatusBarController::setupStatusItem() {}
void AppStatusBarController::removeStatusItem() {}
void AppStatusBarController::renderStatusItem() {}
void AppStatusBarController::scheduleRenderStatusItem() {}
QImage AppStatusBarController::idleStatusImage() { return {}; }
void AppStatusBarController::observeRecordingState() {}
void AppStatusBarController::statusBarActivated(int) {}
void AppStatusBarController::showMenu() {}
void AppStatusBarController::runMenuAction(const QString&) {}
