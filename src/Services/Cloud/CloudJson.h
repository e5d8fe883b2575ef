#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringView>

#include <optional>

// Reading the cloud's JSON records: keys match exactly, unnamed keys are ignored, and a
// required key that is missing or of another type makes the record fail.
namespace CloudJson {
// The document's top-level object; none when the text is not JSON or not an object.
std::optional<QJsonObject> object(const QByteArray& data);
// A whole number that fits 64 bits; none when absent or of another type (3.5 is another type).
std::optional<qint64> integer(const QJsonObject& object, QStringView key);
std::optional<QString> string(const QJsonObject& object, QStringView key);
// An optional text: missing or null gives an absent one; none when the value is of another type.
std::optional<std::optional<QString>> optionalString(const QJsonObject& object, QStringView key);
}  // namespace CloudJson
