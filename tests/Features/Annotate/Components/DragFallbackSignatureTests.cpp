#include "Features/Annotate/Components/DragFallbackSignature.h"

#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

AnnotationItem arrowItem(ArrowGeometry geometry, QUuid id)
{
    return AnnotationItem(id, AnnotationType::arrow(std::move(geometry)), QRectF(10, 10, 100, 50),
                          {.strokeColor = Qt::red, .strokeWidth = 3});
}

AnnotationItem spotlightItem(QUuid id)
{
    return AnnotationItem(id, AnnotationType::spotlight(), QRectF(10, 10, 100, 50), {.strokeColor = Qt::red, .strokeWidth = 3});
}

const QUuid kArrowId = QUuid::fromString(u"{11111111-2222-3333-4444-555555555555}"_s);
const QUuid kSpotId = QUuid::fromString(u"{66666666-2222-3333-4444-555555555555}"_s);

// An editor with a file, an arrow and a spotlight, every value at a known start.
std::unique_ptr<AnnotateState> documentState(AnnotateStateFixture& f)
{
    auto state = f.withImage(AnnotateStateFixture::image(200, 100), false);
    state->setAnnotations({arrowItem(ArrowGeometry({0, 0}, {100, 50}, ArrowStyle::straight), kArrowId), spotlightItem(kSpotId)});
    return state;
}

void changeAnnotation(AnnotateState& s, const QUuid& id, const std::function<void(AnnotationItem&)>& change)
{
    AnnotateState::Annotations items = s.annotations();
    for (AnnotationItem& item : items) {
        if (item.id() == id)
            change(item);
    }
    s.setAnnotations(items);
}

void changeArrow(AnnotateState& s, const std::function<ArrowGeometry(const ArrowGeometry&)>& change)
{
    changeAnnotation(s, kArrowId, [&](AnnotationItem& item) {
        item.type = AnnotationType::arrow(change(item.type.as<AnnotationType::Arrow>()->geometry));
    });
}

}  // namespace

TEST(DragFallbackSignature, NoSourceImageGivesNoneAndTwoNonesAreEqual)
{
    AnnotateStateFixture f;
    const auto empty = f.empty(false);
    EXPECT_EQ(DragFallbackSignature::make(*empty), std::nullopt);
    EXPECT_EQ(DragFallbackSignature::make(*empty), DragFallbackSignature::make(*f.empty(false)));
}

TEST(DragFallbackSignature, QuantizesToTenThousandthsHalvesAwayFromZeroAndSurvivesOddInputs)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    const struct {
        double value;
        qint64 expected;
    } cases[] = {
        {12.00001, 120000}, {12.00004, 120000}, {0.00004, 0},   {0.00005, 1},  {-0.00005, -1},
        {-2.5, -25000},     {std::nan(""), min}, {INFINITY, max}, {-INFINITY, min}, {1e300, max}, {-1e300, min},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DragFallbackSignature::quantize(c.value), c.expected) << c.value;
}

// Every value the render reads moves the signature, including the dash style, the spotlight's
// dimming, the arrow's look and heads and the ratio's orientation.
TEST(DragFallbackSignature, ChangesForEverySettingThatChangesTheRender)
{
    const struct {
        const char* name;
        std::function<void(AnnotateState&)> change;
    } cases[] = {
        {"editorMode", [](AnnotateState& s) { s.setEditorMode(AnnotateEditorMode::mockup); }},
        {"cropRect", [](AnnotateState& s) { s.setCropRect(QRectF(10, 10, 50, 50)); }},
        {"backgroundStyle", [](AnnotateState& s) { s.setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::bluePurple)); }},
        {"blurredEnabled", [](AnnotateState& s) { s.setIsBlurredBackgroundEnabled(true); }},
        {"blurredEffect", [](AnnotateState& s) { s.setBlurredBackgroundEffect(BlurredBackgroundEffect::vivid); }},
        {"padding", [](AnnotateState& s) { s.setPadding(24); }},
        {"inset", [](AnnotateState& s) { s.setInset(4); }},
        {"autoBalance", [](AnnotateState& s) { s.setAutoBalance(!s.autoBalance()); }},
        {"shadowIntensity", [](AnnotateState& s) { s.setShadowIntensity(0.8); }},
        {"cornerRadius", [](AnnotateState& s) { s.setCornerRadius(9); }},
        {"imageAlignment", [](AnnotateState& s) { s.setImageAlignment(ImageAlignment::topLeft); }},
        {"aspectRatio", [](AnnotateState& s) { s.setAspectRatio(AspectRatioOption::ratio16x9); }},
        {"aspectRatioOrientation", [](AnnotateState& s) { s.setAspectRatioOrientation(AspectRatioOrientation::vertical); }},
        {"mockupRotationX", [](AnnotateState& s) { s.setMockupRotationX(10); }},
        {"mockupRotationY", [](AnnotateState& s) { s.setMockupRotationY(10); }},
        {"mockupRotationZ", [](AnnotateState& s) { s.setMockupRotationZ(10); }},
        {"mockupPerspective", [](AnnotateState& s) { s.setMockupPerspective(0.9); }},
        {"mockupShadowIntensity", [](AnnotateState& s) { s.setMockupShadowIntensity(0.9); }},
        {"mockupCornerRadius", [](AnnotateState& s) { s.setMockupCornerRadius(2); }},
        {"mockupPadding", [](AnnotateState& s) { s.setMockupPadding(3); }},
        {"sourceImage same size", [](AnnotateState& s) { s.setSourceImage(AnnotateStateFixture::image(200, 100)); }},
        {"cutout", [](AnnotateState& s) {
             s.setCutoutImage(AnnotateStateFixture::image(200, 100));
             s.setIsCutoutApplied(true);
         }},
        {"annotation added", [](AnnotateState& s) {
             AnnotateState::Annotations items = s.annotations();
             items << rectangleItem(QRectF(1, 1, 5, 5));
             s.setAnnotations(items);
         }},
        {"stroke colour", [](AnnotateState& s) { changeAnnotation(s, kArrowId, [](AnnotationItem& i) { i.properties.strokeColor = Qt::blue; }); }},
        {"bounds", [](AnnotateState& s) { changeAnnotation(s, kSpotId, [](AnnotationItem& i) { i.bounds.translate(1, 0); }); }},
        {"dash style", [](AnnotateState& s) {
             changeAnnotation(s, kArrowId, [](AnnotationItem& i) { i.properties.lineStyle = LineDashStyle::dashed; });
         }},
        {"spotlight opacity", [](AnnotateState& s) {
             changeAnnotation(s, kSpotId, [](AnnotationItem& i) { i.properties.spotlightOpacity = 0.8; });
         }},
        {"arrow type", [](AnnotateState& s) { changeArrow(s, [](const ArrowGeometry& g) { return g.withArrowType(ArrowType::outlined); }); }},
        {"arrow start head", [](AnnotateState& s) {
             changeArrow(s, [](const ArrowGeometry& g) { return g.withStartHead(ArrowEndpointStyle::circle); });
         }},
        {"arrow end head", [](AnnotateState& s) {
             changeArrow(s, [](const ArrowGeometry& g) { return g.withEndHead(ArrowEndpointStyle::none); });
         }},
        {"arrow style", [](AnnotateState& s) { changeArrow(s, [](const ArrowGeometry& g) { return g.withStyle(ArrowStyle::curvedLeft); }); }},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        auto state = documentState(f);
        const auto before = DragFallbackSignature::make(*state);
        ASSERT_TRUE(before.has_value());
        c.change(*state);
        EXPECT_NE(DragFallbackSignature::make(*state), before) << c.name;
    }
}

