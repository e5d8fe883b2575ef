#include "Features/Annotate/Components/AnnotateCanvasHostFixture.h"

#include "Features/Annotate/Components/AnnotateCropOverlayView.h"
#include "Features/Annotate/Components/AnnotateDropZoneView.h"
#include "Features/Annotate/Components/AnnotateTextEditOverlay.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/Services/AnnotationFactory.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace N = AnnotateNotification;
using Tool = AnnotationToolType;

namespace {

void expectSize(QSizeF actual, QSizeF expected, const std::string& label)
{
    EXPECT_NEAR(actual.width(), expected.width(), 1e-6) << label;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-6) << label;
}

void expectLayoutRect(const QRectF& actual, const QRectF& expected, const std::string& label)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << label;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << label;
    EXPECT_NEAR(actual.width(), expected.width(), 1e-6) << label;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-6) << label;
}

}  // namespace

// Layout -------------------------------------------------------------------------------------------

TEST(AnnotateCanvasLayout, FitsThePaddedCanvasIntoTheContainerLessItsMargins)
{
    AnnotateStateFixture f;
    const struct {
        std::string label;
        QSize image;
        QSizeF container;
        std::function<void(AnnotateState&)> setup;
        double fitScale;
        QSizeF canvas;
        QSizeF imageDisplay;
        QPointF offset;
    } cases[] = {
        {"small image, never enlarged", {800, 600}, {1000, 800}, {}, 1, {800, 600}, {800, 600}, {}},
        {"large image halves", {1600, 1200}, {880, 680}, {}, 0.5, {800, 600}, {800, 600}, {}},
        {"tiny container: 1 x 1 available", {800, 600}, {80, 80}, {}, 1.0 / 800, {1, 0.75}, {1, 0.75}, {}},
        {"padding around a gradient", {800, 600}, {1000, 800},
         [](AnnotateState& s) {
             s.setAspectRatio(AspectRatioOption::free);
             s.setBackgroundStyle(BackgroundStyle::gradient(GradientPreset{}));
             s.setPadding(50);
         },
         1, {900, 700}, {800, 600}, {}},
        {"automatic ratio keeps the content's ratio around the padding", {800, 600}, {1200, 1000},
         [](AnnotateState& s) {
             s.setBackgroundStyle(BackgroundStyle::gradient(GradientPreset{}));
             s.setPadding(50);
         },
         1, {700 * 4.0 / 3, 700}, {800, 600}, {}},
        {"padding without a background is not drawn, as in the export", {800, 600}, {1000, 800},
         [](AnnotateState& s) { s.setPadding(50); }, 1, {800, 600}, {800, 600}, {}},
        {"alignment inset on both axes, image against the top", {800, 600}, {1000, 800},
         [](AnnotateState& s) {
             s.setAspectRatio(AspectRatioOption::free);
             s.setImageAlignment(ImageAlignment::top);
         },
         1, {840, 640}, {800, 600}, {0, -20}},
        {"square ratio", {800, 600}, {1000, 1000},
         [](AnnotateState& s) { s.setAspectRatio(AspectRatioOption::square); }, 1, {800, 800}, {800, 600}, {}},
        {"free ratio leaves the canvas", {800, 600}, {1000, 1000},
         [](AnnotateState& s) { s.setAspectRatio(AspectRatioOption::free); }, 1, {800, 600}, {800, 600}, {}},
        {"applied crop is fitted alone", {800, 600}, {280, 180},
         [](AnnotateState& s) { s.setCropRect(QRectF(300, 200, 400, 200)); }, 0.5, {200, 100}, {200, 100}, {}},
    };
    for (const auto& c : cases) {
        auto state = f.withImage(c.image.width(), c.image.height());
        if (c.setup)
            c.setup(*state);
        const AnnotateCanvasLayout layout = AnnotateCanvasLayout::compute(*state, c.container);
        EXPECT_NEAR(layout.fitScale, c.fitScale, 1e-9) << c.label;
        expectSize(layout.baseCanvasSize, c.canvas, c.label);
        expectSize(layout.imageDisplaySize, c.imageDisplay, c.label);
        EXPECT_NEAR(layout.imageOffset.x(), c.offset.x(), 1e-9) << c.label;
        EXPECT_NEAR(layout.imageOffset.y(), c.offset.y(), 1e-9) << c.label;
    }
}

