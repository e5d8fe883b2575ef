#include "Features/Preferences/Models/PreferencesShortcutsSettingsModel.h"

#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"
#include "Shared/Localization/Texts/ShortcutValidation.h"

#include <QPointer>

#include <algorithm>

namespace {

using Kind = GlobalShortcutKind;

SelectionMode selectionMode(CaptureOverlayShortcutKind kind)
{
    return kind == CaptureOverlayShortcutKind::applicationRecording ? SelectionMode::recording : SelectionMode::dadevoviza;
}

uint32_t overlayHotkeyID(CaptureOverlayShortcutKind kind)
{
    return kind == CaptureOverlayShortcutKind::applicationRecording ? KeyboardShortcutManager::applicationRecordingHotkeyID
                                                                    : KeyboardShortcutManager::applicationCaptureHotkeyID;
}

// What each section's Reset puts back: its global kinds (in reset order, each with the default it
// stores; none clears it) and the overlay key it owns.
struct SectionDefaults {
    ShortcutSettingsSection section;
    std::vector<std::pair<Kind, std::optional<ShortcutConfig>>> kinds;
    std::optional<CaptureOverlayShortcutKind> overlay;
};

const std::vector<SectionDefaults>& sectionDefaults()
{
    static const std::vector<SectionDefaults> table{
        {ShortcutSettingsSection::capture,
         {{Kind::fullscreen, ShortcutConfig::defaultFullscreen},
          {Kind::area, ShortcutConfig::defaultArea},
          {Kind::repeatArea, ShortcutConfig::defaultRepeatArea},
          {Kind::areaAnnotate, ShortcutConfig::defaultAreaAnnotate},
          {Kind::activeWindow, ShortcutConfig::defaultActiveWindowCapture},
          {Kind::scrollingCapture, ShortcutConfig::defaultScrollingCapture},
          {Kind::objectCutout, ShortcutConfig::defaultObjectCutout},
          {Kind::ocr, ShortcutConfig::defaultOCR},
          {Kind::smartElement, ShortcutConfig::defaultSmartElement}},
         CaptureOverlayShortcutKind::applicationCapture},
        {ShortcutSettingsSection::recording,
         {{Kind::recording, ShortcutConfig::defaultRecording},
          {Kind::pauseResumeRecording, std::nullopt},
          {Kind::togglePenRecording, std::nullopt},
          {Kind::restartRecording, std::nullopt},
          {Kind::deleteRecording, std::nullopt}},
         CaptureOverlayShortcutKind::applicationRecording},
        {ShortcutSettingsSection::tools,
         {{Kind::annotate, ShortcutConfig::defaultAnnotate},
          {Kind::videoEditor, ShortcutConfig::defaultVideoEditor},
          {Kind::cloudUploads, ShortcutConfig::defaultCloudUploads},
          {Kind::uploadClipboardToCloud, ShortcutConfig::defaultUploadClipboardToCloud},
          {Kind::shortcutList, ShortcutConfig::defaultShortcutList}},
         std::nullopt},
        {ShortcutSettingsSection::history, {{Kind::history, ShortcutConfig::defaultHistory}}, std::nullopt},
    };
    return table;
}

const SectionDefaults* defaultsOf(ShortcutSettingsSection section)
{
    for (const SectionDefaults& entry : sectionDefaults())
        if (entry.section == section)
            return &entry;
    return nullptr;
}

bool isHeldElsewhereIssue(const ShortcutValidationIssue& issue)
{
    return issue.message == L10n::ShortcutValidation::heldByAnotherProgram();
}

ShortcutValidationIssue heldElsewhere()
{
    return {ShortcutValidationSeverity::warning, L10n::ShortcutValidation::heldByAnotherProgram()};
}

std::optional<ShortcutValidationIssue> entry(const std::map<int, ShortcutValidationIssue>& issues, int key)
{
    const auto it = issues.find(key);
    return it == issues.end() ? std::nullopt : std::optional(it->second);
}

constexpr std::array kRecordingTools{AnnotationToolType::selection, AnnotationToolType::rectangle, AnnotationToolType::oval,
                                     AnnotationToolType::arrow,     AnnotationToolType::line,      AnnotationToolType::pencil,
                                     AnnotationToolType::highlighter};
constexpr std::array kDadevovizaTools{AnnotationToolType::selection, AnnotationToolType::rectangle, AnnotationToolType::oval,
                                      AnnotationToolType::arrow,     AnnotationToolType::line,      AnnotationToolType::text,
                                      AnnotationToolType::highlighter, AnnotationToolType::blur,    AnnotationToolType::counter,
                                      AnnotationToolType::pencil};

}  // namespace

