// The history's Copy over the program's clipboard on the session's X server, read back by xclip as
// another program pastes: one screenshot as its picture, two captures as their file URIs.

#include "Features/History/HistoryWindowController.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Clipboard/ClipboardTestSupport.h"
#include "support/Session.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// xclip's output for one target of the clipboard; this process serves the selection meanwhile.
QByteArray xclipRead(const QString& target)
{
    QProcess xclip;
    xclip.start(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-o"_s, u"-t"_s, target});
    EXPECT_TRUE(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000)) << target.toStdString();
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    return xclip.readAllStandardOutput();
}

CaptureHistoryRecord picture(const TempHome& home, const QString& name, QColor color)
{
    const QString path = home.path() + u"/"_s + name;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path));
    return CaptureHistoryRecord{QUuid::createUuid(), path, name, CaptureHistoryType::dadevoviza, 7, QDateTime::currentDateTimeUtc(),
                                {}, {}, {}, {}, false};
}

}  // namespace

TEST(HistoryCopyX11, XclipPastesOneAsItsPictureAndTwoAsTheirFiles)
{
    DZ_REQUIRE_X11();
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xclip"_s).isEmpty()) << "xclip is one of the test packages";
    TempHome home;
    TestLogger log;
    UserDefaults defaults{QString()};
    OpenFileAccess fileAccess;
    ClipboardTempFiles tempFiles{home.path() + u"/Clipboard"_s, [](const QString&) { return false; }};
    ClipboardHelper clipboard{log.logger(), defaults, fileAccess, tempFiles};
    QStringList toasts;
    HistoryWindowControllerDependencies d;
    d.logger = &log.logger();
    d.fileAccess = &fileAccess;
    d.showToast = [&](const QString& message, AppToastStyle, double) { toasts << message; };
    d.copyImage = [&](const QUrl& file) { clipboard.copyImage(file); };
    d.copyMediaFile = [&](const QUrl& file) { clipboard.copyMediaFile(file); };
    d.copyFileURLs = [&](const QList<QUrl>& files) { clipboard.copyFileURLs(files); };
    HistoryWindowController actions{d};
    const CaptureHistoryRecord red = picture(home, u"red shot.png"_s, QColor(220, 30, 30));
    const CaptureHistoryRecord blue = picture(home, u"blue.png"_s, QColor(30, 60, 220));

    actions.copyToClipboard({red});
    const QImage pasted = QImage::fromData(xclipRead(u"image/png"_s), "PNG");
    ASSERT_FALSE(pasted.isNull());
    EXPECT_EQ(pasted.size(), QSize(40, 30));
    EXPECT_EQ(pasted.pixelColor(20, 15), QColor(220, 30, 30));

    actions.copyToClipboard({red, blue});
    const QStringList uris = QString::fromUtf8(xclipRead(u"text/uri-list"_s)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    EXPECT_EQ(uris, (QStringList{QUrl::fromLocalFile(red.filePath).toString(QUrl::FullyEncoded),
                                 QUrl::fromLocalFile(blue.filePath).toString(QUrl::FullyEncoded)}));
    EXPECT_EQ(toasts.size(), 2);
}
