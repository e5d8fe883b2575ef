#include "Services/MediaAnalysis/StreamingGIFWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGBX8888);
    image.fill(colour);
    return image;
}

// A one-image GIF as an encoder might write it: `global` and `local` colour tables of 2^(bits+1)
// entries, an optional graphic control extension, the image and the trailer.
QByteArray syntheticGIF(std::optional<int> globalBits, std::optional<int> localBits, bool interlaced = false,
                        bool withControl = false)
{
    QByteArray gif("GIF89a");
    appendLittleEndian16(gif, 2);
    appendLittleEndian16(gif, 2);
    gif.append(char(globalBits ? 0x80 | *globalBits : 0));
    gif.append("\0\0", 2);
    if (globalBits)
        for (int i = 0; i < 3 * (2 << *globalBits); ++i)
            gif.append(char(i & 0xFF));
    if (withControl)
        gif.append(hex("21f904" "09" "6400" "05" "00"));  // dispose to background, delay 100, transparent 5
    gif.append(hex("2c" "0300" "0400"));                  // at (3, 4): the writer puts it at (0, 0)
    appendLittleEndian16(gif, 2);
    appendLittleEndian16(gif, 2);
    gif.append(char((localBits ? 0x80 | *localBits : 0) | (interlaced ? 0x40 : 0)));
    if (localBits)
        for (int i = 0; i < 3 * (2 << *localBits); ++i)
            gif.append(char(0xFF - (i & 0xFF)));
    gif.append(hex("02" "02" "4c01" "00" "3b"));  // code size 2, one sub-block of 2 bytes, end; trailer
    return gif;
}

class StreamingGIFWriterTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(u"out.gif"_s); }
    // A writer whose encoder gives `encoded` for every frame.
    std::unique_ptr<StreamingGIFWriter> writerGiving(QByteArray encoded)
    {
        auto writer = StreamingGIFWriter::open(path(), 2, 2, 0, [encoded](const QImage&) {
            return std::expected<QByteArray, GIFImageEncodeError>(encoded);
        });
        EXPECT_TRUE(writer.has_value());
        return writer ? std::move(*writer) : nullptr;
    }

private:
    QTemporaryDir m_dir;
};

const QByteArray kHeader960x540 = "GIF89a" + hex("c0031c02" "000000" "21ff0b") + "NETSCAPE2.0" + hex("0301" "0000" "00");

}  // namespace

TEST_F(StreamingGIFWriterTest, HeaderAndTrailer)
{
    auto writer = StreamingGIFWriter::open(path(), 960, 540, 0);
    ASSERT_TRUE(writer.has_value()) << writer.error().description().toStdString();
    ASSERT_TRUE((*writer)->finish().has_value());
    ASSERT_TRUE((*writer)->finish().has_value());  // one trailer only
    EXPECT_EQ(fileBytes(path()), kHeader960x540 + hex("3b"));
    EXPECT_EQ(fileBytes(path()).size(), 33);
}

TEST_F(StreamingGIFWriterTest, LoopCountAndReplacedFile)
{
    QFile old(path());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100, 'x'));
    old.close();
    auto writer = StreamingGIFWriter::open(path(), 1, 65535, 65535);
    ASSERT_TRUE(writer.has_value());
    writer->reset();  // no trailer without finish()
    EXPECT_EQ(fileBytes(path()), "GIF89a" + hex("0100ffff" "000000" "21ff0b") + "NETSCAPE2.0" + hex("0301" "ffff" "00"));
}

TEST_F(StreamingGIFWriterTest, SizesBeyondSixteenBitsAreRefusedBeforeTheFileIsMade)
{
    const struct { int width, height, loops; } cases[] = {
        {65536, 10, 0}, {10, 70000, 0}, {10, 10, 65536}, {-1, 10, 0}, {10, 10, -1},
    };
    for (const auto& c : cases) {
        auto writer = StreamingGIFWriter::open(path(), c.width, c.height, c.loops);
        ASSERT_FALSE(writer.has_value()) << c.width << "x" << c.height << " loop " << c.loops;
        EXPECT_EQ(writer.error().code, GIFConversionError::Code::sizeOutOfRange);
        EXPECT_FALSE(writer.error().description().isEmpty());
        EXPECT_FALSE(QFile::exists(path()));
    }
}

TEST_F(StreamingGIFWriterTest, FrameBlockCarriesTheDelay)
{
    const struct { int delay; const char* field; } cases[] = {{7, "0700"}, {70000, "ffff"}, {-3, "0000"}, {65535, "ffff"}};
    for (const auto& c : cases) {
        auto writer = StreamingGIFWriter::open(path(), 4, 4, 0);
        ASSERT_TRUE(writer.has_value());
        ASSERT_TRUE((*writer)->append(filled({4, 4}, Qt::red), c.delay).has_value());
        writer->reset();
        const QByteArray frame = fileBytes(path()).mid(32);
        EXPECT_TRUE(frame.startsWith(hex("21f90404") + hex(c.field) + hex("0000" "2c00000000" "04000400"))) << c.delay;
        EXPECT_EQ(uint8_t(frame[17]) & 0x80, 0x80) << "every frame has its own colour table";
    }
}