TEST(AnnotateCanvasLayout, EditedCropShowsTheWorkAreaAtTheFitOfTheWholeImage)
{
    AnnotateStateFixture f;
    auto state = f.withImage(1600, 1200);
    state->setCropRect(QRectF(100, 100, 200, 200));
    state->setIsCropActive(true);
    const AnnotateCanvasLayout layout = AnnotateCanvasLayout::compute(*state, QSizeF(880, 680));
    EXPECT_DOUBLE_EQ(layout.fitScale, 0.5);
    // k = 0.125: 800 / k = 6400 against 3 × 1600; 600 / k = 4800 against 3 × 1200.
    expectLayoutRect(layout.visibleBounds, QRectF(800 - 3200, 600 - 2400, 6400, 4800), "work area");
    expectSize(layout.imageDisplaySize, QSizeF(3200, 2400), "work area shown");
}

TEST(AnnotateCanvasLayout, CropWorkspaceBounds)
{
    const struct {
        QRectF rect;
        QSizeF available;
        double scale;
        QRectF expected;
    } cases[] = {
        {{0, 0, 800, 600}, {800, 600}, 0.5, {-2800, -2100, 6400, 4800}},
        {{0, 0, 800, 600}, {800, 600}, 4, {-800, -600, 2400, 1800}},
        {{100, 50, 10, 10}, {1, 1}, 0, {100 + 5 - 20000, 50 + 5 - 20000, 40000, 40000}},  // scale floored at 0.0001
    };
    for (const auto& c : cases)
        expectLayoutRect(AnnotateCanvasLayout::cropWorkspaceBounds(c.rect, c.available, c.scale), c.expected,
                   std::to_string(c.scale));
}

TEST(AnnotateCanvasLayout, CombineModeHasNoInsetRatioOrOffset)
{
    AnnotateStateFixture f;
    auto state = f.withImage(800, 600);
    state->setImageAlignment(ImageAlignment::topLeft);
    state->setAspectRatio(AspectRatioOption::square);
    state->setPadding(10);
    state->setIsCombineMode(true);
    state->setCombineContentBounds(QRectF(0, 0, 1200, 600));
    const AnnotateCanvasLayout layout = AnnotateCanvasLayout::compute(*state, QSizeF(2000, 2000));
    EXPECT_DOUBLE_EQ(layout.fitScale, 1);
    expectSize(layout.baseCanvasSize, QSizeF(1220, 620), "combined");
    expectLayoutRect(layout.visibleBounds, QRectF(0, 0, 1200, 600), "combined bounds");
    EXPECT_EQ(layout.imageOffset, QPointF(0, 0));
}

TEST(AnnotateCanvasView, ReportsItsViewportAndPlacesTheCanvasAtTheZoomAboutTheCentre)
{
    AnnotateCanvasHost host({880, 680}, QSize(1600, 1200));
    AnnotateState& s = *host.state;
    EXPECT_DOUBLE_EQ(s.fitScale(), 0.5);
    EXPECT_EQ(s.baseCanvasDisplaySize(), QSizeF(800, 600));
    EXPECT_EQ(s.canvasContainerSize(), QSizeF(880, 680));
    EXPECT_EQ(host.view->imageGroupRect(), QRect(40, 40, 800, 600));
    EXPECT_EQ(host.view->drawingCanvas()->geometry(), QRect(40, 40, 800, 600));
    EXPECT_DOUBLE_EQ(host.view->drawingCanvas()->currentDisplayScale(), 0.5);
    EXPECT_EQ(host.view->drawingCanvas()->currentCanvasBounds(), QRectF(0, 0, 1600, 1200));

    s.setZoomLevel(2);
    s.pan(QSizeF(30, -20));
    host.settle();
    // 1600 × 1200 centred on (440 + 30, 340 − 20).
    EXPECT_EQ(host.view->imageGroupRect(), QRect(470 - 800, 320 - 600, 1600, 1200));
    EXPECT_EQ(host.view->drawingCanvas()->geometry(), host.view->imageGroupRect());
    EXPECT_EQ(host.view->interactionBridge()->drawingCanvas, host.view->drawingCanvas());
    EXPECT_EQ(host.view->textEditOverlay()->geometry(), host.view->imageGroupRect());
    EXPECT_DOUBLE_EQ(host.view->textEditOverlay()->scale(), 1.0);
    EXPECT_EQ(host.view->textEditOverlay()->canvasBounds(), QRectF(0, 0, 1600, 1200));
}

