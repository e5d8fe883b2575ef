#include "Services/MediaAnalysis/ForegroundCutoutService.h"

#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

using Decision = ForegroundAutoCropDecision;

// A transparent canvas with an opaque block (alpha `alpha`) at `subject`.
QImage canvasWith(QSize size, QRect subject, int alpha = 255)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(subject, QColor(200, 40, 40, alpha));
    return image;
}

TEST(ForegroundAutoCropPolicy, EveryDecisionOfTheEvaluation)
{
    struct Case {
        const char* name;
        QSize size;
        std::optional<QRect> subject;  // none: a fully transparent canvas
        Decision decision;
        std::optional<QRect> crop;
    };
    const Case cases[] = {
        {"nothing opaque", {400, 300}, std::nullopt, Decision::skippedNoOpaquePixels, std::nullopt},
        {"23 wide is too small whatever its area", {400, 300}, QRect(100, 50, 23, 200), Decision::skippedSubjectTooSmall,
         std::nullopt},
        {"23 high is too small", {400, 300}, QRect(100, 50, 200, 23), Decision::skippedSubjectTooSmall, std::nullopt},
        {"24 x 24 in 1000 x 1000 covers too little", {1000, 1000}, QRect(400, 400, 24, 24),
         Decision::skippedSubjectTooSmall, std::nullopt},
        {"too small is judged before the edge", {400, 300}, QRect(0, 0, 10, 10), Decision::skippedSubjectTooSmall,
         std::nullopt},
        {"x = 2 touches the left edge", {400, 300}, QRect(2, 50, 100, 100), Decision::skippedTouchesEdge, std::nullopt},
        {"y = 2 touches the top edge", {400, 300}, QRect(50, 2, 100, 100), Decision::skippedTouchesEdge, std::nullopt},
        {"right side within the inset", {400, 300}, QRect(300, 50, 98, 100), Decision::skippedTouchesEdge, std::nullopt},
        {"bottom side within the inset", {400, 300}, QRect(50, 150, 100, 148), Decision::skippedTouchesEdge,
         std::nullopt},
        // 1 % of 300 is 3 px of padding.
        {"x = 3 does not touch", {400, 300}, QRect(3, 50, 100, 100), Decision::suggested, QRect(0, 47, 106, 106)},
        {"the worked example", {1000, 800}, QRect(100, 100, 300, 200), Decision::suggested, QRect(92, 92, 316, 216)},
        {"a subject near the top gives a small y", {400, 300}, QRect(100, 10, 50, 40), Decision::suggested,
         QRect(97, 7, 56, 46)},
        // 1 % of 100 is 1, raised to the minimum of 2.
        {"padding raised to 2", {200, 100}, QRect(50, 20, 60, 40), Decision::suggested, QRect(48, 18, 64, 44)},
        // 1 % of 3000 is 30, lowered to the maximum of 16.
        {"padding lowered to 16", {3000, 3000}, QRect(1000, 1000, 500, 500), Decision::suggested,
         QRect(984, 984, 532, 532)},
        // Padded to 194 x 194 of 200 x 200: 3 % narrower, 6 % smaller in area.
        {"padding fills nearly everything", {200, 200}, QRect(5, 5, 190, 190), Decision::skippedNotMeaningful,
         std::nullopt},
        // Padded to 190 x 190 of 200 x 200: each side 5 % shorter, the area 9.75 % smaller.
        {"the area alone shrinking enough", {200, 200}, QRect(7, 7, 186, 186), Decision::suggested,
         QRect(5, 5, 190, 190)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = c.subject ? canvasWith(c.size, *c.subject) : canvasWith(c.size, QRect());
        const ForegroundAutoCropEvaluation evaluation =
            ForegroundCutoutService::evaluateAutoCropSuggestion(image, ForegroundAutoCropPolicy{});
        EXPECT_EQ(evaluation.decision, c.decision) << rawValue(evaluation.decision).toStdString();
        EXPECT_EQ(evaluation.rect, c.crop);
    }
}

TEST(ForegroundAutoCropPolicy, AlphaAboveTheThresholdCounts)
{
    struct Case {
        int alpha;
        bool counted;
    };
    for (const Case c : {Case{0, false}, Case{8, false}, Case{9, true}, Case{255, true}}) {
        SCOPED_TRACE(c.alpha);
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        image.setPixel(7, 3, qRgba(10, 200, 10, c.alpha));
        image.setPixel(12, 6, qRgba(10, 200, 10, c.alpha));
        const std::optional<QRect> bounds = ForegroundCutoutService::alphaBounds(image, ForegroundAutoCropPolicy{}.alphaThreshold);
        EXPECT_EQ(bounds, c.counted ? std::optional(QRect(7, 3, 6, 4)) : std::nullopt);
    }
    EXPECT_EQ(ForegroundCutoutService::alphaBounds(QImage(), 8), std::nullopt);
    // An image without alpha is opaque everywhere.
    QImage opaque(30, 20, QImage::Format_RGB32);
    opaque.fill(Qt::white);
    EXPECT_EQ(ForegroundCutoutService::alphaBounds(opaque, 8), QRect(0, 0, 30, 20));
}

TEST(ForegroundAutoCropDecision, RawValuesRoundTrip)
{
    const std::pair<Decision, QString> cases[] = {
        {Decision::suggested, u"suggested"_s},
        {Decision::skippedNoOpaquePixels, u"skippedNoOpaquePixels"_s},
        {Decision::skippedTouchesEdge, u"skippedTouchesEdge"_s},
        {Decision::skippedSubjectTooSmall, u"skippedSubjectTooSmall"_s},
        {Decision::skippedNotMeaningful, u"skippedNotMeaningful"_s},
    };
    for (const auto& [decision, text] : cases) {
        EXPECT_EQ(rawValue(decision), text);
        EXPECT_EQ(foregroundAutoCropDecision(text), decision);
    }
    EXPECT_EQ(foregroundAutoCropDecision(u"Suggested"_s), std::nullopt);
}

// The share of pixels in `area` whose alpha is above half.
double coverage(const QImage& cutout, QRect area)
{
    const QImage alpha = cutout.convertToFormat(QImage::Format_Alpha8);
    qint64 covered = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            covered += alpha.constScanLine(y)[x] > 128 ? 1 : 0;
    }
    return double(covered) / double(qint64(area.width()) * area.height());
}

