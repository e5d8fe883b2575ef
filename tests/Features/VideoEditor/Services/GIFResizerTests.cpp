#include "Features/VideoEditor/Services/GIFFrameDecoder.h"
#include "Features/VideoEditor/Services/GIFResizer.h"
#include "Platform/Media/GIFImageEncoder.h"
#include "Services/MediaAnalysis/PalettedGIFFrameWriter.h"
#include "Services/MediaAnalysis/StreamingGIFWriter.h"

#include "support/TestVideos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Index 0 red, 1 green, 2 blue, 3 white.
constexpr QRgb kRgbRed = 0xFFFF0000, kRgbGreen = 0xFF00FF00, kRgbBlue = 0xFF0000FF, kRgbWhite = 0xFFFFFFFF;

struct TestFrame {
    QRect rect;
    std::vector<GifPixelType> indices;  // row by row; one value fills the rectangle
    std::optional<GraphicsControlBlock> control;
    bool isInterlaced = false;  // rows then go out in the four passes of the format
};

GraphicsControlBlock control(int disposal, int delay, int transparent = NO_TRANSPARENT_COLOR)
{
    return {disposal, false, delay, transparent};
}

// Writes a GIF with giflib: `screen`, the four colours above as its global table, the loop
// extension when `loop` is given, then `frames`.
bool writeTestGIF(const QString& path, QSize screen, const std::vector<TestFrame>& frames,
                  std::optional<int> loop = std::nullopt)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);
    const GifColorType colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    bool ok = EGifPutScreenDesc(gif, screen.width(), screen.height(), 8, 0, map) == GIF_OK;
    GifFreeMapObject(map);
    if (ok && loop) {
        const GifByteType id[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        const GifByteType count[] = {1, GifByteType(*loop & 0xFF), GifByteType(*loop >> 8)};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
          && EGifPutExtensionBlock(gif, sizeof id, id) == GIF_OK && EGifPutExtensionBlock(gif, sizeof count, count) == GIF_OK
          && EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    for (const TestFrame& frame : frames) {
        if (!ok)
            break;
        if (frame.control) {
            GifByteType bytes[4];
            const size_t length = EGifGCBToExtension(&*frame.control, bytes);
            ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), bytes) == GIF_OK;
        }
        ok = ok && EGifPutImageDesc(gif, frame.rect.x(), frame.rect.y(), frame.rect.width(), frame.rect.height(),
                                    frame.isInterlaced, nullptr) == GIF_OK;
        std::vector<int> rows;
        if (frame.isInterlaced) {
            for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
                for (int y = first; y < frame.rect.height(); y += step)
                    rows.push_back(y);
        } else {
            for (int y = 0; y < frame.rect.height(); ++y)
                rows.push_back(y);
        }
        std::vector<GifPixelType> line(size_t(frame.rect.width()));
        for (const int y : rows) {
            if (!ok)
                break;
            for (int x = 0; x < frame.rect.width(); ++x)
                line[size_t(x)] = frame.indices.size() == 1 ? frame.indices[0]
                                                            : frame.indices[size_t(y * frame.rect.width() + x)];
            ok = EGifPutLine(gif, line.data(), frame.rect.width()) == GIF_OK;
        }
    }
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The frames and their delays (milliseconds) as Qt's own GIF reader sees them.
std::vector<std::pair<QImage, int>> readWithQt(const QString& path)
{
    QImageReader reader(path, "gif");
    std::vector<std::pair<QImage, int>> frames;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames.emplace_back(frame.convertToFormat(QImage::Format_RGB32), reader.nextImageDelay());
    return frames;
}

bool near(QRgb a, QRgb b, int tolerance = 24)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::vector<QRgb> pixels(const QImage& image)
{
    std::vector<QRgb> result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            result.push_back(image.pixel(x, y));
    return result;
}

QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList({u".*.part"_s}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST(GIFResizerTest, MetadataCountsTheFramesAndAddsTheirDelays)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"loop.gif"_s);
    // 20 frames at 25 per second: 4 centiseconds each.
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(path, 0.4, 20, QSize(64, 32)));
    const auto metadata = GIFResizer::metadata(path);
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->size(), QSize(64, 32));
    EXPECT_GT(metadata->frameCount, 1);
    EXPECT_NEAR(metadata->totalDuration, 0.8, 0.05);
    // ffmpeg's frames (own palettes, partial rectangles) survive a resize one for one.
    const QString resized = dir.filePath(u"resized.gif"_s);
    ASSERT_TRUE(GIFResizer::resize(path, QSizeF(32, 32), resized, {}));
    EXPECT_EQ(int(readWithQt(resized).size()), metadata->frameCount);
    EXPECT_EQ(GIFResizer::metadata(resized)->frameCount, metadata->frameCount);

    // Not a GIF, no file, a folder: none.
    const QString text = dir.filePath(u"notes.gif"_s);
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("hello");
    f.close();
    EXPECT_FALSE(GIFResizer::metadata(text));
    EXPECT_FALSE(GIFResizer::metadata(dir.filePath(u"missing.gif"_s)));
    EXPECT_FALSE(GIFResizer::metadata(dir.path()));
}

