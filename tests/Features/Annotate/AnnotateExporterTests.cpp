#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Services/Clipboard/ClipboardImageCodec.h"

#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Services/AnnotateExportDocument.h"
#include "Features/Annotate/Services/BackgroundImageLoader.h"
#include "Features/Annotate/Services/MockupExportViewForAnnotate.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Platform/Core/PrivateTemporaryFolder.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "support/StandInOpener.h"
#include "support/TestLogger.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QImage solidImage(QSize pixels, QColor color, double dpr = 1)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    image.setDevicePixelRatio(dpr);
    return image;
}

// The pixel of a point given y up from the image's bottom-left, in the image's own points.
QColor pixelAt(const QImage& image, double x, double yUp)
{
    const double s = image.devicePixelRatio();
    const int px = std::clamp(int(x * s), 0, image.width() - 1);
    const int py = std::clamp(int(image.height() - yUp * s), 0, image.height() - 1);
    return image.pixelColor(px, py);
}

int brightness(const QColor& c)
{
    return c.red() + c.green() + c.blue();
}

AnnotateRenderSnapshot snapshotOf(QImage source)
{
    AnnotateRenderSnapshot snapshot;
    snapshot.effectiveContentBounds = QRectF(QPointF(0, 0), source.deviceIndependentSize());
    snapshot.sourceImage = std::move(source);
    return snapshot;
}

AnnotationItem spotlight(QRectF bounds, double opacity = 0.5)
{
    return AnnotationItem(QUuid::createUuid(), AnnotationType::spotlight(), bounds,
                          {.strokeColor = Qt::transparent, .strokeWidth = 0, .spotlightOpacity = opacity});
}

class FakeDocument final : public AnnotateExportDocument {
public:
    std::optional<AnnotateRenderSnapshot> snapshot;
    std::optional<QString> path;
    bool combine = false;
    bool cutout = false;

    bool hasImage() const override { return snapshot.has_value(); }
    std::optional<QString> sourcePath() const override { return path; }
    qsizetype annotationCount() const override { return snapshot ? snapshot->annotations.size() : 0; }
    bool isCombineMode() const override { return combine; }
    bool isCutoutApplied() const override { return cutout; }
    std::optional<AnnotateRenderSnapshot> makeRenderSnapshot() const override { return snapshot; }
};

// Records what the exporter reached outside itself.
struct Recorder {
    QStringList sounds;
    QStringList changedFiles;
    QStringList errors;
    int prompts = 0;
    bool confirm = false;
    std::optional<QString> chosenPath;
    QList<AnnotateShareMenuEntry> shareMenu;

    AnnotateExportEnvironment environment(DiagnosticLogger& logger)
    {
        return {
            .logger = logger,
            .markFileChanged = [this](const QString& path) { changedFiles << path; },
            .playSound = [this](QStringView name) { sounds << name.toString(); },
            .showError = [this](const QString& title, const QString& message) { errors << title + u": "_s + message; },
            .chooseSavePath = [this](const QString&, const QString&, const QStringList&) { return chosenPath; },
            .confirmWarning = [this](const QString&, const QString&, const QString&, const QString&) { ++prompts; return confirm; },
            .presentShareMenu = [this](const QList<AnnotateShareMenuEntry>& entries) { shareMenu = entries; },
        };
    }
};

bool anyLineContains(const QStringList& lines, QStringView text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(text); });
}

}  // namespace

TEST(AnnotateRenderSnapshot, MockupShadowFollowsTheTilt)
{
    struct Case { double rotationX, rotationY, perspective, intensity; AnnotateMockupShadow expected; };
    const Case cases[] = {
        {0, 0, 0.5, 0.3, {7.2, 0, 8}},
        {8, -25, 0.5, 0.3, {7.2, -20, 12}},
        {0, 0, 1.1, 1, {0, 0, 8}},
    };
    for (const Case& c : cases) {
        const AnnotateMockupShadow shadow = AnnotateMockupShadow::forMockup(c.rotationX, c.rotationY, c.perspective, c.intensity);
        EXPECT_NEAR(shadow.radius, c.expected.radius, 1e-9);
        EXPECT_NEAR(shadow.offsetX, c.expected.offsetX, 1e-9);
        EXPECT_NEAR(shadow.offsetY, c.expected.offsetY, 1e-9);
    }
}

