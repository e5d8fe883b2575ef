#include "Services/Cloud/CloudProviderType.h"

QStringView toRaw(CloudProviderType type)
{
    return kCloudProviderTypes[static_cast<std::size_t>(type)].raw;
}

std::optional<CloudProviderType> cloudProviderTypeFromRaw(QStringView raw)
{
    for (const CloudProviderTypeInfo& info : kCloudProviderTypes)
        if (info.raw == raw)
            return info.type;
    return std::nullopt;
}

QStringList CloudProviderTypes::customProviderRawValues()
{
    QStringList names;
    for (const CloudProviderTypeInfo& info : kCloudProviderTypes)
        if (info.isCustom)
            names << info.raw.toString();
    return names;
}