TEST(AnnotateCanvasView, WithoutAnImageShowsTheDropZoneAndReportsAZeroCanvas)
{
    AnnotateCanvasHost host({900, 700}, std::nullopt);
    EXPECT_FALSE(host.view->dropZone()->isHidden());
    EXPECT_TRUE(host.view->drawingCanvas()->isHidden());
    EXPECT_EQ(host.state->canvasContainerSize(), QSizeF(900, 700));
    EXPECT_EQ(host.state->baseCanvasDisplaySize(), QSizeF(0, 0));
    EXPECT_DOUBLE_EQ(host.state->fitScale(), 1);

    host.state->loadImage(AnnotateStateFixture::image(400, 300), std::nullopt);
    host.settle();
    EXPECT_TRUE(host.view->dropZone()->isHidden());
    EXPECT_FALSE(host.view->drawingCanvas()->isHidden());
    EXPECT_EQ(host.state->baseCanvasDisplaySize(), QSizeF(400, 300));
}

TEST(AnnotateCanvasView, CropOverlayShowsWhileTheCropToolEditsACrop)
{
    AnnotateCanvasHost host;
    EXPECT_TRUE(host.view->cropOverlay()->isHidden());
    host.state->beginCropInteraction();
    host.settle();
    EXPECT_FALSE(host.view->cropOverlay()->isHidden());
    EXPECT_EQ(host.view->cropOverlay()->geometry(), host.view->rect());
    EXPECT_EQ(host.view->cropOverlay()->container(), host.view->imageGroupRect());
    EXPECT_DOUBLE_EQ(host.view->cropOverlay()->scale(), host.state->fitScale() * host.state->zoomLevel());
    EXPECT_EQ(host.view->cropOverlay()->canvasBounds(), host.view->canvasLayout().visibleBounds);
    host.state->cancelCrop();
    host.settle();
    EXPECT_TRUE(host.view->cropOverlay()->isHidden());
}

TEST(AnnotateCanvasView, MockupRotationsHideTheInteractiveCanvasOnlyInMockupAndPreview)
{
    const struct {
        AnnotateEditorMode mode;
        double rotationY;
        bool tilted;
    } cases[] = {
        {AnnotateEditorMode::annotate, 20, false},
        {AnnotateEditorMode::mockup, 0, false},
        {AnnotateEditorMode::mockup, 20, true},
        {AnnotateEditorMode::preview, 20, true},
    };
    for (const auto& c : cases) {
        AnnotateCanvasHost host;
        host.state->setEditorMode(c.mode);
        host.state->setMockupRotationY(c.rotationY);
        host.settle();
        EXPECT_EQ(host.view->shouldShowMockupTransforms(), c.tilted) << int(c.mode) << " " << c.rotationY;
        EXPECT_EQ(host.view->drawingCanvas()->isHidden(), c.tilted) << int(c.mode) << " " << c.rotationY;
        EXPECT_FALSE(host.view->grab().isNull());
    }
}

// The tilted card shows the document: a selected arrow's handles and control lines are not on it.
TEST(AnnotateCanvasView, ATiltedMockupCardShowsNoSelection)
{
    AnnotateCanvasHost host;
    AnnotationFactory::CreationContext context;
    context.properties = {.strokeColor = Qt::red, .strokeWidth = 6};
    context.arrowStyle = ArrowStyle::curvedRight;
    context.activeAnnotationBounds = {0, 0, 800, 600};
    const std::optional<AnnotationItem> arrow =
        AnnotationFactory::createAnnotation(AnnotationToolType::arrow, {60, 60}, {300, 200}, {}, context);
    ASSERT_TRUE(arrow);
    host.state->setSelectedTool(AnnotationToolType::selection);
    host.state->setAnnotations({*arrow});
    host.state->setEditorMode(AnnotateEditorMode::mockup);
    host.state->setMockupRotationY(20);
    host.settle();
    ASSERT_TRUE(host.view->shouldShowMockupTransforms());
    const QImage unselected = host.view->grab().toImage();
    host.state->setSelectedAnnotationIds({arrow->id()});
    host.settle();
    EXPECT_EQ(host.view->grab().toImage(), unselected);
    // Back flat, the selection shows again.
    host.state->setMockupRotationY(0);
    host.settle();
    EXPECT_TRUE(host.view->drawingCanvas()->showsSelection());
}

