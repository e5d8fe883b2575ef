#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <optional>

// Members of the cloud's JSON records as a default JSON decoder reads them: exact key names, the
// right kind or nothing.
namespace CloudJSON {

// A whole JSON number within the signed 64-bit range.
inline std::optional<qint64> integer(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // A number written without fraction is held exactly; its double only tells whether it is whole.
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || number < -0x1p63 || number >= 0x1p63)
        return std::nullopt;
    return value.toInteger();
}

// Absent or null: none, and true; a member of another kind: false.
inline bool optionalInteger(const QJsonObject& object, const QString& key, std::optional<qint64>& out)
{
    const QJsonValue value = object.value(key);
    out.reset();
    if (value.isUndefined() || value.isNull())
        return true;
    out = integer(value);
    return out.has_value();
}

}  // namespace CloudJSON