// The one-image GIF's table and data are kept byte for byte; its extensions and position are not.
TEST_F(StreamingGIFWriterTest, ExtractedFramesAreReframed)
{
    const struct {
        const char* name;
        QByteArray encoded;
        uint8_t packed;
        qsizetype tableBytes;
        uint8_t firstTableByte;
    } cases[] = {
        {"global table of 256", syntheticGIF(7, std::nullopt), 0x87, 768, 0x00},
        {"global table, interlaced", syntheticGIF(7, std::nullopt, true), 0xC7, 768, 0x00},
        {"local table wins", syntheticGIF(7, 1), 0x81, 12, 0xFF},
        {"control extension skipped", syntheticGIF(std::nullopt, 0, false, true), 0x80, 6, 0xFF},
    };
    for (const auto& c : cases) {
        auto writer = writerGiving(c.encoded);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->append(QImage(2, 2, QImage::Format_RGBX8888), 9).has_value()) << c.name;
        ASSERT_TRUE(writer->finish().has_value());
        const QByteArray frame = fileBytes(path()).mid(32);
        const QByteArray expectedStart = hex("21f90404" "0900" "0000" "2c00000000" "02000200") + char(c.packed);
        EXPECT_TRUE(frame.startsWith(expectedStart)) << c.name;
        EXPECT_EQ(uint8_t(frame[18]), c.firstTableByte) << c.name;
        EXPECT_EQ(frame.mid(18 + c.tableBytes), hex("02" "02" "4c01" "00" "3b")) << c.name;
        const auto extracted = StreamingGIFWriter::extractFrame(c.encoded);
        ASSERT_TRUE(extracted.has_value()) << c.name;
        EXPECT_EQ(extracted->colorTable.size(), c.tableBytes) << c.name;
        EXPECT_EQ(extracted->isInterlaced, (c.packed & 0x40) != 0) << c.name;
    }
}

TEST_F(StreamingGIFWriterTest, UnreadableEncodedFramesFailAndWriteNothing)
{
    const QByteArray good = syntheticGIF(std::nullopt, 1);
    const QByteArray withTable = syntheticGIF(7, std::nullopt);
    const struct { const char* name; QByteArray encoded; } cases[] = {
        {"13 bytes", good.left(13)},
        {"not a GIF", "PNG8" + good.mid(4)},
        {"truncated global table", withTable.left(13 + 768)},
        {"truncated sub-blocks", good.left(good.size() - 3)},
        {"no colour table at all", syntheticGIF(std::nullopt, std::nullopt)},
        {"trailer before any image", good.left(13) + hex("3b")},
        {"extension running off the end", good.left(13) + hex("21f90400")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(StreamingGIFWriter::extractFrame(c.encoded).has_value()) << c.name;
        auto writer = writerGiving(c.encoded);
        ASSERT_TRUE(writer);
        const auto appended = writer->append(QImage(2, 2, QImage::Format_RGBX8888), 5);
        ASSERT_FALSE(appended.has_value()) << c.name;
        EXPECT_EQ(appended.error().code, GIFConversionError::Code::finalizationFailed) << c.name;
        writer.reset();
        EXPECT_EQ(fileBytes(path()).size(), 32) << c.name;
    }
}

TEST_F(StreamingGIFWriterTest, SkipSubBlocks)
{
    const QByteArray chain = hex("02aabb" "01cc" "00" "ff");
    EXPECT_EQ(StreamingGIFWriter::skipSubBlocks(chain, 0), 6);
    EXPECT_EQ(StreamingGIFWriter::skipSubBlocks(chain, 5), 6);
    EXPECT_EQ(StreamingGIFWriter::skipSubBlocks(hex("05aabb"), 0), std::nullopt);
    EXPECT_EQ(StreamingGIFWriter::skipSubBlocks(chain, 7), std::nullopt);
}

// The real encoder's frames decode as the colours written, with their delays.
TEST_F(StreamingGIFWriterTest, RealFramesDecodeWithTheirColoursAndDelays)
{
    const struct { QColor colour; int delay; } frames[] = {{Qt::red, 7}, {Qt::blue, 50}, {QColor(20, 200, 90), 2}};
    {
        auto writer = StreamingGIFWriter::open(path(), 16, 8, 0);
        ASSERT_TRUE(writer.has_value());
        for (const auto& f : frames)
            ASSERT_TRUE((*writer)->append(filled({16, 8}, f.colour), f.delay).has_value());
        ASSERT_TRUE((*writer)->finish().has_value());
    }
    QImageReader reader(path(), "gif");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.size(), QSize(16, 8));
    for (const auto& f : frames) {
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        const QRgb pixel = image.pixel(8, 4);  // a palette colour: within rounding of the one written
        EXPECT_NEAR(qRed(pixel), f.colour.red(), 2);
        EXPECT_NEAR(qGreen(pixel), f.colour.green(), 2);
        EXPECT_NEAR(qBlue(pixel), f.colour.blue(), 2);
        EXPECT_EQ(reader.nextImageDelay(), f.delay * 10);
    }
    EXPECT_TRUE(reader.read().isNull());
}