TEST(AnnotateExporterComposition, CanvasSizeAndPlacement)
{
    struct Case {
        QSizeF content;
        BackgroundStyle background;
        double padding;
        ImageAlignment alignment;
        AspectRatioOption ratio;
        QSizeF canvas;
        QPointF origin;
    };
    const BackgroundStyle gradient = BackgroundStyle::gradient(GradientPreset::bluePurple);
    const Case cases[] = {
        {{500, 400}, BackgroundStyle::none(), 30, ImageAlignment::center, AspectRatioOption::free, {500, 400}, {0, 0}},
        {{500, 400}, gradient, 20, ImageAlignment::topLeft, AspectRatioOption::free, {580, 480}, {0, 80}},
        {{500, 400}, gradient, 20, ImageAlignment::bottomRight, AspectRatioOption::free, {580, 480}, {80, 0}},
        {{100, 100}, BackgroundStyle::none(), 0, ImageAlignment::center, AspectRatioOption::ratio16x9, {100 * 16.0 / 9, 100},
         {(100 * 16.0 / 9 - 100) / 2, 0}},
        {{300, 100}, gradient, 0, ImageAlignment::center, AspectRatioOption::square, {300, 300}, {0, 100}},
        {{0, 0}, gradient, 10, ImageAlignment::center, AspectRatioOption::free, {21, 21}, {10.5, 10.5}},
    };
    for (const Case& c : cases) {
        const QSizeF canvas = AnnotateExporter::canvasSize(c.content, c.background, c.padding, c.alignment, c.ratio,
                                                           AspectRatioOrientation::horizontal);
        EXPECT_NEAR(canvas.width(), c.canvas.width(), 1e-6);
        EXPECT_NEAR(canvas.height(), c.canvas.height(), 1e-6);
        const QPointF origin = AnnotateExporter::destinationOrigin(c.content, canvas, c.alignment);
        EXPECT_NEAR(origin.x(), c.origin.x(), 1e-6);
        EXPECT_NEAR(origin.y(), c.origin.y(), 1e-6);
    }
}

TEST(AnnotateExporterComposition, KeepsTheSourceDensity)
{
    struct Case { QSize pixels; double dpr; QSize outputPixels; double outputScale; };
    const Case cases[] = {
        {{1000, 800}, 2, {1000, 800}, 2},
        {{300, 200}, 1, {300, 200}, 1},
        {{150, 100}, 1.5, {150, 100}, 1.5},
        {{50, 40}, 0.5, {100, 80}, 1},  // under 1 pixel a point counts as 1
    };
    TestLogger logger;
    for (const Case& c : cases) {
        const auto image = AnnotateExporter::renderFinalImage(snapshotOf(solidImage(c.pixels, Qt::blue, c.dpr)), logger);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), c.outputPixels);
        EXPECT_DOUBLE_EQ(image->devicePixelRatio(), c.outputScale);
        EXPECT_EQ(pixelAt(*image, 1, 1), QColor(Qt::blue));
    }
}

TEST(AnnotateExporterComposition, PaddingBackgroundCornersAndShadow)
{
    TestLogger logger;
    AnnotateRenderSnapshot snapshot = snapshotOf(solidImage({100, 100}, Qt::blue));
    snapshot.backgroundStyle = BackgroundStyle::solidColor(Qt::white);
    snapshot.padding = 40;
    snapshot.cornerRadius = 20;
    snapshot.shadowIntensity = 1;
    const auto image = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(180, 180));
    EXPECT_EQ(pixelAt(*image, 90, 90), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(*image, 2, 178), QColor(Qt::white));  // padding, far from the shadow
    // The rounded corner shows what lies behind the image, not the image.
    EXPECT_NE(pixelAt(*image, 41, 41), QColor(Qt::blue));
    // The shadow falls 8 points down: darker below the image than above it.
    EXPECT_LT(brightness(pixelAt(*image, 90, 36)), brightness(pixelAt(*image, 90, 144)) - 30);

    // Without a background: no padding and no shadow, but rounded corners.
    snapshot.backgroundStyle = BackgroundStyle::none();
    const auto bare = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->size(), QSize(100, 100));
    EXPECT_EQ(bare->pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(bare->pixelColor(99, 99).alpha(), 0);
    EXPECT_EQ(pixelAt(*bare, 50, 50), QColor(Qt::blue));
}