PreferencesShortcutsSettingsModel::PreferencesShortcutsSettingsModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    for (const auto& info : kGlobalShortcutKinds) {
        m_global[index(info.kind)] = m_deps.manager.shortcut(info.kind);
        m_globalEnabled[info.kind] = m_deps.manager.isShortcutEnabled(info.kind);
    }
    for (const auto kind : {CaptureOverlayShortcutKind::applicationCapture, CaptureOverlayShortcutKind::applicationRecording})
        m_overlay[static_cast<std::size_t>(kind)] = AreaSelectionOverlayShortcut::stored(selectionMode(kind), m_deps.defaults);
    if (m_deps.openEditor.shortcut)
        m_openEditorShortcut = m_deps.openEditor.shortcut();
    if (m_deps.openEditor.isEnabled)
        m_openEditorShortcutEnabled = m_deps.openEditor.isEnabled();
    for (const auto& info : kAnnotateActionShortcutKinds) {
        m_annotateActions[static_cast<std::size_t>(info.value)] = m_deps.annotate.shortcut(info.value);
        m_annotateActionEnabled[info.value] = !m_deps.annotate.disabledActionShortcuts().contains(info.value);
    }
    m_shortcutsEnabled = m_deps.manager.isEnabled();
    rereadConflict();
    refreshAccessibilityGranted();
    flagRefusedGrabs();

    // Another program may take or give up a combination whenever the keys are registered again
    // (a recorder ending its suspension, a card hover).
    connect(&m_deps.manager, &KeyboardShortcutManager::registrationChanged, this, [this] {
        if (m_deps.manager.isTemporarilySuspended())
            return;
        flagRefusedGrabs();
        emit changed();
    });
    connect(&m_deps.annotate, &AnnotateShortcutManager::shortcutsChanged, this, &PreferencesShortcutsSettingsModel::changed);
    connect(&m_deps.annotate, &AnnotateShortcutManager::disabledToolShortcutsChanged, this, &PreferencesShortcutsSettingsModel::changed);
    connect(&m_deps.history, &HistoryFloatingManager::settingsChanged, this, &PreferencesShortcutsSettingsModel::changed);
}

// --- Global shortcuts

bool PreferencesShortcutsSettingsModel::isGlobalEnabled(GlobalShortcutKind kind) const
{
    const auto it = m_globalEnabled.find(kind);
    return it == m_globalEnabled.end() || it->second;
}

std::optional<ShortcutValidationIssue> PreferencesShortcutsSettingsModel::globalIssue(GlobalShortcutKind kind) const
{
    auto issue = entry(m_globalIssues, static_cast<int>(kind));
    if (issue && issue->severity == ShortcutValidationSeverity::error)
        return issue;
    if (const auto bound = desktopBoundKey(kind))
        return ShortcutValidationIssue{ShortcutValidationSeverity::warning, L10n::ShortcutValidation::boundByDesktopAs(bound->join(u'+'))};
    return issue;
}

std::optional<QStringList> PreferencesShortcutsSettingsModel::desktopBoundKey(GlobalShortcutKind kind) const
{
    if (!m_global[index(kind)] || !isGlobalEnabled(kind))
        return std::nullopt;
    return m_deps.manager.desktopChosenKey(KeyboardShortcutManager::hotkeyID(kind));
}

std::optional<ShortcutConfig> PreferencesShortcutsSettingsModel::defaultShortcut(GlobalShortcutKind kind)
{
    for (const SectionDefaults& section : sectionDefaults())
        for (const auto& [k, shortcut] : section.kinds)
            if (k == kind)
                return shortcut;
    return std::nullopt;
}

