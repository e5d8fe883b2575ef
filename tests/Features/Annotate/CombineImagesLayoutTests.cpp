#include "Features/Annotate/CombineImagesCoordinator.h"
#include "Features/Annotate/CombineImagesLayout.h"
#include "Features/Annotate/CombineSnapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

QList<CombineImagesLayoutItem> items(std::initializer_list<QSizeF> sizes)
{
    QList<CombineImagesLayoutItem> out;
    for (const QSizeF& size : sizes)
        out.append({QUuid::createUuid(), size});
    return out;
}

} // namespace

TEST(CombineImagesLayout, SmartPicksTheRatioNearestToOnePointThreeFive)
{
    using D = CombineImagesDirection;
    const struct {
        QSizeF base, other;
        double gap;
        D requested, used;
    } cases[] = {
        {{500, 500}, {500, 500}, 0, D::smart, D::horizontal},       // row 2.0 against column 0.5
        {{1200, 400}, {1200, 400}, 0, D::smart, D::vertical},       // column ratio 1.5
        {{400, 1200}, {400, 1200}, 0, D::smart, D::horizontal},     // row ratio 0.667
        {{1000, 500}, {500, 500}, 0, D::smart, D::vertical},        // scores 0.799 against 0.706
        {{1000, 500}, {500, 500}, 0, D::horizontal, D::horizontal}, // a fixed direction is kept
        {{500, 500}, {500, 500}, 0, D::vertical, D::vertical},
    };
    for (const auto& c : cases) {
        const auto list = items({c.base, c.other});
        EXPECT_EQ(CombineImagesLayout::resolveDirection(c.requested, list, c.gap), c.used)
            << c.base.width() << "x" << c.base.height() << " gap " << c.gap;
        EXPECT_EQ(CombineImagesLayout::layout(list, c.requested, c.gap).direction, c.used);
    }
}

TEST(CombineImagesLayout, ScalesEveryImageToTheBaseAndSpacesThemByTheGap)
{
    using D = CombineImagesDirection;
    const struct {
        D direction;
        double gap;
        QRectF second, third, content;
    } cases[] = {
        {D::horizontal, 20, {1020, 0, 1000, 500}, {2040, 0, 250, 500}, {0, 0, 2290, 500}},
        {D::vertical, 10, {0, 510, 1000, 500}, {0, 1020, 1000, 2000}, {0, 0, 1000, 3020}},
        {D::horizontal, -5, {1000, 0, 1000, 500}, {2000, 0, 250, 500}, {0, 0, 2250, 500}},
        {D::horizontal, notANumber, {1000, 0, 1000, 500}, {2000, 0, 250, 500}, {0, 0, 2250, 500}},
    };
    for (const auto& c : cases) {
        const auto list = items({{1000, 500}, {500, 250}, {0, 40}, {100, 200}});
        const CombineImagesLayoutResult result = CombineImagesLayout::layout(list, c.direction, c.gap);
        EXPECT_EQ(result.direction, c.direction);
        EXPECT_EQ(result.boundsByID.at(list[0].id), QRectF(0, 0, 1000, 500)) << "the base never moves";
        EXPECT_EQ(result.boundsByID.at(list[1].id), c.second) << "gap " << c.gap;
        EXPECT_FALSE(result.boundsByID.contains(list[2].id)) << "an empty picture takes no room";
        EXPECT_EQ(result.boundsByID.at(list[3].id), c.third);
        EXPECT_EQ(result.contentBounds, c.content);
    }
}

TEST(CombineImagesLayout, NothingToLayOutWithoutAUsableBase)
{
    using D = CombineImagesDirection;
    const struct {
        QList<CombineImagesLayoutItem> list;
        D requested, used;
    } cases[] = {
        {{}, D::smart, D::horizontal},
        {{}, D::vertical, D::vertical},
        {items({{0, 300}, {100, 100}}), D::smart, D::horizontal},
        {items({{300, -1}, {100, 100}}), D::vertical, D::vertical},
    };
    for (const auto& c : cases) {
        const CombineImagesLayoutResult result = CombineImagesLayout::layout(c.list, c.requested, 10);
        EXPECT_EQ(result.direction, c.used);
        EXPECT_TRUE(result.boundsByID.empty());
        EXPECT_EQ(result.contentBounds, QRectF());
    }
}

