#pragma once

#include "App/ActionTable.h"

#include <functional>

class DiagnosticLogger;
class QUrl;
class ScreenCaptureViewModel;
class UserDefaults;

// Runs the action table's row a "didorazozavoru:" link names, when the GeneralSettingKeys::urlSchemeEnabled setting
// does not hold false. Links come from any program: a link the setting turns away runs nothing,
// one that names no row is logged and answered with a toast. A new handler serves each link. GUI
// thread; returns once the row has started.
class DidoRazozavoruDeepLinkHandler {
public:
    struct Dependencies {
        UserDefaults* defaults = nullptr;
        DiagnosticLogger* logger = nullptr;
        // A warning toast with the text.
        std::function<void(const QString& message)> toast;
        // Runs the row over the context (runAction).
        std::function<void(Action, const ActionContext&)> run;
        std::function<void(std::optional<PreferencesTab>)> openPreferences;
        // Brings the window a row opened to the front.
        std::function<void()> activateApplication;
    };
    // The process's services; made for each link, as it notes the windows shown before the link's
    // row runs (its activation raises one shown since, else the active window).
    static Dependencies liveDependencies();

    DidoRazozavoruDeepLinkHandler(ScreenCaptureViewModel* screenCaptureViewModel, Dependencies dependencies);
    void handle(const QUrl& url);

private:
    ScreenCaptureViewModel* m_viewModel;
    Dependencies m_d;
};