void PreferencesShortcutsSettingsModel::setIssue(std::map<int, ShortcutValidationIssue>& issues, int key,
                                                 const std::optional<ShortcutValidationIssue>& issue)
{
    if (issue)
        issues[key] = *issue;
    else
        issues.erase(key);
}

bool PreferencesShortcutsSettingsModel::handleGlobalShortcutChange(std::optional<ShortcutConfig> shortcut, GlobalShortcutKind kind)
{
    const ShortcutValidationDecision decision = m_deps.validator.validateGlobalShortcut(shortcut, kind);
    setIssue(m_globalIssues, static_cast<int>(kind), decision.issue);
    if (decision.blocked) {
        emit changed();
        return false;
    }
    m_global[index(kind)] = shortcut;
    m_deps.manager.setShortcut(kind, shortcut);
    if (isSystemConflictRelevant(kind))
        rereadConflict();
    flagRefusedGrabs();
    emit changed();
    return true;
}

void PreferencesShortcutsSettingsModel::setGlobalEnabled(GlobalShortcutKind kind, bool enabled)
{
    if (enabled) {
        const ShortcutValidationDecision decision = m_deps.validator.validateGlobalShortcut(m_deps.manager.shortcut(kind), kind);
        setIssue(m_globalIssues, static_cast<int>(kind), decision.issue);
        if (decision.blocked) {
            emit changed();
            return;
        }
    }
    m_globalEnabled[kind] = enabled;
    m_deps.manager.setShortcutEnabled(enabled, kind);
    if (!enabled)
        m_globalIssues.erase(static_cast<int>(kind));
    if (isSystemConflictRelevant(kind))
        rereadConflict();
    flagRefusedGrabs();
    emit changed();
}

// --- Overlay keys

std::optional<ShortcutValidationIssue> PreferencesShortcutsSettingsModel::overlayIssue(CaptureOverlayShortcutKind kind) const
{
    return entry(m_overlayIssues, static_cast<int>(kind));
}

GlobalShortcutKind PreferencesShortcutsSettingsModel::parentKind(CaptureOverlayShortcutKind kind)
{
    return kind == CaptureOverlayShortcutKind::applicationRecording ? Kind::recording : Kind::area;
}

bool PreferencesShortcutsSettingsModel::handleCaptureOverlayShortcutChange(std::optional<AreaSelectionOverlayShortcut> shortcut,
                                                                           CaptureOverlayShortcutKind kind)
{
    const ShortcutValidationDecision decision = m_deps.validator.validateCaptureOverlayShortcut(shortcut, kind);
    setIssue(m_overlayIssues, static_cast<int>(kind), decision.issue);
    if (decision.blocked) {
        emit changed();
        return false;
    }
    m_overlay[static_cast<std::size_t>(kind)] = shortcut;
    AreaSelectionOverlayShortcut::store(selectionMode(kind), shortcut, m_deps.defaults);
    m_deps.manager.refreshShortcutRegistration();
    rereadConflict();
    flagRefusedGrabs();
    emit changed();
    return true;
}

// --- Pane-wide switch

void PreferencesShortcutsSettingsModel::setShortcutsEnabled(bool enabled)
{
    if (enabled) {
        m_shortcutsEnabled = true;
        m_showDisableConfirmation = false;
        m_deps.manager.enable();
        rereadConflict();
        flagRefusedGrabs();
    } else if (m_shortcutsEnabled) {
        // The switch stays on until the user confirms.
        m_showDisableConfirmation = true;
    }
    emit changed();
}

void PreferencesShortcutsSettingsModel::confirmDisable()
{
    m_showDisableConfirmation = false;
    m_shortcutsEnabled = false;
    m_deps.manager.disable();
    emit changed();
}

void PreferencesShortcutsSettingsModel::cancelDisable()
{
    m_showDisableConfirmation = false;
    emit changed();
}

// --- Desktop clash and Fn hint

void PreferencesShortcutsSettingsModel::rereadConflict()
{
    const SystemShortcutCheck check = m_deps.system.checkSystemShortcuts();
    m_hasSystemConflict = check == SystemShortcutCheck::conflict;
    m_isSystemConflictUnchecked = check == SystemShortcutCheck::unreadable;
}

