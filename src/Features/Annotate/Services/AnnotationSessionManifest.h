#pragma once

#include "Features/Annotate/Models/PersistedFileSignature.h"
#include "Features/Annotate/Services/ManifestJson.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <expected>
#include <map>
#include <optional>

template <>
struct JsonCoder<PersistedFileSignature> {
    static JsonValue encode(const PersistedFileSignature& signature);
    static std::expected<PersistedFileSignature, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

// The keys of "manifest.json" that the session store reads and sets. Every other key of the
// record (annotations, canvas effects, preset, crop, cutout flags, combine layout, logical size)
// travels in `record` as it was given or read; the session conversion fills and reads those.
struct AnnotationSessionManifest {
    static constexpr qint64 currentSchemaVersion = 1;

    qint64 schemaVersion = currentSchemaVersion;
    QString sourceFilePath;       // normalised path of the image
    QString sourceFilePathHash;   // SHA-256 of it, 64 lower-case hex digits; the folder's name
    PersistedFileSignature sourceSignature;
    QString originalFileName;
    std::optional<QString> cutoutFileName;
    std::map<QString, QString> embeddedAssetFileNames;  // identifier text → file name in "assets"
    QDateTime createdAt;
    QDateTime updatedAt;
    JsonObject record;

    // The record's "annotations" array's length; 0 without one.
    qsizetype annotationCount() const;
};

// Compact, sorted JSON of the manifest (the store's keys set over `record`).
std::expected<QByteArray, ManifestJsonError> encodeAnnotationSessionManifest(const AnnotationSessionManifest& manifest);
// Fails on bad JSON and on a missing, null or mistyped key of the store's.
std::expected<AnnotationSessionManifest, ManifestJsonError> decodeAnnotationSessionManifest(QByteArrayView text);
