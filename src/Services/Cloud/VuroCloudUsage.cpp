#include "Services/Cloud/VuroCloudUsage.h"

#include "Services/Cloud/CloudJSON.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

std::optional<VuroCloudUsage> VuroCloudUsage::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    VuroCloudUsage usage;
    const std::pair<QString, qint64*> required[] = {
        {u"objectCount"_s, &usage.objectCount},       {u"totalBytes"_s, &usage.totalBytes},
        {u"quotaBytes"_s, &usage.quotaBytes},         {u"maxUploadBytes"_s, &usage.maxUploadBytes},
        {u"uploadsToday"_s, &usage.uploadsToday},     {u"dailyUploadLimit"_s, &usage.dailyUploadLimit},
    };
    for (const auto& [key, field] : required) {
        const std::optional<qint64> value = CloudJSON::integer(object.value(key));
        if (!value)
            return std::nullopt;
        *field = *value;
    }
    if (!CloudJSON::optionalInteger(object, u"freeQuotaBytes"_s, usage.freeQuotaBytes))
        return std::nullopt;
    return usage;
}