// Each frame on the 4 × 2 screen after the one before it was disposed of.
TEST(GIFFrameDecoderTest, CompositesDisposalTransparencyAndClipsOffScreenFrames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"disposal.gif"_s);
    ASSERT_TRUE(writeTestGIF(path, QSize(4, 2),
                             {
                                 {QRect(0, 0, 4, 2), {0}, control(DISPOSE_DO_NOT, 5)},
                                 // The transparent first pixel keeps the red below it.
                                 {QRect(0, 0, 2, 1), {3, 1}, control(DISPOSE_BACKGROUND, 7, 3)},
                                 {QRect(2, 0, 2, 2), {2}, control(DISPOSE_PREVIOUS, 0)},
                                 {QRect(0, 1, 1, 1), {3}, std::nullopt},
                                 // Reaching past the right and bottom edges, then wholly outside.
                                 {QRect(3, 1, 5, 4), {1}, control(DISPOSE_DO_NOT, 2)},
                                 {QRect(300, 200, 3, 3), {2}, control(DISPOSE_DO_NOT, 2)},
                             }));
    auto decoder = GIFFrameDecoder::open(readAll(path));
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->screenSize(), QSize(4, 2));
    EXPECT_EQ(decoder->delaysCentiseconds(), (std::vector<int>{5, 7, 0, 10, 2, 2}));
    EXPECT_EQ(decoder->loopCount(), std::nullopt);

    constexpr QRgb none = 0;
    const std::vector<std::vector<QRgb>> expected = {
        {kRgbRed, kRgbRed, kRgbRed, kRgbRed, kRgbRed, kRgbRed, kRgbRed, kRgbRed},
        {kRgbRed, kRgbGreen, kRgbRed, kRgbRed, kRgbRed, kRgbRed, kRgbRed, kRgbRed},
        {none, none, kRgbBlue, kRgbBlue, kRgbRed, kRgbRed, kRgbBlue, kRgbBlue},
        {none, none, kRgbRed, kRgbRed, kRgbWhite, kRgbRed, kRgbRed, kRgbRed},
        {none, none, kRgbRed, kRgbRed, kRgbWhite, kRgbRed, kRgbRed, kRgbGreen},
        {none, none, kRgbRed, kRgbRed, kRgbWhite, kRgbRed, kRgbRed, kRgbGreen},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::optional<QImage> frame = decoder->nextFrame();
        ASSERT_TRUE(frame) << "frame " << i;
        EXPECT_EQ(pixels(*frame), expected[i]) << "frame " << i;
    }
    EXPECT_FALSE(decoder->nextFrame());

    // An interlaced frame's rows come back in their places.
    ASSERT_TRUE(writeTestGIF(path, QSize(1, 6), {{QRect(0, 0, 1, 6), {0, 1, 2, 3, 2, 1}, std::nullopt, true}}));
    auto interlaced = GIFFrameDecoder::open(readAll(path));
    ASSERT_TRUE(interlaced);
    const std::optional<QImage> frame = interlaced->nextFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(pixels(*frame), (std::vector<QRgb>{kRgbRed, kRgbGreen, kRgbBlue, kRgbWhite, kRgbBlue, kRgbGreen}));
}

