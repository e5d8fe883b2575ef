#include "Services/Cloud/VuroCloudUsage.h"

#include "Services/Cloud/CloudJson.h"

#include <QJsonValue>

std::optional<VuroCloudUsage> VuroCloudUsage::fromJson(const QByteArray& data)
{
    const std::optional<QJsonObject> object = CloudJson::object(data);
    if (!object)
        return std::nullopt;
    VuroCloudUsage usage;
    const std::pair<const char16_t*, qint64*> required[] = {
        {u"objectCount", &usage.objectCount},       {u"totalBytes", &usage.totalBytes},
        {u"quotaBytes", &usage.quotaBytes},         {u"maxUploadBytes", &usage.maxUploadBytes},
        {u"uploadsToday", &usage.uploadsToday},     {u"dailyUploadLimit", &usage.dailyUploadLimit},
    };
    for (const auto& [key, field] : required) {
        const std::optional<qint64> value = CloudJson::integer(*object, key);
        if (!value)
            return std::nullopt;
        *field = *value;
    }
    const QJsonValue free = object->value(u"freeQuotaBytes");
    if (!free.isUndefined() && !free.isNull()) {
        usage.freeQuotaBytes = CloudJson::integer(*object, u"freeQuotaBytes");
        if (!usage.freeQuotaBytes)
            return std::nullopt;
    }
    return usage;
}