TEST(CombineSnapping, SnapsToTheNearestEdgeOneGapAway)
{
    const QRectF square(0, 0, 100, 100);
    const struct {
        const char* what;
        QRectF dragged;
        QList<QRectF> candidates;
        double gap, tolerance;
        std::optional<QRectF> snapped;
    } cases[] = {
        {"right of it, aligned at the bottom", {112, 3, 50, 50}, {square}, 10, 14, QRectF(110, 0, 50, 50)},
        {"too far", {130, 3, 50, 50}, {square}, 10, 14, std::nullopt},
        {"a negative gap is none", {112, 3, 50, 50}, {square}, -10, 14, QRectF(100, 0, 50, 50)},
        {"aligned at the top edge", {-62, 40, 50, 50}, {square}, 10, 14, QRectF(-60, 50, 50, 50)},
        {"no cross alignment keeps the position", {112, 30, 50, 20}, {square}, 10, 14, QRectF(110, 30, 50, 20)},
        {"after along y", {5, 104, 50, 50}, {square}, 0, 14, QRectF(0, 100, 50, 50)},
        {"equal distances: the first candidate", {135, 3, 50, 50}, {square, {220, 0, 100, 100}}, 10, 30,
         QRectF(110, 0, 50, 50)},
        {"equal distances, other order", {135, 3, 50, 50}, {{220, 0, 100, 100}, square}, 10, 30,
         QRectF(160, 0, 50, 50)},
        {"left beats right", {40, 490, 20, 20}, {{0, 0, 100, 1000}}, 0, 60, QRectF(-20, 490, 20, 20)},
        {"right beats before", {105, -25, 20, 20}, {square}, 0, 14, QRectF(100, -25, 20, 20)},
        {"before beats after", {490, 40, 20, 20}, {{0, 0, 1000, 100}}, 0, 60, QRectF(490, -20, 20, 20)},
        {"a nearer later placement wins", {2, 97, 20, 20}, {square, {0, 118, 100, 100}}, 0, 14,
         QRectF(0, 98, 20, 20)},
        {"halves round away from zero", {101, 0.5, 20, 20}, {{0.5, 0.5, 100, 100}}, 0, 14, QRectF(101, 1, 20, 20)},
        {"negative halves too", {1, -0.5, 20, 20}, {{-100.5, -0.5, 100, 100}}, 0, 14, QRectF(-1, -1, 20, 20)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CombineSnapping::resolve(c.dragged, c.candidates, c.gap, c.tolerance), c.snapped) << c.what;
}

TEST(CombineSnapping, CrossAlignmentTakesTheNearerEdge)
{
    const struct {
        double min, max, candidateMin, candidateMax;
        std::optional<double> start;
    } cases[] = {
        {3, 53, 0, 100, 0},          // leading edges
        {0, 50, 10, 45, -5},         // trailing edges are nearer
        {10, 20, 5, 25, 5},          // a tie aligns the leading edges
        {40, 60, 0, 100, std::nullopt},
        {14, 30, 0, 100, 0},         // exactly the tolerance
    };
    for (const auto& c : cases)
        EXPECT_EQ(CombineSnapping::nearestAlignment(c.min, c.max, c.candidateMin, c.candidateMax, 14), c.start)
            << c.min << ".." << c.max;
}

namespace {

struct FakePicker final : CombineImagesPicking {
    std::optional<QList<QUrl>> answer;
    QList<CombineImagesPickerRequest> requests;
    std::optional<QList<QUrl>> runModal(const CombineImagesPickerRequest& request) override
    {
        requests.append(request);
        return answer;
    }
};

} // namespace

TEST(CombineImagesCoordinator, OpensACombineWindowForTwoOrMoreFiles)
{
    const QUrl a = QUrl::fromLocalFile(u"/tmp/b.png"_s), b = QUrl::fromLocalFile(u"/tmp/a.jpg"_s),
               c = QUrl::fromLocalFile(u"/tmp/c.heic"_s);
    const struct {
        std::optional<QList<QUrl>> chosen;
        std::optional<QList<QUrl>> opened;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {QList<QUrl>{a}, std::nullopt},
        {QList<QUrl>{}, std::nullopt},
        {QList<QUrl>{a, b}, QList<QUrl>{a, b}},
        {QList<QUrl>{c, a, b}, QList<QUrl>{c, a, b}},
    };
    for (const auto& k : cases) {
        FakePicker picker;
        picker.answer = k.chosen;
        std::optional<QList<QUrl>> opened;
        CombineImagesCoordinator(picker, [&](const QList<QUrl>& urls) { opened = urls; }).presentPicker();
        ASSERT_EQ(picker.requests.size(), 1);
        EXPECT_EQ(opened, k.opened) << (k.chosen ? k.chosen->size() : -1);
    }
}

TEST(CombineImagesCoordinator, PanelAsksForImagesOnly)
{
    const CombineImagesPickerRequest request = CombineImagesCoordinator::pickerRequest();
    EXPECT_EQ(request.title, u"Choose Images to Combine"_s);
    EXPECT_EQ(request.message, u"Select two or more images."_s);
    EXPECT_EQ(request.confirmButtonTitle, u"Combine"_s);
    EXPECT_EQ(request.allowedMimeTypes,
              QStringList({u"image/png"_s, u"image/jpeg"_s, u"image/webp"_s, u"image/gif"_s, u"image/tiff"_s,
                           u"image/heic"_s}));
    EXPECT_TRUE(request.allowsMultipleSelection);
    EXPECT_FALSE(request.canChooseDirectories);
}
