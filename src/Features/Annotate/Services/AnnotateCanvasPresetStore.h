#pragma once

#include "Features/Annotate/Models/AnnotateCanvasPreset.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

#include <expected>
#include <functional>
#include <optional>

class UserDefaults;

// Why the presets (or the default id) were not stored.
struct AnnotateCanvasPresetStoreError {
    enum class Kind {
        encodingFailed,  // a preset holds a number that is not finite; the stored list is unchanged
        writeFailed,     // the settings file could not be written; the change holds for this run only
    };
    Kind kind = Kind::writeFailed;
    QString reason;

    // The text shown to the user.
    QString description() const;
    bool operator==(const AnnotateCanvasPresetStoreError&) const = default;
};

// The saved canvas presets (AnnotateSettingKeys::canvasPresets, a compact JSON array as data) and
// the default preset's id (AnnotateSettingKeys::defaultCanvasPresetId, upper-case UUID text). Holds no state
// of its own: every load reads the settings again. The one-change operations re-read the stored
// list right before they write, so windows that each hold an older copy of the list never drop
// one another's presets. The settings store replaces its file atomically. Main thread.
class AnnotateCanvasPresetStore {
public:
    // Receives the line written when a list cannot be encoded; the standard output by default.
    using Output = std::function<void(const QString& line)>;
    using Error = AnnotateCanvasPresetStoreError;
    using PresetList = QList<AnnotateCanvasPreset>;
    // The stored list after the change, as it was written.
    using ListResult = std::expected<PresetList, Error>;

    static inline const QString presetsKey = AnnotateSettingKeys::canvasPresets.name();
    static inline const QString defaultPresetIdKey = AnnotateSettingKeys::defaultCanvasPresetId.name();

    explicit AnnotateCanvasPresetStore(UserDefaults& defaults, Output output = {});

    static AnnotateCanvasPresetStore& shared();

    // Newest update first, equal times in stored order. Unreadable data is removed; empty then.
    PresetList loadPresets() const;
    // Stores the list in the given order, then drops a default id that names none of them. A list
    // that cannot be encoded or written leaves the default id as it was.
    std::expected<void, Error> savePresets(const PresetList& presets);

    // Puts `preset` first in the freshly read list, in place of a stored preset with its id.
    ListResult storeFirst(const AnnotateCanvasPreset& preset);
    // Removes every stored preset with `id`; writes nothing when none has it.
    ListResult remove(const QUuid& id);

    // The stored default id when one of `presets` has it; otherwise the key is removed.
    std::optional<QUuid> loadDefaultPresetId(const PresetList& presets);
    // None removes the key.
    std::expected<void, Error> saveDefaultPresetId(const std::optional<QUuid>& id);
    std::expected<void, Error> clearDefaultPresetId();
    void pruneDefaultPresetIfNeeded(const QSet<QUuid>& validPresetIds);

private:
    std::optional<QUuid> loadDefaultPresetId();
    ListResult write(PresetList presets);

    UserDefaults& m_defaults;
    Output m_output;
};
