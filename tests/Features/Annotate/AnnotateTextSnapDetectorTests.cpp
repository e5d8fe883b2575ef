#include "Features/Annotate/Services/AnnotateTextSnapDetector.h"

#include "Features/Annotate/DrawnTextPage.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kSide = 1024;  // point size of the scripted pages: its fractions are exact

// A box in points (y up) of a kSide × kSide page, normalised.
QRectF norm(QRectF points) { return {points.x() / kSide, points.y() / kSide, points.width() / kSide, points.height() / kSide}; }

RecognizedTextObservation observation(QRectF points, double confidence = 0.9, const QString& text = u"text"_s)
{
    return {norm(points), confidence, RecognizedTextCandidate{text, {}}};
}

AnnotateTextLineProfile detect(const QList<RecognizedTextObservation>& observations, QSizeF size = {kSide, kSide})
{
    const ScriptedTextRecognizer recognizer(observations);
    return AnnotateTextSnapDetector::detectLines(QImage(512, 512, QImage::Format_ARGB32), size, recognizer);
}

// Whether any pixel darker than mid-grey lies inside `points` (y up) of the page.
bool hasInk(const QImage& page, QRectF points)
{
    const double scale = page.devicePixelRatio(), height = page.deviceIndependentSize().height();
    const QRect pixels = QRectF(points.x() * scale, (height - points.y() - points.height()) * scale,
                                points.width() * scale, points.height() * scale)
                             .toAlignedRect()
                             .intersected(page.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                return true;
    return false;
}

}  // namespace

