#include "Features/FeatureIntro/FeatureIntroConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// The first problem found, with the path of the value it concerns ("campaigns[0].isEnabled").
struct DecodeError {
    QString description;
};

QString typeName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Null: return u"null"_s;
    case QJsonValue::Bool: return u"a boolean"_s;
    case QJsonValue::Double: return u"a number"_s;
    case QJsonValue::String: return u"a string"_s;
    case QJsonValue::Array: return u"an array"_s;
    case QJsonValue::Object: return u"an object"_s;
    case QJsonValue::Undefined: break;
    }
    return u"nothing"_s;
}

QString member(const QString& path, const QString& key)
{
    return path.isEmpty() ? key : path + u'.' + key;
}

DecodeError mismatch(const QString& path, const QString& expected, const QJsonValue& value)
{
    return {u"type mismatch at \"%1\": expected %2, found %3"_s.arg(path, expected, typeName(value.type()))};
}

// The value of a required key: present and not null.
std::expected<QJsonValue, DecodeError> required(const QJsonObject& object, const QString& path, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return std::unexpected(DecodeError{u"key not found: \"%1\""_s.arg(member(path, key))});
    if (value.isNull())
        return std::unexpected(DecodeError{u"value not found: \"%1\" is null"_s.arg(member(path, key))});
    return value;
}

std::expected<QString, DecodeError> requiredString(const QJsonObject& object, const QString& path, const QString& key)
{
    const auto value = required(object, path, key);
    if (!value)
        return std::unexpected(value.error());
    if (!value->isString())
        return std::unexpected(mismatch(member(path, key), u"a string"_s, *value));
    return value->toString();
}

std::expected<std::optional<QString>, DecodeError> optionalString(const QJsonObject& object, const QString& path,
                                                                  const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::optional<QString>();
    if (!value.isString())
        return std::unexpected(mismatch(member(path, key), u"a string"_s, value));
    return std::optional<QString>(value.toString());
}

std::expected<QJsonArray, DecodeError> requiredArray(const QJsonObject& object, const QString& path, const QString& key)
{
    const auto value = required(object, path, key);
    if (!value)
        return std::unexpected(value.error());
    if (!value->isArray())
        return std::unexpected(mismatch(member(path, key), u"an array"_s, *value));
    return value->toArray();
}

std::expected<QJsonObject, DecodeError> objectAt(const QJsonValue& value, const QString& path)
{
    if (!value.isObject())
        return std::unexpected(mismatch(path, u"an object"_s, value));
    return value.toObject();
}

std::expected<std::optional<QStringList>, DecodeError> optionalStringList(const QJsonObject& object, const QString& path,
                                                                          const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::optional<QStringList>();
    if (!value.isArray())
        return std::unexpected(mismatch(member(path, key), u"an array"_s, value));
    QStringList texts;
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isString())
            return std::unexpected(mismatch(u"%1[%2]"_s.arg(member(path, key)).arg(i), u"a string"_s, array.at(i)));
        texts.append(array.at(i).toString());
    }
    return std::optional<QStringList>(texts);
}

std::expected<FeatureIntroScreenConfig, DecodeError> decodeScreen(const QJsonValue& value, const QString& path)
{
    const auto object = objectAt(value, path);
    if (!object)
        return std::unexpected(object.error());
    FeatureIntroScreenConfig screen;
    for (const auto& [key, field] : {std::pair{u"id"_s, &screen.id}, std::pair{u"title"_s, &screen.title},
                                     std::pair{u"description"_s, &screen.description}}) {
        const auto text = requiredString(*object, path, key);
        if (!text)
            return std::unexpected(text.error());
        *field = *text;
    }
    for (const auto& [key, field] :
         {std::pair{u"systemImage"_s, &screen.systemImage}, std::pair{u"customImageName"_s, &screen.customImageName},
          std::pair{u"actionTitle"_s, &screen.actionTitle}, std::pair{u"actionId"_s, &screen.actionId},
          std::pair{u"nextActionTitle"_s, &screen.nextActionTitle}}) {
        const auto text = optionalString(*object, path, key);
        if (!text)
            return std::unexpected(text.error());
        *field = *text;
    }
    const auto keys = optionalStringList(*object, path, u"shortcutKeys"_s);
    if (!keys)
        return std::unexpected(keys.error());
    screen.shortcutKeys = *keys;
    return screen;
}

std::expected<FeatureIntroCampaign, DecodeError> decodeCampaign(const QJsonValue& value, const QString& path)
{
    const auto object = objectAt(value, path);
    if (!object)
        return std::unexpected(object.error());
    FeatureIntroCampaign campaign;
    const auto id = requiredString(*object, path, u"id"_s);
    if (!id)
        return std::unexpected(id.error());
    campaign.id = *id;
    const auto enabled = required(*object, path, u"isEnabled"_s);
    if (!enabled)
        return std::unexpected(enabled.error());
    if (!enabled->isBool())
        return std::unexpected(mismatch(member(path, u"isEnabled"_s), u"a boolean"_s, *enabled));
    campaign.isEnabled = enabled->toBool();
    const auto title = optionalString(*object, path, u"menuTitle"_s);
    if (!title)
        return std::unexpected(title.error());
    campaign.menuTitle = *title;
    const auto screens = requiredArray(*object, path, u"screens"_s);
    if (!screens)
        return std::unexpected(screens.error());
    for (qsizetype i = 0; i < screens->size(); ++i) {
        const auto screen = decodeScreen(screens->at(i), u"%1.screens[%2]"_s.arg(path).arg(i));
        if (!screen)
            return std::unexpected(screen.error());
        campaign.screens.append(*screen);
    }
    return campaign;
}

}  // namespace

std::expected<FeatureIntroRootConfig, QString> decodeFeatureIntroRootConfig(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::unexpected(u"the data is not valid JSON: %1 at offset %2"_s.arg(parseError.errorString()).arg(parseError.offset));
    if (!document.isObject())
        return std::unexpected(u"type mismatch at the top level: expected an object"_s);
    const auto campaigns = requiredArray(document.object(), QString(), u"campaigns"_s);
    if (!campaigns)
        return std::unexpected(campaigns.error().description);
    FeatureIntroRootConfig root;
    for (qsizetype i = 0; i < campaigns->size(); ++i) {
        const auto campaign = decodeCampaign(campaigns->at(i), u"campaigns[%1]"_s.arg(i));
        if (!campaign)
            return std::unexpected(campaign.error().description);
        root.campaigns.append(*campaign);
    }
    return root;
}
