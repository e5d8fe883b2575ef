#pragma once

#include <QMetaType>
#include <QVariant>

#include <optional>

// The value as a number when it holds one of the numeric types; none for anything else (a text
// of digits, a Boolean, an invalid value).
inline std::optional<double> numberFromVariant(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}