TEST(AnnotateExporterComposition, CropIsRespected)
{
    // Left half red, right half green, 300 × 200 points.
    QImage source = solidImage({300, 200}, Qt::red);
    {
        QPainter painter(&source);
        painter.fillRect(QRect(150, 0, 150, 200), Qt::green);
    }
    TestLogger logger;
    AnnotateRenderSnapshot snapshot = snapshotOf(source);
    snapshot.cropRect = QRectF(100, 50, 100, 100);
    const auto image = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(100, 100));
    EXPECT_EQ(pixelAt(*image, 10, 50), QColor(Qt::red));
    EXPECT_EQ(pixelAt(*image, 90, 50), QColor(Qt::green));

    // A crop reaching past the image: only its inside is drawn, at its own place.
    snapshot.cropRect = QRectF(250, 0, 100, 200);
    const auto past = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(past);
    EXPECT_EQ(pixelAt(*past, 25, 100), QColor(Qt::green));
    EXPECT_EQ(pixelAt(*past, 75, 100).alpha(), 0);
}

// With a crop, every annotation that leaves a mark inside it is drawn, whatever its bounds say (the
// bounds below are those a session saved before holds: a pencil stroke's from its first to its
// last point); one that leaves none stays out, even where the padding would show it.
TEST(AnnotateExporterComposition, ACropKeepsEveryAnnotationThatReachesIntoIt)
{
    TestLogger logger;
    AnnotateRenderSnapshot snapshot = snapshotOf(solidImage({300, 200}, Qt::white));
    snapshot.cropRect = QRectF(100, 50, 100, 100);
    snapshot.backgroundStyle = BackgroundStyle::solidColor(Qt::green);
    snapshot.padding = 20;
    snapshot.shadowIntensity = 0;
    const AnnotationProperties pen{.strokeColor = Qt::red, .strokeWidth = 4};
    const auto stroke = [&](QList<QPointF> points, double width = 4) {
        AnnotationProperties p = pen;
        p.strokeWidth = width;
        const QPointF from = points.front(), to = points.back();
        return AnnotationItem(QUuid::createUuid(), AnnotationType::path(std::move(points)),
                              QRectF(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::abs(to.x() - from.x()),
                                     std::abs(to.y() - from.y())),
                              p);
    };
    AnnotationProperties wide = pen;
    wide.strokeWidth = 20;
    // The crop's (100, 50) is the picture's (20, 20), past the padding.
    const struct {
        const char* name;
        AnnotationItem item;
        QPointF probe;  // in the picture, y up
        bool drawn;
    } cases[] = {
        {"level zig-zag", stroke({{110, 100}, {130, 90}, {150, 110}, {170, 90}, {190, 100}}), {50, 60}, true},
        {"closed loop", stroke({{150, 70}, {170, 80}, {150, 90}, {130, 80}, {150, 70}}), {90, 50}, true},
        {"ends cut away", stroke({{120, 20}, {140, 120}, {170, 30}}), {60, 90}, true},
        {"level line", AnnotationItem(QUuid::createUuid(), AnnotationType::line({105, 140}, {195, 140}), {105, 140, 90, 0}, pen),
         {70, 110}, true},
        {"rectangle whose stroke reaches in", AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), {40, 60, 55, 30}, wide),
         {22, 45}, true},
        {"stroke beside the crop", stroke({{85, 100}, {92, 120}, {95, 100}}), {12, 90}, false},
    };
    for (const auto& c : cases)
        snapshot.annotations.append(c.item);
    const auto image = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), QSize(140, 140));
    for (const auto& c : cases) {
        const QColor got = pixelAt(*image, c.probe.x(), c.probe.y());
        EXPECT_EQ(got == QColor(Qt::red), c.drawn) << c.name << ": " << got.name().toStdString();
    }
    EXPECT_EQ(pixelAt(*image, 12, 90), QColor(Qt::green)) << "the padding shows the background";
}

