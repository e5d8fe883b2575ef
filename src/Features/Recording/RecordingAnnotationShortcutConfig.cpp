#include "Features/Recording/RecordingAnnotationShortcutConfig.h"

#include "Platform/UserDefaults.h"

RecordingAnnotationShortcutConfig::RecordingAnnotationShortcutConfig(UserDefaults& defaults, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_modifier(annotationShortcutModifierFromRaw(defaults.string(modifierKey).value_or(QString()))
                     .value_or(AnnotationShortcutModifier::shift)),
      m_holdDuration(defaults.doubleValue(holdDurationKey).value_or(defaultHoldDuration))
{
}

RecordingAnnotationShortcutConfig& RecordingAnnotationShortcutConfig::shared()
{
    static auto* instance = new RecordingAnnotationShortcutConfig(UserDefaults::shared());
    return *instance;
}

void RecordingAnnotationShortcutConfig::setModifier(AnnotationShortcutModifier modifier)
{
    m_modifier = modifier;
    save();
    emit changed();
}

void RecordingAnnotationShortcutConfig::setHoldDuration(double seconds)
{
    m_holdDuration = seconds;
    save();
    emit changed();
}

void RecordingAnnotationShortcutConfig::save()
{
    m_defaults.set(modifierKey, toRaw(m_modifier).toString());
    m_defaults.set(holdDurationKey, m_holdDuration);
}
