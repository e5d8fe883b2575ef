#include "App/ConfigurationStoreAdapters.h"

#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/History/CaptureHistoryType.h"

// --- History panel

bool HistoryPanelConfigurationSettings::isEnabled() const { return m_manager.isEnabled(); }
void HistoryPanelConfigurationSettings::setEnabled(bool enabled) { m_manager.setEnabled(enabled); }
QString HistoryPanelConfigurationSettings::position() const { return toRaw(m_manager.position()).toString(); }

void HistoryPanelConfigurationSettings::setPosition(const QString& position)
{
    if (const std::optional<HistoryPanelPosition> value = historyPanelPositionFromRaw(position))
        m_manager.setPosition(*value);
}

std::optional<CaptureHistoryType> HistoryPanelConfigurationSettings::defaultFilter() const { return m_manager.defaultFilter(); }
void HistoryPanelConfigurationSettings::setDefaultFilter(std::optional<CaptureHistoryType> filter) { m_manager.setDefaultFilter(filter); }
int HistoryPanelConfigurationSettings::maxDisplayedItems() const { return m_manager.maxDisplayedItems(); }
void HistoryPanelConfigurationSettings::setMaxDisplayedItems(int count) { m_manager.setMaxDisplayedItems(count); }
double HistoryPanelConfigurationSettings::panelScale() const { return m_manager.panelScale(); }
void HistoryPanelConfigurationSettings::setPanelScale(double scale) { m_manager.setPanelScale(scale); }
int HistoryPanelConfigurationSettings::autoClearDays() const { return m_manager.autoClearDays(); }
void HistoryPanelConfigurationSettings::setAutoClearDays(int days) { m_manager.setAutoClearDays(days); }

// --- Quick access

bool OpenEditorConfigurationShortcut::isEnabled() const { return m_manager.openEditorShortcutEnabled(); }
void OpenEditorConfigurationShortcut::setEnabled(bool enabled) { m_manager.setOpenEditorShortcutEnabled(enabled); }
std::optional<ShortcutConfig> OpenEditorConfigurationShortcut::shortcut() const { return m_manager.openEditorShortcut(); }
void OpenEditorConfigurationShortcut::setShortcut(const std::optional<ShortcutConfig>& shortcut) { m_manager.setOpenEditorShortcut(shortcut); }

bool CardActionConfigurationShortcuts::isEnabled() const { return m_store.isEnabled(); }
void CardActionConfigurationShortcuts::setEnabled(bool enabled) { m_store.setEnabled(enabled); }

bool CardActionConfigurationShortcuts::isEnabled(const QString& action) const
{
    const std::optional<QuickAccessActionKind> kind = quickAccessActionKindFromRaw(action);
    return kind && m_store.isEnabled(*kind);
}

void CardActionConfigurationShortcuts::setEnabled(bool enabled, const QString& action)
{
    if (const std::optional<QuickAccessActionKind> kind = quickAccessActionKindFromRaw(action))
        m_store.setEnabled(enabled, *kind);
}

std::optional<ShortcutConfig> CardActionConfigurationShortcuts::shortcut(const QString& action) const
{
    const std::optional<QuickAccessActionKind> kind = quickAccessActionKindFromRaw(action);
    return kind ? m_store.shortcut(*kind) : std::nullopt;
}

void CardActionConfigurationShortcuts::setShortcut(const std::optional<ShortcutConfig>& shortcut, const QString& action)
{
    if (const std::optional<QuickAccessActionKind> kind = quickAccessActionKindFromRaw(action))
        m_store.setShortcut(shortcut, *kind);
}

// --- Editor

std::optional<QString> AnnotateConfigurationShortcuts::toolShortcut(const QString& tool) const
{
    const std::optional<AnnotationToolType> type = annotationToolTypeFromRaw(tool);
    return type ? m_manager.shortcut(*type) : std::nullopt;
}

void AnnotateConfigurationShortcuts::setToolShortcut(const std::optional<QString>& character, const QString& tool)
{
    if (const std::optional<AnnotationToolType> type = annotationToolTypeFromRaw(tool))
        m_manager.setShortcut(character, *type);
}

bool AnnotateConfigurationShortcuts::isToolShortcutEnabled(const QString& tool) const
{
    const std::optional<AnnotationToolType> type = annotationToolTypeFromRaw(tool);
    return type && !m_manager.disabledToolShortcuts().contains(*type);
}

void AnnotateConfigurationShortcuts::setToolShortcutEnabled(bool enabled, const QString& tool)
{
    if (const std::optional<AnnotationToolType> type = annotationToolTypeFromRaw(tool))
        m_manager.setShortcutEnabled(enabled, *type);
}

std::optional<ShortcutConfig> AnnotateConfigurationShortcuts::actionShortcut(AnnotateActionShortcutKind kind) const
{
    return m_manager.shortcut(kind);
}

void AnnotateConfigurationShortcuts::setActionShortcut(const std::optional<ShortcutConfig>& shortcut, AnnotateActionShortcutKind kind)
{
    m_manager.setActionShortcut(kind, shortcut);
    m_manager.saveActionShortcut(shortcut, AnnotateShortcutManager::defaultsKey(kind));
}

bool AnnotateConfigurationShortcuts::isActionShortcutEnabled(AnnotateActionShortcutKind kind) const
{
    return !m_manager.disabledActionShortcuts().contains(kind);
}

void AnnotateConfigurationShortcuts::setActionShortcutEnabled(bool enabled, AnnotateActionShortcutKind kind)
{
    m_manager.setActionShortcutEnabled(enabled, kind);
}
