#include "Services/Shortcuts/ShortcutValidationService.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Localization/Texts/ShortcutValidation.h"

using namespace Qt::StringLiterals;

namespace {

// Registered beside the area shortcut while that is the factory Ctrl-Shift-A.
constexpr ShortcutConfig kAreaCompanion{0, ShortcutConfig::controlMask | ShortcutConfig::shiftMask};
constexpr ShortcutConfig kDefaultOpenEditorHotKey = QuickAccessSettingKeys::builtInOpenEditorShortcut;

constexpr uint32_t kRequiredCardModifiers = ShortcutConfig::commandMask | ShortcutConfig::optionMask | ShortcutConfig::controlMask;

SelectionMode selectionMode(CaptureOverlayShortcutKind kind)
{
    return kind == CaptureOverlayShortcutKind::applicationCapture ? SelectionMode::dadevoviza : SelectionMode::recording;
}

// The global kind whose desktop shortcuts an overlay key is compared with.
GlobalShortcutKind systemConflictKind(CaptureOverlayShortcutKind kind)
{
    return kind == CaptureOverlayShortcutKind::applicationCapture ? GlobalShortcutKind::area : GlobalShortcutKind::recording;
}

ShortcutValidationDecision alreadyUsedBy(const QString& name)
{
    return ShortcutValidationDecision::blockedBy(L10n::ShortcutValidation::alreadyUsedBy(name));
}

}  // namespace

QString displayName(CaptureOverlayShortcutKind kind)
{
    return kind == CaptureOverlayShortcutKind::applicationCapture ? L10n::PreferencesShortcuts::applicationCaptureTitle()
                                                                  : L10n::PreferencesShortcuts::applicationRecordingTitle();
}

ShortcutValidationDecision ShortcutValidationDecision::allowed(std::optional<QString> warning)
{
    ShortcutValidationDecision decision;
    if (warning)
        decision.issue = ShortcutValidationIssue{ShortcutValidationSeverity::warning, std::move(*warning)};
    return decision;
}

ShortcutValidationDecision ShortcutValidationDecision::blockedBy(QString error)
{
    return {true, ShortcutValidationIssue{ShortcutValidationSeverity::error, std::move(error)}};
}

