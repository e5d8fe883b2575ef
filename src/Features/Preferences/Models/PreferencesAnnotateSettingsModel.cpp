#include "Features/Preferences/Models/PreferencesAnnotateSettingsModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/Texts/PreferencesAnnotate.h"

#include <algorithm>

PreferencesAnnotateSettingsModel::PreferencesAnnotateSettingsModel(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults)
{
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        const auto isKey = [&key](const auto& row) { return key == row.key(); };
        const bool ours = key == AnnotateSettingsTable::text(AnnotateSettingsPicker::defaultTool).key
            || key == AnnotateSettingsTable::text(AnnotateSettingsPicker::clipboardImageOpenBehavior).key
            || std::ranges::any_of(AnnotateSettingsTable::switches, isKey);
        if (ours)
            emit changed();
    });
}

QString PreferencesAnnotateSettingsModel::clipboardLabel(AnnotateClipboardImageBehavior behavior)
{
    namespace T = L10n::PreferencesAnnotate;
    switch (behavior) {
    case AnnotateClipboardImageBehavior::ask: return T::clipboardAsk();
    case AnnotateClipboardImageBehavior::loadAutomatically: return T::clipboardLoadAutomatically();
    case AnnotateClipboardImageBehavior::doNothing: return T::clipboardDoNothing();
    }
    return {};
}

bool PreferencesAnnotateSettingsModel::isOn(AnnotateSettingsSwitch id) const
{
    return m_defaults.get(AnnotateSettingsTable::flag(id));
}

void PreferencesAnnotateSettingsModel::setOn(AnnotateSettingsSwitch id, bool on)
{
    m_defaults.set(AnnotateSettingsTable::flag(id), on);
}

bool PreferencesAnnotateSettingsModel::isSwitchEnabled(AnnotateSettingsSwitch id) const
{
    return id != AnnotateSettingsSwitch::bringForwardAfterDrag || !isOn(AnnotateSettingsSwitch::closeAfterDrag);
}

std::optional<AnnotationToolType> PreferencesAnnotateSettingsModel::defaultTool() const
{
    const std::optional<AnnotationToolType> tool
        = annotationToolTypeFromRaw(m_defaults.get(AnnotateSettingsTable::text(AnnotateSettingsPicker::defaultTool)));
    if (!tool || std::ranges::find(toolOptions(), *tool) == toolOptions().end())
        return std::nullopt;
    return tool;
}

void PreferencesAnnotateSettingsModel::chooseDefaultTool(AnnotationToolType tool)
{
    m_defaults.set(AnnotateSettingsTable::text(AnnotateSettingsPicker::defaultTool), toRaw(tool));
}

bool PreferencesAnnotateSettingsModel::isDefaultToolEnabled() const
{
    return !isOn(AnnotateSettingsSwitch::rememberLastTool);
}

std::optional<AnnotateClipboardImageBehavior> PreferencesAnnotateSettingsModel::clipboardBehavior() const
{
    return annotateClipboardImageBehaviorFromRaw(
        m_defaults.get(AnnotateSettingsTable::text(AnnotateSettingsPicker::clipboardImageOpenBehavior)));
}

void PreferencesAnnotateSettingsModel::chooseClipboardBehavior(AnnotateClipboardImageBehavior behavior)
{
    m_defaults.set(AnnotateSettingsTable::text(AnnotateSettingsPicker::clipboardImageOpenBehavior), toRaw(behavior));
}
