#include "App/AppEnvironment.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Platform/Core/AppPaths.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/ScreenCapture.h"
#include "support/LogFiles.h"
#include "support/Session.h"
#include "support/ShownToast.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// KWin gives its clients no list of windows: the process's view model, as App wires it, answers
// window and active-window capture with its toast and starts no capture.
TEST(AppEnvironmentKWin, WindowCaptureSaysItIsNotOffered)
{
    DZ_REQUIRE_WAYLAND();
    ScreenCaptureViewModelDependencies dependencies = AppEnvironment::sharedViewModelDependencies();
    dependencies.checksPermissionAtStart = false;
    ScreenCaptureViewModel model(dependencies);
    model.setHasPermission(true);
    const struct {
        void (ScreenCaptureViewModel::*command)();
        QString name;
    } cases[] = {{&ScreenCaptureViewModel::captureActiveWindow, u"captureActiveWindow"_s},
                 {&ScreenCaptureViewModel::captureApplication, u"captureApplication"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        endAllToasts();
        const QString logged = u"Window capture not offered: the desktop lists no windows {command=%1}"_s.arg(c.name);
        const int before = processLogCount(logged);
        (model.*c.command)();
        ASSERT_TRUE(QTest::qWaitFor([] { return !shownToastMessage().isEmpty(); }, 10000));
        EXPECT_EQ(shownToastMessage(), L10n::ScreenCapture::windowCaptureNotOffered());
        EXPECT_EQ(processLogCount(logged), before + 1);
        EXPECT_FALSE(model.isCapturing());
        EXPECT_FALSE(model.isAreaSelectionActive());
        EXPECT_FALSE(model.lastCaptureResult().has_value());
    }
}
