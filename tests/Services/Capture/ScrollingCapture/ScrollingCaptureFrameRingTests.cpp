#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameRing.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrameStability.h"

#include <gtest/gtest.h>

#include <QImage>

#include <tuple>
#include <vector>

namespace {

ScrollingCaptureFrame frame(int64_t number)
{
    return {number, QImage(2, 2, QImage::Format_RGB32), double(number) / 30, std::nullopt};
}

std::optional<int64_t> numberOf(const ScrollingCaptureFrame* f)
{
    return f ? std::optional(f->sequenceNumber) : std::nullopt;
}

// A 64 x 64 grey picture of `level` whose first `raised` pixels are one level brighter: against the
// plain picture its mean difference is raised / 4096.
QImage grey(int level, int raised = 0)
{
    QImage image(ScrollingCaptureFrameStability::thumbnailSide, ScrollingCaptureFrameStability::thumbnailSide, QImage::Format_Grayscale8);
    image.fill(level);
    for (int i = 0; i < raised; ++i)
        image.scanLine(i / 64)[i % 64] = uchar(level + 1);
    return image;
}

}  // namespace

TEST(ScrollingCaptureFrameRing, KeepsTheNewestEightAndFindsTheNewestUncommittedFrame)
{
    ScrollingCaptureFrameRing ring(8);
    EXPECT_EQ(ring.latest(), nullptr);
    EXPECT_EQ(ring.latestFrame(std::nullopt), nullptr);
    for (int64_t n = 1; n <= 9; ++n)
        ring.append(frame(n));
    EXPECT_EQ(ring.frames().front().sequenceNumber, 2);
    for (int64_t n = 10; n <= 20; ++n)
        EXPECT_EQ(ring.append(frame(n)).sequenceNumber, n);
    ASSERT_EQ(ring.frames().size(), 8u);
    EXPECT_EQ(ring.frames().front().sequenceNumber, 13);
    EXPECT_EQ(ring.frames().back().sequenceNumber, 20);

    const struct {
        std::optional<int64_t> after;
        std::optional<int64_t> found;
    } cases[] = {{std::nullopt, 20}, {20, std::nullopt}, {25, std::nullopt}, {15, 20}, {1, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(numberOf(ring.latestFrame(c.after)), c.found) << c.after.value_or(-1);

    ring.reset();
    EXPECT_TRUE(ring.frames().empty());
}

TEST(ScrollingCaptureFrameRing, TheCommittedNumberOnlyRises)
{
    const struct {
        std::vector<std::optional<int64_t>> marks;
        std::optional<int64_t> committed;
    } cases[] = {
        {{5, 3}, 5}, {{3, 5}, 5}, {{std::nullopt}, std::nullopt}, {{5, std::nullopt}, 5}, {{0}, 0},
    };
    for (const auto& c : cases) {
        ScrollingCaptureFrameRing ring(8);
        for (const auto& mark : c.marks)
            ring.markCommitted(mark);
        EXPECT_EQ(ring.lastCommittedSequenceNumber(), c.committed);
        ring.reset();
        EXPECT_EQ(ring.lastCommittedSequenceNumber(), std::nullopt);
    }
}

TEST(ScrollingCaptureFrameStability, SettlesAfterATenthOfASecondUnchanged)
{
    // Observation times in seconds; mean differences against the picture before.
    const QImage plain = grey(100);
    const QImage halfLevel = grey(100, 2048);  // 0.5: unchanged
    const QImage sixTenths = grey(100, 2458);  // 0.6: changed
    const QImage shifted = grey(180);  // far away
    QImage large(800, 600, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    const struct {
        const char* name;
        std::vector<std::tuple<QImage, double, bool>> observations;
    } cases[] = {
        {"identical", {{plain, 10.00, false}, {plain, 10.05, false}, {plain, 10.15, true}, {plain, 10.16, true}}},
        {"half a level is unchanged", {{plain, 10.00, false}, {halfLevel, 10.15, true}}},
        {"six tenths restart the wait",
         {{plain, 10.00, false}, {sixTenths, 10.20, false}, {sixTenths, 10.25, false}, {sixTenths, 10.31, true}}},
        {"a change restarts the wait", {{plain, 10.00, false}, {plain, 10.20, true}, {shifted, 10.25, false}, {shifted, 10.30, false}, {shifted, 10.36, true}}},
        {"no pixels leave it as it was", {{plain, 10.00, false}, {QImage(), 10.50, false}, {plain, 10.15, true}}},
        {"the first observation of a null image is not stable", {{QImage(), 10.00, false}, {plain, 10.50, false}}},
        // A large frame is sampled down to the same thumbnail.
        {"any size", {{large, 1.0, false}, {large, 1.2, true}}},
    };
    for (const auto& c : cases) {
        ScrollingCaptureFrameStability stability;
        int step = 0;
        for (const auto& [image, at, stable] : c.observations)
            EXPECT_EQ(stability.observe(image, at), stable) << c.name << ", observation " << step++;
    }
}
