#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudProvider.h"
#include "Shared/Localization/Texts/CloudOperation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CloudError, DescriptionsCarryTheirDetails)
{
    EXPECT_EQ(CloudError::fileNotFound(QUrl::fromLocalFile(u"/home/ana/Pictures/shot 1.png"_s)).description(),
              u"File not found: shot 1.png"_s);
    const CloudError refused = CloudError::uploadFailed(500, L10n::CloudOperation::deleteFailed(u"boom"_s));
    EXPECT_EQ(refused.description(), u"Upload failed (HTTP 500): Delete failed: boom"_s);
    EXPECT_EQ(refused.statusCode, 500);
    EXPECT_EQ(CloudError::signingFailed(u"Invalid request URL or method"_s).description(),
              u"Request signing failed: Invalid request URL or method"_s);
    EXPECT_EQ(CloudError::networkError(u"offline"_s).description(), u"Network error: offline"_s);
    EXPECT_FALSE(CloudError::rateLimited().description().isEmpty());
}

TEST(CloudConfiguration, ValidityByProvider)
{
    const struct {
        CloudProviderType type;
        QString bucket, region;
        std::optional<QString> endpoint;
        bool valid;
    } cases[] = {
        {CloudProviderType::awsS3, u"shots"_s, u"eu-west-1"_s, std::nullopt, true},
        {CloudProviderType::awsS3, u"shots"_s, u"  "_s, std::nullopt, false},
        {CloudProviderType::awsS3, u" \t\u00a0"_s, u"eu-west-1"_s, std::nullopt, false},
        {CloudProviderType::awsS3, u"\n"_s, u"eu-west-1"_s, std::nullopt, true},
        {CloudProviderType::cloudflareR2, u"shots"_s, {}, u"https://acct.r2.cloudflarestorage.com"_s, true},
        {CloudProviderType::cloudflareR2, u"shots"_s, u"auto"_s, u" "_s, false},
        {CloudProviderType::googleDrive, {}, {}, std::nullopt, true},
        {CloudProviderType::vuroCloud, u"shots"_s, u"x"_s, u"https://x"_s, false},
    };
    for (const auto& c : cases) {
        CloudConfiguration config;
        config.providerType = c.type;
        config.bucket = c.bucket;
        config.region = c.region;
        config.endpoint = c.endpoint;
        EXPECT_EQ(config.isValid(), c.valid) << toRaw(c.type).toString() << " " << c.bucket << "/" << c.region;
    }
}

TEST(CloudUploadDestination, LogValues)
{
    EXPECT_EQ(CloudUploadDestination::reserved(u"k"_s).logValue(), u"reserved"_s);
    EXPECT_EQ(CloudUploadDestination::overwrite(u"k"_s).logValue(), u"overwrite"_s);
    EXPECT_EQ(CloudUploadDestination::newObject().logValue(), u"new"_s);
}