TEST(AnnotateTextSnapDetector, LinesDrawnOnARetinaPageComeBackInPointsWithTheirWordsTopFirst)
{
    // Recognition order puts the lower line first; the profile lists the top one first.
    const DrawnTextPage page({400, 150}, 2.0, {{u"jumps  over"_s, {30, 90}}, {u"Quick brown fox"_s, {20, 30}}});
    const ScriptedTextRecognizer recognizer(page.observations);
    const AnnotateTextLineProfile profile =
        AnnotateTextSnapDetector::detectLines(page.image, page.image.deviceIndependentSize(), recognizer);
    EXPECT_DOUBLE_EQ(recognizer.lastMinimumTextHeight(), 0.008);

    const struct { double left; int words; } expected[] = {{20, 3}, {30, 2}};
    ASSERT_EQ(profile.lines.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const AnnotateTextLine& line = profile.lines[i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(line.bounds.x(), expected[i].left, 1e-9);
        ASSERT_EQ(line.wordEdges.size(), 2 + 2 * expected[i].words);
        EXPECT_TRUE(std::is_sorted(line.wordEdges.begin(), line.wordEdges.end()));
        // The ink lies in the line's box (y up), inside the words and never between them.
        const QRectF& b = line.bounds;
        EXPECT_TRUE(hasInk(page.image, b));
        EXPECT_FALSE(hasInk(page.image, {b.x(), b.y() + b.height() + 0.5, b.width(), 6}));
        EXPECT_FALSE(hasInk(page.image, {b.x(), b.y() - 6.5, b.width(), 6}));
        for (int w = 0; w < expected[i].words; ++w) {
            const double from = line.wordEdges[1 + 2 * w], to = line.wordEdges[2 + 2 * w];
            EXPECT_TRUE(hasInk(page.image, {from, b.y(), to - from, b.height()})) << w;
            if (w + 1 < expected[i].words) {
                const double next = line.wordEdges[3 + 2 * w];
                EXPECT_FALSE(hasInk(page.image, {to + 0.5, b.y(), next - to - 1, b.height()})) << w;
            }
        }
    }
    EXPECT_GT(profile.lines[0].bounds.center().y(), profile.lines[1].bounds.center().y());
}

TEST(AnnotateTextSnapDetector, KeepsOnlyConfidentLinesOfUsableSize)
{
    const struct {
        const char* name;
        RecognizedTextObservation observation;
        QSizeF size;
        bool kept;
    } cases[] = {
        {"confidence 0.29", observation({100, 100, 200, 20}, 0.29), {kSide, kSide}, false},
        {"confidence 0.3", observation({100, 100, 200, 20}, 0.3), {kSide, kSide}, true},
        {"no candidate", {norm({100, 100, 200, 20}), 0.9, std::nullopt}, {kSide, kSide}, false},
        {"3 tall", observation({100, 100, 200, 3}), {kSide, kSide}, false},
        {"5 wide", observation({100, 100, 5, 20}), {kSide, kSide}, false},
        {"exactly 6 wide and 4 tall", observation({100, 100, 6, 4}), {kSide, kSide}, true},
        {"260 tall of 1000", {{0.1, 0.1, 0.5, 0.26}, 0.9, RecognizedTextCandidate{u"x"_s, {}}}, {1000, 1000}, false},
        {"250 tall of 1000", {{0.1, 0.1, 0.5, 0.25}, 0.9, RecognizedTextCandidate{u"x"_s, {}}}, {1000, 1000}, true},
        {"a box of negative width is standardised", observation({300, 100, -200, 20}), {kSide, kSide}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detect({c.observation}, c.size).lines.size(), c.kept ? 1 : 0) << c.name;
    EXPECT_EQ(detect({observation({300, 100, -200, 20})}).lines.value(0).bounds, QRectF(100, 100, 200, 20));
}

TEST(AnnotateTextSnapDetector, WordEdgesAreTheLineEndsAndEveryWordsClampedEdges)
{
    const QRectF lineBox(100, 500, 300, 20);
    const auto word = [](double from, double to) { return norm({from, 505, to - from, 10}); };
    const struct {
        const char* name;
        QString text;
        QHash<QString, QRectF> boxes;
        QList<double> edges;
    } cases[] = {
        {"two blanks between two words", u"two  words"_s, {{u"two"_s, word(110, 150)}, {u"words"_s, word(170, 260)}},
         {100, 110, 150, 170, 260, 400}},
        {"a word at the line start", u"ab cd"_s, {{u"ab"_s, word(100, 130)}, {u"cd"_s, word(150, 200)}},
         {100, 100, 130, 150, 200, 400}},
        {"a word box sticking out", u"wide"_s, {{u"wide"_s, word(80, 420)}}, {100, 100, 400, 400}},
        {"a word without a box", u"a b"_s, {{u"a"_s, word(120, 130)}}, {100, 120, 130, 400}},
        {"a word box of no width", u"a b"_s, {{u"a"_s, word(120, 130)}, {u"b"_s, word(140, 140)}}, {100, 120, 130, 400}},
        {"any white space separates", u"one\u2003two\nthree"_s,
         {{u"one"_s, word(110, 130)}, {u"two"_s, word(150, 170)}, {u"three"_s, word(190, 230)}},
         {100, 110, 130, 150, 170, 190, 230, 400}},
        {"white space only", u" \t "_s, {}, {100, 400}},
    };
    for (const auto& c : cases) {
        const AnnotateTextLineProfile profile =
            detect({{norm(lineBox), 0.9, candidateWithWordBoxes(c.text, c.boxes)}});
        ASSERT_EQ(profile.lines.size(), 1) << c.name;
        EXPECT_EQ(profile.lines[0].wordEdges, c.edges) << c.name;
    }
}

TEST(AnnotateTextSnapDetector, HigherLinesComeFirstAndLinesOfOneHeightKeepRecognitionOrder)
{
    const AnnotateTextLineProfile profile = detect({observation({10, 100, 50, 20}), observation({10, 300, 50, 20}),
                                                    observation({200, 295, 80, 30}), observation({10, 200, 50, 20})});
    QList<QRectF> order;
    for (const AnnotateTextLine& line : profile.lines)
        order.append(line.bounds);
    EXPECT_EQ(order, (QList<QRectF>{{10, 300, 50, 20}, {200, 295, 80, 30}, {10, 200, 50, 20}, {10, 100, 50, 20}}));
}

TEST(AnnotateTextSnapDetector, FailuresGiveTheEmptyProfile)
{
    const QImage image(64, 64, QImage::Format_ARGB32);
    for (const QSizeF size : {QSizeF(0, 64), QSizeF(64, 0), QSizeF(-5, 64)}) {
        const ScriptedTextRecognizer recognizer(QList<RecognizedTextObservation>{observation({1, 1, 50, 10})});
        EXPECT_TRUE(AnnotateTextSnapDetector::detectLines(image, size, recognizer).isEmpty()) << size.width();
        EXPECT_EQ(recognizer.calls(), 0);  // nothing is recognised for an unusable size
    }
    const ScriptedTextRecognizer failing(std::unexpected(AnnotateTextRecognitionError::failed));
    EXPECT_TRUE(AnnotateTextSnapDetector::detectLines(image, {64, 64}, failing).isEmpty());
    EXPECT_TRUE(detect({}).isEmpty());

    // Without text recognition every image has no lines, and the first request says why, once.
    TestLogger logger;
    const UnavailableTextRecognizer unavailable(&logger.logger());
    EXPECT_TRUE(AnnotateTextSnapDetector::detectLines(image, {64, 64}, unavailable).isEmpty());
    EXPECT_TRUE(AnnotateTextSnapDetector::detectLines(image, {64, 64}, unavailable).isEmpty());
    const QStringList lines = logger.lines().filter(u"Feature not available yet"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(u"Text recognition"_s)) << lines[0];
}
