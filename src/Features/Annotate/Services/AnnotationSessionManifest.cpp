#include "Features/Annotate/Services/AnnotationSessionManifest.h"

std::expected<QByteArray, ManifestJsonError> encodeAnnotationSessionManifest(const PersistedAnnotationSession& manifest)
{
    return writeJson(JsonCoder<PersistedAnnotationSession>::encode(manifest));
}

std::expected<PersistedAnnotationSession, ManifestJsonError> decodeAnnotationSessionManifest(QByteArrayView text)
{
    const auto json = readJson(text);
    if (!json)
        return std::unexpected(json.error());
    return JsonCoder<PersistedAnnotationSession>::decode(*json, {});
}
