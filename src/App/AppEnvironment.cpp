#include "App/AppEnvironment.h"

#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"

AppEnvironment::AppEnvironment(std::unique_ptr<ScreenCaptureViewModel> screenCaptureViewModel)
    : m_screenCaptureViewModel(std::move(screenCaptureViewModel))
{
}

AppEnvironment::~AppEnvironment() = default;

std::unique_ptr<AppEnvironment> AppEnvironment::live()
{
    ScreenCaptureViewModel::Dependencies dependencies;
    dependencies.shortcutManager = &KeyboardShortcutManager::shared();
    dependencies.quickAccessManager = &QuickAccessManager::shared();
    return std::make_unique<AppEnvironment>(std::make_unique<ScreenCaptureViewModel>(std::move(dependencies)));
}