TEST(AnnotateExporterComposition, GradientAndPresetWallpaperBackgrounds)
{
    TestLogger logger;
    AnnotateRenderSnapshot snapshot = snapshotOf(solidImage({10, 10}, Qt::blue));
    snapshot.padding = 100;
    snapshot.backgroundStyle = BackgroundStyle::wallpaper(BackgroundURL::forPreset(WallpaperPreset::sunsetGlow));
    const auto image = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(image);
    const auto presetColors = colors(WallpaperPreset::sunsetGlow);
    // Bottom-left carries the first colour, top-right the last.
    const QColor bottomLeft = pixelAt(*image, 0.5, 0.5);
    const QColor topRight = pixelAt(*image, 209.5, 209.5);
    EXPECT_NEAR(bottomLeft.red(), presetColors[0].red(), 6);
    EXPECT_NEAR(topRight.red(), presetColors[2].red(), 6);
    EXPECT_NEAR(topRight.blue(), presetColors[2].blue(), 6);

    // A wallpaper file that could not be read: transparent, without tint.
    snapshot.backgroundStyle = BackgroundStyle::wallpaper(BackgroundURL::fromLocalFile(u"/nonexistent/wall.png"_s));
    snapshot.isBlurredBackgroundEffectActive = true;
    const auto missing = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(missing);
    EXPECT_EQ(pixelAt(*missing, 5, 5).alpha(), 0);
}

TEST(AnnotateExporterComposition, SpotlightDimsOnlyTheImageOutsideItsRegion)
{
    TestLogger logger;
    AnnotateRenderSnapshot snapshot = snapshotOf(solidImage({200, 200}, Qt::white));
    snapshot.backgroundStyle = BackgroundStyle::solidColor(Qt::green);
    snapshot.padding = 20;
    snapshot.annotations = {spotlight(QRectF(50, 50, 100, 100), 0.5)};
    const auto image = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(image);
    EXPECT_EQ(pixelAt(*image, 120, 120), QColor(Qt::white));  // inside the hole
    const QColor dimmed = pixelAt(*image, 30, 30);
    EXPECT_NEAR(dimmed.red(), 128, 3);
    EXPECT_EQ(pixelAt(*image, 5, 5), QColor(Qt::green));  // the padding is not dimmed
}

TEST(AnnotateExporterMockup, SizeCornersAndCentre)
{
    TestLogger logger;
    AnnotateRenderSnapshot snapshot = snapshotOf(solidImage({400, 300}, Qt::blue));
    snapshot.editorMode = AnnotateEditorMode::mockup;
    snapshot.backgroundStyle = BackgroundStyle::gradient(GradientPreset::pinkOrange);
    snapshot.padding = 20;
    const auto onGradient = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(onGradient);
    EXPECT_EQ(onGradient->size(), QSize(1080, 880));
    EXPECT_DOUBLE_EQ(onGradient->devicePixelRatio(), 2);

    snapshot.backgroundStyle = BackgroundStyle::none();
    snapshot.cornerRadius = 12;
    snapshot.shadowIntensity = 0.5;
    snapshot.mockupRotationY = -25;
    snapshot.mockupRotationX = 10;
    snapshot.mockupPerspective = 0.5;
    const AnnotateMockupShadow shadow = AnnotateMockupShadow::forMockup(10, -25, 0.5, 0.3);
    snapshot.mockupShadowRadius = shadow.radius;
    snapshot.mockupShadowOffsetX = shadow.offsetX;
    snapshot.mockupShadowOffsetY = shadow.offsetY;
    const auto tilted = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(tilted);
    EXPECT_EQ(tilted->size(), QSize(1000, 800));
    for (const QPoint corner : {QPoint(0, 0), QPoint(999, 0), QPoint(0, 799), QPoint(999, 799)})
        EXPECT_EQ(tilted->pixelColor(corner).alpha(), 0);
    EXPECT_EQ(tilted->pixelColor(500, 400), QColor(Qt::blue));

    // The tilt changes the outline: no longer the flat rectangle.
    const auto corners = MockupExportViewForAnnotate{snapshot.sourceImage, {400, 300}, snapshot}.projectedCorners();
    ASSERT_TRUE(corners);
    EXPECT_GT(std::abs((*corners)[0].y() - (*corners)[1].y()), 1);
}

// The tilted card's shadow takes its opacity from the canvas's shadow, and only its radius and
// offset from the mockup values: with the canvas shadow at 0 the card casts none.
TEST(AnnotateExporterMockup, ShadowOpacityComesFromTheCanvasIntensity)
{
    TestLogger logger;
    AnnotateRenderSnapshot snapshot = snapshotOf(solidImage({100, 100}, Qt::blue));
    snapshot.editorMode = AnnotateEditorMode::mockup;
    snapshot.mockupShadowRadius = 10;
    snapshot.mockupShadowOffsetY = 20;
    for (const double canvas : {0.0, 1.0}) {
        SCOPED_TRACE(testing::Message() << "canvas " << canvas);
        snapshot.shadowIntensity = canvas;
        const auto image = AnnotateExporter::renderFinalImage(snapshot, logger);
        ASSERT_TRUE(image);
        // Just below the image (y down in the output: rows past its bottom edge at 150 points).
        if (canvas > 0)
            EXPECT_GT(image->pixelColor(200, 2 * 160).alpha(), 60);
        else
            EXPECT_EQ(image->pixelColor(200, 2 * 160).alpha(), 0);
    }
}

