#include "Features/Onboarding/VuroOnboardingModel.h"

#include "Features/Onboarding/OnboardingFlags.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Localization/Texts/Onboarding.h"

using namespace Qt::StringLiterals;

VuroOnboardingModel::VuroOnboardingModel(Dependencies dependencies, QObject* parent) : QObject(parent), m_d(std::move(dependencies))
{
    connect(&m_d.capture, &ScreenCaptureManager::permissionStatusChanged, this, &VuroOnboardingModel::permissionPresentationChanged);
    connect(&m_d.capture, &ScreenCaptureManager::requiresRelaunchToActivateChanged, this,
            &VuroOnboardingModel::permissionPresentationChanged);
    connect(&m_d.shortcuts, &KeyboardShortcutManager::registrationChanged, this, &VuroOnboardingModel::shortcutsChanged);
}

std::vector<VuroOnboardingModel::Feature> VuroOnboardingModel::features()
{
    namespace O = L10n::Onboarding;
    return {
        {u"area"_s, u"viewfinder"_s, O::completionAreaCaptureTitle(), O::completionAreaCaptureDetail(), GlobalShortcutKind::area},
        {u"recording"_s, u"record.circle"_s, O::completionScreenRecordingTitle(), O::completionScreenRecordingDetail(),
         GlobalShortcutKind::recording},
        {u"ocr"_s, u"text.viewfinder"_s, O::completionOcrTitle(), O::completionOcrDetail(), GlobalShortcutKind::ocr},
        {u"menubar"_s, u"menubar.rectangle"_s, O::completionMenubarHubTitle(), O::completionMenubarHubDetail(), std::nullopt},
    };
}

std::optional<QStringList> VuroOnboardingModel::shortcutKeys(const KeyboardShortcutManager& shortcuts,
                                                             std::optional<GlobalShortcutKind> kind)
{
    if (!kind || !shortcuts.isShortcutEnabled(*kind) || !shortcuts.isHotKeyBound(*kind))
        return std::nullopt;
    const std::optional<ShortcutConfig> shortcut = shortcuts.shortcut(*kind);
    if (!shortcut)
        return std::nullopt;
    // The key the desktop bound, where it chose another.
    if (auto chosen = shortcuts.desktopChosenKey(KeyboardShortcutManager::hotkeyID(*kind)))
        return chosen;
    return shortcut->displayParts();
}

std::optional<QStringList> VuroOnboardingModel::shortcutKeys(std::optional<GlobalShortcutKind> kind) const
{
    return shortcutKeys(m_d.shortcuts, kind);
}

std::optional<QString> VuroOnboardingModel::startCommand(std::optional<GlobalShortcutKind> kind) const
{
    const bool hasTray = !m_d.hasTray || m_d.hasTray();
    if (!kind || !m_d.commandFor || (hasTray && m_d.shortcuts.desktopOffersHotKeys()) || shortcutKeys(kind))
        return std::nullopt;
    const QString command = m_d.commandFor(*kind);
    return command.isEmpty() ? std::nullopt : std::optional(command);
}

QString VuroOnboardingModel::detail(const Feature& feature) const
{
    if (feature.id == u"menubar"_s && m_d.hasTray && !m_d.hasTray())
        return L10n::Onboarding::completionNoTrayDetail();
    return feature.detail;
}

VuroOnboardingModel::PermissionPresentation VuroOnboardingModel::permissionPresentation() const
{
    namespace O = L10n::Onboarding;
    const ScreenRecordingPermissionStatus status = m_d.capture.permissionStatus();
    switch (status.kind()) {
    case ScreenRecordingPermissionStatus::Kind::notGranted:
        return {O::requiredForCaptures(), PermissionRowStatus::needsAction(O::grantAccess()), PermissionAction::requestPermission};
    case ScreenRecordingPermissionStatus::Kind::granted:
        if (m_d.capture.requiresRelaunchToActivate())
            return {O::relaunchToActivateDescription(), PermissionRowStatus::needsAction(O::relaunchToActivateAction()),
                    PermissionAction::relaunch};
        return {O::requiredForCaptures(), PermissionRowStatus::granted(), PermissionAction::none};
    case ScreenRecordingPermissionStatus::Kind::grantedButUnavailableDueToAppIdentity:
        return {status.reason(), PermissionRowStatus::blocked(O::unavailable(), O::refreshStatus()), PermissionAction::checkPermission};
    }
    return {};
}

void VuroOnboardingModel::handleScreenRecordingAction()
{
    switch (permissionPresentation().action) {
    case PermissionAction::requestPermission: m_d.capture.requestPermission(); break;
    case PermissionAction::relaunch: relaunch(); break;
    case PermissionAction::checkPermission: refreshPermission(); break;
    case PermissionAction::none: break;
    }
}

void VuroOnboardingModel::refreshPermission()
{
    m_d.capture.checkPermission(false);
}

void VuroOnboardingModel::relaunch()
{
    if (m_isRelaunching)
        return;
    m_isRelaunching = true;
    const std::expected<void, AppRelaunchError> relaunched =
        m_d.relaunch ? m_d.relaunch() : std::unexpected(AppRelaunchError{u"No relaunch is installed"_s});
    if (relaunched)
        return;
    m_isRelaunching = false;
    m_d.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::ui, u"Onboarding relaunch failed"_s,
                   {{u"error"_s, relaunched.error().description()}});
}

void VuroOnboardingModel::finish()
{
    m_d.defaults.set(OnboardingSettingKeys::completed, true);
    if (m_d.onDismiss)
        m_d.onDismiss();
}
