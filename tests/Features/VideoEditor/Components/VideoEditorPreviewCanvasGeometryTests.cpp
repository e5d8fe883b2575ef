#include "Features/VideoEditor/Components/VideoEditorPreviewCanvasGeometry.h"

#include "Features/VideoEditor/Services/ZoomCompositor.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

PreviewCanvasInput canvasInput(QSizeF container, QSizeF exportSize, double padding, bool background = true)
{
    PreviewCanvasInput input;
    input.container = container;
    input.exportSize = exportSize;
    input.naturalSize = exportSize;
    input.padding = padding;
    input.hasBackgroundStyle = background;
    return input;
}

// A 400 × 200 frame of four quadrants.
constexpr QRgb kCanvasTopLeft = 0xff00ff00, kCanvasTopRight = 0xff0000ff, kCanvasBottomLeft = 0xffffff00,
               kCanvasBottomRight = 0xffff00ff, kCanvasBackground = 0xffff0000;

QImage canvasQuadrantFrame()
{
    QImage frame(400, 200, QImage::Format_RGB32);
    {
        QPainter painter(&frame);
        painter.fillRect(0, 0, 200, 100, QColor::fromRgb(kCanvasTopLeft));
        painter.fillRect(200, 0, 200, 100, QColor::fromRgb(kCanvasTopRight));
        painter.fillRect(0, 100, 200, 100, QColor::fromRgb(kCanvasBottomLeft));
        painter.fillRect(200, 100, 200, 100, QColor::fromRgb(kCanvasBottomRight));
    }
    return frame;
}

// The edit of a 400 × 200 clip with one manual zoom from 0 to 10 s.
VideoEditorExportSnapshot canvasSnapshot(QPointF center, double level, BackgroundStyle style, double padding)
{
    VideoEditorExportSnapshot snapshot;
    snapshot.duration = 10;
    snapshot.trimEnd = 10;
    snapshot.effectiveOutputDuration = 10;
    snapshot.naturalSize = QSizeF(400, 200);
    snapshot.zoomSegments = {ZoomSegment(QUuid::createUuid(), 0, 10, level, center, ZoomType::manual, 0.55, 0.45, true)};
    snapshot.backgroundStyle = style;
    snapshot.backgroundPadding = padding;
    return snapshot;
}

PreviewCanvasLayout canvasLayoutOf(const VideoEditorExportSnapshot& snapshot, QSizeF container, double corner = 0,
                                   double shadow = 0)
{
    PreviewCanvasInput input = canvasInput(container, snapshot.exportSettings.exportSize(snapshot.naturalSize),
                                           snapshot.backgroundPadding, !snapshot.backgroundStyle.isNone());
    input.naturalSize = snapshot.naturalSize;
    input.cornerRadius = corner;
    input.shadowIntensity = shadow;
    return previewCanvasLayout(input);
}

} // namespace

TEST(VideoEditorPreviewCanvasGeometry, CanvasIsTheWrittenFrameScaledAsAWhole)
{
    // 100 px of padding on a 1920 × 1080 export (2120 × 1280 written) in a 1000 × 600 point preview.
    const PreviewCanvasLayout layout = previewCanvasLayout(canvasInput({1000, 600}, {1920, 1080}, 100));
    EXPECT_NEAR(layout.canvas.width(), 993.75, 0.005);
    EXPECT_NEAR(layout.canvas.height(), 600, 0.005);
    EXPECT_NEAR(layout.canvas.left(), 3.125, 0.0001);  // centred
    EXPECT_DOUBLE_EQ(layout.scale, 600.0 / 1280);
    EXPECT_NEAR(layout.scaledPadding, 46.875, 1e-9);
    EXPECT_NEAR(layout.videoFrame.width(), 900, 1e-9);
    EXPECT_NEAR(layout.videoFrame.height(), 506.25, 1e-9);
    EXPECT_EQ(layout.videoFrame.center(), layout.canvas.center());
    EXPECT_EQ(layout.displayedVideo, layout.videoFrame);
    // The picture keeps the share of the canvas it has in the written frame.
    EXPECT_NEAR(layout.videoFrame.width() / layout.canvas.width(), 1920.0 / 2120, 1e-9);
    EXPECT_NEAR(layout.videoFrame.height() / layout.canvas.height(), 1080.0 / 1280, 1e-9);
}

TEST(VideoEditorPreviewCanvasGeometry, EmptyAndExtremeInputs)
{
    const struct { PreviewCanvasInput input; double scale; QSizeF canvas; QSizeF frame; } cases[] = {
        {canvasInput({800, 400}, {0, 0}, 0), 1, {800, 400}, {800, 400}},   // unknown size: the whole container
        {canvasInput({0, 400}, {1920, 1080}, 0), 1, {0, 400}, {0, 400}},    // no width yet
        {canvasInput({400, 400}, {100, 100}, 300), 4.0 / 7, {400, 400}, {400.0 / 7, 400.0 / 7}},  // padding 3 × the picture
        {canvasInput({400, 400}, {100, 100}, 300, false), 4, {400, 400}, {400, 400}},  // no background: no padding
    };
    for (const auto& c : cases) {
        const PreviewCanvasLayout layout = previewCanvasLayout(c.input);
        EXPECT_DOUBLE_EQ(layout.scale, c.scale);
        EXPECT_EQ(layout.canvas.size(), c.canvas);
        EXPECT_EQ(layout.videoFrame.size(), c.frame);
    }
}

