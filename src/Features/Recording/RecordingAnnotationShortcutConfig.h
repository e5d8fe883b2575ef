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
    static constexpr double minimumHoldDuration = 0.1;
    static constexpr double maximumHoldDuration = 5.0;

    // Reads the stored values: shift when absent or unknown; the hold duration as
    // readableHoldDuration gives it.
    explicit RecordingAnnotationShortcutConfig(UserDefaults& defaults, QObject* parent = nullptr);

    static RecordingAnnotationShortcutConfig& shared();

    AnnotationShortcutModifier modifier() const { return m_modifier; }
    double holdDuration() const { return m_holdDuration; }
    void setModifier(AnnotationShortcutModifier modifier);
    // Saved as given, without clamping; read back clamped.
    void setHoldDuration(double seconds);

    // A stored hold duration as used: 0.3 s for none or one at or below 0, then clamped to 0.1 … 5 s.
    static double readableHoldDuration(double stored);

signals:
    void changed();

private:
    void save();

    UserDefaults& m_defaults;
    AnnotationShortcutModifier m_modifier = AnnotationShortcutModifier::shift;
    double m_holdDuration = defaultHoldDuration;
};
