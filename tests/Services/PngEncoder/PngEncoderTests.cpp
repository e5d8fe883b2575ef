#include "Services/PngEncoder/PngEncoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTest>
#include <QThreadPool>

#include <zlib.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kFixture = QStringLiteral(DZ_SOURCE_DIR "/../shared/fixtures/desktop-1080p.png");

// Flat panels, gradients, lines and noise, so every filter type wins somewhere. With alpha, the
// alpha runs over every value, 0 and 255 included.
QImage testImage(int width, int height, QImage::Format format, unsigned seed = 7)
{
    QImage image(width, height, QImage::Format_ARGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int region = (x / 23 + y / 17) % 4;
            const int alpha = (x * 7 + y * 3) % 256;
            switch (region) {
            case 0: row[x] = qRgba(40, 90, 200, alpha); break;
            case 1: row[x] = qRgba(x & 0xff, y & 0xff, (x + y) & 0xff, alpha); break;
            case 2: row[x] = qRgba(int(random() & 0xff), int(random() & 0xff), int(random() & 0xff), int(random() & 0xff)); break;
            default: row[x] = (x + y) % 5 == 0 ? qRgba(20, 20, 20, 255) : qRgba(250, 250, 250, alpha); break;
            }
        }
    }
    return image.convertToFormat(format);
}

// The desktop screenshot, tiled to fill `size`; none when the fixture is missing.
QImage fixtureImage(QSize size, QImage::Format format)
{
    const QImage tile(kFixture);
    if (tile.isNull())
        return {};
    QImage image(size, format);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < size.height(); y += tile.height())
        for (int x = 0; x < size.width(); x += tile.width())
            painter.drawImage(x, y, tile);
    return image;
}

QByteArray encodeOurs(PngEncoder& encoder, const QImage& image, const PngEncodeOptions& options = {})
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const auto written = encoder.encode(image, options, buffer);
    EXPECT_TRUE(written) << (written ? QString() : written.error().description());
    return data;
}

QByteArray encodeQt(QImage image, int dotsPerMeter = 2835)
{
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return data;
}

QImage decode(const QByteArray& data)
{
    return QImage::fromData(data, "png");
}

struct Chunk {
    QByteArray type;
    QByteArray data;
    bool crcValid = false;
};

// The file's chunks in order; empty when the signature is wrong or a chunk runs past the end.
std::vector<Chunk> chunksOf(const QByteArray& file)
{
    const auto be32 = [&](qsizetype at) {
        return quint32(uchar(file[at])) << 24 | quint32(uchar(file[at + 1])) << 16 | quint32(uchar(file[at + 2])) << 8
             | quint32(uchar(file[at + 3]));
    };
    if (!file.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    std::vector<Chunk> chunks;
    for (qsizetype at = 8; at < file.size();) {
        if (at + 12 > file.size())
            return {};
        const quint32 length = be32(at);
        if (at + 12 + qsizetype(length) > file.size())
            return {};
        Chunk chunk{file.mid(at + 4, 4), file.mid(at + 8, length)};
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(file.constData() + at + 4), uInt(length + 4));
        chunk.crcValid = crc == be32(at + 8 + length);
        chunks.push_back(chunk);
        at += 12 + length;
    }
    return chunks;
}

// The chunk types in order, consecutive IDATs as one.
QList<QByteArray> chunkTypes(const std::vector<Chunk>& chunks)
{
    QList<QByteArray> types;
    for (const Chunk& chunk : chunks)
        if (types.isEmpty() || chunk.type != "IDAT" || types.last() != "IDAT")
            types.append(chunk.type);
    return types;
}

struct Inflated {
    int result = Z_OK;
    QByteArray data;
    qsizetype unusedInput = 0;
};

// The IDAT data run through zlib's own inflate (which checks the Adler-32 at the end).
Inflated inflateIdat(const std::vector<Chunk>& chunks)
{
    QByteArray stream;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "IDAT")
            stream += chunk.data;
    Inflated out;
    z_stream z{};
    inflateInit(&z);
    z.next_in = reinterpret_cast<Bytef*>(stream.data());
    z.avail_in = uInt(stream.size());
    QByteArray block(1 << 16, Qt::Uninitialized);
    do {
        z.next_out = reinterpret_cast<Bytef*>(block.data());
        z.avail_out = uInt(block.size());
        out.result = inflate(&z, Z_NO_FLUSH);
        out.data.append(block.constData(), block.size() - z.avail_out);
    } while (out.result == Z_OK);
    out.unusedInput = z.avail_in;
    inflateEnd(&z);
    return out;
}

