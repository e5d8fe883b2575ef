#include "Services/TextRecognition/CustomOCRModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Seconds between 1970-01-01 and 2001-01-01, both UTC.
constexpr double kReferenceDateOffset = 978307200.0;

double referenceSeconds(const QDateTime& date)
{
    return double(date.toMSecsSinceEpoch() - qint64(kReferenceDateOffset) * 1000) / 1000.0;
}

QDateTime fromReferenceSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)) + qint64(kReferenceDateOffset) * 1000, Qt::UTC);
}

std::optional<QString> requiredText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Absent and null read as none; any other kind than `kind` fails.
bool optionalMember(const QJsonObject& object, const QString& key, QJsonValue::Type kind, QJsonValue& out)
{
    out = object.value(key);
    return out.isUndefined() || out.isNull() || out.type() == kind;
}

// A JSON string as QJsonDocument writes it (UTF-8, control characters escaped, a lone surrogate
// as \\uXXXX), with "/" escaped as well.
void appendJsonString(QByteArray& json, const QString& text)
{
    constexpr char hex[] = "0123456789abcdef";
    const auto escapeUnit = [&](char16_t unit) {
        json += "\\u";
        json += hex[(unit >> 12) & 0xf];
        json += hex[(unit >> 8) & 0xf];
        json += hex[(unit >> 4) & 0xf];
        json += hex[unit & 0xf];
    };
    json += '"';
    const char16_t* at = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = at + text.size();
    while (at != end) {
        const char16_t unit = *at++;
        if (unit < 0x80) {
            switch (unit) {
            case u'"': json += "\\\""; break;
            case u'\\': json += "\\\\"; break;
            case u'/': json += "\\/"; break;
            case u'\b': json += "\\b"; break;
            case u'\f': json += "\\f"; break;
            case u'\n': json += "\\n"; break;
            case u'\r': json += "\\r"; break;
            case u'\t': json += "\\t"; break;
            default:
                if (unit < 0x20)
                    escapeUnit(unit);
                else
                    json += char(unit);
            }
            continue;
        }
        char32_t code = unit;
        if (QChar::isHighSurrogate(unit) && at != end && QChar::isLowSurrogate(*at))
            code = QChar::surrogateToUcs4(unit, *at++);
        else if (QChar::isSurrogate(unit)) {
            escapeUnit(unit);
            continue;
        }
        if (code < 0x800) {
            json += char(0xc0 | (code >> 6));
        } else if (code < 0x10000) {
            json += char(0xe0 | (code >> 12));
            json += char(0x80 | ((code >> 6) & 0x3f));
        } else {
            json += char(0xf0 | (code >> 18));
            json += char(0x80 | ((code >> 12) & 0x3f));
            json += char(0x80 | ((code >> 6) & 0x3f));
        }
        json += char(0x80 | (code & 0x3f));
    }
    json += '"';
}

// A number as QJsonDocument writes it: a whole one inside 2^53 as an integer, else the shortest form.
void appendJsonNumber(QByteArray& json, double value)
{
    if (!std::isfinite(value)) {
        json += "null";
        return;
    }
    if (std::trunc(value) == value && std::abs(value) <= 9007199254740992.0) {
        json += QByteArray::number(qint64(value));
        return;
    }
    json += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

QByteArray CustomOCRModel::encodeList(const QList<CustomOCRModel>& models)
{
    // Written directly, byte for byte as QJsonDocument's compact form (members in name order, its
    // escapes and number forms), with every "/" escaped; the export writes this for every change.
    QByteArray json;
    json.reserve(models.size() * 256 + 2);
    json += '[';
    for (const CustomOCRModel& model : models) {
        if (json.size() > 1)
            json += ',';
        json += "{\"baseURL\":";
        appendJsonString(json, model.baseURL);
        json += ",\"createdAt\":";
        appendJsonNumber(json, referenceSeconds(model.createdAt));
        json += ",\"hasAPIKey\":";
        json += model.hasAPIKey ? "true" : "false";
        json += ",\"id\":\"";
        json += model.id.toByteArray(QUuid::WithoutBraces).toUpper();
        json += "\",\"modelIdentifier\":";
        appendJsonString(json, model.modelIdentifier);
        json += ",\"name\":";
        appendJsonString(json, model.name);
        if (model.prompt) {
            json += ",\"prompt\":";
            appendJsonString(json, *model.prompt);
        }
        json += ",\"updatedAt\":";
        appendJsonNumber(json, referenceSeconds(model.updatedAt));
        json += '}';
    }
    json += ']';
    return json;
}

std::optional<QList<CustomOCRModel>> CustomOCRModel::decodeList(const QByteArray& json, const QDateTime& now)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<CustomOCRModel> models;
    for (const QJsonValue& entry : document.array()) {
        if (!entry.isObject())
            return std::nullopt;
        const QJsonObject object = entry.toObject();
        const std::optional<QString> id = requiredText(object, u"id"_s);
        const std::optional<QString> name = requiredText(object, u"name"_s);
        const std::optional<QString> baseURL = requiredText(object, u"baseURL"_s);
        const std::optional<QString> modelIdentifier = requiredText(object, u"modelIdentifier"_s);
        if (!id || !name || !baseURL || !modelIdentifier)
            return std::nullopt;
        const QUuid uuid = QUuid::fromString(*id);
        if (uuid.isNull())
            return std::nullopt;
        QJsonValue prompt, hasAPIKey, createdAt, updatedAt;
        if (!optionalMember(object, u"prompt"_s, QJsonValue::String, prompt)
            || !optionalMember(object, u"hasAPIKey"_s, QJsonValue::Bool, hasAPIKey)
            || !optionalMember(object, u"createdAt"_s, QJsonValue::Double, createdAt)
            || !optionalMember(object, u"updatedAt"_s, QJsonValue::Double, updatedAt))
            return std::nullopt;
        CustomOCRModel model;
        model.id = uuid;
        model.name = *name;
        model.baseURL = *baseURL;
        model.modelIdentifier = *modelIdentifier;
        if (prompt.isString())
            model.prompt = prompt.toString();
        model.hasAPIKey = hasAPIKey.toBool(false);
        model.createdAt = createdAt.isDouble() ? fromReferenceSeconds(createdAt.toDouble()) : now;
        model.updatedAt = updatedAt.isDouble() ? fromReferenceSeconds(updatedAt.toDouble()) : now;
        models.append(std::move(model));
    }
    return models;
}

QString OCRModelSelection::persistedValue() const
{
    if (!customModel)
        return u"builtin"_s;
    return u"custom:"_s + customModel->toString(QUuid::WithoutBraces).toUpper();
}

OCRModelSelection OCRModelSelection::fromPersistedValue(const QString& text)
{
    if (!text.startsWith(u"custom:"_s))
        return builtIn();
    const QUuid id = QUuid::fromString(QStringView(text).mid(7));
    return id.isNull() ? builtIn() : custom(id);
}

bool CustomOCRModel::isValidBaseURL(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

CustomOCRModel::Origin CustomOCRModel::originOf(const QString& baseURL)
{
    const QUrl url(baseURL.trimmed());
    const QString scheme = url.scheme().toLower();
    const int defaultPort = scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1;
    return {scheme, url.host().toLower(), url.port(defaultPort)};
}