// The state hands the export the canvas's shadow and corners; its mockup sliders reach the
// export only as the shadow's radius and offset.
TEST(AnnotateExporterMockup, TheSnapshotCarriesTheCanvasShadowAndTheMockupShadowGeometry)
{
    AnnotateStateFixture f;
    auto state = f.withImage(AnnotateStateFixture::image(200, 100, 1, Qt::blue));
    state->setShadowIntensity(0.9);
    state->setCornerRadius(3);
    state->setMockupShadowIntensity(0.1);
    state->setMockupCornerRadius(20);
    const std::optional<AnnotateRenderSnapshot> snapshot = state->makeRenderSnapshot();
    ASSERT_TRUE(snapshot);
    EXPECT_DOUBLE_EQ(snapshot->shadowIntensity, 0.9);
    EXPECT_DOUBLE_EQ(snapshot->cornerRadius, 3);
    EXPECT_DOUBLE_EQ(snapshot->mockupShadowRadius, (1.1 - 0.5) * 20 * 0.1 * 2);
}

// The exported card is rounded by the canvas corner radius, whatever the mockup's own radius:
// with the canvas corners at 0 its corners are square.
TEST(AnnotateExporterMockup, TheCardIsRoundedByTheCanvasCornerRadius)
{
    AnnotateStateFixture f;
    auto state = f.withImage(AnnotateStateFixture::image(200, 100, 1, Qt::blue));
    state->setEditorMode(AnnotateEditorMode::mockup);
    state->setBackgroundStyle(BackgroundStyle::none());
    state->setShadowIntensity(0);
    state->setMockupRotationZ(0.001);
    ASSERT_EQ(state->mockupCornerRadius(), 12);
    TestLogger logger;
    for (const double canvasRadius : {0.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << "canvas corner radius " << canvasRadius);
        state->setCornerRadius(canvasRadius);
        const std::optional<AnnotateRenderSnapshot> snapshot = state->makeRenderSnapshot();
        ASSERT_TRUE(snapshot);
        const auto exported = AnnotateExporter::renderFinalImage(*snapshot, logger);
        ASSERT_TRUE(exported);
        ASSERT_EQ(exported->size(), QSize(600, 400));
        // The card lies 50 points in on each side, 2 pixels a point: (100, 100) to (500, 300).
        const bool rounded = canvasRadius > 0;
        for (const QPoint corner : {QPoint(104, 104), QPoint(495, 104), QPoint(104, 295), QPoint(495, 295)})
            EXPECT_EQ(exported->pixelColor(corner).alpha() > 128, !rounded) << corner.x() << "," << corner.y();
        for (const QPoint inside : {QPoint(102, 200), QPoint(300, 102), QPoint(300, 200), QPoint(124, 124)})
            EXPECT_GT(exported->pixelColor(inside).alpha(), 128) << inside.x() << "," << inside.y();
    }
}

// The mockup composed its flat image without the spotlight dimming.
TEST(AnnotateExporterMockup, DrawsTheSpotlight)
{
    TestLogger logger;
    AnnotateRenderSnapshot snapshot = snapshotOf(solidImage({200, 200}, Qt::white));
    snapshot.editorMode = AnnotateEditorMode::mockup;
    snapshot.annotations = {spotlight(QRectF(75, 75, 50, 50), 0.6)};
    const auto image = AnnotateExporter::renderFinalImage(snapshot, logger);
    ASSERT_TRUE(image);
    // The flat image sits 50 points in from each side; its centre is the canvas centre.
    EXPECT_EQ(image->pixelColor(300, 300), QColor(Qt::white));
    EXPECT_LT(brightness(image->pixelColor(2 * 60, 2 * 60)), 3 * 120);
}