// Pixels as Qt decodes them, as 8-bit ARGB for comparison.
bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

struct PngEncoderTest : testing::Test {
    QThreadPool pool;
    PngEncoder encoder{pool};

    PngEncoderTest() { pool.setMaxThreadCount(std::max(QThread::idealThreadCount(), 4)); }
};

using Deflate = PngEncodeOptions::Deflate;

TEST_F(PngEncoderTest, DecodesToQtsPixels)
{
    const struct {
        const char* name;
        QImage image;
        PngEncodeOptions options;
    } cases[] = {
        {"1x1 RGB", testImage(1, 1, QImage::Format_RGB32), {}},
        {"1x1 ARGB", testImage(1, 1, QImage::Format_ARGB32), {}},
        {"1x1 premultiplied in bands", testImage(1, 1, QImage::Format_ARGB32_Premultiplied), {.bands = 3}},
        {"one row", testImage(300, 1, QImage::Format_RGB32), {.bands = 2}},
        {"one row, one core", testImage(300, 1, QImage::Format_ARGB32), {.deflate = Deflate::singleCore}},
        {"one column", testImage(1, 300, QImage::Format_ARGB32_Premultiplied), {.bands = 4}},
        {"one column, one core", testImage(1, 300, QImage::Format_RGB32), {.deflate = Deflate::singleCore}},
        {"row not a multiple of 16 bytes, RGB", testImage(37, 41, QImage::Format_RGB32), {.bands = 3}},
        {"row not a multiple of 16 bytes, ARGB", testImage(37, 41, QImage::Format_ARGB32), {.bands = 3}},
        {"premultiplied, every alpha", testImage(257, 64, QImage::Format_ARGB32_Premultiplied), {.bands = 5}},
        {"premultiplied, one core", testImage(257, 64, QImage::Format_ARGB32_Premultiplied), {.deflate = Deflate::singleCore}},
        {"more bands than rows", testImage(50, 3, QImage::Format_ARGB32), {.bands = 8}},
        {"bands of a few rows", testImage(500, 90, QImage::Format_RGB32), {.bands = 7}},
        {"converted RGB888", testImage(61, 33, QImage::Format_RGB888), {.bands = 2}},
        {"converted RGBA8888", testImage(61, 33, QImage::Format_RGBA8888), {.bands = 2}},
        {"converted grayscale", testImage(61, 33, QImage::Format_Grayscale8), {}},
        {"converted indexed", testImage(61, 33, QImage::Format_Indexed8), {.deflate = Deflate::singleCore}},
        {"1080p", testImage(1920, 1080, QImage::Format_RGB32), {}},
        {"1080p premultiplied", testImage(1920, 1080, QImage::Format_ARGB32_Premultiplied), {}},
        {"1080p, one core", testImage(1920, 1080, QImage::Format_RGB32), {.deflate = Deflate::singleCore}},
        {"4K", testImage(3840, 2160, QImage::Format_RGB32), {}},
    };
    for (const auto& c : cases) {
        const QImage ours = decode(encodeOurs(encoder, c.image, c.options));
        const QImage qts = decode(encodeQt(c.image));
        ASSERT_FALSE(ours.isNull()) << c.name;
        EXPECT_EQ(ours.hasAlphaChannel(), qts.hasAlphaChannel()) << c.name;
        EXPECT_TRUE(samePixels(ours, qts)) << c.name;
        EXPECT_EQ(ours.dotsPerMeterX(), 2835) << c.name;
        EXPECT_EQ(ours.dotsPerMeterY(), 2835) << c.name;
    }
}

TEST_F(PngEncoderTest, StreamInflatesToItsEndWithAValidChecksum)
{
    const QImage image = testImage(333, 97, QImage::Format_ARGB32);
    const qsizetype filteredSize = 97 * (1 + 333 * 4);
    const struct { const char* name; PngEncodeOptions options; qsizetype idats; } cases[] = {
        {"one core", {.deflate = Deflate::singleCore}, 1},
        {"one band", {.bands = 1}, 1},
        {"six bands", {.bands = 6}, 6},
        {"more bands than rows", {.bands = 200}, 97},
    };
    for (const auto& c : cases) {
        const std::vector<Chunk> chunks = chunksOf(encodeOurs(encoder, image, c.options));
        ASSERT_FALSE(chunks.empty()) << c.name;
        for (const Chunk& chunk : chunks)
            EXPECT_TRUE(chunk.crcValid) << c.name << " " << chunk.type.constData();
        EXPECT_EQ(std::count_if(chunks.begin(), chunks.end(), [](const Chunk& k) { return k.type == "IDAT"; }), c.idats)
            << c.name;
        const Inflated inflated = inflateIdat(chunks);
        EXPECT_EQ(inflated.result, Z_STREAM_END) << c.name;
        EXPECT_EQ(inflated.unusedInput, 0) << c.name;
        EXPECT_EQ(inflated.data.size(), filteredSize) << c.name;
        // Every row starts with a filter type from 0 to 4.
        for (qsizetype row = 0; row < inflated.data.size(); row += 1 + 333 * 4)
            ASSERT_LE(uchar(inflated.data[row]), 4) << c.name << " row " << row;
    }
}

