#include "App/Wiring/ClipboardWiring.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "support/Session.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QImage filled(QColor colour)
{
    QImage image(64, 40, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The file the clipboard's URL names; empty when it names none.
QString clipboardFile()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasUrls() && !data->urls().isEmpty() ? data->urls().front().toLocalFile() : QString();
}

}  // namespace

// The process's clipboard helper as App wires it: a copied image is on the clipboard as its file
// in the temporary captures folder; the next copy replaces it there, and the earlier file, which
// no card and no history record uses, is deleted.
TEST(ClipboardWiring, ACopiedImageIsOnTheClipboardAsItsFile)
{
    DZ_REQUIRE_X11();
    installClipboardWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    ClipboardHelper& clipboard = ClipboardHelper::shared();
    const QString folder = QDir(TempCaptureManager::shared().tempCaptureDirectory()).absolutePath();

    const QImage first = filled(Qt::red);
    clipboard.copyImage(first, ImageFormat::png());
    const QString firstFile = clipboardFile();
    ASSERT_FALSE(firstFile.isEmpty());
    EXPECT_EQ(QFileInfo(firstFile).absolutePath(), folder);
    EXPECT_EQ(QImage(firstFile).convertToFormat(QImage::Format_ARGB32), first);

    const QImage second = filled(Qt::blue);
    clipboard.copyImage(second, ImageFormat::png());
    const QString secondFile = clipboardFile();
    ASSERT_FALSE(secondFile.isEmpty());
    EXPECT_NE(secondFile, firstFile);
    EXPECT_EQ(QImage(secondFile).convertToFormat(QImage::Format_ARGB32), second);
    EXPECT_FALSE(QFileInfo::exists(firstFile));
}
