#include "App/Wiring/CaptureWiring.h"
#include "Services/Capture/CaptureRequest.h"
#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "support/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The program's desktop file name as main() sets it (the install check reads it), put back when
// the test ends.
class CaptureWiringProgramIdentity {
public:
    CaptureWiringProgramIdentity() : m_before(QGuiApplication::desktopFileName())
    {
        QGuiApplication::setDesktopFileName(u"com.vuro.dadevoviza"_s);
    }
    ~CaptureWiringProgramIdentity() { QGuiApplication::setDesktopFileName(m_before); }

private:
    QString m_before;
};

}  // namespace

// The process's capture manager as App wires it: the display of the test's X server is saved as
// one image file in the temporary captures folder of the temporary home.
TEST(CaptureWiring, TheProcessManagerSavesTheDisplayToAFileInTheHome)
{
    DZ_REQUIRE_X11();
    const CaptureWiringProgramIdentity identity;
    installCaptureWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    ScreenCaptureManager& manager = ScreenCaptureManager::shared();
    const QString folder = TempCaptureManager::shared().tempCaptureDirectory();
    ASSERT_TRUE(folder.startsWith(QDir::homePath() + u'/')) << folder.toStdString();

    CaptureRequest request;
    request.saveDirectory = folder;
    std::optional<MultiDisplayDadevovizaResult> result;
    manager.captureAllDisplays(request, std::nullopt, [&](MultiDisplayDadevovizaResult r) { result = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    ASSERT_TRUE(result->failures.isEmpty()) << result->failures.begin()->description().toStdString();
    ASSERT_EQ(result->savedURLs.size(), 1);
    const QString path = result->savedURLs.front();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
    const QImage saved(path);
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(saved.size(), screen->geometry().size() * screen->devicePixelRatio());
    QFile::remove(path);
}
