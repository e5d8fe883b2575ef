#include "Features/Preferences/Models/PreferencesAnnotateSettingsModel.h"

#include "Platform/UserDefaults.h"
#include "Shared/Localization/Texts/PreferencesAnnotate.h"

#include <algorithm>

PreferencesAnnotateSettingsModel::PreferencesAnnotateSettingsModel(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults)
{
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        const bool ours = key == defaultToolKey || key == clipboardKey
            || std::ranges::any_of(switches, [&key](const AnnotateSettingsSwitchSpec& s) { return key == s.key; });
        if (ours)
            emit changed();
    });
}

const AnnotateSettingsSwitchSpec& PreferencesAnnotateSettingsModel::spec(AnnotateSettingsSwitch id)
{
    for (const AnnotateSettingsSwitchSpec& s : switches)
        if (s.id == id)
            return s;
    return switches.front();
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
    const AnnotateSettingsSwitchSpec& s = spec(id);
    return m_defaults.boolValue(s.key).value_or(s.defaultValue);
}

void PreferencesAnnotateSettingsModel::setOn(AnnotateSettingsSwitch id, bool on)
{
    m_defaults.set(spec(id).key, on);
}

bool PreferencesAnnotateSettingsModel::isSwitchEnabled(AnnotateSettingsSwitch id) const
{
    return id != AnnotateSettingsSwitch::bringForwardAfterDrag || !isOn(AnnotateSettingsSwitch::closeAfterDrag);
}

std::optional<AnnotationToolType> PreferencesAnnotateSettingsModel::defaultTool() const
{
    const std::optional<QString> raw = m_defaults.string(defaultToolKey);
    if (!raw)
        return AnnotationToolType::selection;
    const std::optional<AnnotationToolType> tool = annotationToolTypeFromRaw(*raw);
    if (!tool || std::ranges::find(toolOptions(), *tool) == toolOptions().end())
        return std::nullopt;
    return tool;
}

void PreferencesAnnotateSettingsModel::chooseDefaultTool(AnnotationToolType tool)
{
    m_defaults.set(defaultToolKey, toRaw(tool).toString());
}

bool PreferencesAnnotateSettingsModel::isDefaultToolEnabled() const
{
    return !isOn(AnnotateSettingsSwitch::rememberLastTool);
}

std::optional<AnnotateClipboardImageBehavior> PreferencesAnnotateSettingsModel::clipboardBehavior() const
{
    const std::optional<QString> raw = m_defaults.string(clipboardKey);
    if (!raw)
        return AnnotateClipboardImageBehavior::ask;
    return annotateClipboardImageBehaviorFromRaw(*raw);
}

void PreferencesAnnotateSettingsModel::chooseClipboardBehavior(AnnotateClipboardImageBehavior behavior)
{
    m_defaults.set(clipboardKey, toRaw(behavior).toString());
}
