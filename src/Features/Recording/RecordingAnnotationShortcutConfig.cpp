#include "Features/Recording/RecordingAnnotationShortcutConfig.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <algorithm>

RecordingAnnotationShortcutConfig::RecordingAnnotationShortcutConfig(UserDefaults& defaults, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_modifier(annotationShortcutModifierFromRaw(defaults.string(RecordingSettingKeys::annotationShortcutModifier.name()).value_or(QString()))
                     .value_or(AnnotationShortcutModifier::shift)),
      m_holdDuration(readableHoldDuration(defaults.get(RecordingSettingKeys::annotationShortcutHoldDuration)))
{
}

double RecordingAnnotationShortcutConfig::readableHoldDuration(double stored)
{
    return std::clamp(stored > 0 ? stored : defaultHoldDuration, minimumHoldDuration, maximumHoldDuration);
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
    m_defaults.set(RecordingSettingKeys::annotationShortcutModifier, toRaw(m_modifier));
    m_defaults.set(RecordingSettingKeys::annotationShortcutHoldDuration, m_holdDuration);
}
