#include "Services/TextRecognition/CustomOCRModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

}  // namespace

QByteArray CustomOCRModel::encodeList(const QList<CustomOCRModel>& models)
{
    QJsonArray array;
    for (const CustomOCRModel& model : models) {
        QJsonObject object{
            {u"id"_s, model.id.toString(QUuid::WithoutBraces).toUpper()},
            {u"name"_s, model.name},
            {u"baseURL"_s, model.baseURL},
            {u"modelIdentifier"_s, model.modelIdentifier},
            {u"hasAPIKey"_s, model.hasAPIKey},
            {u"createdAt"_s, referenceSeconds(model.createdAt)},
            {u"updatedAt"_s, referenceSeconds(model.updatedAt)},
        };
        if (model.prompt)
            object.insert(u"prompt"_s, *model.prompt);
        array.append(object);
    }
    // Outside strings compact JSON has no "/", so every one is escaped inside a string.
    return QJsonDocument(array).toJson(QJsonDocument::Compact).replace("/", "\\/");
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
