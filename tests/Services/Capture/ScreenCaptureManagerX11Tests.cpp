#include "Services/Capture/ScreenCaptureManager.h"

#include "Platform/Core/UserDefaults.h"
#include "support/Session.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ScreenCaptureManagerX11, TheRealDisplayIsGrantedAndListed)
{
    DZ_REQUIRE_X11();
    UserDefaults defaults{QString()};
    TestLogger log;
    ScreenCaptureManager::Options options;
    options.services = ScreenCaptureServices::create();
    options.defaults = &defaults;
    options.logger = &log.logger();
    ScreenCaptureManager manager(options);
    EXPECT_EQ(manager.permissionStatus(), ScreenRecordingPermissionStatus::granted());
    EXPECT_TRUE(manager.hasPermission());
    ASSERT_TRUE(manager.shareableContentCacheEntry(ShareableContentCacheMode::standard));

    std::optional<ShareableContentResult> content;
    manager.loadShareableContent(nullptr, false, [&](const ShareableContentResult& r) { content = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return content.has_value(); }, 5000));
    ASSERT_TRUE(*content) << content->error().description().toStdString();
    const auto& displays = content->value()->displays();
    ASSERT_FALSE(displays.empty());
    EXPECT_EQ(displays.front().pixelGeometry.size(), QSize(1920, 1080));

    std::optional<std::optional<CaptureError>> gate;
    manager.ensureCaptureAvailability([&](std::optional<CaptureError> e) { gate = e; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.has_value(); }, 5000));
    EXPECT_EQ(*gate, std::nullopt);
}

TEST(ScreenCaptureManagerX11, TheProgramAnswersTheProbe)
{
    DZ_REQUIRE_X11();
    // The program beside the test binaries' folder, as the build lays it out.
    const QString program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../dezavovuru"_s);
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();

    UserDefaults defaults{QString()};
    TestLogger log;
    ScreenCaptureManager::Options options;
    options.services = ScreenCaptureServices::create();
    options.defaults = &defaults;
    options.logger = &log.logger();
    options.readsPermissionAtCreation = false;
    options.runsPermissionProbe = false;
    options.probeExecutable = program;
    ScreenCaptureManager manager(options);
    std::optional<bool> answer;
    manager.probeScreenCapturePermission([&](bool a) { answer = a; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 8000));
    EXPECT_FALSE(*answer) << "a test host never probes";

    options.runsPermissionProbe = true;
    ScreenCaptureManager real(options);
    answer.reset();
    real.probeScreenCapturePermission([&](bool a) { answer = a; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 8000));
    EXPECT_TRUE(*answer);

    // Without a display the fresh copy answers no.
    EXPECT_EQ(screenCaptureGrantedCheckExitCode({kCheckScreenCaptureGrantedArgument}, *ScreenCaptureServices::create(u":9999"_s).permission), 1);
}
