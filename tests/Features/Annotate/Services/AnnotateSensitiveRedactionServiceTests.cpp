#include "Features/Annotate/Services/AnnotateSensitiveRedactionService.h"

#include "../DrawnTextPage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using DataKind = AnnotateSensitiveDataKind;
using Region = AnnotateSensitiveRedactionRegion;
using Line = AnnotateSensitiveOCRLine;

const QSizeF imageSize(400, 300);

QRectF normalized(const QRectF& r, QSizeF size = imageSize)
{
    return {r.x() / size.width(), 1 - (r.y() + r.height()) / size.height(), r.width() / size.width(), r.height() / size.height()};
}

// A recognised line over `rect` (image coordinates, y down) whose characters share its width
// evenly; without character boxes the recogniser cannot place a sub-range.
RecognizedTextObservation observation(const QString& text, const QRectF& rect, double confidence = 0.9, bool characterBoxes = true)
{
    RecognizedTextCandidate candidate{text, {}};
    if (characterBoxes)
        candidate.boundingBox = [text, rect](qsizetype from, qsizetype length) -> std::optional<QRectF> {
            const double w = rect.width() / double(text.size());
            return normalized(QRectF(rect.x() + from * w, rect.y(), length * w, rect.height()));
        };
    return {normalized(rect), confidence, candidate};
}

QList<Region> extract(const QList<RecognizedTextObservation>& observations)
{
    return AnnotateSensitiveRedactionService::extractRegions(observations, imageSize, AnnotateSensitiveDataDetector());
}

QString describe(const QList<Region>& regions)
{
    QStringList parts;
    for (const Region& r : regions)
        parts.append(u"%1 (%2 %3 %4 %5) %6"_s.arg(toRaw(r.kind))
                         .arg(r.bounds.x())
                         .arg(r.bounds.y())
                         .arg(r.bounds.width())
                         .arg(r.bounds.height())
                         .arg(r.confidence));
    return parts.join(u", "_s);
}

void expectRegions(const QList<Region>& found, const QList<Region>& expected, const char* name)
{
    ASSERT_EQ(found.size(), expected.size()) << name << ": " << describe(found).toStdString();
    for (qsizetype i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].kind, expected[i].kind) << name << " " << i;
        EXPECT_NEAR(found[i].bounds.x(), expected[i].bounds.x(), 1e-6) << name << " " << i;
        EXPECT_NEAR(found[i].bounds.y(), expected[i].bounds.y(), 1e-6) << name << " " << i;
        EXPECT_NEAR(found[i].bounds.width(), expected[i].bounds.width(), 1e-6) << name << " " << i;
        EXPECT_NEAR(found[i].bounds.height(), expected[i].bounds.height(), 1e-6) << name << " " << i;
        EXPECT_FLOAT_EQ(found[i].confidence, expected[i].confidence) << name << " " << i;
    }
}

} // namespace

TEST(AnnotateSensitiveRedactionService, NormalisedBoxesBecomeTopLeftImageRectangles)
{
    EXPECT_EQ(AnnotateSensitiveRedactionService::imageRect({0.25, 0.5, 0.5, 0.25}, {400, 300}), QRectF(100, 75, 200, 75));
    EXPECT_EQ(AnnotateSensitiveRedactionService::imageRect({0, 0.9, 1, 0.1}, {400, 300}), QRectF(0, 0, 400, 30));
}

