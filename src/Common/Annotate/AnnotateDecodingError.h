#pragma once

#include <QString>

#include <expected>
#include <optional>

class QJsonObject;

// Why a stored annotation value could not be read.
struct AnnotateDecodingError {
    QString reason;
    QString description() const { return reason; }
};

// The optional text under `key`: absent or null is none, another type than a string fails with
// `owner` (such as "The background's ") before the key in the reason.
std::expected<std::optional<QString>, AnnotateDecodingError> optionalJsonString(const QJsonObject& object, const QString& key,
                                                                                const QString& owner = {});