// Zoom and pan notifications ------------------------------------------------------------------------------

TEST(AnnotateCanvasView, ZoomNotificationsOfItsWindowChangeTheZoomWithinTheRange)
{
    // Image 1000 × 750; containers giving fit scales 0.5, 0.1 and 0.05 (maximum zoom 4, 10, 16).
    const struct {
        std::string label;
        QSize container;
        double start;
        QString name;
        QVariantMap info;
        double expected;
    } cases[] = {
        {"zoom in", {580, 455}, 1, N::zoomIn, {}, 1.25},
        {"zoom out", {580, 455}, 1, N::zoomOut, {}, 0.75},
        {"zoom in at the maximum", {580, 455}, 4, N::zoomIn, {}, 4},
        {"zoom out at the minimum", {580, 455}, 0.25, N::zoomOut, {}, 0.25},
        {"pinch below the minimum", {580, 455}, 0.4, N::magnifyZoom, {{u"magnification"_s, -0.3}}, 0.25},
        {"scroll zoom", {580, 455}, 1, N::scrollZoom, {{u"delta"_s, 2.0}}, 1.2},
        {"scroll zoom with an integer delta", {580, 455}, 1, N::scrollZoom, {{u"delta"_s, -1}}, 0.9},
        {"scroll zoom without a number", {580, 455}, 1, N::scrollZoom, {{u"delta"_s, u"2"_s}}, 1},
        {"pinch without a value", {580, 455}, 1, N::magnifyZoom, {}, 1},
        {"reset", {580, 455}, 3, N::zoomReset, {}, 1},
        {"fit 0.1: up to 10", {180, 155}, 9.9, N::zoomIn, {}, 10},
        {"fit 0.05: capped at 16", {130, 117}, 15.9, N::magnifyZoom, {{u"magnification"_s, 1.0}}, 16},
    };
    for (const auto& c : cases) {
        AnnotateCanvasHost host(c.container, QSize(1000, 750));
        host.state->setZoomLevel(c.start);
        host.post(c.name, c.info);
        EXPECT_NEAR(host.state->zoomLevel(), c.expected, 1e-9) << c.label;
    }
}

TEST(AnnotateCanvasView, IgnoresZoomWithoutAnImageAndNotificationsOfOtherWindows)
{
    AnnotateCanvasHost empty({600, 400}, std::nullopt);
    empty.post(N::zoomIn);
    EXPECT_DOUBLE_EQ(empty.state->zoomLevel(), 1);

    AnnotateCanvasHost host;
    QWidget otherWindow;
    AnnotateWindowEventRouter other(&otherWindow, host.center);
    other.post(N::zoomIn);
    EXPECT_DOUBLE_EQ(host.state->zoomLevel(), 1);
    host.post(N::zoomIn);
    EXPECT_DOUBLE_EQ(host.state->zoomLevel(), 1.25);
}

TEST(AnnotateCanvasView, SpacePanningAndPanNotifications)
{
    // Fit 0.5: an 800 × 600 canvas in 880 × 680; at zoom 2 it overflows by 360 × 260.
    AnnotateCanvasHost host({880, 680}, QSize(1600, 1200));
    AnnotateState& s = *host.state;

    host.post(N::spaceDown);
    EXPECT_FALSE(s.isSpacePanning()) << "nothing to pan at fit";
    s.setIsCanvasPanningMode(true);
    host.post(N::panDrag, {{u"deltaX"_s, 50.0}, {u"deltaY"_s, 10.0}});
    EXPECT_EQ(s.panOffset(), QSizeF(0, 0)) << "a fitting canvas stays put";

    s.setZoomLevel(2);
    host.post(N::panDrag, {{u"deltaX"_s, 50.0}, {u"deltaY"_s, 10.0}});
    EXPECT_EQ(s.panOffset(), QSizeF(50, 10));
    host.post(N::panScroll, {{u"deltaX"_s, -20.0}, {u"deltaY"_s, 5.0}});
    EXPECT_EQ(s.panOffset(), QSizeF(30, 15));
    host.post(N::panScroll, {{u"deltaX"_s, 1000.0}, {u"deltaY"_s, u"x"_s}});
    EXPECT_EQ(s.panOffset(), QSizeF(30, 15)) << "a delta that is no number";
    host.post(N::panScroll, {{u"deltaX"_s, 1000.0}, {u"deltaY"_s, 0.0}});
    EXPECT_DOUBLE_EQ(s.panOffset().width(), 360 + 88) << "overflow plus a tenth of the container";

    s.setIsCanvasPanningMode(false);
    host.post(N::spaceDown);
    EXPECT_TRUE(s.isSpacePanning());
    host.post(N::spaceUp);
    EXPECT_FALSE(s.isSpacePanning());

    s.setAnnotations({textItem(u"Hi"_s, QRectF(10, 10, 100, 40))});
    s.setEditingTextAnnotationId(s.annotations().front().id());
    host.post(N::spaceDown);
    EXPECT_FALSE(s.isSpacePanning()) << "not while a text is edited";
    s.setIsSpacePanning(true);
    host.post(N::spaceUp);
    EXPECT_FALSE(s.isSpacePanning());

    // Back at fit the pan is reset and the pan mode left.
    s.setIsCanvasPanningMode(true);
    s.setZoomLevel(1);
    EXPECT_EQ(s.panOffset(), QSizeF(0, 0));
    EXPECT_FALSE(s.isCanvasPanningMode());
}

