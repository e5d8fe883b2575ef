#pragma once

#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Features/Recording/Models/AnnotationClearMode.h"
#include "Features/Recording/Models/RecordingAnnotationEntry.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <array>
#include <map>
#include <memory>
#include <optional>

class AnnotateShortcutManager;
class Clock;
class QKeyEvent;
class QTimer;
struct GlobalKeyPress;

// A key press offered to the live drawing's tool keys, from wherever it was heard.
struct RecordingAnnotationKeyPress {
    // What the key types without modifiers (Shift aside, which lower-casing undoes); may be empty.
    QString charactersIgnoringModifiers;
    // What the key types with the modifiers held; may be empty.
    QString characters;

    static RecordingAnnotationKeyPress from(const QKeyEvent& event);
    static RecordingAnnotationKeyPress from(const GlobalKeyPress& key);
};

// The live drawing of one recording session: the drawings so far with the time each was drawn,
// the tool and style of the next one, whether live drawing is on, each tool's auto-clear mode and
// whether the hold modifier's tool keys are live. Shared by the recording bar, the palette and
// the drawing overlay; nothing of it is stored.
//
// Every setter emits its change signal and changed() on every assignment, also when the value
// does not change; observers that must ignore repeats filter them themselves. GUI thread only.
class RecordingAnnotationState : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        // Stamps new drawings and ages them on each cleanup tick.
        const Clock& clock;
        // The editor's single-key tool keys.
        const AnnotateShortcutManager& shortcuts;
    };
    // The system clock and the editor's shared shortcut manager.
    static Dependencies defaultDependencies();

    // The only tools of live drawing, in palette order; only these can be chosen by key.
    static constexpr std::array availableTools{
        AnnotationToolType::selection, AnnotationToolType::rectangle, AnnotationToolType::oval, AnnotationToolType::arrow,
        AnnotationToolType::line,      AnnotationToolType::pencil,    AnnotationToolType::highlighter,
    };
    // The choices of the palette's auto-clear menu, in order.
    static constexpr std::array clearModePresets{
        AnnotationClearMode::persist(),       AnnotationClearMode::timeBased(3),  AnnotationClearMode::timeBased(5),
        AnnotationClearMode::timeBased(10),   AnnotationClearMode::countBased(3), AnnotationClearMode::countBased(5),
        AnnotationClearMode::countBased(10),
    };
    static constexpr int cleanupIntervalMs = 500;

    // Every property at its initial value; no timer runs.
    explicit RecordingAnnotationState(Dependencies dependencies, QObject* parent = nullptr);
    ~RecordingAnnotationState() override;

    // Oldest first.
    const QList<RecordingAnnotationEntry>& annotations() const { return m_annotations; }
    void setAnnotations(QList<RecordingAnnotationEntry> annotations);

    // `selection` means no drawing tool is active.
    AnnotationToolType selectedTool() const { return m_selectedTool; }
    void setSelectedTool(AnnotationToolType tool);

    std::optional<QUuid> selectedAnnotationId() const { return m_selectedAnnotationId; }
    void setSelectedAnnotationId(std::optional<QUuid> id);

    // Colour and width (points) of new drawings; red and 3 at first.
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor& color);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);

    // Live drawing switched on (the palette shows). Switching it off also selects `selection`.
    bool isAnnotationEnabled() const { return m_isAnnotationEnabled; }
    void setAnnotationEnabled(bool enabled);
    // The pen (the bar's button, its shortcut): live drawing off, or on with the last tool other
    // than `selection` chosen (the pencil before any).
    void togglePen();

    // The auto-clear mode chosen per tool; a tool without one keeps its drawings.
    const std::map<AnnotationToolType, AnnotationClearMode>& toolClearModes() const { return m_toolClearModes; }
    void setToolClearModes(std::map<AnnotationToolType, AnnotationClearMode> modes);
    // toolClearModes[tool] = mode, published like the whole map.
    void setToolClearMode(AnnotationToolType tool, AnnotationClearMode mode);

    // The hold modifier has been held long enough: tool keys are live.
    bool isShortcutModeActive() const { return m_isShortcutModeActive; }
    void setShortcutModeActive(bool active);

    // The tool's entry in toolClearModes, else persist.
    AnnotationClearMode clearMode(AnnotationToolType tool) const;

    // Appends an entry for the item (stamped now, opacity 1), then keeps only the newest n
    // entries of the tool when its mode is countBased(n).
    void appendAnnotation(const AnnotationItem& item, AnnotationToolType tool);

    // Selects a tool by its editor key while live drawing is on and the tool keys are live; only
    // the tools of availableTools. True when the key was used.
    bool selectTool(const RecordingAnnotationKeyPress& key);
    bool selectTool(const QKeyEvent& event) { return selectTool(RecordingAnnotationKeyPress::from(event)); }

    // Removes the selected entry (every entry with its id) and clears the selection; nothing
    // without a selection.
    void deleteSelected();
    // No entries, no selection; modes, tool and style stay.
    void clearAll();

    // (Re)starts the cleanup timer: removeExpired() every 0.5 s on the GUI thread.
    void startCleanupTimer();
    void stopCleanupTimer();
    bool isCleanupTimerRunning() const;

    // One cleanup tick: entries of a tool on timeBased(d) are removed once d seconds old and fade
    // linearly over their last 0.5 s. Assigns the list every time, also when nothing changed.
    void removeExpired();

signals:
    void annotationsChanged();
    void selectedToolChanged(AnnotationToolType tool);
    void selectedAnnotationIdChanged();
    void strokeColorChanged(const QColor& color);
    void strokeWidthChanged(double width);
    void annotationEnabledChanged(bool enabled);
    void toolClearModesChanged();
    void shortcutModeActiveChanged(bool active);
    // After any published change, and once more after a cleanup tick that removed or faded.
    void changed();

private:
    void enforceCountLimit(AnnotationToolType tool);

    Dependencies m_dependencies;
    QList<RecordingAnnotationEntry> m_annotations;
    AnnotationToolType m_selectedTool = AnnotationToolType::selection;
    std::optional<QUuid> m_selectedAnnotationId;
    QColor m_strokeColor;
    double m_strokeWidth = 3.0;
    bool m_isAnnotationEnabled = false;
    std::map<AnnotationToolType, AnnotationClearMode> m_toolClearModes;
    bool m_isShortcutModeActive = false;
    std::unique_ptr<QTimer> m_cleanupTimer;
};
