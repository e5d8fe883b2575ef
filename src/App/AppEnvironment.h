#pragma once

#include <memory>

class ScreenCaptureViewModel;
struct ScreenCaptureShortcutServices;
struct ScreenCaptureViewModelDependencies;

// The application's object graph below the coordinator: the one capture view model.
class AppEnvironment {
public:
    explicit AppEnvironment(std::unique_ptr<ScreenCaptureViewModel> screenCaptureViewModel);
    ~AppEnvironment();
    AppEnvironment(const AppEnvironment&) = delete;
    AppEnvironment& operator=(const AppEnvironment&) = delete;

    // A new environment with a new capture view model (GUI thread).
    static std::unique_ptr<AppEnvironment> live();
    // The process's services for a capture view model, without global shortcuts or quick access.
    static ScreenCaptureViewModelDependencies sharedViewModelDependencies();
    // The process's recording, scrolling capture, cloud uploads window and stand-ins.
    static ScreenCaptureShortcutServices sharedShortcutServices();

    ScreenCaptureViewModel* screenCaptureViewModel() const { return m_screenCaptureViewModel.get(); }

private:
    std::unique_ptr<ScreenCaptureViewModel> m_screenCaptureViewModel;
};