void PreferencesShortcutsSettingsModel::refreshSystemConflict()
{
    m_isRefreshingConflict = true;
    emit changed();
    // The scheduler drops the call with the model, so no answer reaches a pane that is gone.
    m_deps.scheduler.after(
        conflictRefreshDelay,
        [self = QPointer(this)] {
            if (!self)
                return;
            self->rereadConflict();
            self->m_isRefreshingConflict = false;
            emit self->changed();
        },
        this);
}

void PreferencesShortcutsSettingsModel::refreshAccessibilityGranted()
{
    // X11 lets every client see keys it grabs; there is no Fn key and no trust to grant.
    m_accessibilityGranted = false;
}

bool PreferencesShortcutsSettingsModel::showsFnAccessibilityHint() const
{
    return m_shortcutsEnabled && m_deps.manager.hasFnBoundShortcuts() && !m_accessibilityGranted;
}

bool PreferencesShortcutsSettingsModel::openSystemKeyboardSettings()
{
    return m_deps.system.openSystemDadevovizaSettings();
}

QString PreferencesShortcutsSettingsModel::refreshSymbol() const
{
    return m_isRefreshingConflict ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("arrow.clockwise");
}

// --- Open-editor key

bool PreferencesShortcutsSettingsModel::handleOpenEditorShortcutChange(std::optional<ShortcutConfig> shortcut)
{
    const ShortcutValidationDecision decision = m_deps.validator.validateOpenEditorShortcut(shortcut);
    m_openEditorIssue = decision.issue;
    if (decision.blocked) {
        emit changed();
        return false;
    }
    m_openEditorShortcut = shortcut;
    if (m_deps.openEditor.setShortcut)
        m_deps.openEditor.setShortcut(shortcut);
    emit changed();
    return true;
}

void PreferencesShortcutsSettingsModel::setOpenEditorShortcutEnabled(bool enabled)
{
    if (enabled) {
        const ShortcutValidationDecision decision = m_deps.validator.validateOpenEditorShortcut(m_openEditorShortcut);
        m_openEditorIssue = decision.issue;
        if (decision.blocked) {
            emit changed();
            return;
        }
    } else {
        m_openEditorIssue.reset();
    }
    m_openEditorShortcutEnabled = enabled;
    if (m_deps.openEditor.setEnabled)
        m_deps.openEditor.setEnabled(enabled);
    emit changed();
}

// --- Editor actions

bool PreferencesShortcutsSettingsModel::isAnnotateActionEnabled(AnnotateActionShortcutKind kind) const
{
    const auto it = m_annotateActionEnabled.find(kind);
    return it == m_annotateActionEnabled.end() || it->second;
}

std::optional<ShortcutValidationIssue> PreferencesShortcutsSettingsModel::annotateActionIssue(AnnotateActionShortcutKind kind) const
{
    return entry(m_annotateActionIssues, static_cast<int>(kind));
}

std::optional<ShortcutConfig> PreferencesShortcutsSettingsModel::defaultShortcut(AnnotateActionShortcutKind kind)
{
    switch (kind) {
    case AnnotateActionShortcutKind::copyAndClose: return AnnotateShortcutManager::defaultCopyAndClose;
    case AnnotateActionShortcutKind::toggleSidebar: return AnnotateShortcutManager::defaultToggleSidebar;
    case AnnotateActionShortcutKind::togglePin: return AnnotateShortcutManager::defaultTogglePin;
    case AnnotateActionShortcutKind::cloudUpload: return AnnotateShortcutManager::defaultCloudUpload;
    case AnnotateActionShortcutKind::autoRedactSensitiveData: return std::nullopt;
    }
    return std::nullopt;
}

bool PreferencesShortcutsSettingsModel::handleAnnotateActionShortcutChange(std::optional<ShortcutConfig> shortcut,
                                                                           AnnotateActionShortcutKind kind)
{
    const ShortcutValidationDecision decision = m_deps.validator.validateAnnotateActionShortcut(shortcut, kind);
    setIssue(m_annotateActionIssues, static_cast<int>(kind), decision.issue);
    if (decision.blocked) {
        emit changed();
        return false;
    }
    m_annotateActions[static_cast<std::size_t>(kind)] = shortcut;
    m_deps.annotate.setActionShortcut(kind, shortcut);
    m_deps.annotate.saveActionShortcut(shortcut, AnnotateShortcutManager::defaultsKey(kind));
    emit changed();
    return true;
}