class ForegroundCutoutServiceTest : public testing::Test {
protected:
    GrabCutSubjectMaskEstimator estimator;
    TestLogger log;
    ForegroundCutoutService service{estimator, log};

    // Runs the service's asynchronous entry and waits for its answer on this (the GUI) thread.
    ForegroundCutoutOutcome extract(const QImage& image)
    {
        std::optional<ForegroundCutoutOutcome> answer;
        bool onGuiThread = false;
        QEventLoop loop;
        service.extractForegroundResult(image, [&](ForegroundCutoutOutcome outcome) {
            onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
            answer = std::move(outcome);
            loop.quit();
        });
        if (!answer)
            loop.exec();
        EXPECT_TRUE(onGuiThread);
        return *answer;
    }
};

TEST_F(ForegroundCutoutServiceTest, ObjectOnAPlainBackgroundIsLiftedWithACropAroundIt)
{
    struct Case {
        const char* name;
        QSize size;
        QColor background;
        QRect object;
    };
    const Case cases[] = {
        {"small, stays at full size", {400, 300}, QColor(235, 235, 235), QRect(120, 80, 140, 110)},
        {"large, worked on a scaled copy", {1600, 1000}, QColor(40, 90, 160), QRect(500, 300, 420, 360)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(c.background);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(230, 150, 20));
            painter.drawEllipse(c.object);
            painter.setBrush(QColor(20, 20, 20));
            painter.drawRect(c.object.adjusted(c.object.width() / 3, c.object.height() / 3, -c.object.width() / 3,
                                               -c.object.height() / 3));
        }
        const ForegroundCutoutOutcome outcome = extract(image);
        ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
        const QImage& cutout = outcome->fullCanvasImage;
        ASSERT_EQ(cutout.size(), c.size);
        EXPECT_GT(coverage(cutout, c.object.adjusted(c.object.width() / 4, c.object.height() / 4, -c.object.width() / 4,
                                                     -c.object.height() / 4)),
                  0.99);
        EXPECT_LT(coverage(cutout, QRect(0, 0, c.size.width(), c.object.top() - 10)), 0.01);
        // The subject keeps its colours; the edge is feathered, not a hard step.
        const QPoint centre = c.object.center();
        EXPECT_EQ(cutout.pixel(centre), QColor(20, 20, 20).rgb());
        bool soft = false;
        for (int x = c.object.left() - 6; x < c.object.left() + 6; ++x) {
            const int alpha = qAlpha(cutout.pixel(x, centre.y()));
            soft = soft || (alpha > 0 && alpha < 255);
        }
        EXPECT_TRUE(soft);

        EXPECT_EQ(outcome->autoCropDecision, Decision::suggested);
        ASSERT_TRUE(outcome->suggestedAutoCropRect);
        const QRectF crop = *outcome->suggestedAutoCropRect;
        EXPECT_TRUE(crop.contains(QRectF(c.object.adjusted(1, 1, -1, -1))));
        EXPECT_TRUE(QRectF(c.object).adjusted(-24, -24, 24, 24).contains(crop));
    }
    const QStringList lines = log.lines();
    EXPECT_EQ(lines.filter(u"Foreground cutout started"_s).size(), 2);
    EXPECT_FALSE(lines.filter(u"Foreground cutout started"_s).filter(u"full-canvas+auto-crop-eval"_s).isEmpty());
    const QStringList completed = lines.filter(u"Foreground cutout completed"_s);
    ASSERT_EQ(completed.size(), 2);
    EXPECT_EQ(completed.filter(u"suggested"_s).filter(u"true"_s).size(), 2);
    EXPECT_TRUE(completed.filter(u"1600"_s).size() == 1 && completed.filter(u"1000"_s).size() == 1);
}