TEST(DragFallbackSignature, StaysForChangesTheRenderDoesNotShow)
{
    const struct {
        const char* name;
        std::function<void(AnnotateState&)> change;
    } cases[] = {
        {"zoom", [](AnnotateState& s) { s.setZoomLevel(2); }},
        {"pan", [](AnnotateState& s) { s.setPanOffset(QSizeF(20, 10)); }},
        {"pinned", [](AnnotateState& s) { s.setIsPinned(true); }},
        {"selection", [](AnnotateState& s) { s.setSelectedAnnotationId(kArrowId); }},
        {"sidebar", [](AnnotateState& s) { s.setShowSidebar(true); }},
        {"unsaved flag", [](AnnotateState& s) { s.setHasUnsavedChanges(true); }},
        {"padding within a ten-thousandth", [](AnnotateState& s) { s.setPadding(12.00004); }},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        auto state = documentState(f);
        state->setPadding(12.00001);
        const auto before = DragFallbackSignature::make(*state);
        c.change(*state);
        EXPECT_EQ(DragFallbackSignature::make(*state), before) << c.name;
    }
}

TEST(DragFallbackSignature, TextPartsOfKindsSourcesAndColours)
{
    using S = DragFallbackSignature;
    EXPECT_EQ(S::annotationTypeSignature(AnnotationType::path({})), u"path|"_s);
    EXPECT_EQ(S::annotationTypeSignature(AnnotationType::highlight({})), u"highlight|"_s);
    EXPECT_EQ(S::annotationTypeSignature(AnnotationType::blurStroke(BlurType::gaussian, {{1, 2}, {3.5, 4}})),
              u"blurStroke|gaussian|10000,20000;35000,40000"_s);
    EXPECT_EQ(S::annotationTypeSignature(AnnotationType::arrow(ArrowGeometry({0, 0}, {1, 1}, ArrowStyle::straight))),
              u"arrow|0,0|10000,10000|straight|nil|tapered|none|arrow"_s);
    const ArrowGeometry curved({0, 0}, {100, 0}, ArrowStyle::curvedRight);
    EXPECT_TRUE(S::annotationTypeSignature(AnnotationType::arrow(curved))
                    .contains(u'|' + S::pointSignature(*curved.resolvedControlPoint()) + u'|'));
    EXPECT_EQ(S::rectSignature(QRectF(10, 10, -4, -2)), u"60000,80000,40000,20000"_s);
    EXPECT_EQ(S::colorSignature(QColor(255, 0, 0)), u"10000,0,0,10000"_s);
    EXPECT_FALSE(S::colorSignature(QColor()).contains(u','));
    EXPECT_EQ(S::backgroundStyleSignature(BackgroundStyle::none()), u"none"_s);

    AnnotateStateFixture f;
    auto pasted = f.empty(false);
    pasted->loadImage(AnnotateStateFixture::image(40, 30), std::nullopt);
    EXPECT_TRUE(S::sourceIdentityFor(*pasted).startsWith(u"nil|"_s));
    EXPECT_TRUE(S::sourceIdentityFor(*pasted).endsWith(u"|cutout=false"_s));

    const QUuid asset = QUuid::createUuid();
    pasted->setAnnotations({embeddedItem(asset, QRectF(0, 0, 10, 10))});
    const auto signature = S::make(*pasted);
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->embeddedAssets, QStringList{asset.toString(QUuid::WithoutBraces).toUpper() + u"|nil"_s});
}