void PreferencesShortcutsSettingsModel::setAnnotateActionEnabled(AnnotateActionShortcutKind kind, bool enabled)
{
    if (enabled) {
        const ShortcutValidationDecision decision = m_deps.validator.validateAnnotateActionShortcut(m_deps.annotate.shortcut(kind), kind);
        setIssue(m_annotateActionIssues, static_cast<int>(kind), decision.issue);
        if (decision.blocked) {
            emit changed();
            return;
        }
    }
    m_annotateActionEnabled[kind] = enabled;
    m_deps.annotate.setActionShortcutEnabled(enabled, kind);
    if (!enabled)
        m_annotateActionIssues.erase(static_cast<int>(kind));
    emit changed();
}

// --- Tool keys

std::optional<QChar> PreferencesShortcutsSettingsModel::toolKey(AnnotationToolType tool) const
{
    const auto key = m_deps.annotate.shortcut(tool);
    return key && !key->isEmpty() ? std::optional(key->front()) : std::nullopt;
}

bool PreferencesShortcutsSettingsModel::isToolEnabled(AnnotationToolType tool) const
{
    return !m_deps.annotate.disabledToolShortcuts().contains(tool);
}

std::optional<ShortcutValidationIssue> PreferencesShortcutsSettingsModel::toolIssue(AnnotationToolType tool) const
{
    return entry(m_toolIssues, static_cast<int>(tool));
}

bool PreferencesShortcutsSettingsModel::handleAnnotateToolShortcutChange(std::optional<QChar> key, AnnotationToolType tool)
{
    if (key) {
        if (const auto other = m_deps.annotate.conflictingTool(QString(*key), tool)) {
            m_toolIssues[static_cast<int>(tool)] = {ShortcutValidationSeverity::error,
                                                    L10n::ShortcutValidation::alreadyUsedBy(displayName(*other))};
            emit changed();
            return false;
        }
    }
    m_toolIssues.erase(static_cast<int>(tool));
    m_deps.annotate.setShortcut(key ? std::optional(QString(*key)) : std::nullopt, tool);
    emit changed();
    return true;
}

void PreferencesShortcutsSettingsModel::setToolEnabled(AnnotationToolType tool, bool enabled)
{
    if (enabled) {
        if (const auto key = toolKey(tool)) {
            if (const auto other = m_deps.annotate.conflictingTool(QString(*key), tool)) {
                m_toolIssues[static_cast<int>(tool)] = {ShortcutValidationSeverity::error,
                                                        L10n::ShortcutValidation::alreadyUsedBy(displayName(*other))};
                emit changed();
                return;
            }
            m_toolIssues.erase(static_cast<int>(tool));
        }
    }
    m_deps.annotate.setShortcutEnabled(enabled, tool);
    if (!enabled)
        m_toolIssues.erase(static_cast<int>(tool));
    emit changed();
}

std::optional<AnnotationToolType> PreferencesShortcutsSettingsModel::conflictForTool(AnnotationToolType tool) const
{
    const auto key = toolKey(tool);
    if (!key || !isToolEnabled(tool))
        return std::nullopt;
    return m_deps.annotate.conflictingTool(QString(*key), tool);
}

AnnotationToolContext PreferencesShortcutsSettingsModel::toolContext(AnnotationToolType tool)
{
    const bool dadevoviza = std::ranges::find(kDadevovizaTools, tool) != kDadevovizaTools.end();
    const bool recording = std::ranges::find(kRecordingTools, tool) != kRecordingTools.end();
    if (recording)
        return dadevoviza ? AnnotationToolContext::both : AnnotationToolContext::recordingOnly;
    return AnnotationToolContext::dadevovizaOnly;
}

// --- History toggle-mode key

std::optional<ShortcutConfig> PreferencesShortcutsSettingsModel::toggleModeShortcut() const
{
    return m_deps.history.toggleModeShortcut();
}

