#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Shared/Components/KeyRecording.h"
#include "Shared/Components/ShortcutValidationIssue.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class GlobalShortcutSuppression;

// The row of a selection overlay's window-picking key: a plain letter, digit or Space pressed
// inside the overlay, or a key with modifiers that is a hot key of its own. It records with the
// global hot keys suspended and offers every change to the owner, which decides and stores; a
// refused key keeps it recording. GUI thread.
class CaptureOverlayShortcutRecorderModel final : public QObject {
    Q_OBJECT
public:
    // True: the owner accepted and stored the value.
    using OnShortcutChanged = std::function<bool(std::optional<AreaSelectionOverlayShortcut>)>;

    struct Fields {
        QString label;
        QString description;
        std::optional<AreaSelectionOverlayShortcut> shortcut;
        std::optional<AreaSelectionOverlayShortcut> defaultShortcut;
        bool isEnabled = true;
        std::optional<ShortcutValidationIssue> validationIssue;
        OnShortcutChanged onShortcutChanged;
    };

    CaptureOverlayShortcutRecorderModel(Fields fields, GlobalShortcutSuppression& suppression,
                                        KeyRecording::ListenerFactory listen = RecorderKeyListener::install,
                                        QObject* parent = nullptr);

    const Fields& fields() const { return m_fields; }
    void setShortcut(std::optional<AreaSelectionOverlayShortcut> shortcut);
    void setValidationIssue(std::optional<ShortcutValidationIssue> issue);
    // Turning off ends a recording.
    void setEnabled(bool enabled);

    bool isRecording() const { return m_recording.isRecording(); }
    double rowOpacity() const { return m_fields.isEnabled ? 1.0 : 0.62; }
    bool isResetDisabled() const;
    QString buttonToolTip() const;
    // The key caps of the key shown; empty without one.
    QStringList keyCapParts() const;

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