TEST(AnnotateExporterEncoding, FormatsAndDensityByExtension)
{
    struct Case { QString extension; double scale; QByteArray format; int dotsPerMeter; };
    const Case cases[] = {
        {u"png"_s, 2, "png", 5669},
        {u"PNG"_s, 1, "png", 2835},
        {u"JPG"_s, 2, "jpeg", 5669},
        {u"Jpeg"_s, 3, "jpeg", 8504},
        {u"tiff"_s, 2, "png", 5669},
        {u""_s, 0.5, "png", 2835},
        {u"webp"_s, 2, "webp", 0},
    };
    TestLogger logger;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension.toStdString());
        const QImage image = solidImage({int(40 * std::max(c.scale, 1.0)), 20}, QColor(200, 40, 10), std::max(c.scale, 0.5));
        const auto data = AnnotateExporter::imageData(image, c.extension, logger);
        ASSERT_TRUE(data);
        // Qt reads WebP only with its optional plug-in: the container is checked instead.
        QBuffer buffer(const_cast<QByteArray*>(&*data));
        QImageReader reader(&buffer);
        if (c.format == "webp") {
            EXPECT_TRUE(data->startsWith("RIFF") && data->mid(8, 4) == "WEBP");
        }
        else
            EXPECT_EQ(reader.format(), c.format);
        const QImage decoded = ClipboardImageCodec::decode(*data);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.size(), image.size());
        if (c.dotsPerMeter) {
            EXPECT_NEAR(decoded.dotsPerMeterX(), c.dotsPerMeter, 1);
        }
        EXPECT_NEAR(decoded.pixelColor(5, 5).red(), 200, 8);
    }

    const ImageWriterProperties png = AnnotateExporter::imageDestinationProperties(u"PNG", 2);
    EXPECT_EQ(png.dpi, 144);
    EXPECT_EQ(png.pngPixelsPerMeter, 5669);
    EXPECT_FALSE(AnnotateExporter::imageDestinationProperties(u"tiff", 2).pngPixelsPerMeter);
    EXPECT_EQ(AnnotateExporter::imageDestinationProperties(u"jpg", 0.5).dpi, 72);
    EXPECT_EQ(AnnotateExporter::imageDestinationProperties(u"JPEG", 1).jpegQuality, 0.9);
}

TEST(AnnotateExporterSaving, SavesOverTheFileAndTellsTheHistory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"shot.png"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    TestLogger logger;
    Recorder recorder;
    FakeDocument document;
    document.snapshot = snapshotOf(solidImage({30, 20}, Qt::red));
    EXPECT_TRUE(AnnotateExporter::save(document, path, recorder.environment(logger)));
    EXPECT_EQ(QImage(path).size(), QSize(30, 20));
    EXPECT_EQ(recorder.changedFiles, QStringList{path});
    EXPECT_EQ(recorder.sounds, QStringList{u"Pop"_s});
    EXPECT_TRUE(recorder.errors.isEmpty());
    EXPECT_TRUE(anyLineContains(logger.lines(), u"Save started"));
}

TEST(AnnotateExporterSaving, WriteFailureIsLoggedSoundedAndLeavesTheHistory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"missing-folder/shot.png"_s);
    TestLogger logger;
    Recorder recorder;
    FakeDocument document;
    document.snapshot = snapshotOf(solidImage({30, 20}, Qt::red));
    EXPECT_FALSE(AnnotateExporter::save(document, path, recorder.environment(logger)));
    EXPECT_TRUE(recorder.changedFiles.isEmpty());
    EXPECT_EQ(recorder.sounds, QStringList{u"Basso"_s});
    EXPECT_EQ(recorder.errors.size(), 1);
    const QStringList lines = logger.lines();
    EXPECT_TRUE(anyLineContains(lines, u"Save failed"));
    EXPECT_TRUE(anyLineContains(lines, u"AnnotateExportError"));
}

// A failed encode returned false with no log entry and nothing shown.
TEST(AnnotateExporterSaving, FailedEncodeIsLoggedAndShown)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"wide.webp"_s);
    TestLogger logger;
    Recorder recorder;
    FakeDocument document;
    // Wider than WebP allows (16383 pixels).
    document.snapshot = snapshotOf(solidImage({16500, 2}, Qt::red));
    EXPECT_FALSE(AnnotateExporter::save(document, path, recorder.environment(logger)));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(recorder.changedFiles.isEmpty());
    ASSERT_EQ(recorder.errors.size(), 1);
    EXPECT_TRUE(recorder.errors.first().contains(u"WebP"));
    EXPECT_TRUE(anyLineContains(logger.lines(), u"Save failed"));
}

