#include "Features/Annotate/Services/AnnotationSessionManifest.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array kStoreKeys{u"schemaVersion", u"sourceFilePath", u"sourceFilePathHash", u"sourceSignature",
                                u"originalFileName", u"cutoutFileName", u"embeddedAssetFileNames", u"createdAt",
                                u"updatedAt"};

} // namespace

JsonValue JsonCoder<PersistedFileSignature>::encode(const PersistedFileSignature& signature)
{
    JsonObject object;
    setRequired(object, u"fileSize"_s, signature.fileSize);
    setRequired(object, u"modifiedAtMilliseconds"_s, signature.modifiedAtMilliseconds);
    setRequired(object, u"pathExtension"_s, signature.pathExtension);
    return object;
}

std::expected<PersistedFileSignature, ManifestJsonError> JsonCoder<PersistedFileSignature>::decode(const JsonValue& value,
                                                                                                    const QString& path)
{
    JsonFieldReader reader(value, path);
    PersistedFileSignature signature;
    signature.fileSize = reader.required<qint64>(u"fileSize");
    signature.modifiedAtMilliseconds = reader.required<qint64>(u"modifiedAtMilliseconds");
    signature.pathExtension = reader.required<QString>(u"pathExtension");
    if (!reader.ok())
        return std::unexpected(*reader.error());
    return signature;
}

qsizetype AnnotationSessionManifest::annotationCount() const
{
    const JsonValue* annotations = record.find(u"annotations");
    return annotations && annotations->array() ? qsizetype(annotations->array()->size()) : 0;
}

std::expected<QByteArray, ManifestJsonError> encodeAnnotationSessionManifest(const AnnotationSessionManifest& manifest)
{
    JsonObject object = manifest.record;
    setRequired(object, u"schemaVersion"_s, manifest.schemaVersion);
    setRequired(object, u"sourceFilePath"_s, manifest.sourceFilePath);
    setRequired(object, u"sourceFilePathHash"_s, manifest.sourceFilePathHash);
    setRequired(object, u"sourceSignature"_s, manifest.sourceSignature);
    setRequired(object, u"originalFileName"_s, manifest.originalFileName);
    setOptional(object, u"cutoutFileName"_s, manifest.cutoutFileName);
    setRequired(object, u"embeddedAssetFileNames"_s, manifest.embeddedAssetFileNames);
    setRequired(object, u"createdAt"_s, manifest.createdAt);
    setRequired(object, u"updatedAt"_s, manifest.updatedAt);
    return writeJson(object);
}

std::expected<AnnotationSessionManifest, ManifestJsonError> decodeAnnotationSessionManifest(QByteArrayView text)
{
    const auto json = readJson(text);
    if (!json)
        return std::unexpected(json.error());
    JsonFieldReader reader(*json);
    AnnotationSessionManifest manifest;
    manifest.schemaVersion = reader.required<qint64>(u"schemaVersion");
    manifest.sourceFilePath = reader.required<QString>(u"sourceFilePath");
    manifest.sourceFilePathHash = reader.required<QString>(u"sourceFilePathHash");
    manifest.sourceSignature = reader.required<PersistedFileSignature>(u"sourceSignature");
    manifest.originalFileName = reader.required<QString>(u"originalFileName");
    manifest.cutoutFileName = reader.optional<QString>(u"cutoutFileName");
    manifest.embeddedAssetFileNames = reader.required<std::map<QString, QString>>(u"embeddedAssetFileNames");
    manifest.createdAt = reader.required<QDateTime>(u"createdAt");
    manifest.updatedAt = reader.required<QDateTime>(u"updatedAt");
    if (!reader.ok())
        return std::unexpected(*reader.error());
    manifest.record = reader.object();
    for (const auto key : kStoreKeys)
        manifest.record.remove(QStringView(key));
    return manifest;
}
