#include "App/AppEnvironment.h"

#include "Features/Capture/ScreenCaptureViewModel.h"

AppEnvironment::AppEnvironment(std::unique_ptr<ScreenCaptureViewModel> screenCaptureViewModel)
    : m_screenCaptureViewModel(std::move(screenCaptureViewModel))
{
}

AppEnvironment::~AppEnvironment() = default;

std::unique_ptr<AppEnvironment> AppEnvironment::live()
{
    return std::make_unique<AppEnvironment>(std::make_unique<ScreenCaptureViewModel>());
}