TEST(AnnotateExporterSaving, SuggestedNames)
{
    const QDateTime now(QDate(2025, 3, 7), QTime(14, 5, 9));
    EXPECT_EQ(AnnotateExporter::generateFileName(u"/a/shot.png"_s, true, now), u"combined-20250307-140509.png"_s);
    EXPECT_EQ(AnnotateExporter::generateFileName(std::nullopt, false, now), u"annotated_image"_s);
    EXPECT_EQ(AnnotateExporter::generateFileName(u"/a/shot.png"_s, false, now), u"shot_annotated"_s);
}

TEST(AnnotateExporterSaving, SaveAsWarnsBeforeJpegFlattensACutout)
{
    QTemporaryDir dir;
    TestLogger logger;
    Recorder recorder;
    int closed = 0;
    AnnotateExportEnvironment env = recorder.environment(logger);
    env.closeKeyWindow = [&closed] { ++closed; };
    FakeDocument document;
    document.snapshot = snapshotOf(solidImage({30, 20}, Qt::transparent));
    document.cutout = true;

    recorder.chosenPath = dir.filePath(u"cut.jpeg"_s);
    recorder.confirm = false;
    AnnotateExporter::saveAs(document, true, env);
    EXPECT_EQ(recorder.prompts, 1);
    EXPECT_FALSE(QFile::exists(*recorder.chosenPath));
    EXPECT_EQ(closed, 0);

    recorder.confirm = true;
    AnnotateExporter::saveAs(document, true, env);
    EXPECT_EQ(recorder.prompts, 2);
    EXPECT_TRUE(QFile::exists(*recorder.chosenPath));
    EXPECT_EQ(closed, 1);

    recorder.chosenPath = dir.filePath(u"cut.png"_s);
    AnnotateExporter::saveAs(document, false, env);
    EXPECT_EQ(recorder.prompts, 2);
    EXPECT_TRUE(QFile::exists(*recorder.chosenPath));
    EXPECT_EQ(closed, 1);
}

TEST(AnnotateExporterSaving, BackgroundSaveNeedsImageAndSource)
{
    TestLogger logger;
    Recorder recorder;
    FakeDocument document;
    EXPECT_FALSE(AnnotateExporter::saveToFile(solidImage({4, 4}, Qt::red), document, recorder.environment(logger)));
    EXPECT_FALSE(anyLineContains(logger.lines(), u"Background save"));

    QTemporaryDir dir;
    document.path = dir.filePath(u"shot.jpg"_s);
    EXPECT_TRUE(AnnotateExporter::saveToFile(solidImage({4, 4}, Qt::red), document, recorder.environment(logger)));
    EXPECT_EQ(QImageReader(*document.path).format(), "jpeg");
    EXPECT_EQ(recorder.changedFiles, QStringList{*document.path});
    EXPECT_TRUE(recorder.sounds.isEmpty());
}

TEST(AnnotateExporterSharing, OffersTheMenuForARenderedImage)
{
    TestLogger logger;
    Recorder recorder;
    FakeDocument document;
    AnnotateExporter::share(document, recorder.environment(logger));
    EXPECT_TRUE(recorder.shareMenu.isEmpty());
    EXPECT_TRUE(anyLineContains(logger.lines(), u"Share failed: render returned nil"));

    QTemporaryDir dir;
    AnnotateExportEnvironment env = recorder.environment(logger);
    env.privateFolder = [&dir]() -> std::expected<QString, FileWriteError> { return dir.path(); };
    document.snapshot = snapshotOf(solidImage({8, 8}, Qt::red));
    AnnotateExporter::share(document, env);
    QStringList ids;
    for (const AnnotateShareMenuEntry& entry : recorder.shareMenu)
        ids << entry.id;
    EXPECT_EQ(ids, (QStringList{u"copyImage"_s, u"copyFile"_s, u"open"_s}));
}