TEST(AnnotateSensitiveRedactionService, PatternFindingsBecomePaddedRectangles)
{
    const struct {
        const char* name;
        QList<RecognizedTextObservation> observations;
        QList<Region> expected;
    } cases[] = {
        {"nothing", {}, {}},
        {"text without findings", {observation(u"Hello world"_s, {10, 10, 200, 20})}, {}},
        // The address fills its line: the line's box grown by 0.18 × 200, at most 12.
        {"address alone", {observation(u"jane@example.com"_s, {100, 50, 200, 20}, 0.9)}, {{DataKind::email, {88, 38, 224, 44}, 0.9f}}},
        // The line's confidence caps the match's.
        {"confident line", {observation(u"jane@example.com"_s, {100, 50, 200, 20}, 0.99)}, {{DataKind::email, {88, 38, 224, 44}, 0.94f}}},
        // A short value at the end of a long line: only its characters, grown by 0.18 × 80 = 14.4, at most 12.
        {"credential value",
         {observation(u"config file says password=hunter22"_s, {0, 100, 340, 20}, 0.95)},
         {{DataKind::credential, {260 - 12, 88, 80 + 24, 44}, 0.95f}}},
        // A small line: the pad is at least 4 points.
        {"small line", {observation(u"a@b.io"_s, {10, 10, 12, 6}, 0.9)}, {{DataKind::email, {6, 6, 20, 14}, 0.9f}}},
        // Without character boxes a finding filling most of its line covers the line, others are dropped.
        {"no boxes, most of the line", {observation(u"jane@example.com"_s, {100, 50, 200, 20}, 0.9, false)},
         {{DataKind::email, {88, 38, 224, 44}, 0.9f}}},
        {"no boxes, a short part", {observation(u"config file says password=hunter22"_s, {0, 100, 340, 20}, 0.9, false)}, {}},
        // At the top edge the pad is cut off by the image.
        {"top edge", {observation(u"jane@example.com"_s, {100, 0, 200, 20}, 0.9)}, {{DataKind::email, {88, 0, 224, 32}, 0.9f}}},
        // A line without a candidate is skipped.
        {"no candidate", {RecognizedTextObservation{normalized({10, 10, 100, 10}), 0.9, std::nullopt}}, {}},
    };
    for (const auto& c : cases)
        expectRegions(extract(c.observations), c.expected, c.name);
}

TEST(AnnotateSensitiveRedactionService, CardNumbersSplitOverTheBoxesOfOneRow)
{
    const auto box = [](const QString& text, double x, double confidence, double y = 100) {
        return observation(text, {x, y, 50, 20}, confidence);
    };
    // Row bounds (50, 100, 230, 20): grown by 0.06 × 230 = 13.8 and by 0.85 × 20 = 17.
    const Region card{DataKind::creditCard, {50 - 13.8, 83, 230 + 27.6, 54}, 0.9f};
    const struct {
        const char* name;
        QList<RecognizedTextObservation> observations;
        QList<Region> expected;
    } cases[] = {
        {"four boxes", {box(u"4111"_s, 50, 0.95), box(u"1111"_s, 110, 0.9), box(u"1111"_s, 170, 0.99), box(u"1111"_s, 230, 0.93)}, {card}},
        {"in another order, slightly off the row",
         {box(u"1111"_s, 230, 0.93), box(u"1111"_s, 170, 0.99, 102), box(u"4111"_s, 50, 0.95, 99), box(u"1111"_s, 110, 0.9)},
         {{DataKind::creditCard, {50 - 13.8, 99 - 18, 230 + 27.6, 23 + 36}, 0.9f}}},
        {"a word between", {box(u"4111"_s, 50, 0.95), box(u"1111"_s, 110, 0.9), box(u"VISA"_s, 140, 0.9), box(u"1111"_s, 170, 0.99), box(u"1111"_s, 230, 0.93)}, {}},
        {"failing checksum, in groups of four once joined", {box(u"4111"_s, 50, 0.95), box(u"1111"_s, 110, 0.9), box(u"1111"_s, 170, 0.99), box(u"1112"_s, 230, 0.93)}, {{DataKind::creditCard, card.bounds, 0.9f}}},
        {"on two rows", {box(u"4111"_s, 50, 0.95), box(u"1111"_s, 110, 0.9), box(u"1111"_s, 170, 0.99, 200), box(u"1111"_s, 230, 0.93, 200)}, {}},
    };
    for (const auto& c : cases)
        expectRegions(extract(c.observations), c.expected, c.name);
}

// The row rule and the detector both find a number alone in one box; the two regions merge into
// one with the higher confidence.
TEST(AnnotateSensitiveRedactionService, ACardNumberInOneBoxGivesOneRegion)
{
    const QList<Region> found = extract({observation(u"4111 1111 1111 1111"_s, {50, 100, 230, 20}, 0.99)});
    expectRegions(found, {{DataKind::creditCard, {50 - 13.8, 83, 230 + 27.6, 54}, 0.98f}}, "one box");
}

