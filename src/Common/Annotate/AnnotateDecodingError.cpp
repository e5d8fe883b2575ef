#include "Common/Annotate/AnnotateDecodingError.h"

#include <QJsonObject>
#include <QJsonValue>

using namespace Qt::StringLiterals;

std::expected<std::optional<QString>, AnnotateDecodingError> optionalJsonString(const QJsonObject& object, const QString& key,
                                                                                const QString& owner)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        return std::unexpected(AnnotateDecodingError{owner + u"\"%1\" is not a string."_s.arg(key)});
    return value.toString();
}
