#pragma once

#include "Features/Annotate/Models/PersistedAnnotationSession.h"
#include "Features/Annotate/Services/ManifestJson.h"

#include <QByteArray>
#include <QByteArrayView>

#include <expected>

// The bytes of "manifest.json": the whole PersistedAnnotationSession, compact, keys sorted at every
// level, dates in whole UTC seconds. Fails on a non-finite number or an unwritable date.
std::expected<QByteArray, ManifestJsonError> encodeAnnotationSessionManifest(const PersistedAnnotationSession& manifest);
// Fails on bad JSON, a missing, null or mistyped required key, a bad identifier or date, and an
// unknown kind, background kind or blurred background effect.
std::expected<PersistedAnnotationSession, ManifestJsonError> decodeAnnotationSessionManifest(QByteArrayView text);