// Copy File writes "<name>.png" into the private folder it is given, readable by the user alone,
// and puts its URL on the clipboard; without such a folder (a link planted where it would be, as
// another account can in the shared temporary folder) it writes nothing anywhere and says which
// folder could not be used.
TEST(AnnotateExporterSharing, CopyFileWritesIntoThePrivateFolderOnly)
{
    TestLogger logger;
    Recorder recorder;
    QTemporaryDir dir;
    const QImage image = solidImage({8, 8}, Qt::red);
    const auto copyFile = [](const QList<AnnotateShareMenuEntry>& entries) {
        for (const AnnotateShareMenuEntry& entry : entries)
            if (entry.id == u"copyFile")
                entry.run();
    };

    AnnotateExportEnvironment env = recorder.environment(logger);
    env.privateFolder = [&dir]() -> std::expected<QString, FileWriteError> { return dir.path(); };
    copyFile(AnnotateExporter::shareMenuEntries(image, u"shot_annotated"_s, env));
    const QString written = dir.filePath(u"shot_annotated.png"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(written)});
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(written).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(QImage(written).size(), QSize(8, 8));
    EXPECT_TRUE(recorder.errors.isEmpty());

    QGuiApplication::clipboard()->clear();
    QTemporaryDir shared;
    PrivateTemporaryFolder planted({}, shared.path());
    const QString root = QDir(shared.path()).filePath(u"dezavovuru-%1"_s.arg(::geteuid()));
    ASSERT_TRUE(QFile::link(dir.path(), root));
    env.privateFolder = [&planted] { return planted.folder(u"Shared"); };
    copyFile(AnnotateExporter::shareMenuEntries(image, u"other"_s, env));
    const QMimeData* after = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!after || !after->hasUrls());
    EXPECT_EQ(recorder.errors, QStringList{L10n::AnnotateUI::saveFailedTitle() + u": "_s + L10n::Common::privateFolderUnavailable(root)});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"shot_annotated.png"_s});
    EXPECT_EQ(QDir(shared.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList{QFileInfo(root).fileName()});
}

// Open hands the written file to the desktop's opener and Open in File Manager, with no file
// manager on the bus, its folder; where the desktop opens nothing the user is told which file it
// could not open or show, and an opener that worked says nothing.
TEST(AnnotateExporterSharing, OpenAndRevealSayWhenTheDesktopOpensNothing)
{
    // The desktop's opener over a stand-in xdg-open, counting its answers.
    class CountedOpener final : public UrlOpener {
    public:
        explicit CountedOpener(const QString& program) : m_desktop(program) {}
        int answers = 0;
        bool open(const QUrl& url) override { return m_desktop.open(url); }
        void openAnswering(const QUrl& url, Completion done) override
        {
            m_desktop.openAnswering(url, [this, done](bool opened) {
                ++answers;
                done(opened);
            });
        }

    private:
        DesktopUrlOpener m_desktop;
    };

    TestLogger logger;
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"own"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString written = QDir(folder).filePath(u"shot_annotated.png"_s);
    struct Case { QString entry; int status; QString argument; QString error; };
    const Case cases[] = {
        {u"open"_s, 0, written, {}},
        {u"open"_s, 3, written, L10n::Common::open() + u": "_s + L10n::Common::openFailed(u"shot_annotated.png"_s)},
        {u"reveal"_s, 0, folder, {}},
        {u"reveal"_s, 4, folder, L10n::Common::openInFinder() + u": "_s + L10n::Common::revealFailed(u"shot_annotated.png"_s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u"%1 %2"_s.arg(c.entry).arg(c.status).toStdString());
        const QString program = dir.filePath(u"opener"_s);
        ASSERT_TRUE(writeStandInOpener(program, c.status));
        CountedOpener opener(program);
        FreedesktopFileManagerReveal reveal(u"no-such-connection"_s, [&opener](const QUrl& url, std::function<void(bool)> done) {
            opener.openAnswering(url, std::move(done));
        });
        Recorder recorder;
        AnnotateExportEnvironment env = recorder.environment(logger);
        env.privateFolder = [&folder]() -> std::expected<QString, FileWriteError> { return folder; };
        env.fileManagerReveal = &reveal;
        env.urlOpener = &opener;
        for (const AnnotateShareMenuEntry& entry : AnnotateExporter::shareMenuEntries(solidImage({8, 8}, Qt::red), u"shot_annotated"_s, env))
            if (entry.id == c.entry)
                entry.run();
        ASSERT_TRUE(QTest::qWaitFor([&] { return opener.answers == 1; }, 10000));
        QFile argument(program + u".argument"_s);
        ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(argument.readAll()), c.argument);
        EXPECT_EQ(recorder.errors, c.error.isEmpty() ? QStringList() : QStringList{c.error});
    }
}
