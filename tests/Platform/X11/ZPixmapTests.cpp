#include "Platform/X11/ZPixmap.h"

#include "Platform/CursorImage.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(uint8_t(v)));
    return out;
}

} // namespace

TEST(ZPixmap, PixelLayoutsBecomeBgraImages)
{
    const ZPixmapLayout depth24;  // 32 bits per pixel, 0x00RRGGBB, little endian: the usual root window
    ZPixmapLayout depth32 = depth24;
    depth32.depth = 32;
    const ZPixmapLayout bigEndian24{32, 24, 0xff0000, 0xff00, 0xff, false};
    const ZPixmapLayout rgb565{16, 16, 0xf800, 0x07e0, 0x001f, true};
    const ZPixmapLayout rgb565msb{16, 16, 0xf800, 0x07e0, 0x001f, false};
    const ZPixmapLayout packed24{24, 24, 0xff0000, 0xff00, 0xff, true};
    const ZPixmapLayout deep30{32, 30, 0x3ff00000, 0x000ffc00, 0x000003ff, true};
    const ZPixmapLayout bgr24{32, 24, 0x0000ff, 0x00ff00, 0xff0000, true};

    const struct {
        const char* name;
        ZPixmapLayout layout;
        QByteArray data;  // two pixels in one row
        int bytesPerLine;
        QImage::Format format;
        QRgb first, second;
    } cases[] = {
        {"depth 24, alpha byte forced", depth24, bytes({0x30, 0x20, 0x10, 0x00, 0xff, 0xff, 0xff, 0x7f}), 8, QImage::Format_RGB32,
         0xff102030, 0xffffffff},
        {"depth 32 keeps its alpha", depth32, bytes({0x10, 0x20, 0x40, 0x80, 0, 0, 0, 0}), 8, QImage::Format_ARGB32_Premultiplied,
         0x80402010, 0x00000000},
        {"big-endian image order", bigEndian24, bytes({0x00, 0x10, 0x20, 0x30, 0x00, 0xff, 0x00, 0x00}), 8, QImage::Format_RGB32,
         0xff102030, 0xffff0000},
        {"16-bit 565", rgb565, bytes({0x00, 0xf8, 0x1f, 0x00, 0, 0}), 6, QImage::Format_RGB32, 0xffff0000, 0xff0000ff},
        {"16-bit 565, MSB first", rgb565msb, bytes({0x07, 0xe0, 0x84, 0x10, 0, 0}), 6, QImage::Format_RGB32, 0xff00ff00, 0xff848284},
        {"24 bits per pixel", packed24, bytes({0x30, 0x20, 0x10, 0x03, 0x02, 0x01, 0, 0}), 8, QImage::Format_RGB32, 0xff102030,
         0xff010203},
        {"30-bit colour", deep30, bytes({0xff, 0x03, 0x00, 0x00, 0x00, 0x00, 0xf0, 0x3f}), 8, QImage::Format_RGB32, 0xff0000ff,
         0xffff0000},
        {"blue in the high byte", bgr24, bytes({0x30, 0x20, 0x10, 0x00, 0, 0, 0, 0}), 8, QImage::Format_RGB32, 0xff302010,
         0xff000000},
    };
    for (const auto& c : cases) {
        const QImage image = imageFromZPixmap(reinterpret_cast<const uint8_t*>(c.data.constData()), size_t(c.data.size()), QSize(2, 1),
                                              c.bytesPerLine, c.layout);
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.format(), c.format) << c.name;
        EXPECT_EQ(image.pixel(0, 0), c.first) << c.name << std::hex << " got " << image.pixel(0, 0);
        EXPECT_EQ(image.pixel(1, 0), c.second) << c.name << std::hex << " got " << image.pixel(1, 0);
        // In memory, every result is B, G, R, A.
        EXPECT_EQ(uint8_t(image.constBits()[3]), qAlpha(c.first)) << c.name;
        EXPECT_EQ(uint8_t(image.constBits()[0]), qBlue(c.first)) << c.name;
    }
}

TEST(ZPixmap, RowsFollowTheServersStrideAndShortDataIsRefused)
{
    // Two rows of one pixel each, padded to 8 bytes per row.
    const QByteArray data = bytes({0x01, 0x02, 0x03, 0x00, 0xee, 0xee, 0xee, 0xee, 0x04, 0x05, 0x06, 0x00});
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData());
    const QImage image = imageFromZPixmap(p, size_t(data.size()), QSize(1, 2), 8, ZPixmapLayout{});
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(0, 0), 0xff030201u);
    EXPECT_EQ(image.pixel(0, 1), 0xff060504u);

    EXPECT_TRUE(imageFromZPixmap(p, 11, QSize(1, 2), 8, ZPixmapLayout{}).isNull()) << "one byte short";
    EXPECT_TRUE(imageFromZPixmap(p, size_t(data.size()), QSize(3, 1), 8, ZPixmapLayout{}).isNull()) << "stride below the width";
    EXPECT_TRUE(imageFromZPixmap(nullptr, 0, QSize(1, 1), 4, ZPixmapLayout{}).isNull());

    // Bands of rows go into their place in a larger image, and never past its end.
    QImage tall(1, 3, QImage::Format_RGB32);
    tall.fill(Qt::black);
    EXPECT_TRUE(convertZPixmapRows(p, size_t(data.size()), 2, 8, ZPixmapLayout{}, tall, 1));
    EXPECT_EQ(tall.pixel(0, 0), 0xff000000u);
    EXPECT_EQ(tall.pixel(0, 2), 0xff060504u);
    EXPECT_FALSE(convertZPixmapRows(p, size_t(data.size()), 2, 8, ZPixmapLayout{}, tall, 2));
    QImage wrongFormat(1, 2, QImage::Format_ARGB32);
    EXPECT_FALSE(convertZPixmapRows(p, size_t(data.size()), 2, 8, ZPixmapLayout{}, wrongFormat, 0));
    EXPECT_TRUE(imageFromZPixmap(p, size_t(data.size()), QSize(1, 1), 4, ZPixmapLayout{8, 8, 0, 0, 0, true}).isNull())
        << "a palette visual has no channel masks";
}

