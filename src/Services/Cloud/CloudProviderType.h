#pragma once

#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The storage providers; the hosted cloud is one of them.
enum class CloudProviderType { awsS3, cloudflareR2, googleDrive, vuroCloud };

struct CloudProviderTypeInfo {
    CloudProviderType type;
    QStringView raw;
    bool isCustom;  // the user's own storage
};
inline constexpr std::array kCloudProviderTypes{
    CloudProviderTypeInfo{CloudProviderType::awsS3, u"aws_s3", true},
    CloudProviderTypeInfo{CloudProviderType::cloudflareR2, u"cloudflare_r2", true},
    CloudProviderTypeInfo{CloudProviderType::googleDrive, u"google_drive", true},
    CloudProviderTypeInfo{CloudProviderType::vuroCloud, u"vuro_cloud", false},
};

QStringView toRaw(CloudProviderType type);
// Exact, case-sensitive.
std::optional<CloudProviderType> cloudProviderTypeFromRaw(QStringView raw);
// The localized provider name ("AWS S3").
QString displayName(CloudProviderType type);

namespace CloudProviderTypes {
// The providers of the user's own storage, in order: AWS S3, Cloudflare R2, Google Drive.
QStringList customProviderRawValues();
}  // namespace CloudProviderTypes