// Drops ------------------------------------------------------------------------------------------------------

namespace {

struct DropFiles {
    QTemporaryDir dir;

    QString png(const QString& name, QSize size, QColor color = Qt::blue) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = dir.filePath(name);
        image.save(path, "PNG");
        return path;
    }
    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
};

std::unique_ptr<QMimeData> urlsOf(const QStringList& paths)
{
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

}  // namespace

TEST(AnnotateCanvasView, DroppedPngBecomesTheImageOfAnEmptyEditorAndTheFileStays)
{
    DropFiles files;
    const QString path = files.png(u"shot.png"_s, {320, 200});
    AnnotateCanvasHost host({900, 700}, std::nullopt);
    EXPECT_TRUE(host.view->handleDrop(*urlsOf({path})));
    host.settle();
    ASSERT_TRUE(host.state->sourceImage());
    EXPECT_EQ(host.state->sourceImage()->size(), QSize(320, 200));
    EXPECT_FALSE(host.state->sourceURL().has_value());
    EXPECT_TRUE(QFile::exists(path)) << "the user's own file is never deleted";
    EXPECT_FALSE(host.view->showsDropError());
}

TEST(AnnotateCanvasView, DroppedImageOnAnImageJoinsTheCombinedCanvasSelected)
{
    DropFiles files;
    AnnotateCanvasHost host;
    host.state->activateTool(Tool::rectangle);
    EXPECT_TRUE(host.view->handleDrop(*urlsOf({files.png(u"a.png"_s, {100, 80})})));
    host.settle();
    EXPECT_TRUE(host.state->isCombineMode());
    ASSERT_EQ(host.state->annotations().size(), 1);
    EXPECT_EQ(host.state->annotations().front().type.kind(), AnnotationKind::embeddedImage);
    EXPECT_EQ(host.state->selectedAnnotationId(), host.state->annotations().front().id());
    EXPECT_EQ(host.state->selectedTool(), Tool::selection);
}

TEST(AnnotateCanvasView, OnlyTheFirstOfSeveralDroppedImagesLoads)
{
    DropFiles files;
    AnnotateCanvasHost host({900, 700}, std::nullopt);
    EXPECT_TRUE(host.view->handleDrop(*urlsOf({files.png(u"1.png"_s, {30, 20}), files.png(u"2.png"_s, {40, 20}),
                                               files.png(u"3.png"_s, {50, 20})})));
    host.settle();
    ASSERT_TRUE(host.state->sourceImage());
    EXPECT_EQ(host.state->sourceImage()->size(), QSize(30, 20));
    EXPECT_TRUE(host.state->annotations().isEmpty());
}