TEST(ZPixmap, HostOrderPixelsAreTheImageItselfUntilItsLastCopyGoes)
{
    // Two rows of one pixel each, padded to 8 bytes per row, the last one too (the image owns whole
    // rows); the byte above the colour is kept.
    alignas(4) uint8_t data[] = {0x01, 0x02, 0x03, 0x00, 0xee, 0xee, 0xee, 0xee, 0x04, 0x05, 0x06, 0x80, 0xee, 0xee, 0xee, 0xee};
    int cleanups = 0;
    const auto count = [](void* info) { ++*static_cast<int*>(info); };
    {
        QImage image = imageOverZPixmap(data, sizeof data, QSize(1, 2), 8, ZPixmapLayout{}, count, &cleanups);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.constBits(), data);
        EXPECT_EQ(reinterpret_cast<const QRgb*>(image.constScanLine(1))[0], 0x80060504u);
        const QImage copy = image;
        image = QImage();
        EXPECT_EQ(cleanups, 0) << "a copy still holds the pixels";
    }
    EXPECT_EQ(cleanups, 1);

    const QImage premultiplied = imageOverZPixmap(data, sizeof data, QSize(1, 2), 8, ZPixmapLayout{32, 32}, nullptr, nullptr);
    EXPECT_EQ(premultiplied.format(), QImage::Format_ARGB32_Premultiplied);

    // Layouts that need converting, and data that does not fit, give no image and keep the cleanup.
    const struct {
        const char* why;
        ZPixmapLayout layout;
        size_t length;
        QSize size;
        int bytesPerLine;
    } refused[] = {
        {"16 bits a pixel", ZPixmapLayout{16, 16, 0xf800, 0x07e0, 0x001f, true}, sizeof data, QSize(1, 2), 8},
        {"red and blue swapped", ZPixmapLayout{32, 24, 0x000000ff, 0x0000ff00, 0x00ff0000, true}, sizeof data, QSize(1, 2), 8},
        {"the other byte order", ZPixmapLayout{32, 24, 0x00ff0000, 0x0000ff00, 0x000000ff, false}, sizeof data, QSize(1, 2), 8},
        {"the last row's padding short", ZPixmapLayout{}, sizeof data - 1, QSize(1, 2), 8},
        {"stride below the width", ZPixmapLayout{}, sizeof data, QSize(3, 1), 8},
        {"stride not in whole pixels", ZPixmapLayout{}, sizeof data, QSize(1, 2), 6},
    };
    for (const auto& c : refused)
        EXPECT_TRUE(imageOverZPixmap(data, c.length, c.size, c.bytesPerLine, c.layout, count, &cleanups).isNull()) << c.why;
    EXPECT_EQ(cleanups, 1);
}

TEST(CursorImage, IsDrawnAtItsHotSpotOverTheArea)
{
    QImage area(20, 20, QImage::Format_RGB32);
    area.fill(QColor(0, 0, 255));
    CursorImage cursor;
    cursor.image = QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
    cursor.image.fill(0xffff0000);
    cursor.image.setPixel(1, 1, 0x80800000);  // half-transparent red, premultiplied
    cursor.hotSpot = QPoint(1, 1);
    cursor.position = QPoint(111, 206);  // root pixels; the area starts at (100, 200)

    compositeCursor(area, QPoint(100, 200), cursor);
    EXPECT_EQ(area.pixel(10, 5), 0xffff0000u) << "the image's top-left lies one pixel up and left of the hot spot";
    EXPECT_EQ(area.pixel(13, 8), 0xffff0000u);
    EXPECT_EQ(area.pixel(14, 9), 0xff0000ffu);
    EXPECT_EQ(area.pixel(9, 4), 0xff0000ffu);
    const QColor blended = area.pixelColor(11, 6);
    EXPECT_NEAR(blended.red(), 128, 2);
    EXPECT_NEAR(blended.blue(), 127, 2);

    // Partly outside the area: only the inside part is drawn; wholly outside: nothing.
    cursor.position = QPoint(101, 201);
    compositeCursor(area, QPoint(100, 200), cursor);
    EXPECT_EQ(area.pixel(0, 0), 0xffff0000u);
    QImage untouched = area;
    cursor.position = QPoint(50, 50);
    compositeCursor(area, QPoint(100, 200), cursor);
    EXPECT_EQ(area, untouched);
}
