#pragma once

#include "Services/Recording/AnnotationShortcutModifier.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <QLatin1StringView>
#include <QObject>

class UserDefaults;

// The live annotation shortcut of a recording: the modifier held to draw and how long it must be
// held. Each change is saved at once. GUI thread.
class RecordingAnnotationShortcutConfig : public QObject {
    Q_OBJECT
public:
    static constexpr double defaultHoldDuration = RecordingSettingKeys::annotationShortcutHoldDuration.defaultValue;

    // Reads the stored values: shift and 0.3 s when absent or unknown.
    explicit RecordingAnnotationShortcutConfig(UserDefaults& defaults, QObject* parent = nullptr);

    static RecordingAnnotationShortcutConfig& shared();

    AnnotationShortcutModifier modifier() const { return m_modifier; }
    double holdDuration() const { return m_holdDuration; }
    void setModifier(AnnotationShortcutModifier modifier);
    void setHoldDuration(double seconds);

signals:
    void changed();

private:
    void save();

    UserDefaults& m_defaults;
    AnnotationShortcutModifier m_modifier = AnnotationShortcutModifier::shift;
    double m_holdDuration = defaultHoldDuration;
};
