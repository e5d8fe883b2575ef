// The rig's stores, named here so that the test program links their modules.
#include "App/ConfigurationStoreAdapters.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Configuration/VuroConfigurationSection.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "VuroConfigurationTableRig.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kCloudDefaults = uR"([cloud]
storage = "vuro_cloud"
vuro_cloud_expire_time = "7d"
provider = "aws_s3"
bucket = ""
region = "us-east-1"
endpoint = ""
custom_domain = ""
expire_time = "7d"
uploads_window_position = "center"
)"_s;

QString cloudTable(const QString& text)
{
    return tablesOf(text, u"cloud"_s, u"cloud"_s);
}

}  // namespace

TEST(VuroConfigurationCloudSection, DefaultDocumentAndFreshSettingsWriteTheBuiltInValues)
{
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeCloudDefaults(writer);
    EXPECT_EQ(writer.output(), kCloudDefaults);

    VuroConfigurationTableRig rig;
    EXPECT_EQ(cloudTable(rig.exportTOML()), kCloudDefaults);
}

TEST(VuroConfigurationCloudSection, ValuesOutsideTheListsAreNamed)
{
    const struct {
        QString line;
        QString error;
    } cases[] = {
        {u"storage = \"hosted\""_s, u"cloud.storage must be one of: vuro_cloud, custom"_s},
        {u"vuro_cloud_expire_time = \"60d\""_s, u"cloud.vuro_cloud_expire_time must be one of: 1d, 3d, 7d, 14d, 30d"_s},
        {u"provider = \"vuro_cloud\""_s, u"cloud.provider must be one of: aws_s3, cloudflare_r2, google_drive"_s},
        {u"provider = \"AWS_S3\""_s, u"cloud.provider must be one of: aws_s3, cloudflare_r2, google_drive"_s},
        {u"expire_time = \"2d\""_s, u"cloud.expire_time must be one of: 1d, 3d, 7d, 14d, 30d, 60d, 90d, permanent"_s},
        {u"uploads_window_position = \"left\""_s, u"cloud.uploads_window_position must be one of: top, center, bottom"_s},
        {u"bucket = 3"_s, u"cloud.bucket must be a string"_s},
    };
    for (const auto& c : cases) {
        VuroConfigurationTableRig rig;
        const VuroConfigurationImportResult result = rig.importTOML(u"[cloud]\nregion = \"eu-west-1\"\n"_s + c.line + u'\n');
        EXPECT_EQ(errorsOf(result), QStringList{c.error}) << c.line;
        EXPECT_FALSE(rig.defaults->hasStoredValue(CloudSettings::regionKey)) << c.line;
    }
}

TEST(VuroConfigurationCloudSection, AcceptedValuesAreStoredUnchanged)
{
    VuroConfigurationTableRig rig;
    const VuroConfigurationImportResult result = rig.importTOML(uR"([cloud]
storage = "custom"
vuro_cloud_expire_time = "30d"
provider = "cloudflare_r2"
bucket = ""
folder_name = "Shots"
region = "auto"
endpoint = "https://example.invalid"
custom_domain = "cdn.example.invalid"
expire_time = "permanent"
uploads_window_position = "bottom"
)"_s);
    ASSERT_TRUE(result.issues.isEmpty()) << errorsOf(result).join(u'\n');
    const UserDefaults& d = *rig.defaults;
    EXPECT_EQ(d.string(CloudSettings::storageModeKey), u"custom"_s);
    EXPECT_EQ(d.string(CloudSettings::vuroCloudExpireTimeKey), u"30d"_s);
    EXPECT_EQ(d.string(CloudSettings::providerTypeKey), u"cloudflare_r2"_s);
    // Both name the bucket setting; the folder name, applied later, stays.
    EXPECT_EQ(d.string(CloudSettings::bucketKey), u"Shots"_s);
    EXPECT_EQ(d.string(CloudSettings::regionKey), u"auto"_s);
    EXPECT_EQ(d.string(CloudSettings::endpointKey), u"https://example.invalid"_s);
    EXPECT_EQ(d.string(CloudSettings::customDomainKey), u"cdn.example.invalid"_s);
    EXPECT_EQ(d.string(CloudSettings::expireTimeKey), u"permanent"_s);
    EXPECT_EQ(d.string(u"cloud.uploads.floatingPosition"_s), u"bottom"_s);
}