TEST(AnnotateSensitiveRedactionService, ExpiryDatesNextToTheirLabel)
{
    const Line card{u"4111 1111 1111 1111"_s, {20, 100, 230, 20}, 0.95f};
    const Line label{u"VALID THRU"_s, {20, 140, 60, 10}, 0.9f};
    const auto value = [](const QString& text, double x, double y) { return Line{text, {x, y, 40, 12}, 0.97f}; };
    // The value's box grown by 0.18 × 40 = 7.2.
    const auto covered = [](double x, double y) { return Region{DataKind::paymentCardExpiration, {x - 7.2, y - 7.2, 54.4, 26.4}, 0.94f}; };
    const struct {
        const char* name;
        QList<Line> lines;
        QList<Region> expiry;
    } cases[] = {
        {"right of the label", {card, label, value(u"12/28"_s, 90, 139)}, {covered(90, 139)}},
        {"below the label", {card, label, value(u"12/2028"_s, 30, 152)}, {covered(30, 152)}},
        {"any two digits before the slash", {card, label, value(u"99-99"_s, 90, 139)}, {covered(90, 139)}},
        {"one digit before the slash", {card, label, value(u"1/28"_s, 90, 139)}, {}},
        {"a space inside", {card, label, value(u"12 /28"_s, 90, 139)}, {}},
        {"left of the label", {card, label, value(u"12/28"_s, 10, 139)}, {}},
        {"far right of the label", {card, label, value(u"12/28"_s, 150, 139)}, {}},
        {"no label", {card, value(u"12/28"_s, 90, 139)}, {}},
        {"no card number", {label, value(u"12/28"_s, 90, 139)}, {}},
        {"an EXP label", {card, Line{u"Exp."_s, {20, 140, 30, 10}, 0.9f}, value(u"01/30"_s, 60, 139)}, {covered(60, 139)}},
    };
    for (const auto& c : cases) {
        QList<Region> found = AnnotateSensitiveRedactionService::contextualRegions(c.lines, imageSize);
        found.removeIf([](const Region& r) { return r.kind != DataKind::paymentCardExpiration; });
        expectRegions(found, c.expiry, c.name);
    }
}

TEST(AnnotateSensitiveRedactionService, CardholderNamesBelowTheCardNumber)
{
    // Card region (6.2, 83, 257.6, 54): bottom 137, left 6.2; the tolerance is max(0.12 × 400, 48) = 48.
    const Line card{u"4111 1111 1111 1111"_s, {20, 100, 230, 20}, 0.95f};
    const struct {
        QString text;
        double x, y;
        bool covered;
    } cases[] = {
        {u"JANE DOE"_s, 20, 160, true},
        {u"Jane Q. Public"_s, 20, 160, false},
        {u"MARIA DE LA CRUZ"_s, 20, 160, true},
        {u"ONE TWO THREE FOUR FIVE"_s, 20, 160, false},
        {u"MEMBER SINCE"_s, 20, 160, false},
        {u"VALID THRU"_s, 20, 160, false},
        {u"JOHN 2 DOE"_s, 20, 160, false},
        {u"JOHN DOE2"_s, 20, 160, false},
        {u"CARD HOLDER"_s, 20, 160, true},
        {u"Cardholder: J. Doe"_s, 20, 160, true},
        {u"JANE DOE"_s, 20, 40, false},          // above the number
        {u"JANE DOE"_s, 6.2 + 47.5, 160, true},  // within the tolerance
        {u"JANE DOE"_s, 6.2 + 48.5, 160, false},  // beyond it
        {u"JANE DOE"_s, 0, 160, true},           // 6.2 left of the number
    };
    for (const auto& c : cases) {
        const Line name{c.text, {c.x, c.y, 100, 14}, 0.99f};
        QList<Region> found = AnnotateSensitiveRedactionService::contextualRegions({card, name}, imageSize);
        found.removeIf([](const Region& r) { return r.kind != DataKind::paymentCardholderName; });
        // The name's box grown by 0.18 × 100, at most 12, cut at the image's left edge.
        const QRectF grown = QRectF(c.x - 12, c.y - 12, 124, 38).intersected(QRectF(QPointF(0, 0), imageSize));
        expectRegions(found, c.covered ? QList<Region>{{DataKind::paymentCardholderName, grown, 0.92f}} : QList<Region>{},
                      c.text.toStdString().c_str());
    }
    EXPECT_TRUE(AnnotateSensitiveRedactionService::contextualRegions({Line{u"JANE DOE"_s, {20, 160, 100, 14}, 0.9f}}, imageSize).isEmpty());
}

