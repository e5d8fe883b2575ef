#pragma once

#include "Features/Annotate/Models/AnnotateCanvasPreset.h"

#include <QList>
#include <QObject>
#include <QString>

class AnnotateCanvasPresetStore;
class UserDefaults;

// The state of the default screenshot preset picker: the saved canvas presets (newest update
// first) and the chosen one's id as upper-case UUID text, "" for none. The choice is the preset
// store's default id; every change notice of the settings reloads both, so choices made in the
// annotation editor show at once. GUI thread.
class PreferencesDadevovizaDefaultPresetPickerModel : public QObject {
    Q_OBJECT
public:
    // Reloads at once.
    PreferencesDadevovizaDefaultPresetPickerModel(UserDefaults& defaults, AnnotateCanvasPresetStore& store, QObject* parent = nullptr);

    const QList<AnnotateCanvasPreset>& presets() const { return m_presets; }
    const QString& selectedPresetRawValue() const { return m_selected; }

    // The presets, then the stored default id when it names one of them (an id that names none,
    // or is no UUID, is removed from the settings).
    void reload();
    // "" clears the default; the id of a listed preset becomes it; anything else (a preset gone
    // since the last reload) stores nothing and reloads.
    void select(const QString& rawValue);

    // "0F8FAD5B-D9CB-469F-A165-70867728950E"
    static QString rawValue(const QUuid& id);

signals:
    void changed();

private:
    AnnotateCanvasPresetStore& m_store;
    QList<AnnotateCanvasPreset> m_presets;
    QString m_selected;
    bool m_reloading = false;
};
