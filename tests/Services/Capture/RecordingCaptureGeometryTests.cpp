#include "Services/Capture/RecordingCaptureGeometry.h"

#include "Shared/Localization/Texts/Recording.h"

#include "support/TestLogger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

DisplayInfo geometryDisplay(uint32_t id, const QRectF& frame, double scale, bool main = false)
{
    DisplayInfo d;
    d.id = id;
    d.name = u"D%1"_s.arg(id);
    d.frame = frame;
    d.visibleFrame = frame;
    d.scaleFactor = scale;
    d.pixelGeometry = QRect(int(frame.x() * scale), 0, int(frame.width() * scale), int(frame.height() * scale));
    d.isMain = main;
    return d;
}

ShareableContent contentWith(std::vector<DisplayInfo> displays)
{
    ShareableContent content;
    content.topology = ScreenTopology(std::move(displays));
    return content;
}

std::string rectText(const QRectF& r)
{
    return QString::asprintf("(%g, %g, %g, %g)", r.x(), r.y(), r.width(), r.height()).toStdString();
}

const DisplayInfo kRecLaptop = geometryDisplay(1, QRectF(0, 0, 1440, 900), 2, true);
const DisplayInfo kRecLeft = geometryDisplay(1, QRectF(0, 0, 1440, 900), 1, true);
const DisplayInfo kRecRight = geometryDisplay(2, QRectF(1440, 0, 1920, 1080), 1);

} // namespace

TEST(RecordingCaptureGeometry, ResolvesTheWorkedExamples)
{
    const struct {
        const char* name;
        std::vector<DisplayInfo> screens;
        QRectF requested;
        uint32_t display;
        CaptureGeometry expected;
    } cases[] = {
        {"fractional, scale 2", {kRecLaptop}, QRectF(10.3, 20.2, 100.2, 50.1), 1,
         {QRectF(10.0, 829.5, 100.5, 50.5), QRectF(10.0, 20.0, 100.5, 50.5), 201, 101}},
        {"across two displays", {kRecLeft, kRecRight}, QRectF(1400, 100, 200, 100), 2,
         {QRectF(0, 880, 160, 100), QRectF(1440, 100, 160, 100), 160, 100}},
        {"inside one display", {kRecLeft, kRecRight}, QRectF(1500, 0, 300, 200), 2,
         {QRectF(60, 880, 300, 200), QRectF(1500, 0, 300, 200), 300, 200}},
        {"a maximum on the grid stays", {kRecLaptop}, QRectF(10, 20, 100.5, 30), 1,
         {QRectF(10, 850, 100.5, 30), QRectF(10, 20, 100.5, 30), 201, 60}},
        {"sub-pixel is at least one pixel", {kRecLeft}, QRectF(5.2, 5.2, 0.3, 0.3), 1,
         {QRectF(5, 894, 1, 1), QRectF(5, 5, 1, 1), 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLogger log;
        const ScreenTopology screens(c.screens);
        const ShareableContent content = contentWith(c.screens);
        const RecordingDisplayChoice choice = chooseRecordingDisplay(c.requested, screens, content, log);
        ASSERT_TRUE(choice.display);
        EXPECT_EQ(choice.display->id, c.display);
        EXPECT_FALSE(choice.usedFallback);
        const auto geometry = resolveCaptureGeometry(*choice.display, c.requested, choice.scaleFactor, screens, log);
        ASSERT_TRUE(geometry.has_value());
        EXPECT_EQ(*geometry, c.expected) << rectText(geometry->sourceRect) << rectText(geometry->globalRect) << geometry->outputWidth << "x"
                                             << geometry->outputHeight;
    }
}

TEST(RecordingCaptureGeometry, DisplayChoiceKeepsTheEarlierScreenOnATieAndNeverATouchingOne)
{
    const DisplayInfo a = geometryDisplay(11, QRectF(0, 0, 1000, 800), 1, true);
    const DisplayInfo b = geometryDisplay(12, QRectF(1000, 0, 1000, 800), 3);
    const struct {
        const char* name;
        QRectF requested;
        uint32_t target;
        double scale;
        bool fallback;
    } cases[] = {
        {"equal halves", QRectF(900, 100, 200, 100), 11, 1, false},
        {"touches b along its edge", QRectF(900, 100, 100, 100), 11, 1, false},
        {"larger on b", QRectF(950, 100, 200, 100), 12, 3, false},
        {"on no screen: main display and its scale", QRectF(5000, 5000, 10, 10), 11, 1, true},
    };
    const ScreenTopology screens({a, b});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLogger log;
        const RecordingDisplayChoice choice = chooseRecordingDisplay(c.requested, screens, contentWith({a, b}), log);
        EXPECT_EQ(choice.targetDisplayID, c.target);
        ASSERT_TRUE(choice.display);
        EXPECT_EQ(choice.display->id, c.target);
        EXPECT_EQ(choice.scaleFactor, c.scale);
        EXPECT_EQ(choice.usedFallback, c.fallback);
        const QStringList lines = log.lines().filter(u"Recording display resolved"_s);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.front().contains(c.fallback ? u"usedFallback=true"_s : u"usedFallback=false"_s)) << lines.front();
    }

    TestLogger log;
    // The content lacks the target: its first display; no display at all: none.
    const RecordingDisplayChoice other = chooseRecordingDisplay(QRectF(10, 10, 10, 10), screens, contentWith({b}), log);
    ASSERT_TRUE(other.display);
    EXPECT_EQ(other.display->id, 12u);
    EXPECT_FALSE(chooseRecordingDisplay(QRectF(10, 10, 10, 10), screens, contentWith({}), log).display);
    // No screen chosen and none for the display: scale 2.
    EXPECT_EQ(chooseRecordingDisplay(QRectF(-50, -50, 1, 1), ScreenTopology(), contentWith({b}), log).scaleFactor, 2.0);
}