TEST_F(ForegroundCutoutServiceTest, AnImageWithoutASubjectFails)
{
    struct Case {
        const char* name;
        QImage image;
        ForegroundCutoutError::Kind kind;
    };
    QImage plain(300, 200, QImage::Format_RGB32);
    plain.fill(QColor(120, 180, 90));
    QImage noise(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            const int v = 128 + ((x * 7 + y * 13) % 9) - 4;
            noise.setPixel(x, y, qRgb(v, v, v));
        }
    }
    QImage tiny(2, 2, QImage::Format_RGB32);
    tiny.fill(Qt::red);
    const Case cases[] = {
        {"plain", plain, ForegroundCutoutError::Kind::noSubjectDetected},
        {"faint even texture", noise, ForegroundCutoutError::Kind::noSubjectDetected},
        {"all border", tiny, ForegroundCutoutError::Kind::noSubjectDetected},
        {"null", QImage(), ForegroundCutoutError::Kind::cutoutFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ForegroundCutoutOutcome outcome = extract(c.image);
        ASSERT_FALSE(outcome.has_value());
        EXPECT_EQ(outcome.error().kind, c.kind);
    }
    EXPECT_EQ(extract(plain).error().description(), u"No foreground subject was detected in the selected area."_s);
    const QStringList failed = log.lines().filter(u"Foreground cutout failed"_s);
    ASSERT_EQ(failed.size(), 5);
    EXPECT_FALSE(failed.filter(u"No foreground subject was detected"_s).isEmpty());
    EXPECT_FALSE(failed.filter(u"Background cutout failed"_s).isEmpty());
}

// A photograph of a circuit board in a picture window on a desktop; windows cover its top and
// right. Board: the photo's green area; background: the desktop around the window.
TEST_F(ForegroundCutoutServiceTest, CircuitBoardPhotoIsMostlyLifted)
{
    QImage photo(u"" DZ_SOURCE_DIR "/tests/fixtures/circuit-board-on-desktop.png"_s);
    ASSERT_FALSE(photo.isNull());
    ASSERT_EQ(photo.size(), QSize(600, 175));
    const ForegroundCutoutOutcome outcome = extract(photo);
    ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
    const QImage& cutout = outcome->fullCanvasImage;
    const QRect board(70, 0, 530, 140);
    const QRect desktopLeft(0, 0, 55, 175), desktopBelow(0, 160, 600, 15);
    const double onBoard = coverage(cutout, board);
    const double offBoard = (coverage(cutout, desktopLeft) * desktopLeft.width() * desktopLeft.height()
                             + coverage(cutout, desktopBelow) * desktopBelow.width() * desktopBelow.height())
        / (desktopLeft.width() * desktopLeft.height() + desktopBelow.width() * desktopBelow.height());
    EXPECT_GT(onBoard, 0.7);
    EXPECT_LT(offBoard, 0.25);
}

} // namespace
