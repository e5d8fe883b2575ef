#include "App/Wiring/ScrollingCaptureExportWiring.h"
#include "Services/Capture/TempCaptureManager.h"
#include "support/Session.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

MainTask<void> collectWiredExport(MainTask<ScrollingCaptureExportResult> task, std::optional<ScrollingCaptureExportResult>& out)
{
    out = co_await std::move(task);
}

}  // namespace

// The exports as App wires them: a copy puts the stitched image on the clipboard as PNG and
// TIFF; the editor's copy is a PNG in the temporary captures folder even when JPEG is asked for.
TEST(ScrollingCaptureExportWiring, CopyAndTheEditorsWorkingCopyGoWhereTheyShould)
{
    DZ_REQUIRE_X11();
    ScrollingCaptureExport exporter(scrollingCaptureExportDependencies());
    MainTaskScope scope;
    QImage tall(40, 900, QImage::Format_RGB32);
    tall.fill(Qt::darkCyan);

    std::optional<ScrollingCaptureExportResult> copied;
    scope.start(collectWiredExport(
        exporter.run(tall, ScrollingCaptureCompletionAction::copyToClipboard, 2.0, ImageFormat::png(), {}), copied));
    ASSERT_TRUE(QTest::qWaitFor([&] { return copied.has_value(); }, 10000));
    EXPECT_EQ(copied->kind, ScrollingCaptureExportResult::Kind::succeeded);
    EXPECT_EQ(copied->metricsReason, u"copied"_s);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat(u"image/png"_s));
    EXPECT_TRUE(data->hasFormat(u"image/tiff"_s));
    EXPECT_EQ(QImage::fromData(data->data(u"image/png"_s)).size(), tall.size());

    const QDir folder(TempCaptureManager::shared().tempCaptureDirectory());
    const QStringList before = folder.entryList({u"*.png"_s}, QDir::Files);
    std::optional<ScrollingCaptureExportResult> edited;
    scope.start(collectWiredExport(
        exporter.run(tall, ScrollingCaptureCompletionAction::edit, 2.0, ImageFormat::jpeg(0.9), {u"Browser"_s, u"Page"_s}),
        edited));
    ASSERT_TRUE(QTest::qWaitFor([&] { return edited.has_value(); }, 10000));
    ASSERT_EQ(edited->kind, ScrollingCaptureExportResult::Kind::succeeded);
    EXPECT_EQ(edited->metricsReason, u"edit"_s);
    EXPECT_TRUE(edited->afterSessionEnd) << "opens the editor once the session is gone";
    QStringList files = folder.entryList({u"*.png"_s}, QDir::Files);
    for (const QString& old : before)
        files.removeAll(old);
    ASSERT_EQ(files.size(), 1) << files.join(u' ');
    QImageReader reader(folder.filePath(files.front()));
    EXPECT_EQ(reader.format(), "png");
    EXPECT_EQ(reader.size(), tall.size());
}
