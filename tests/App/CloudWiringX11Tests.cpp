#include "App/Wiring/CloudWiring.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/VuroCloudAPI.h"
#include "support/KeptSettings.h"
#include "support/CloudAwait.h"
#include "support/Session.h"

#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

// The process's cloud manager as the program wires it, over a home where no storage was ever
// chosen, in a build without the hosted service: it reports that it is not configured, and an
// upload goes through its providers and ends in "not configured" without sending anything.
TEST(CloudWiring, AFreshHomeHasNoStorageAndAnUploadEndsNotConfigured)
{
    DZ_REQUIRE_X11();
    if (VuroCloudAPI::baseURL())
        GTEST_SKIP() << "this build has the hosted service's addresses, so the hosted storage is configured";
    installCloudWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    // The process's storage choice as it was, put back when the test ends; the manager reads it again.
    const auto reloadAtEnd = qScopeGuard([] { CloudManager::shared().reloadStateFromDefaults(); });
    const KeptSettings kept(UserDefaults::shared(), {CloudSettingKeys::configured.name(), CloudSettingKeys::storageMode.name()});
    UserDefaults::shared().remove(CloudSettingKeys::configured.name());
    UserDefaults::shared().remove(CloudSettingKeys::storageMode.name());

    CloudManager& cloud = CloudManager::shared();
    cloud.reloadStateFromDefaults();
    // Without the hosted service the choice falls on a storage of the user's own, not set up.
    EXPECT_EQ(cloud.state().storageMode(), CloudStorageMode::custom);
    EXPECT_FALSE(cloud.state().isCustomStorageConfigured());
    EXPECT_FALSE(cloud.isConfigured());

    QTemporaryDir dir;
    const QString shot = dir.filePath(u"shot.png"_s);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(shot, "png"));
    const auto result = awaitCompletion<UploadResult>([&](CloudManaging::UploadCompletion done) {
        cloud.upload(shot, std::nullopt, std::nullopt, std::move(done));
    });
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(result->has_value()) << "an upload with no storage succeeded";
    EXPECT_EQ(result->error().code, CloudError::Code::notConfigured);
    EXPECT_FALSE(cloud.state().isUploading());
}
