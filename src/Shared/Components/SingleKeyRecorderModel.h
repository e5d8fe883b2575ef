#pragma once

#include "Shared/Components/KeyRecording.h"
#include "Shared/Components/ShortcutValidationIssue.h"

#include <QChar>
#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class GlobalShortcutSuppression;
class KeyboardLayout;

// For which kinds of capture an editor tool is offered.
enum class AnnotationToolContext { dadevovizaOnly, recordingOnly, both };

// Equal, and hashed alike, by label; the colour takes no part.
struct AnnotationToolBadge {
    QString label;
    QColor color;
    friend bool operator==(const AnnotationToolBadge& a, const AnnotationToolBadge& b) { return a.label == b.label; }
};

std::vector<AnnotationToolBadge> badges(AnnotationToolContext context);

// One editor tool's single-key row: records one plain character and reports it to the owner,
// which decides. The tool comes as values (icon, name); the row writes `shortcut` only after an
// accepted reset.
class SingleKeyRecorderModel final : public QObject {
    Q_OBJECT
public:
    // True: the owner accepted and stored the key.
    using OnChanged = std::function<bool(std::optional<QChar>)>;
    // The layout characters are read in; null: none (no key records).
    using LayoutSource = std::function<const KeyboardLayout*()>;

    struct Fields {
        QString toolIcon;
        QString toolName;
        std::optional<QChar> shortcut;
        bool isEnabled = true;
        std::optional<ShortcutValidationIssue> validationIssue;
        OnChanged onChanged;
        std::optional<QString> conflictingToolName;
        AnnotationToolContext context = AnnotationToolContext::both;
        std::optional<QChar> defaultShortcut;
    };

    SingleKeyRecorderModel(Fields fields, GlobalShortcutSuppression& suppression, LayoutSource layout = currentLayout,
                           KeyRecording::ListenerFactory listen = RecorderKeyListener::install, QObject* parent = nullptr);

    const Fields& fields() const { return m_fields; }
    void setShortcut(std::optional<QChar> shortcut);
    void setValidationIssue(std::optional<ShortcutValidationIssue> issue);
    void setConflictingToolName(std::optional<QString> name);
    // The switch; turning off ends a recording.
    void setEnabled(bool enabled);

    bool isRecording() const { return m_recording.isRecording(); }
    double rowOpacity() const { return m_fields.isEnabled ? 1.0 : 0.62; }
    bool isResetDisabled() const;
    // "Used by …", only while on, without an issue, with a conflicting tool.
    std::optional<QString> conflictNote() const;
    QString buttonToolTip() const;
    // What the key cap shows: the key upper-cased.
    std::optional<QString> keyCapText() const;

    void startRecording();
    void stopRecording();
    void resetToDefault();

    // The character a key press records: what the key prints with Shift applied and no other
    // modifier, lower-cased, when it is a letter, number, punctuation mark or symbol.
    static std::optional<QChar> recordableCharacter(const QKeyEvent& event, const KeyboardLayout* layout);
    static const KeyboardLayout* currentLayout();

signals:
    void changed();

private:
    void handleKey(const QKeyEvent& event);

    Fields m_fields;
    LayoutSource m_layout;
    KeyRecording m_recording;
};
