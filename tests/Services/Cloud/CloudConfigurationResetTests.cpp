#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudConfigurationReset.h"
#include "Services/Cloud/CloudKeychainItem.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CloudConfigurationReset, ForgetsTheStorageSetUpButKeepsTheDeviceToken)
{
    TempHome home;
    TestLogger log;
    MemoryKeychain keychain;
    UserDefaults defaults(QDir(home.path()).filePath(u"defaults.json"_s));
    const QString service = kCloudKeychainService.toString();
    for (const CloudKeychainItemInfo& info : kCloudKeychainItems)
        keychain.items.insert({service, info.account.toString()}, "secret-" + info.account.toUtf8());
    keychain.items.insert({u"com.vuro.dadevoviza.ocr"_s, u"model"_s}, "ocr-key");
    const QStringList removed{CloudSettings::providerTypeKey, CloudSettings::bucketKey,     CloudSettings::regionKey,
                              CloudSettings::endpointKey,     CloudSettings::customDomainKey, CloudSettings::expireTimeKey,
                              CloudSettings::passwordSkippedKey};
    for (const QString& key : removed)
        defaults.set(key, u"value"_s);
    defaults.set(CloudSettings::configuredKey, true);
    defaults.set(CloudSettings::storageModeKey, u"custom"_s);
    defaults.set(CloudSettings::vuroCloudExpireTimeKey, u"3d"_s);

    CloudConfigurationReset::clearConfiguration(defaults, keychain, log);

    EXPECT_EQ(keychain.items.size(), 2);
    EXPECT_TRUE(keychain.items.contains({service, u"com.vuro.dadevoviza.cloud.vuroCloud.deviceToken"_s}));
    EXPECT_TRUE(keychain.items.contains({u"com.vuro.dadevoviza.ocr"_s, u"model"_s}));
    for (const QString& key : removed)
        EXPECT_FALSE(defaults.hasStoredValue(key)) << key;
    EXPECT_EQ(defaults.boolValue(CloudSettings::configuredKey), false);
    // The hosted cloud's own choices stay.
    EXPECT_EQ(defaults.string(CloudSettings::storageModeKey), u"custom"_s);
    EXPECT_EQ(defaults.string(CloudSettings::vuroCloudExpireTimeKey), u"3d"_s);
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.filter(u"Cloud configuration cleared"_s).size() == 1) << lines.join(u'\n');
    EXPECT_TRUE(lines.filter(u"secret-"_s).isEmpty());
}

TEST(CloudConfigurationReset, AKeychainWithoutTheItemsOrWithoutAServiceStillClearsTheSettings)
{
    TempHome home;
    TestLogger log;
    MemoryKeychain keychain;
    UserDefaults defaults(QDir(home.path()).filePath(u"defaults.json"_s));
    defaults.set(CloudSettings::configuredKey, true);
    defaults.set(CloudSettings::bucketKey, u"shots"_s);
    CloudConfigurationReset::clearConfiguration(defaults, keychain, log);
    EXPECT_EQ(defaults.boolValue(CloudSettings::configuredKey), false);
    EXPECT_TRUE(log.lines().filter(u"Cloud credential not deleted"_s).isEmpty());

    keychain.unavailable = true;
    defaults.set(CloudSettings::bucketKey, u"shots"_s);
    CloudConfigurationReset::clearConfiguration(defaults, keychain, log);
    EXPECT_FALSE(defaults.hasStoredValue(CloudSettings::bucketKey));
    EXPECT_EQ(log.lines().filter(u"Cloud credential not deleted"_s).size(), 6);
}