TEST(GIFResizerTest, FitsEveryFrameOnBlackAndKeepsDelaysAndLoop)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"wide.gif"_s);
    ASSERT_TRUE(writeTestGIF(source, QSize(400, 300),
                             {
                                 {QRect(0, 0, 400, 300), {0}, control(DISPOSE_DO_NOT, 5)},
                                 {QRect(0, 0, 400, 300), {2}, std::nullopt},
                                 {QRect(100, 100, 50, 50), {3}, control(DISPOSE_DO_NOT, 3)},
                                 {QRect(0, 0, 400, 300), {1}, control(DISPOSE_DO_NOT, 12)},
                             },
                             3));
    const QString output = dir.filePath(u"out/small.gif"_s);
    std::vector<double> progress;
    const auto resized = GIFResizer::resize(source, QSizeF(200.9, 200.2), output, [&](double p) { progress.push_back(p); });
    ASSERT_TRUE(resized) << resized.error().description();

    // The palette's pass over the four frames, the writing pass, the file in place.
    const std::vector<double> expectedProgress = {0.11875, 0.2375, 0.35625, 0.475, 0.59375, 0.7125, 0.83125, 0.95, 1.0};
    ASSERT_EQ(progress.size(), expectedProgress.size());
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_NEAR(progress[i], expectedProgress[i], 1e-12);

    const auto frames = readWithQt(output);
    ASSERT_EQ(frames.size(), 4u);
    const std::vector<int> delays = {50, 100, 30, 120};
    const std::vector<QRgb> colours = {kRgbRed, kRgbBlue, kRgbBlue, kRgbGreen};
    for (size_t i = 0; i < frames.size(); ++i) {
        const QImage& frame = frames[i].first;
        EXPECT_EQ(frames[i].second, delays[i]) << "frame " << i;
        ASSERT_EQ(frame.size(), QSize(200, 200));
        // 400 × 300 drawn 200 × 150 at y 25: black bars of 25 rows above and below.
        for (const int y : {0, 24, 175, 199})
            EXPECT_TRUE(near(frame.pixel(100, y), 0xFF000000)) << "frame " << i << " row " << y;
        for (const int y : {25, 100, 174})
            EXPECT_TRUE(near(frame.pixel(10, y), colours[i])) << "frame " << i << " row " << y;
    }
    // The white square of frame 2 lands on the blue left by frame 1.
    EXPECT_TRUE(near(frames[2].first.pixel(62, 87), kRgbWhite));
    EXPECT_EQ(GIFFrameDecoder::open(readAll(output))->loopCount(), 3);
    EXPECT_TRUE(leftovers(dir.filePath(u"out"_s)).isEmpty());

    // Without a loop extension the copy loops for ever; a still image becomes one frame.
    const QString still = dir.filePath(u"still.png"_s);
    ASSERT_TRUE(QImage(40, 20, QImage::Format_RGB32).save(still));
    ASSERT_TRUE(GIFResizer::resize(still, QSizeF(20, 10), output, {}));
    auto copy = GIFFrameDecoder::open(readAll(output));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->frameCount(), 1);
    EXPECT_EQ(copy->loopCount(), 0);
    EXPECT_EQ(copy->screenSize(), QSize(20, 10));
}

// A failed resize leaves the file it would have replaced as it was, and no temporary beside it.
TEST(GIFResizerTest, FailureKeepsTheExistingOutput)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(u"good.gif"_s);
    ASSERT_TRUE(writeTestGIF(good, QSize(8, 8), {{QRect(0, 0, 8, 8), {1}, std::nullopt}}));
    // The same without its global colour table (giflib writes none such): no frame can be decoded.
    const QString colourless = dir.filePath(u"colourless.gif"_s);
    {
        QByteArray bytes = readAll(good);
        bytes[10] = char(bytes[10] & 0x7F);
        bytes.remove(13, 12);
        QFile file(colourless);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString text = dir.filePath(u"notes.txt"_s);
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();

    struct Case {
        const char* name;
        QString source;
        QSizeF size;
        GIFResizeError::Code code;
    };
    const Case cases[] = {
        {"unreadable source", text, QSizeF(4, 4), GIFResizeError::Code::cannotReadSource},
        {"folder as source", dir.path(), QSizeF(4, 4), GIFResizeError::Code::cannotReadSource},
        {"no frame decodes", colourless, QSizeF(4, 4), GIFResizeError::Code::finalizationFailed},
        {"empty side", good, QSizeF(0.5, 4), GIFResizeError::Code::sizeOutOfRange},
        {"beyond the format", good, QSizeF(70000, 1), GIFResizeError::Code::sizeOutOfRange},
        {"beyond memory", good, QSizeF(65535, 65535), GIFResizeError::Code::sizeOutOfRange},
    };
    const QString output = dir.filePath(u"mine.gif"_s);
    for (const Case& c : cases) {
        QFile::remove(output);
        ASSERT_TRUE(QFile::copy(good, output));
        bool progressed = false;
        const auto resized = GIFResizer::resize(c.source, c.size, output, [&](double p) { progressed |= p >= 1.0; });
        ASSERT_FALSE(resized) << c.name;
        EXPECT_EQ(resized.error().code, c.code) << c.name;
        EXPECT_FALSE(resized.error().description().isEmpty()) << c.name;
        EXPECT_FALSE(progressed) << c.name;
        EXPECT_EQ(readAll(output), readAll(good)) << c.name;
        EXPECT_TRUE(leftovers(dir.path()).isEmpty()) << c.name;
    }

    // The rename onto a folder that holds a file fails after the whole GIF was written.
    const QString occupied = dir.filePath(u"occupied.gif"_s);
    ASSERT_TRUE(QDir().mkpath(occupied));
    ASSERT_TRUE(QFile::copy(good, occupied + u"/inside.gif"_s));
    const auto onFolder = GIFResizer::resize(good, QSizeF(4, 4), occupied, {});
    ASSERT_FALSE(onFolder);
    EXPECT_EQ(onFolder.error().code, GIFResizeError::Code::fileFailed);
    EXPECT_TRUE(QFileInfo(occupied + u"/inside.gif"_s).isFile());
    EXPECT_TRUE(leftovers(dir.path()).isEmpty());
}