TEST(VideoEditorPreviewCanvasGeometry, AlignmentPlacesTheCanvas)
{
    const struct { ImageAlignment alignment; QPointF topLeft; } cases[] = {
        {ImageAlignment::topLeft, {0, 0}},       {ImageAlignment::center, {100, 0}}, {ImageAlignment::right, {200, 0}},
        {ImageAlignment::bottomRight, {200, 0}}, {ImageAlignment::left, {0, 0}},
    };
    for (const auto& c : cases) {
        PreviewCanvasInput input = canvasInput({600, 400}, {400, 400}, 0);
        input.alignment = c.alignment;
        EXPECT_EQ(previewCanvasLayout(input).canvas.topLeft(), c.topLeft) << int(c.alignment);
    }
}

TEST(VideoEditorPreviewCanvasGeometry, CornersAndShadowOnlyWithABackground)
{
    const double g = 540.0 / 1280;
    const struct { bool style; double padding; double corner, shadowRadius, shadowY; } cases[] = {
        {true, 100, 20 * g, 20 * 0.5 * g, 10 * 0.5 * g},
        {false, 100, 0, 0, 0},  // no style: the export rounds nothing and casts no shadow
        {true, 0, 0, 0, 0},     // a style without padding is no background either
    };
    for (const auto& c : cases) {
        PreviewCanvasInput input = canvasInput({960, 540}, {1920, 1080}, c.padding, c.style);
        input.cornerRadius = 20;
        input.shadowIntensity = 0.5;
        const PreviewCanvasLayout layout = previewCanvasLayout(input);
        EXPECT_NEAR(layout.cornerRadius, c.corner, 1e-9) << c.style << " " << c.padding;
        EXPECT_NEAR(layout.shadowRadius, c.shadowRadius, 1e-9);
        EXPECT_NEAR(layout.shadowOffsetY, c.shadowY, 1e-9);
    }
}

TEST(VideoEditorPreviewCanvasGeometry, NeutralCanvasOnlyForALetterboxedExportWithoutBackground)
{
    const struct { bool style; QSizeF natural, exportSize; bool neutral; } cases[] = {
        {false, {1920, 1080}, {1920, 1080}, false},
        {false, {1920, 1080}, {1080, 1080}, true},   // 1:1 export of a 16:9 video
        {false, {1920, 1080}, {1920.4, 1080}, false},
        {false, {1920, 1080}, {1921, 1080}, true},
        {true, {1920, 1080}, {1080, 1080}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shouldShowNeutralCanvasBackground(c.style, c.natural, c.exportSize), c.neutral) << c.exportSize.width();
}

TEST(VideoEditorPreviewCanvasGeometry, ZoomIndicatorText)
{
    const struct { double level; std::optional<QString> text; } cases[] = {
        {1, std::nullopt}, {1.01, std::nullopt}, {1.02, u"1.0x"_s}, {2, u"2.0x"_s}, {2.46, u"2.5x"_s}, {4, u"4.0x"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoomIndicatorText(c.level), c.text) << c.level;
}

TEST(VideoEditorPreviewCanvasGeometry, ZoomNearTheEdgeShowsOnlyPictureAsTheExportDoes)
{
    // Centres near a corner are clamped so the crop stays in the frame: the whole picture shows
    // that corner's quadrant and none of the canvas behind it.
    const struct { QPointF center; QRgb quadrant; } cases[] = {
        {{0.05, 0.05}, kCanvasTopLeft}, {{0.95, 0.05}, kCanvasTopRight},
        {{0.05, 0.95}, kCanvasBottomLeft}, {{0.95, 0.95}, kCanvasBottomRight},
    };
    for (const auto& c : cases) {
        const VideoEditorExportSnapshot snapshot = canvasSnapshot(c.center, 2, BackgroundStyle::solidColor(QColor::fromRgb(kCanvasBackground)), 40);
        const PreviewCanvasLayout layout = canvasLayoutOf(snapshot, {500, 300});
        ZoomCompositor compositor(previewCompositorSettings(snapshot, layout));
        const auto frame = compositor.renderFrame(canvasQuadrantFrame(), 5);
        ASSERT_TRUE(frame.has_value());
        ASSERT_EQ(frame->size(), layout.canvas.size().toSize());
        const QRect picture = layout.displayedVideo.translated(-layout.canvas.topLeft()).toAlignedRect().adjusted(2, 2, -2, -2);
        int others = 0;
        for (int y = picture.top(); y <= picture.bottom(); ++y)
            for (int x = picture.left(); x <= picture.right(); ++x)
                others += frame->pixel(x, y) != c.quadrant;
        EXPECT_EQ(others, 0) << c.center.x() << "," << c.center.y();
        EXPECT_EQ(frame->pixel(2, 2), kCanvasBackground);
    }
}

TEST(VideoEditorPreviewCanvasGeometry, WithoutBackgroundThePictureKeepsItsCorners)
{
    const struct { BackgroundStyle style; double padding; bool rounded; } cases[] = {
        {BackgroundStyle::none(), 40, false},
        {BackgroundStyle::solidColor(QColor::fromRgb(kCanvasBackground)), 40, true},
    };
    for (const auto& c : cases) {
        VideoEditorExportSnapshot snapshot = canvasSnapshot({0.5, 0.5}, 1, c.style, c.padding);
        snapshot.backgroundCornerRadius = 60;
        snapshot.backgroundShadowIntensity = 1;
        const PreviewCanvasLayout layout = canvasLayoutOf(snapshot, {500, 300}, 60, 1);
        ZoomCompositor compositor(previewCompositorSettings(snapshot, layout));
        const auto frame = compositor.renderFrame(canvasQuadrantFrame(), 5);
        ASSERT_TRUE(frame.has_value());
        const QPoint corner = layout.displayedVideo.translated(-layout.canvas.topLeft()).toAlignedRect().topLeft() + QPoint(1, 1);
        EXPECT_EQ(frame->pixel(corner) != kCanvasTopLeft, c.rounded) << c.padding;
    }
}
