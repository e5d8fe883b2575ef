#include "Platform/ProcessMemory.h"

#include <gtest/gtest.h>

#include <QPainter>

TEST(ProcessMemory, MappedImageIsAWritableFrameFreedWithItsLastCopy)
{
    QImage image = mappedImage(QSize(1023, 3), QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1023, 3));
    EXPECT_EQ(image.bytesPerLine(), 1023 * 4);
    image.fill(Qt::red);
    QImage copy = image;
    copy.setPixel(0, 0, qRgb(0, 0, 255));  // detaches from the mapping
    image = QImage();                     // the mapping goes here; the copy keeps its own pixels
    EXPECT_EQ(copy.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(copy.pixel(1022, 2), qRgb(255, 0, 0));

    QImage big = mappedImage(QSize(3000, 2000), QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(big.isNull());
    QPainter(&big).fillRect(big.rect(), Qt::green);
    EXPECT_EQ(big.pixel(2999, 1999), qRgb(0, 255, 0));
}

TEST(ProcessMemory, ImpossibleFramesAreNull)
{
    EXPECT_TRUE(mappedImage(QSize(), QImage::Format_RGB32).isNull());
    EXPECT_TRUE(mappedImage(QSize(0, 10), QImage::Format_RGB32).isNull());
    EXPECT_TRUE(mappedImage(QSize(1 << 30, 4), QImage::Format_RGB32).isNull());     // a row past what QImage holds
}

TEST(ProcessMemory, PagesGrowKeepingTheirContent)
{
    MappedPages pages = mapPages(10);
    ASSERT_NE(pages.data, nullptr);
    EXPECT_GE(pages.size, 10u);
    static_cast<char*>(pages.data)[5] = 42;
    ASSERT_TRUE(growPages(pages, std::size_t(8) << 20));
    EXPECT_GE(pages.size, std::size_t(8) << 20);
    EXPECT_EQ(static_cast<char*>(pages.data)[5], 42);
    unmapPages(pages);
    EXPECT_EQ(pages.data, nullptr);
    EXPECT_EQ(pages.size, 0u);
}