bool PreferencesShortcutsSettingsModel::isToggleModeShortcutEnabled() const
{
    return m_deps.history.isToggleModeShortcutEnabled();
}

bool PreferencesShortcutsSettingsModel::isToggleModeRowEditable() const
{
    return m_deps.history.isEnabled();
}

bool PreferencesShortcutsSettingsModel::handleToggleModeShortcutChange(std::optional<ShortcutConfig> shortcut)
{
    m_deps.history.setToggleModeShortcut(shortcut);
    emit changed();
    return true;
}

void PreferencesShortcutsSettingsModel::setToggleModeShortcutEnabled(bool enabled)
{
    m_deps.history.setToggleModeShortcutEnabled(enabled);
    emit changed();
}

// --- Resets

void PreferencesShortcutsSettingsModel::resetGlobalKinds(ShortcutSettingsSection section)
{
    const SectionDefaults* table = defaultsOf(section);
    if (!table)
        return;
    for (const auto& [kind, shortcut] : table->kinds) {
        m_global[index(kind)] = shortcut;
        m_globalEnabled[kind] = true;
        m_deps.manager.setShortcutEnabled(true, kind);
        m_globalIssues.erase(static_cast<int>(kind));
    }
    for (const auto& [kind, shortcut] : table->kinds)
        m_deps.manager.setShortcut(kind, shortcut);
    if (table->overlay)
        resetOverlay(*table->overlay);
}

void PreferencesShortcutsSettingsModel::resetOverlay(CaptureOverlayShortcutKind kind)
{
    const SelectionMode mode = selectionMode(kind);
    m_overlay[static_cast<std::size_t>(kind)] = AreaSelectionOverlayShortcut::defaultShortcut(mode);
    m_overlayIssues.erase(static_cast<int>(kind));
    AreaSelectionOverlayShortcut::reset(mode, m_deps.defaults);
}

void PreferencesShortcutsSettingsModel::resetSection(ShortcutSettingsSection section, bool refresh)
{
    // Every setter registers all hot keys again; held off, the grabs are taken once, at the end.
    if (refresh)
        m_deps.manager.beginTemporaryShortcutSuppression();
    switch (section) {
    case ShortcutSettingsSection::capture:
    case ShortcutSettingsSection::recording:
    case ShortcutSettingsSection::tools:
        resetGlobalKinds(section);
        break;
    case ShortcutSettingsSection::history:
        resetGlobalKinds(section);
        m_deps.history.setToggleModeShortcut(HistoryFloatingManager::defaultToggleModeShortcut);
        m_deps.history.setToggleModeShortcutEnabled(true);
        break;
    case ShortcutSettingsSection::quickAccess:
        m_openEditorShortcut = QuickAccessManager::defaultOpenEditorShortcut;
        if (m_deps.openEditor.setShortcut)
            m_deps.openEditor.setShortcut(m_openEditorShortcut);
        m_openEditorShortcutEnabled = false;
        m_openEditorIssue.reset();
        if (m_deps.openEditor.setEnabled)
            m_deps.openEditor.setEnabled(false);
        m_deps.cardShortcuts.resetToDefaults();
        break;
    case ShortcutSettingsSection::annotateActions:
        for (const auto& info : kAnnotateActionShortcutKinds) {
            m_annotateActions[static_cast<std::size_t>(info.value)] = defaultShortcut(info.value);
            m_annotateActionEnabled[info.value] = true;
            if (m_deps.annotate.disabledActionShortcuts().contains(info.value))
                m_deps.annotate.setActionShortcutEnabled(true, info.value);
            m_annotateActionIssues.erase(static_cast<int>(info.value));
        }
        for (const auto& info : kAnnotateActionShortcutKinds) {
            m_deps.annotate.setActionShortcut(info.value, defaultShortcut(info.value));
            m_deps.annotate.saveActionShortcut(defaultShortcut(info.value), AnnotateShortcutManager::defaultsKey(info.value));
        }
        break;
    case ShortcutSettingsSection::annotateToolKeys:
        for (const AnnotationToolType tool : AnnotateShortcutManager::configurableTools) {
            m_deps.annotate.setShortcut(QString(::defaultShortcut(tool)), tool);
            m_deps.annotate.setShortcutEnabled(true, tool);
            m_toolIssues.erase(static_cast<int>(tool));
        }
        break;
    }
    if (refresh) {
        registerAgainAndRecheck();
        flagClashingDefaults(section);
    }
    emit changed();
}