TEST(VuroConfigurationCloudSection, StorageFollowsTheConfiguredFlagWhenNoModeIsStored)
{
    VuroConfigurationTableRig rig;
    rig.defaults->set(CloudSettings::configuredKey, true);
    EXPECT_TRUE(cloudTable(rig.exportTOML()).contains(u"storage = \"custom\"\n"_s));
    rig.defaults->set(CloudSettings::storageModeKey, u"vuro_cloud"_s);
    EXPECT_TRUE(cloudTable(rig.exportTOML()).contains(u"storage = \"vuro_cloud\"\n"_s));
}

// The program registers every declared default at start-up; the mode still follows the flag and
// Google Drive's folder keeps its own default.
TEST(VuroConfigurationCloudSection, RegisteredDefaultsAreNotTakenForStoredValues)
{
    VuroConfigurationTableRig rig;
    rig.defaults->registerDefaults(CloudSettingKeys::all);
    EXPECT_EQ(cloudTable(rig.exportTOML()), kCloudDefaults);
    rig.defaults->set(u"cloud.configured"_s, true);
    rig.defaults->set(u"cloud.providerType"_s, u"google_drive"_s);
    EXPECT_EQ(cloudTable(rig.exportTOML()), uR"([cloud]
storage = "custom"
vuro_cloud_expire_time = "7d"
provider = "google_drive"
folder_name = "Vuro Dezavovuru"
uploads_window_position = "center"
)"_s);
}

TEST(VuroConfigurationCloudSection, GoogleDriveWritesOnlyTheFolderAndReimportKeepsTheRest)
{
    VuroConfigurationTableRig rig;
    rig.defaults->set(CloudSettings::providerTypeKey, u"google_drive"_s);
    rig.defaults->set(CloudSettings::regionKey, u"eu-central-1"_s);
    rig.defaults->set(CloudSettings::endpointKey, u"https://s3.example.invalid"_s);
    rig.defaults->set(CloudSettings::expireTimeKey, u"90d"_s);
    const QString exported = rig.exportTOML();
    EXPECT_EQ(cloudTable(exported), uR"([cloud]
storage = "vuro_cloud"
vuro_cloud_expire_time = "7d"
provider = "google_drive"
folder_name = "Vuro Dezavovuru"
uploads_window_position = "center"
)"_s);
    ASSERT_TRUE(rig.importTOML(exported).issues.isEmpty());
    EXPECT_EQ(rig.defaults->string(CloudSettings::regionKey), u"eu-central-1"_s);
    EXPECT_EQ(rig.defaults->string(CloudSettings::endpointKey), u"https://s3.example.invalid"_s);
    EXPECT_EQ(rig.defaults->string(CloudSettings::expireTimeKey), u"90d"_s);
    EXPECT_EQ(rig.defaults->string(CloudSettings::bucketKey), u"Vuro Dezavovuru"_s);
}

// A stored text outside its list would be written as it is and then refused by the import, so one
// oddity would block every later edit of the file: it is written as the value the program uses.
TEST(VuroConfigurationCloudSection, StoredTextsOutsideTheirListsExportTheValueInUse)
{
    const struct {
        QString key;
        QString stored;
        QString line;
    } cases[] = {
        {CloudSettings::expireTimeKey, u"2d"_s, u"expire_time = \"7d\""_s},
        // An older version's expiry is written as the expiry uploads get from it.
        {CloudSettings::expireTimeKey, u"12h"_s, u"expire_time = \"1d\""_s},
        {CloudSettings::expireTimeKey, u"15d"_s, u"expire_time = \"14d\""_s},
        {CloudSettings::providerTypeKey, u"vuro_cloud"_s, u"provider = \"aws_s3\""_s},
        {CloudSettings::providerTypeKey, u"dropbox"_s, u"provider = \"aws_s3\""_s},
        {CloudSettings::storageModeKey, u"hosted"_s, u"storage = \"vuro_cloud\""_s},
        {CloudSettings::vuroCloudExpireTimeKey, u"permanent"_s, u"vuro_cloud_expire_time = \"7d\""_s},
        {u"cloud.uploads.floatingPosition"_s, u"Top"_s, u"uploads_window_position = \"center\""_s},
    };
    for (const auto& c : cases) {
        VuroConfigurationTableRig rig;
        rig.defaults->set(c.key, c.stored);
        const QString exported = rig.exportTOML();
        EXPECT_TRUE(cloudTable(exported).contains(c.line + u'\n')) << c.stored << "\n" << cloudTable(exported);
        const VuroConfigurationImportResult result = rig.importTOML(exported);
        EXPECT_TRUE(result.issues.isEmpty()) << c.stored << ": " << errorsOf(result).join(u'\n');
        EXPECT_EQ(cloudTable(rig.exportTOML()), cloudTable(exported)) << c.stored;
    }
}

