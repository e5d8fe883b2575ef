#pragma once

#include "Platform/Desktop/ShortcutConfig.h"
#include "Shared/Components/KeyRecording.h"
#include "Shared/Components/ShortcutValidationIssue.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class GlobalShortcutSuppression;

// One global shortcut's settings row: records a key with modifiers and reports it to the owner,
// which decides. The row writes `shortcut` only after an accepted reset; the owner stores what it
// accepts through setShortcut() and hands back its verdict through setValidationIssue().
class ShortcutRecorderModel final : public QObject {
    Q_OBJECT
public:
    // True: the owner accepted (and applied) the value.
    using OnShortcutChanged = std::function<bool(std::optional<ShortcutConfig>)>;

    struct Fields {
        QString label;
        QString icon;
        QString description;
        std::optional<QString> footnote;
        std::optional<ShortcutConfig> shortcut;
        // The key caps of the key the desktop really bound where it is another than `shortcut`;
        // shown in its place.
        std::optional<QStringList> boundKeyCaps;
        std::optional<ShortcutConfig> defaultShortcut;
        // Present only for a shortcut that can be switched off.
        std::optional<bool> isEnabled;
        std::optional<ShortcutValidationIssue> validationIssue;
        OnShortcutChanged onShortcutChanged;
    };

    ShortcutRecorderModel(Fields fields, GlobalShortcutSuppression& suppression,
                          KeyRecording::ListenerFactory listen = RecorderKeyListener::install, QObject* parent = nullptr);

    const Fields& fields() const { return m_fields; }
    const std::optional<ShortcutConfig>& shortcut() const { return m_fields.shortcut; }
    void setShortcut(std::optional<ShortcutConfig> shortcut);
    void setValidationIssue(std::optional<ShortcutValidationIssue> issue);
    void setBoundKeyCaps(std::optional<QStringList> caps);
    // The toggle; turning off ends a recording without a report.
    void setEnabled(bool enabled);

    bool isRecording() const { return m_recording.isRecording(); }
    bool isInteractionEnabled() const { return m_fields.isEnabled.value_or(true); }
    bool hasToggle() const { return m_fields.isEnabled.has_value(); }
    double rowOpacity() const { return isInteractionEnabled() ? 1.0 : 0.62; }
    bool isResetDisabled() const;
    QString buttonToolTip() const;
    // The record button's text while recording: the prompt, or why the last key was refused.
    QString recordingText() const;

    void startRecording();
    // Safe at any time (the row turned off, hidden or destroyed).
    void stopRecording();
    void resetToDefault();

signals:
    void changed();

private:
    void handleKey(const QKeyEvent& event);

    Fields m_fields;
    KeyRecording m_recording;
};