ShortcutValidationService::ShortcutValidationService(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

ShortcutValidationService& ShortcutValidationService::shared()
{
    return ProcessWiring<&ShortcutValidationService::shared>::make();
}

std::optional<ShortcutConfig> ShortcutValidationService::storedOpenEditorHotKey(UserDefaults& defaults)
{
    if (!defaults.get(QuickAccessSettingKeys::openEditorShortcutEnabled))
        return std::nullopt;
    const auto data = defaults.stored(QuickAccessSettingKeys::openEditorShortcut);
    if (!data)
        return kDefaultOpenEditorHotKey;
    if (*data == "null")
        return std::nullopt;
    return ShortcutConfig::fromJson(*data).value_or(kDefaultOpenEditorHotKey);
}

// --- Comparisons

std::optional<QString> ShortcutValidationService::conflictingGlobalHotKey(const ShortcutConfig& shortcut,
                                                                          std::optional<GlobalShortcutKind> excludedKind,
                                                                          bool excludeOpenEditor) const
{
    const KeyboardShortcutManager& global = m_deps.globalShortcuts;
    for (const auto& info : kGlobalShortcutKinds) {
        const GlobalShortcutKind kind = info.kind;
        if (kind == excludedKind || !global.isShortcutEnabled(kind))
            continue;
        const auto held = global.shortcut(kind);
        if (held && *held == shortcut)
            return displayName(kind);
        // A new area shortcut replaces the companion, so it counts only for the other kinds.
        if (kind == GlobalShortcutKind::area && held == ShortcutConfig::defaultArea && shortcut == kAreaCompanion)
            return displayName(kind);
    }
    if (!excludeOpenEditor && m_deps.openEditorHotKey && m_deps.openEditorHotKey() == shortcut)
        return L10n::PreferencesShortcuts::editLatestCapture();
    return std::nullopt;
}

std::optional<AnnotateActionShortcutKind> ShortcutValidationService::conflictingAnnotateAction(
    const ShortcutConfig& shortcut, std::optional<AnnotateActionShortcutKind> excluded) const
{
    if (!m_deps.annotateActionShortcut)
        return std::nullopt;
    for (const AnnotateActionShortcutKindInfo& row : kAnnotateActionShortcutKinds)
        if (const AnnotateActionShortcutKind action = row.value;
            action != excluded && m_deps.annotateActionShortcut(action) == shortcut)
            return action;
    return std::nullopt;
}

std::optional<QString> ShortcutValidationService::conflictingCardAction(const ShortcutConfig& shortcut, const QString& excluded) const
{
    if (!m_deps.cardShortcuts)
        return std::nullopt;
    for (const CardShortcut& card : m_deps.cardShortcuts())
        if (card.action != excluded && card.shortcut == shortcut)
            return card.settingsTitle;
    return std::nullopt;
}

std::optional<CaptureOverlayShortcutKind> ShortcutValidationService::conflictingCaptureOverlay(
    const ShortcutConfig& shortcut, std::optional<CaptureOverlayShortcutKind> excluded) const
{
    for (const auto kind : {CaptureOverlayShortcutKind::applicationCapture, CaptureOverlayShortcutKind::applicationRecording}) {
        if (kind == excluded)
            continue;
        // Single keys act inside the overlay only.
        const auto stored = AreaSelectionOverlayShortcut::stored(selectionMode(kind), m_deps.defaults);
        if (stored && stored->modifiers != 0 && ShortcutConfig{stored->keyCode, stored->modifiers} == shortcut)
            return kind;
    }
    return std::nullopt;
}

// --- Validations

ShortcutValidationDecision ShortcutValidationService::validateGlobalShortcut(const std::optional<ShortcutConfig>& shortcut,
                                                                             GlobalShortcutKind kind) const
{
    if (!shortcut)
        return ShortcutValidationDecision::allowed();
    if (const auto other = conflictingGlobalHotKey(*shortcut, kind, false))
        return alreadyUsedBy(*other);
    if (const auto action = conflictingAnnotateAction(*shortcut, std::nullopt))
        return ShortcutValidationDecision::blockedBy(L10n::ShortcutValidation::alreadyUsedByInAnnotate(displayName(*action)));
    if (const QStringList system = m_deps.systemShortcuts.conflictDescriptions(kind, *shortcut); !system.isEmpty())
        return ShortcutValidationDecision::allowed(L10n::ShortcutValidation::matchesSystemConflict(system.first()));
    return ShortcutValidationDecision::allowed();
}

ShortcutValidationDecision ShortcutValidationService::validateAnnotateActionShortcut(const std::optional<ShortcutConfig>& shortcut,
                                                                                     AnnotateActionShortcutKind action) const
{
    if (!shortcut)
        return ShortcutValidationDecision::allowed();
    if (const auto other = conflictingAnnotateAction(*shortcut, action))
        return alreadyUsedBy(displayName(*other));
    if (const auto global = conflictingGlobalHotKey(*shortcut, std::nullopt, false))
        return alreadyUsedBy(*global);
    return ShortcutValidationDecision::allowed();
}

ShortcutValidationDecision ShortcutValidationService::validateAnnotateToolShortcut(QChar character, const QString& tool) const
{
    if (m_deps.conflictingAnnotateTool)
        if (const auto other = m_deps.conflictingAnnotateTool(character, tool))
            return alreadyUsedBy(*other);
    return ShortcutValidationDecision::allowed();
}

ShortcutValidationDecision ShortcutValidationService::validateQuickAccessActionShortcut(const std::optional<ShortcutConfig>& shortcut,
                                                                                        const QString& action) const
{
    if (!shortcut)
        return ShortcutValidationDecision::allowed();
    if (shortcut->modifiers & ShortcutConfig::fnMask)
        return ShortcutValidationDecision::blockedBy(L10n::ShortcutValidation::quickAccessFnUnsupported());
    if (!(shortcut->modifiers & kRequiredCardModifiers))
        return ShortcutValidationDecision::blockedBy(L10n::ShortcutValidation::quickAccessModifierRequired());
    if (const auto other = conflictingCardAction(*shortcut, action))
        return alreadyUsedBy(*other);
    if (const auto global = conflictingGlobalHotKey(*shortcut, std::nullopt, false))
        return ShortcutValidationDecision::allowed(L10n::ShortcutValidation::quickAccessShadowsGlobal(*global));
    return ShortcutValidationDecision::allowed();
}

ShortcutValidationDecision ShortcutValidationService::validateCaptureOverlayShortcut(
    const std::optional<AreaSelectionOverlayShortcut>& shortcut, CaptureOverlayShortcutKind kind) const
{
    if (!shortcut || shortcut->modifiers == 0)
        return ShortcutValidationDecision::allowed();
    const ShortcutConfig config{shortcut->keyCode, shortcut->modifiers};
    if (const auto global = conflictingGlobalHotKey(config, std::nullopt, false))
        return alreadyUsedBy(*global);
    if (const auto action = conflictingAnnotateAction(config, std::nullopt))
        return ShortcutValidationDecision::blockedBy(L10n::ShortcutValidation::alreadyUsedByInAnnotate(displayName(*action)));
    if (const auto other = conflictingCaptureOverlay(config, kind))
        return alreadyUsedBy(displayName(*other));
    if (const QStringList system = m_deps.systemShortcuts.conflictDescriptions(systemConflictKind(kind), config); !system.isEmpty())
        return ShortcutValidationDecision::allowed(L10n::ShortcutValidation::matchesSystemConflict(system.first()));
    return ShortcutValidationDecision::allowed();
}

ShortcutValidationDecision ShortcutValidationService::validateOpenEditorShortcut(const std::optional<ShortcutConfig>& shortcut) const
{
    if (!shortcut)
        return ShortcutValidationDecision::allowed();
    if (const auto global = conflictingGlobalHotKey(*shortcut, std::nullopt, true))
        return alreadyUsedBy(*global);
    if (const auto action = conflictingAnnotateAction(*shortcut, std::nullopt))
        return ShortcutValidationDecision::blockedBy(L10n::ShortcutValidation::alreadyUsedByInAnnotate(displayName(*action)));
    if (const auto overlay = conflictingCaptureOverlay(*shortcut, std::nullopt))
        return alreadyUsedBy(displayName(*overlay));
    return ShortcutValidationDecision::allowed();
}
