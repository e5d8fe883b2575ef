#include "Platform/Core/ProcessMemory.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

TEST(ProcessMemory, SmallPagesHoldsNestAndGiveBackTheProcesssSetting)
{
    const auto smallPagesOnly = [] { return prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) == 1; };
    ASSERT_FALSE(smallPagesOnly());
    {
        std::optional<SmallPagesHold> first;
        first.emplace();
        EXPECT_TRUE(smallPagesOnly());
        {
            // Another thread's, ending after the first.
            std::optional<SmallPagesHold> second;
            std::thread([&] { second.emplace(); }).join();
            first.reset();
            EXPECT_TRUE(smallPagesOnly());
        }
        EXPECT_FALSE(smallPagesOnly());
    }
    // A process that had huge pages off keeps them off.
    ASSERT_EQ(prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0), 0);
    { SmallPagesHold hold; }
    EXPECT_TRUE(smallPagesOnly());
    ASSERT_EQ(prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0), 0);
}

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

namespace {

// Whether the pages at `data` are still mapped in this process.
bool isMapped(const void* data, std::size_t bytes)
{
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    auto* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(data) / page * page);
    std::vector<unsigned char> residency((bytes + 2 * page - 1) / page);
    return ::mincore(start, bytes, residency.data()) == 0;
}

// How many of the pages at `data` are in memory.
std::size_t residentPages(const void* data, std::size_t bytes)
{
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    auto* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(data) / page * page);
    std::vector<unsigned char> residency((bytes + 2 * page - 1) / page);
    if (::mincore(start, bytes, residency.data()) != 0)
        return 0;
    return std::size_t(std::count_if(residency.begin(), residency.end(), [](unsigned char r) { return r & 1; }));
}

} // namespace

TEST(ProcessMemory, PopulatedPagesAreAllInMemoryBeforeTheirFirstUse)
{
    const std::size_t bytes = std::size_t(8) << 20, pages = bytes / std::size_t(::sysconf(_SC_PAGESIZE));
    MappedPages fresh = mapPages(bytes, false);
    ASSERT_NE(fresh.data, nullptr);
    EXPECT_EQ(residentPages(fresh.data, bytes), 0u);
    EXPECT_TRUE(populatePages(fresh.data, bytes, PageUse::writing));
    EXPECT_EQ(residentPages(fresh.data, bytes), pages);
    unmapPages(fresh);
    EXPECT_FALSE(populatePages(fresh.data, bytes, PageUse::reading)) << "nothing mapped";

    // Large ranges are shared among threads, in the call or on threads of their own; either way
    // every page comes and what some of them already held stays.
    for (const bool async : {false, true})
        for (const std::size_t size : {std::size_t(3) << 20, std::size_t(41) << 20}) {
            SCOPED_TRACE(testing::Message() << (async ? "on threads of its own, " : "in the call, ") << (size >> 20) << " MiB");
            const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE)), count = size / page;
            MappedPages range = mapPages(size, false);
            ASSERT_NE(range.data, nullptr);
            auto* bytesAt = static_cast<unsigned char*>(range.data);
            for (std::size_t i = 0; i < count; i += 97)
                bytesAt[i * page + 5] = static_cast<unsigned char>(i);
            if (async) {
                PagePopulation population(range.data, size, PageUse::writing);
                population.wait();
            } else {
                EXPECT_TRUE(populatePages(range.data, size, PageUse::writing));
            }
            EXPECT_EQ(residentPages(range.data, size), count);
            for (std::size_t i = 0; i < count; i += 97)
                ASSERT_EQ(bytesAt[i * page + 5], static_cast<unsigned char>(i)) << "page " << i;
            unmapPages(range);
        }

    // A pool's frame asked with its pages present, fresh and kept.
    FramePagePool pool;
    const QSize size(1024, 2048);
    QImage frame = pool.image(size, QImage::Format_RGB32, FramePagePool::Pages::present);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(residentPages(frame.constBits(), bytes), pages);
    frame.fill(Qt::green);
    const uchar* kept = frame.constBits();
    frame = QImage();
    frame = pool.image(size, QImage::Format_RGB32, FramePagePool::Pages::present);
    EXPECT_EQ(frame.constBits(), kept);
    EXPECT_EQ(residentPages(frame.constBits(), bytes), pages);
}

TEST(ProcessMemory, APoolKeepsTheFramesPagesForTheNextFrameOfAboutTheSameSize)
{
    FramePagePool pool;
    const QSize size(1920, 1080);
    QImage first = pool.image(size, QImage::Format_RGB32);
    ASSERT_FALSE(first.isNull());
    first.fill(Qt::red);
    const uchar* pages = first.constBits();
    first = QImage();
    EXPECT_TRUE(isMapped(pages, std::size_t(size.width()) * size.height() * 4)) << "kept, not given back";
    EXPECT_GE(pool.heldBytes(), std::size_t(size.width()) * size.height() * 4);

    // A frame far smaller does not take a big mapping; one of the same size does.
    QImage small = pool.image(QSize(640, 480), QImage::Format_RGB32);
    EXPECT_NE(small.constBits(), pages);
    QImage second = pool.image(size, QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second.constBits(), pages);
    EXPECT_EQ(pool.heldBytes(), 0u);
    second.fill(Qt::blue);
    EXPECT_EQ(second.pixel(1919, 1079), qRgb(0, 0, 255));

    // Pages of frames that outlive their pool are unmapped when the frame goes.
    std::optional<FramePagePool> shortLived(std::in_place);
    QImage orphan = shortLived->image(size, QImage::Format_RGB32);
    const uchar* orphanPages = orphan.constBits();
    shortLived.reset();
    orphan = QImage();
    EXPECT_FALSE(isMapped(orphanPages, 4096));
}

TEST(ProcessMemory, APoolGivesItsPagesBackOnceTheyWaitedTheirTimeOrWhenCleared)
{
    FramePagePool quick(std::chrono::milliseconds(1));
    QImage frame = quick.image(QSize(1024, 1024), QImage::Format_RGB32);
    const uchar* pages = frame.constBits();
    frame = QImage();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (quick.heldBytes() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(quick.heldBytes(), 0u);
    EXPECT_FALSE(isMapped(pages, 4096));

    FramePagePool kept;
    frame = kept.image(QSize(1024, 1024), QImage::Format_RGB32);
    pages = frame.constBits();
    frame = QImage();
    ASSERT_TRUE(isMapped(pages, 4096));
    kept.clear();
    EXPECT_EQ(kept.heldBytes(), 0u);
    EXPECT_FALSE(isMapped(pages, 4096));
}
