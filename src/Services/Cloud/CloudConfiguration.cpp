#include "Services/Cloud/CloudConfiguration.h"

bool CloudConfiguration::isValid() const
{
    const auto filled = [](const QString& text) { return !text.trimmed().isEmpty(); };
    switch (providerType) {
    case CloudProviderType::awsS3: return filled(bucket) && filled(region);
    case CloudProviderType::cloudflareR2: return filled(bucket) && filled(endpoint.value_or(QString()));
    case CloudProviderType::googleDrive: return true;
    case CloudProviderType::vuroCloud: break;
    }
    return false;
}