void PreferencesShortcutsSettingsModel::resetToDefaults()
{
    constexpr std::array sections{ShortcutSettingsSection::capture,     ShortcutSettingsSection::recording,
                                  ShortcutSettingsSection::tools,       ShortcutSettingsSection::history,
                                  ShortcutSettingsSection::quickAccess, ShortcutSettingsSection::annotateActions,
                                  ShortcutSettingsSection::annotateToolKeys};
    m_deps.manager.beginTemporaryShortcutSuppression();
    for (const auto section : sections)
        resetSection(section, false);
    registerAgainAndRecheck();
    for (const auto section : sections)
        flagClashingDefaults(section);
    emit changed();
}

void PreferencesShortcutsSettingsModel::registerAgainAndRecheck()
{
    // Ending the reset's suspension is the one registration pass.
    m_deps.manager.endTemporaryShortcutSuppression();
    rereadConflict();
    flagRefusedGrabs();
}

void PreferencesShortcutsSettingsModel::flagClashingDefaults(ShortcutSettingsSection section)
{
    // The defaults go in unchecked; a combination X grants one grab only must still show.
    if (const SectionDefaults* table = defaultsOf(section)) {
        for (const auto& [kind, shortcut] : table->kinds) {
            const ShortcutValidationDecision decision = m_deps.validator.validateGlobalShortcut(m_deps.manager.shortcut(kind), kind);
            if (decision.blocked)
                m_globalIssues[static_cast<int>(kind)] = *decision.issue;
        }
        if (table->overlay) {
            const auto decision = m_deps.validator.validateCaptureOverlayShortcut(overlayShortcut(*table->overlay), *table->overlay);
            if (decision.blocked)
                m_overlayIssues[static_cast<int>(*table->overlay)] = *decision.issue;
        }
    }
    if (section == ShortcutSettingsSection::annotateActions) {
        for (const auto& info : kAnnotateActionShortcutKinds) {
            const auto decision = m_deps.validator.validateAnnotateActionShortcut(annotateActionShortcut(info.value), info.value);
            if (decision.blocked)
                m_annotateActionIssues[static_cast<int>(info.value)] = *decision.issue;
        }
    }
    if (section == ShortcutSettingsSection::annotateToolKeys) {
        for (const AnnotationToolType tool : AnnotateShortcutManager::configurableTools)
            if (const auto other = conflictForTool(tool))
                m_toolIssues[static_cast<int>(tool)] = {ShortcutValidationSeverity::error,
                                                        L10n::ShortcutValidation::alreadyUsedBy(displayName(*other))};
    }
}

bool PreferencesShortcutsSettingsModel::desktopOffersHotKeys() const
{
    return m_deps.manager.desktopOffersHotKeys();
}

void PreferencesShortcutsSettingsModel::flagRefusedGrabs()
{
    const auto refused = m_deps.manager.refusedHotkeyIDs();
    const auto isRefused = [&](uint32_t id) { return std::ranges::find(refused, id) != refused.end(); };
    const auto mark = [&](std::map<int, ShortcutValidationIssue>& issues, int key, bool held) {
        const auto current = entry(issues, key);
        if (held && (!current || current->severity == ShortcutValidationSeverity::warning))
            issues[key] = heldElsewhere();
        else if (!held && current && isHeldElsewhereIssue(*current))
            issues.erase(key);
    };
    for (const auto& info : kGlobalShortcutKinds)
        mark(m_globalIssues, static_cast<int>(info.kind), isRefused(KeyboardShortcutManager::hotkeyID(info.kind)));
    for (const auto kind : {CaptureOverlayShortcutKind::applicationCapture, CaptureOverlayShortcutKind::applicationRecording})
        mark(m_overlayIssues, static_cast<int>(kind), isRefused(overlayHotkeyID(kind)));
}