TEST(AnnotateSensitiveRedactionService, OverlappingRegionsMergeInOnePass)
{
    const auto region = [](QRectF rect, float confidence, DataKind kind = DataKind::email) { return Region{kind, rect, confidence}; };
    const struct {
        const char* name;
        QList<Region> regions;
        QList<Region> merged;
    } cases[] = {
        {"3 points one above the other", {region({0, 0, 50, 10}, 0.8f), region({10, 13, 50, 10}, 0.9f, DataKind::url)},
         {region({0, 0, 60, 23}, 0.9f)}},
        {"5 points one above the other", {region({0, 0, 50, 10}, 0.8f), region({10, 15, 50, 10}, 0.9f)},
         {region({0, 0, 50, 10}, 0.8f), region({10, 15, 50, 10}, 0.9f)}},
        {"1 point side by side", {region({0, 0, 50, 10}, 0.9f), region({51, 2, 50, 10}, 0.8f)}, {region({0, 0, 101, 12}, 0.9f)}},
        {"3 points side by side", {region({0, 0, 50, 10}, 0.9f), region({53, 2, 50, 10}, 0.8f)},
         {region({0, 0, 50, 10}, 0.9f), region({53, 2, 50, 10}, 0.8f)}},
        // The third joins the first; the grown first is not compared again with the second.
        {"one pass", {region({0, 0, 10, 10}, 0.5f), region({30, 0, 10, 10}, 0.6f), region({5, 0, 30, 10}, 0.7f)},
         {region({0, 0, 35, 10}, 0.7f), region({30, 0, 10, 10}, 0.6f)}},
    };
    for (const auto& c : cases)
        expectRegions(AnnotateSensitiveRedactionService::mergeOverlappingRegions(c.regions), c.merged, c.name);
}

TEST(AnnotateSensitiveRedactionService, ScansThroughTheRecogniser)
{
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    image.setDevicePixelRatio(2);  // 400 × 300 points
    const auto recognizer = std::make_shared<ScriptedTextRecognizer>(
        QList<RecognizedTextObservation>{observation(u"jane@example.com"_s, {100, 50, 200, 20}, 0.9)});
    const AnnotateSensitiveRedactionService service(recognizer);

    const auto found = service.detectRegions(image);
    ASSERT_TRUE(found.has_value());
    expectRegions(found->regions, {{DataKind::email, {88, 38, 224, 44}, 0.9f}}, "scan");
    EXPECT_EQ(recognizer->calls(), 1);
    EXPECT_DOUBLE_EQ(recognizer->lastMinimumTextHeight(), 0.01);

    const auto none = service.detectRegions(QImage());
    ASSERT_FALSE(none.has_value());
    EXPECT_EQ(none.error().description(), u"Unable to load image data for sensitive-data detection."_s);
    EXPECT_EQ(recognizer->calls(), 1);  // no recognition without an image

    const struct {
        std::shared_ptr<const AnnotateTextRecognizer> recognizer;
        QString description, typeName;
    } failures[] = {
        {nullptr, u"Unable to recognize text for sensitive-data detection."_s, u"AnnotateSensitiveRedactionError"_s},
        {std::make_shared<ScriptedTextRecognizer>(std::unexpected(AnnotateTextRecognitionError::failed)),
         u"OCR recognition failed: Auto Redact Sensitive Data"_s, u"AnnotateTextRecognitionError"_s},
    };
    for (const auto& f : failures) {
        const auto failed = AnnotateSensitiveRedactionService(f.recognizer).detectRegions(image);
        ASSERT_FALSE(failed.has_value());
        EXPECT_EQ(failed.error().description(), f.description);
        EXPECT_EQ(failed.error().typeName(), f.typeName);
    }
}