namespace {

// The shared desktop screenshot, or a null image where it is not beside the sources.
QImage desktopFixture()
{
    for (const QString& path : {u"" DZ_SOURCE_DIR "/../shared/fixtures/desktop-1080p.png"_s,
                                u"" DZ_SOURCE_DIR "/../../shared/fixtures/desktop-1080p.png"_s})
        if (QFile::exists(path))
            return QImage(path).convertToFormat(QImage::Format_RGBX8888);
    return {};
}

// A recording's GIF as the program writes one: a part of the desktop with a square moving over
// it, one palette, each frame after the first only where it changed.
bool writeRecordingGIF(const QString& path, const QImage& desktop, QSize size, int count)
{
    std::vector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        QImage frame = desktop.copy(QRect(QPoint(300, 200), size));
        QPainter painter(&frame);
        painter.fillRect(QRect(20 + i * (size.width() - 80) / count, size.height() / 2, 40, 40), QColor(230, 60, 40));
        frames.push_back(std::move(frame));
    }
    GIFPaletteBuilder builder;
    for (const QImage& frame : frames)
        if (!builder.add(frame))
            return false;
    const auto palette = builder.build();
    if (!palette)
        return false;
    auto writer = StreamingGIFWriter::open(path, size.width(), size.height(), 0, encodeSingleImageGIF,
                                           PalettedGIFFrameWriter::colourTable(*palette));
    if (!writer)
        return false;
    {
        PalettedGIFFrameWriter encoder(**writer, size, *palette, remapToGIFPalette, 2, 2);
        for (QImage& frame : frames)
            if (!encoder.append(std::move(frame), 7))
                return false;
        if (!encoder.flush())
            return false;
    }
    return bool((*writer)->finish());
}

} // namespace

// A recording's GIF resized to half its size: a smaller file than the original, about the share of
// its pixels, with every frame as a plain half-size copy shows it.
TEST(GIFResizerTest, HalfTheSizeMakesASmallerFileWithTheSamePictures)
{
    const QImage desktop = desktopFixture();
    if (desktop.isNull())
        GTEST_SKIP() << "the shared desktop screenshot is not here";
    QTemporaryDir dir;
    const QString source = dir.filePath(u"recording.gif"_s);
    const QSize size(640, 400);
    ASSERT_TRUE(writeRecordingGIF(source, desktop, size, 24));
    const QString output = dir.filePath(u"recording-half.gif"_s);
    ASSERT_TRUE(GIFResizer::resize(source, QSizeF(size) / 2, output, {}));

    const qint64 original = QFileInfo(source).size();
    const qint64 resized = QFileInfo(output).size();
    RecordProperty("originalBytes", int(original));
    RecordProperty("resizedBytes", int(resized));
    EXPECT_LT(resized, original / 2) << resized << " bytes from " << original;

    std::optional<GIFFrameDecoder> before = GIFFrameDecoder::open(readAll(source));
    std::optional<GIFFrameDecoder> after = GIFFrameDecoder::open(readAll(output));
    ASSERT_TRUE(before && after);
    ASSERT_EQ(after->frameCount(), 24);
    EXPECT_EQ(after->delaysCentiseconds(), before->delaysCentiseconds());
    for (int i = 0; i < 24; ++i) {
        const std::optional<QImage> full = before->nextFrame();
        const std::optional<QImage> half = after->nextFrame();
        ASSERT_TRUE(full && half) << "frame " << i;
        const QImage expected = full->scaled(size / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        const QImage shown = half->convertToFormat(QImage::Format_RGB32);
        qint64 difference = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = expected.pixel(x, y), b = shown.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        EXPECT_LT(double(difference) / (3.0 * expected.width() * expected.height()), 12.0) << "frame " << i;
        // The square is where it was, at half the size.
        EXPECT_TRUE(near(shown.pixel((20 + i * (size.width() - 80) / 24) / 2 + 10, size.height() / 4 + 10), qRgb(230, 60, 40), 40))
            << "frame " << i;
    }
}
