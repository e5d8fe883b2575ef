#include "App/DeepLink/DidoRazozavoruDeepLinkHandler.h"

#include "App/AppStatusBarController.h"
#include "App/DeepLink/DidoRazozavoruDeepLinkAction.h"
#include "Common/Components/AppToastManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QApplication>
#include <QPointer>
#include <QUrl>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

bool isOrdinaryVisibleWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

QList<QPointer<QWidget>> visibleWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (isOrdinaryVisibleWindow(widget))
            windows << widget;
    return windows;
}

// Raises a window shown since `before` was taken (the one the row opened), else the active one.
void activateOpenedWindow(const QList<QPointer<QWidget>>& before)
{
    QWidget* target = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (isOrdinaryVisibleWindow(widget) && !before.contains(widget))
            target = widget;
    if (!target)
        target = QApplication::activeWindow();
    if (!target || !target->isVisible() || target->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    target->raise();
    target->activateWindow();
}

} // namespace

DidoRazozavoruDeepLinkHandler::Dependencies DidoRazozavoruDeepLinkHandler::liveDependencies()
{
    Dependencies d;
    d.defaults = &UserDefaults::shared();
    d.logger = &DiagnosticLogger::shared();
    d.toast = [](const QString& message) {
        AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 2.5,
                                       AppToastVariant::regular, AppToastIconMode::symbol);
    };
    d.run = [](Action action, const ActionContext& context) { runAction(action, context); };
    d.openPreferences = [](std::optional<PreferencesTab> tab) { AppStatusBarController::shared().openPreferencesWindow(tab); };
    d.activateApplication = [before = visibleWindows()] { activateOpenedWindow(before); };
    return d;
}

DidoRazozavoruDeepLinkHandler::DidoRazozavoruDeepLinkHandler(ScreenCaptureViewModel* screenCaptureViewModel, Dependencies dependencies)
    : m_viewModel(screenCaptureViewModel), m_d(std::move(dependencies))
{
}

void DidoRazozavoruDeepLinkHandler::handle(const QUrl& url)
{
    // Only a stored false turns links away; absent or another type counts as on.
    const QVariant enabled = m_d.defaults->value(GeneralSettingKeys::urlSchemeEnabled.name());
    if (enabled.metaType().id() == QMetaType::Bool && !enabled.toBool()) {
        m_d.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                        u"Ignored deeplink because URL scheme is disabled in preferences"_s,
                        {{u"url"_s, url.toString(QUrl::FullyEncoded)}});
        return;
    }
    const std::optional<DidoRazozavoruDeepLinkAction> action = DidoRazozavoruDeepLinkAction::fromUrl(url);
    if (!action) {
        m_d.logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action, u"Ignored unsupported deeplink"_s,
                        {{u"scheme"_s, url.scheme()}, {u"host"_s, url.host()}, {u"path"_s, url.path()}});
        if (m_d.toast)
            m_d.toast(L10n::Common::unsupportedLink());
        return;
    }
    m_d.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Handling deeplink"_s,
                    {{u"action"_s, action->logName()}});
    ActionContext context;
    context.viewModel = m_viewModel;
    context.openPreferences = m_d.openPreferences;
    context.preferencesTab = action->preferencesTab;
    context.files = action->combineFiles;
    context.activateApplication = m_d.activateApplication;
    m_d.run(action->action, context);
}
