#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>

class DiagnosticLogger;
class FeatureAvailability;
class SandboxFileAccessManager;
class SandboxFileAccessing;
class UserDefaults;
struct AnnotationSessionData;

// Applies the annotation editor's default canvas preset to every new screenshot file before the
// other after-capture actions run. The presets live in the settings ("annotate.canvasPresets.v1",
// a JSON list of {id, name, payload}; "annotate.defaultCanvasPresetId.v1", the default's id).
//
// Composing a preset's canvas needs the annotation renderer, which this version does not have:
// a preset that would change the image is reported as not available and the file is left as it
// was. Without a default preset, or with one that leaves the image unchanged, nothing happens.
class DadevovizaPresetAutoApplier {
public:
    struct Preset {
        QUuid id;
        QString name;
        QJsonObject payload;
    };

    // What it skips and why is logged to `logger`.
    DadevovizaPresetAutoApplier(UserDefaults& defaults, SandboxFileAccessing& fileAccess,
                                const FeatureAvailability& availability, DiagnosticLogger& logger);

    static DadevovizaPresetAutoApplier& shared();

    // The editing session that makes the composed file editable again when the preset was applied
    // and the file rewritten; otherwise none, with the file untouched. Caller's thread.
    std::shared_ptr<const AnnotationSessionData> applyDefaultPresetIfNeeded(const QUrl& url);

    // The saved presets in stored order; empty when none are stored or they do not decode.
    QList<Preset> loadPresets() const;
    // The stored default id when one of `presets` has it.
    std::optional<QUuid> loadDefaultPresetId(const QList<Preset>& presets) const;
    // Whether a payload differs from the empty canvas (no background, blur off, padding 0, shadow
    // 0.3, corner radius 0, automatic ratio, horizontal), numbers compared within 0.0001.
    static bool defaultPresetChangesCanvas(const QJsonObject& payload);

private:
    UserDefaults& m_defaults;
    SandboxFileAccessing& m_fileAccess;
    const FeatureAvailability& m_availability;
    DiagnosticLogger& m_logger;
};