TEST(AnnotateCanvasView, DropFailuresShowTheirBanner)
{
    DropFiles files;
    const QString text = files.file(u"notes.txt"_s, "just words\n");
    const QString broken = files.file(u"broken.png"_s, "not a png at all");
    const struct {
        std::string label;
        QStringList paths;
        bool accepted;
        QString message;
    } cases[] = {
        {"text file", {text}, false, u"Unsupported file type"_s},
        {"undecodable image", {broken}, true, u"Failed to load image data"_s},
        {"missing image file", {files.dir.filePath(u"gone.png"_s)}, true, u"Failed to load image data"_s},
    };
    for (const auto& c : cases) {
        AnnotateCanvasHost host({900, 700}, std::nullopt);
        EXPECT_EQ(host.view->handleDrop(*urlsOf(c.paths)), c.accepted) << c.label;
        host.settle();
        EXPECT_TRUE(host.view->showsDropError()) << c.label;
        EXPECT_EQ(host.view->dropErrorMessage(), c.message) << c.label;
        EXPECT_FALSE(host.state->sourceImage()) << c.label;
    }
    EXPECT_TRUE(QFile::exists(broken)) << "a file that was read is left where it is";
    EXPECT_TRUE(QFile::exists(text));
}

TEST(AnnotateCanvasView, DroppedPictureDataLoadsWithItsBytes)
{
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QMimeData mime;
    mime.setImageData(picture);
    AnnotateCanvasHost host;
    EXPECT_TRUE(host.view->handleDrop(mime));
    host.settle();
    ASSERT_EQ(host.state->annotations().size(), 1);
    EXPECT_TRUE(host.state->isCombineMode());
}