TEST_F(PngEncoderTest, ChunksAreThoseQtWrites)
{
    QImage srgb = testImage(40, 30, QImage::Format_RGB32);
    srgb.setColorSpace(QColorSpace::SRgb);
    QImage p3 = testImage(40, 30, QImage::Format_ARGB32_Premultiplied);
    p3.setColorSpace(QColorSpace::DisplayP3);
    const struct { const char* name; QImage image; int dotsPerMeter; QByteArray colourType; } cases[] = {
        {"RGB", testImage(40, 30, QImage::Format_RGB32), 2835, "\x02"},
        {"ARGB", testImage(40, 30, QImage::Format_ARGB32), 5669, "\x06"},
        {"opaque premultiplied stays RGBA", testImage(40, 30, QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied),
         8504, "\x06"},
        {"sRGB", srgb, 5669, "\x02"},
        {"Display P3", p3, 5669, "\x06"},
    };
    for (const auto& c : cases) {
        const QByteArray ours = encodeOurs(encoder, c.image, {.dotsPerMeter = c.dotsPerMeter, .bands = 3});
        const QByteArray qts = encodeQt(c.image, c.dotsPerMeter);
        const std::vector<Chunk> chunks = chunksOf(ours);
        EXPECT_EQ(chunkTypes(chunks), chunkTypes(chunksOf(qts))) << c.name;
        ASSERT_FALSE(chunks.empty()) << c.name;
        EXPECT_EQ(chunks.front().data.mid(9, 1), c.colourType) << c.name;
        EXPECT_EQ(chunks.front().data.mid(8, 5), chunksOf(qts).front().data.mid(8, 5)) << c.name;
        const QImage read = decode(ours);
        const QImage qtRead = decode(qts);
        EXPECT_EQ(read.dotsPerMeterX(), c.dotsPerMeter) << c.name;
        EXPECT_EQ(read.dotsPerMeterY(), c.dotsPerMeter) << c.name;
        EXPECT_EQ(read.colorSpace(), qtRead.colorSpace()) << c.name;
        EXPECT_TRUE(samePixels(read, qtRead)) << c.name;
    }
    // No pHYs when no resolution is asked for.
    const QList<QByteArray> bare = chunkTypes(chunksOf(encodeOurs(encoder, testImage(4, 4, QImage::Format_RGB32), {.dotsPerMeter = 0})));
    EXPECT_EQ(bare, (QList<QByteArray>{"IHDR", "IDAT", "IEND"}));
}

TEST_F(PngEncoderTest, FileIsAsSmallAsQtsOnTheDesktopScreenshot)
{
    const QImage desktop = fixtureImage({1920, 1080}, QImage::Format_RGB32);
    if (desktop.isNull())
        GTEST_SKIP() << "The desktop screenshot " << kFixture.toStdString() << " is missing";
    const struct { const char* name; QImage image; PngEncodeOptions options; } cases[] = {
        {"in bands", desktop, {.bands = 8}},
        {"on one core", desktop, {.deflate = Deflate::singleCore}},
        {"with alpha, in bands", desktop.convertToFormat(QImage::Format_ARGB32_Premultiplied), {.bands = 8}},
    };
    for (const auto& c : cases) {
        const QByteArray ours = encodeOurs(encoder, c.image, c.options);
        const QByteArray qts = encodeQt(c.image);
        EXPECT_LE(double(ours.size()), double(qts.size()) * 1.01) << c.name << ": " << ours.size() << " vs " << qts.size();
        EXPECT_TRUE(samePixels(decode(ours), c.image)) << c.name;
    }
}

// A device that takes `capacity` bytes and fails every write after that.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 capacity) : m_capacity(capacity) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        if (m_written + size > m_capacity)
            return -1;
        m_written += size;
        return size;
    }

