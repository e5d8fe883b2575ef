#pragma once

#include "Features/Annotate/Models/AnnotateCanvasPreset.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class UserDefaults;

// The saved canvas presets ("annotate.canvasPresets.v1", a compact JSON array as data) and the
// default preset's id ("annotate.defaultCanvasPresetId.v1", upper-case UUID text). Holds no state
// of its own: every load reads the settings again, every save replaces the whole list. Main thread.
class AnnotateCanvasPresetStore {
public:
    // Receives the line written when a list cannot be encoded; the standard output by default.
    using Output = std::function<void(const QString& line)>;

    static inline const QString presetsKey = QStringLiteral("annotate.canvasPresets.v1");
    static inline const QString defaultPresetIdKey = QStringLiteral("annotate.defaultCanvasPresetId.v1");

    explicit AnnotateCanvasPresetStore(UserDefaults& defaults, Output output = {});

    static AnnotateCanvasPresetStore& shared();

    // Newest update first, equal times in stored order. Unreadable data is removed; empty then.
    QList<AnnotateCanvasPreset> loadPresets() const;
    // Stores the list in the given order, then drops a default id that names none of them. A list
    // that cannot be encoded leaves everything as it was. False when the list was not written
    // (not encodable, or the settings file could not be written).
    bool savePresets(const QList<AnnotateCanvasPreset>& presets);

    // The stored default id when one of `presets` has it; otherwise the key is removed.
    std::optional<QUuid> loadDefaultPresetId(const QList<AnnotateCanvasPreset>& presets);
    // None removes the key.
    void saveDefaultPresetId(const std::optional<QUuid>& id);
    void clearDefaultPresetId();
    void pruneDefaultPresetIfNeeded(const QSet<QUuid>& validPresetIds);

private:
    std::optional<QUuid> loadDefaultPresetId();

    UserDefaults& m_defaults;
    Output m_output;
};