TEST(RecordingCaptureGeometry, FailuresAreLoggedAndNamed)
{
    const ScreenTopology screens({kRecLeft});
    const struct {
        const char* name;
        DisplayInfo display;
        QRectF requested;
        double scale;
        RecordingError error;
        QString entry;
    } cases[] = {
        {"no screen for the display", kRecRight, QRectF(0, 0, 10, 10), 1, RecordingError::noDisplayFound(),
         u"Recording geometry failed: no matching NSScreen"_s},
        {"outside", kRecLeft, QRectF(5000, 5000, 10, 10), 1,
         RecordingError::setupFailed(L10n::Recording::selectionOutsideDisplayBounds()),
         u"Recording geometry failed: selection outside display bounds"_s},
        {"touching only", kRecLeft, QRectF(1440, 10, 10, 10), 1,
         RecordingError::setupFailed(L10n::Recording::selectionOutsideDisplayBounds()),
         u"Recording geometry failed: selection outside display bounds"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLogger log;
        const auto geometry = resolveCaptureGeometry(c.display, c.requested, c.scale, screens, log);
        ASSERT_FALSE(geometry.has_value());
        EXPECT_EQ(geometry.error(), c.error);
        EXPECT_EQ(log.lines().filter(c.entry).size(), 1);
    }
    EXPECT_EQ(RecordingError::setupFailed(L10n::Recording::selectionOutsideDisplayBounds()).message(),
              u"Selection area is outside display bounds"_s);
}

TEST(RecordingCaptureGeometry, CurrentDisplayIsTheFirstScreenMeetingTheRecording)
{
    const ScreenTopology screens({kRecLeft, kRecRight});
    const struct {
        QRectF recordingRect;
        std::vector<DisplayInfo> content;
        std::optional<uint32_t> expected;
    } cases[] = {
        {QRectF(1440, 100, 160, 100), {kRecLeft, kRecRight}, 2},
        {QRectF(1400, 100, 200, 100), {kRecLeft, kRecRight}, 1},  // first that meets, not the largest
        {QRectF(9000, 0, 10, 10), {kRecRight, kRecLeft}, 1},      // none meets: the main display
        {QRectF(1440, 100, 160, 100), {kRecLeft}, 1},          // not in the content: its first
        {QRectF(1440, 100, 160, 100), {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<DisplayInfo> display = currentDisplay(contentWith(c.content), c.recordingRect, screens);
        EXPECT_EQ(display ? std::optional<uint32_t>(display->id) : std::nullopt, c.expected) << rectText(c.recordingRect);
    }
}

TEST(RecordingCaptureGeometry, SourcePixelsAreRootPixelsOfTheDisplay)
{
    EXPECT_EQ(sourcePixelsOnDisplay(kRecLaptop, QRectF(10.0, 829.5, 100.5, 50.5)), QRect(20, 1659, 201, 101));
    EXPECT_EQ(sourcePixelsOnDisplay(kRecRight, QRectF(0, 880, 160, 100)), QRect(1440, 880, 160, 100));
}