TEST(AnnotateCanvasView, DragOfFilesLightsTheDropZoneAndADropThroughEventsLoads)
{
    DropFiles files;
    AnnotateCanvasHost host({900, 700}, std::nullopt);
    host.window.show();
    auto mime = urlsOf({files.png(u"e.png"_s, {60, 40})});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(host.view->isDragOver());
    EXPECT_TRUE(host.view->dropZone()->isDragOver());
    // A source that offers a move (the user holds Shift) is told of a copy: it keeps its file.
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(host.view, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_FALSE(host.view->isDragOver());
    host.settle();
    EXPECT_TRUE(host.state->sourceImage());

    // A refused drop tells the source that nothing was done.
    auto text = urlsOf({files.file(u"notes.txt"_s, "just words\n")});
    QDragEnterEvent again(QPoint(100, 100), Qt::CopyAction | Qt::MoveAction, text.get(), Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(host.view, &again);
    EXPECT_TRUE(again.isAccepted()) << "file links are taken while they hover";
    QDropEvent refused(QPointF(100, 100), Qt::CopyAction | Qt::MoveAction, text.get(), Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(host.view, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(refused.dropAction(), Qt::IgnoreAction);
    host.settle();
    EXPECT_EQ(host.view->dropErrorMessage(), u"Unsupported file type"_s);
}

TEST(AnnotateCanvasView, ImportWarningGoesToTheBannerAndIsCleared)
{
    AnnotateCanvasHost host;
    host.state->setImportWarningMessage(u"Performance warning: imported layers 9"_s);
    host.settle();
    EXPECT_TRUE(host.view->showsDropError());
    EXPECT_EQ(host.view->dropErrorMessage(), u"Performance warning: imported layers 9"_s);
    EXPECT_FALSE(host.state->importWarningMessage());
    host.view->showError(u"Unsupported file type"_s);
    EXPECT_EQ(host.view->dropErrorMessage(), u"Unsupported file type"_s) << "a second message replaces the text";
    EXPECT_GT(host.view->dropErrorBannerRect().width(), 32);
    EXPECT_DOUBLE_EQ(host.view->dropErrorBannerRect().bottom(), host.view->height() - 20);
}

TEST(AnnotateCanvasView, IsValidImageFile)
{
    const struct {
        const char* path;
        bool valid;
    } cases[] = {
        {"/x/a.png", true},  {"/x/a.jpg", true},  {"/x/a.JPEG", true}, {"/x/a.gif", true},  {"/x/a.tif", true},
        {"/x/a.tiff", true}, {"/x/a.bmp", true},  {"/x/a.heic", true}, {"/x/a.webp", false}, {"/x/a.pdf", false},
        {"/x/a.txt", false}, {"/x/noextension", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnnotateCanvasView::isValidImageFile(QString::fromUtf8(c.path)), c.valid) << c.path;
}

// Keys -------------------------------------------------------------------------------------------------------

TEST(AnnotateCanvasView, SingleKeysChooseTools)
{
    const struct {
        std::string label;
        QString key;
        Tool expected;
    } cases[] = {
        {"r", u"r"_s, Tool::rectangle},
        {"Shift-R", u"R"_s, Tool::rectangle},
        {"o", u"o"_s, Tool::oval},
        {"unbound key", u"q"_s, Tool::selection},
    };
    for (const auto& c : cases) {
        AnnotateCanvasHost host;
        host.view->handleToolShortcutChar(c.key);
        EXPECT_EQ(host.state->selectedTool(), c.expected) << c.label;
    }

    AnnotateCanvasHost disabled;
    disabled.shortcuts.setShortcutEnabled(false, Tool::rectangle);
    disabled.view->handleToolShortcutChar(u"r"_s);
    EXPECT_EQ(disabled.state->selectedTool(), Tool::selection) << "switched-off shortcut";

    AnnotateCanvasHost empty({600, 400}, std::nullopt);
    empty.view->handleToolShortcutChar(u"r"_s);
    EXPECT_EQ(empty.state->selectedTool(), Tool::selection) << "no image";
}

TEST(AnnotateCanvasView, CropKeyStartsACropAndADuringItRunsTheAutoCrop)
{
    AnnotateCanvasHost host;
    host.view->handleToolShortcutChar(u"c"_s);
    EXPECT_EQ(host.state->selectedTool(), Tool::crop);
    EXPECT_TRUE(host.state->isCropActive());
    host.view->handleToolShortcutChar(u"a"_s);
    host.settle();
    EXPECT_EQ(host.state->selectedTool(), Tool::crop) << "a runs the automatic crop, not the arrow tool";
    EXPECT_TRUE(host.state->isCropActive());
}

TEST(AnnotateCanvasView, ToolKeyCommitsTheEditedTextFirst)
{
    AnnotateCanvasHost host;
    AnnotateState& s = *host.state;
    s.setAnnotations({textItem(u"  kept  "_s, QRectF(10, 10, 100, 40))});
    const QUuid id = s.annotations().front().id();
    s.setSelectedAnnotationId(id);
    s.beginTextEditing(id, true);
    host.view->handleToolShortcutChar(u"r"_s);
    EXPECT_FALSE(s.editingTextAnnotationId());
    EXPECT_FALSE(s.selectedAnnotationId());
    EXPECT_EQ(s.selectedTool(), Tool::rectangle);
    ASSERT_EQ(s.annotations().size(), 1);
    ASSERT_TRUE(s.annotations().front().type.as<AnnotationType::Text>());
    EXPECT_EQ(s.annotations().front().type.as<AnnotationType::Text>()->text, u"kept"_s);
}

TEST(AnnotateCanvasView, APressOnTheCanvasWhileATextIsEditedOnlyEndsTheEdit)
{
    // The press moves the keyboard focus from the text editor to the canvas before the canvas
    // handles it; it must still see the edit and do nothing but end it.
    const struct {
        const char* name;
        Tool tool;
    } cases[] = {{"selection tool, on another annotation", Tool::selection}, {"text tool", Tool::text}};
    for (const auto& c : cases) {
        AnnotateCanvasHost host;
        host.window.show();
        host.window.activateWindow();
        host.settle();
        AnnotateState& s = *host.state;
        const AnnotationItem other = rectangleItem(QRectF(300, 200, 200, 150));
        s.setAnnotations({textItem(u"One "_s, QRectF(40, 400, 120, 40)), other});
        const QUuid edited = s.annotations().front().id();
        s.setSelectedTool(c.tool);
        s.setSelectedAnnotationId(edited);
        s.beginTextEditing(edited, true);
        host.settle();
        ASSERT_TRUE(host.view->textEditOverlay()->textView()) << c.name;
        ASSERT_TRUE(host.view->textEditOverlay()->textView()->hasFocus()) << c.name;

        DrawingCanvasView& canvas = *host.view->drawingCanvas();
        const QPoint onOther = canvas.widgetRectFromView(canvas.imageToDisplay(other.bounds)).center().toPoint();
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, onOther);
        host.settle();

        EXPECT_FALSE(s.editingTextAnnotationId()) << c.name;
        EXPECT_TRUE(s.selectedAnnotationIds().isEmpty()) << c.name;
        ASSERT_EQ(s.annotations().size(), 2) << c.name << ": nothing drawn";
        EXPECT_EQ(s.annotations().front().type.as<AnnotationType::Text>()->text, u"One"_s) << c.name;
        EXPECT_EQ(s.annotations().back().bounds, other.bounds) << c.name << ": nothing moved";
        EXPECT_TRUE(canvas.hasFocus()) << c.name;
    }
}

TEST(AnnotateCanvasView, KeyEventViewPassesTypedCharactersButNotCtrl)
{
    AnnotateCanvasHost host;
    QKeyEvent shiftR(QEvent::KeyPress, Qt::Key_R, Qt::ShiftModifier, u"R"_s);
    QCoreApplication::sendEvent(host.view->keyEventView(), &shiftR);
    EXPECT_TRUE(shiftR.isAccepted());
    EXPECT_EQ(host.state->selectedTool(), Tool::rectangle);

    QKeyEvent ctrlO(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier, u"\x0f"_s);
    QCoreApplication::sendEvent(host.view->keyEventView(), &ctrlO);
    EXPECT_EQ(host.state->selectedTool(), Tool::rectangle) << "Ctrl-O is not a tool key";
}

TEST(AnnotateCanvasView, KeyEventViewTakesTheFocusBackFromButtonsButNotFromTextInputs)
{
    AnnotateCanvasHost host;
    host.window.show();
    host.settle();
    auto* button = new QWidget(&host.window);
    button->setFocusPolicy(Qt::StrongFocus);
    auto* field = new QLineEdit(&host.window);
    button->show();
    field->show();
    host.window.activateWindow();
    QCoreApplication::processEvents();
    field->setFocus();
    host.settle();
    EXPECT_EQ(host.window.focusWidget(), field) << "a text input keeps the focus";
    button->setFocus();
    host.settle();
    EXPECT_EQ(host.window.focusWidget(), host.view->keyEventView());
    EXPECT_TRUE(KeyEventView::mayHoldFocus(field));
    EXPECT_TRUE(KeyEventView::mayHoldFocus(host.view->drawingCanvas()));
    EXPECT_FALSE(KeyEventView::mayHoldFocus(button));
}

// Context menu -----------------------------------------------------------------------------------------------

TEST(AnnotateCanvasView, ContextMenuOffersExtractTextWhenTheStateCan)
{
    AnnotateCanvasHost host;
    int runs = 0;
    host.view->setExtractTextAction([&] { ++runs; });
    const std::unique_ptr<QMenu> menu = host.view->makeContextMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* item = menu->actions().front();
    EXPECT_EQ(item->text(), u"Extract Text"_s);
    EXPECT_EQ(item->isEnabled(), host.state->canExtractText());
    item->trigger();
    host.settle();
    EXPECT_EQ(runs, 1);

    host.state->setEditorMode(AnnotateEditorMode::mockup);
    EXPECT_FALSE(host.view->makeContextMenu()->actions().front()->isEnabled());
}

TEST(AnnotateCanvasView, BannerIsPaintedRedAtTheBottomCentre)
{
    AnnotateCanvasHost host({600, 400}, std::nullopt);
    host.view->showError(u"Unsupported file type"_s);
    host.view->finishDropErrorTransition();
    const QImage screen = host.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRectF banner = host.view->dropErrorBannerRect();
    const QRgb edge = screen.pixel(int(banner.left()) + 4, int(banner.center().y()));
    EXPECT_GT(qRed(edge), 200);
    EXPECT_LT(qGreen(edge), 60);
    EXPECT_NEAR(banner.center().x(), 300, 0.5);
}

TEST(AnnotateCanvasView, CombinedCanvasIsClippedToItsRoundedCorners)
{
    AnnotateCanvasHost host({1000, 800}, QSize(400, 300));
    host.state->setIsCombineMode(true);
    host.state->setCombineContentBounds(QRectF(0, 0, 400, 300));
    host.state->setCornerRadius(30);
    host.settle();
    const QRegion mask = host.view->drawingCanvas()->mask();
    EXPECT_FALSE(mask.contains(QPoint(1, 1)));
    EXPECT_TRUE(mask.contains(QPoint(200, 150)));
    host.state->setIsCombineMode(false);
    host.settle();
    EXPECT_TRUE(host.view->drawingCanvas()->mask().isEmpty());
}

TEST(AnnotateCanvasView, DragsOfTextAloneAreNotAccepted)
{
    AnnotateCanvasHost host({900, 700}, std::nullopt);
    QMimeData text;
    text.setText(u"hello"_s);
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.view, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(host.view->isDragOver());
    EXPECT_FALSE(host.view->handleDrop(text));
    EXPECT_EQ(host.view->dropErrorMessage(), u"Unsupported file type"_s);
}