// Stored keys sign for the host the settings name; a file that names another host leaves the set-up
// to be checked again.
TEST(VuroConfigurationCloudSection, ChangingWhereKeysSignMarksTheStorageNotConfigured)
{
    const struct {
        QString line;
        bool staysConfigured;
    } cases[] = {
        {u"provider = \"cloudflare_r2\""_s, false},
        {u"endpoint = \"https://other.example.invalid\""_s, false},
        {u"custom_domain = \"cdn.other.invalid\""_s, false},
        {u"provider = \"aws_s3\""_s, true},
        {u"endpoint = \"https://s3.example.invalid\""_s, true},
        {u"custom_domain = \"\""_s, true},
        {u"region = \"eu-west-3\""_s, true},
        {u"bucket = \"other\""_s, true},
        {u"expire_time = \"1d\""_s, true},
    };
    for (const auto& c : cases) {
        VuroConfigurationTableRig rig;
        rig.defaults->set(CloudSettings::configuredKey, true);
        rig.defaults->set(CloudSettings::providerTypeKey, u"aws_s3"_s);
        rig.defaults->set(CloudSettings::endpointKey, u"https://s3.example.invalid"_s);
        const VuroConfigurationImportResult result = rig.importTOML(u"[cloud]\n"_s + c.line + u'\n');
        ASSERT_TRUE(result.issues.isEmpty()) << c.line;
        EXPECT_EQ(rig.defaults->boolValue(CloudSettings::configuredKey), c.staysConfigured) << c.line;
    }
}

TEST(VuroConfigurationCloudSection, SecretsNeverReachTheFile)
{
    VuroConfigurationTableRig rig;
    const QString service = u"com.vuro.dadevoviza.cloud"_s;
    const QStringList secrets{u"AKIAEXAMPLESECRET1"_s, u"wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"_s, u"1//refresh-token-xyz"_s,
                              u"client-secret-abc"_s, u"device-token-123"_s, u"sk-ocr-model-key-456"_s};
    rig.keychain.items.insert({service, u"accessKey"_s}, secrets[0].toUtf8());
    rig.keychain.items.insert({service, u"secretKey"_s}, secrets[1].toUtf8());
    rig.keychain.items.insert({service, u"googleRefreshToken"_s}, secrets[2].toUtf8());
    rig.keychain.items.insert({service, u"googleClientSecret"_s}, secrets[3].toUtf8());
    rig.keychain.items.insert({service, u"deviceToken"_s}, secrets[4].toUtf8());
    rig.keychain.items.insert({OCRKeychainStore::service.toString(), OCRKeychainStore::account(QUuid::createUuid())},
                              secrets[5].toUtf8());
    rig.defaults->set(CloudSettings::configuredKey, true);
    rig.defaults->set(u"cloud.passwordEnabled"_s, true);
    rig.defaults->set(CloudSettings::bucketKey, u"shots"_s);

    const QString exported = rig.exportTOML();
    for (const QString& secret : secrets)
        EXPECT_FALSE(exported.contains(secret)) << secret;
    EXPECT_FALSE(exported.contains(u"configured"_s));
    EXPECT_FALSE(exported.contains(u"password"_s));
    EXPECT_TRUE(exported.contains(u"bucket = \"shots\"\n"_s));
}
