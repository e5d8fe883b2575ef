#include "App/AppEnvironment.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Platform/AppPaths.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/ScreenCapture.h"
#include "support/Session.h"
#include "support/ShownToast.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

int countInLog(const QString& message)
{
    DiagnosticLogger::shared().flush();
    int count = 0;
    const QDir logs(AppPaths::shared().logs());
    for (const QString& name : logs.entryList({u"vuro_*.txt"_s}, QDir::Files)) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            count += QString::fromUtf8(file.readAll()).count(message);
    }
    return count;
}

}  // namespace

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
        if (QWidget* panel = AppToastManager::shared().panel())
            panel->hide();
        const QString logged = u"Window capture not offered: the desktop lists no windows {command=%1}"_s.arg(c.name);
        const int before = countInLog(logged);
        (model.*c.command)();
        ASSERT_TRUE(QTest::qWaitFor([] { return !shownToastMessage().isEmpty(); }, 10000));
        EXPECT_EQ(shownToastMessage(), L10n::ScreenCapture::windowCaptureNotOffered());
        EXPECT_EQ(countInLog(logged), before + 1);
        EXPECT_FALSE(model.isCapturing());
        EXPECT_FALSE(model.isAreaSelectionActive());
        EXPECT_FALSE(model.lastCaptureResult().has_value());
    }
}