private:
    qint64 m_capacity;
    qint64 m_written = 0;
};

TEST_F(PngEncoderTest, FailuresAreErrors)
{
    const QImage image = testImage(200, 120, QImage::Format_ARGB32);
    const qsizetype full = encodeOurs(encoder, image, {.bands = 3}).size();
    // The device fills up in the signature, the header, the pixel data and the end chunk.
    for (const qint64 capacity : {qint64(0), qint64(5), qint64(20), qint64(60), qint64(full / 2), qint64(full - 3)}) {
        for (const PngEncodeOptions& options : {PngEncodeOptions{.bands = 3}, PngEncodeOptions{.deflate = Deflate::singleCore}}) {
            FullDevice device(capacity);
            const auto written = encoder.encode(image, options, device);
            ASSERT_FALSE(written) << capacity;
            EXPECT_EQ(written.error().kind, PngEncoderError::Kind::writeFailed) << capacity;
        }
    }
    FullDevice roomy(1 << 30);
    const auto empty = encoder.encode(QImage(), {}, roomy);
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().kind, PngEncoderError::Kind::emptyImage);
    EXPECT_FALSE(empty.error().description().isEmpty());
    // The encoder still works after failures.
    EXPECT_TRUE(samePixels(decode(encodeOurs(encoder, image)), image));
}

TEST_F(PngEncoderTest, EncodesFromSeveralThreadsAtOnce)
{
    std::vector<QImage> images;
    for (unsigned i = 0; i < 6; ++i)
        images.push_back(testImage(400 + int(i) * 13, 150 + int(i) * 7, i % 2 ? QImage::Format_ARGB32 : QImage::Format_RGB32, i));
    std::vector<QByteArray> files(images.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < images.size(); ++i)
        threads.emplace_back([&, i] {
            QBuffer buffer(&files[i]);
            buffer.open(QIODevice::WriteOnly);
            (void)encoder.encode(images[i], {.deflate = i % 3 == 0 ? Deflate::singleCore : Deflate::automatic}, buffer);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < images.size(); ++i)
        EXPECT_TRUE(samePixels(decode(files[i]), images[i])) << i;
}

TEST(PngEncoderBuffers, AreKeptBetweenEncodesAndReleasedWhenIdle)
{
    QThreadPool pool;
    PngEncoder encoder(pool, 100ms);
    const QImage image = testImage(640, 480, QImage::Format_ARGB32);
    EXPECT_EQ(encoder.retainedBytes(), 0u);

    for (const PngEncodeOptions& options : {PngEncodeOptions{.bands = 4}, PngEncodeOptions{.deflate = Deflate::singleCore}}) {
        encodeOurs(encoder, image, options);
        const std::size_t kept = encoder.retainedBytes();
        EXPECT_GE(kept, std::size_t(480 * (1 + 640 * 4)));
        // The same image again needs nothing more.
        encodeOurs(encoder, image, options);
        EXPECT_EQ(encoder.retainedBytes(), kept);
        EXPECT_TRUE(QTest::qWaitFor([&] { return encoder.retainedBytes() == 0; }, 10000));
        // And works again after the release.
        EXPECT_TRUE(samePixels(decode(encodeOurs(encoder, image, options)), image));
    }
    encoder.releaseBuffers();
    EXPECT_EQ(encoder.retainedBytes(), 0u);
}

TEST(PngEncoderFormats, DeepChannelsAndTextStayWithQtsWriter)
{
    QImage texted = testImage(8, 8, QImage::Format_RGB32);
    texted.setText(u"Comment"_s, u"kept"_s);
    const struct { const char* name; QImage image; bool ours; } cases[] = {
        {"RGB32", testImage(8, 8, QImage::Format_RGB32), true},
        {"ARGB32 premultiplied", testImage(8, 8, QImage::Format_ARGB32_Premultiplied), true},
        {"indexed", testImage(8, 8, QImage::Format_Indexed8), true},
        {"grayscale", testImage(8, 8, QImage::Format_Grayscale8), true},
        {"null", QImage(), true},
        {"text", texted, false},
        {"RGBA64", testImage(8, 8, QImage::Format_RGBA64), false},
        {"Grayscale16", testImage(8, 8, QImage::Format_Grayscale16), false},
        {"RGB30", testImage(8, 8, QImage::Format_RGB30), false},
        {"float", testImage(8, 8, QImage::Format_RGBA32FPx4), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PngEncoder::canEncode(c.image), c.ours) << c.name;
}

} // namespace
