#include "App/Wiring/CloudSettingsPaneWiring.h"

#include "App/Wiring/CloudSettingsSheetsWiring.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/VuroCloudAPI.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "support/CloudAwait.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A build without the hosted service's addresses: the process's cloud starts on the own storage,
// its pane offers only that and shows the form where "not configured" sends the user, and an
// upload answers "not configured".
TEST(CloudSettingsPaneWiring, WithoutTheHostedServiceTheNotConfiguredUploadLeadsToTheOwnStorageForm)
{
    if (VuroCloudAPI::baseURL())
        GTEST_SKIP() << "this build has the hosted service";
    CloudManager& cloud = CloudManager::shared();
    EXPECT_EQ(cloud.state().storageMode(), CloudStorageMode::custom);
    EXPECT_FALSE(cloud.isConfigured());

    QTemporaryDir folder;
    const QString file = folder.filePath(u"shot.png"_s);
    QFile png(file);
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write("not really a picture");
    png.close();
    const auto uploaded = awaitCompletion<std::expected<CloudUploadResult, CloudError>>(
        [&](auto done) { cloud.upload(file, std::nullopt, std::nullopt, done); });
    ASSERT_TRUE(uploaded.has_value());
    ASSERT_FALSE(uploaded->has_value());
    EXPECT_EQ(uploaded->error(), CloudError::notConfigured());

    const std::unique_ptr<QWidget> pane = CloudSettingsPaneWiring::makePane(CloudSettingsSheetsWiring::live());
    pane->show();
    auto* modes = pane->findChild<QComboBox*>(u"cloudStorageModePicker"_s);
    ASSERT_NE(modes, nullptr);
    ASSERT_EQ(modes->count(), 1);
    EXPECT_EQ(modes->currentText(), L10n::CloudSettings::storageModeCustom());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane->findChild<QWidget*>(u"cloudCredentialForm"_s) != nullptr; }, 5000));
    EXPECT_EQ(pane->findChild<QWidget*>(u"cloudHostedExpiryPicker"_s), nullptr);
}
