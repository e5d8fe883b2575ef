#include "AnnotateStateFixture.h"

#include "Features/Annotate/Services/AnnotateImageRotation.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kTolerance = 1e-6;

bool near(const QPointF& a, const QPointF& b) { return std::abs(a.x() - b.x()) < kTolerance && std::abs(a.y() - b.y()) < kTolerance; }
bool near(const QRectF& a, const QRectF& b)
{
    return AnnotateState::rectApproximatelyEqual(a, b, kTolerance);
}
bool near(const QList<QPointF>& a, const QList<QPointF>& b)
{
    return a.size() == b.size() && std::ranges::equal(a, b, [](const QPointF& p, const QPointF& q) { return near(p, q); });
}

// Every position the turn must carry, of one item.
struct Geometry {
    QRectF bounds;
    QList<QPointF> points;  // path, highlight and mosaic points, line and arrow ends, control point
    std::optional<QPointF> tail;
};

Geometry geometryOf(const AnnotationItem& item)
{
    Geometry g{item.bounds, {}, item.properties.calloutTailTarget};
    if (const auto* p = item.type.as<AnnotationType::Path>())
        g.points = p->points;
    else if (const auto* h = item.type.as<AnnotationType::Highlight>())
        g.points = h->points;
    else if (const auto* s = item.type.as<AnnotationType::BlurStroke>())
        g.points = s->points;
    else if (const auto* l = item.type.as<AnnotationType::Line>())
        g.points = {l->start, l->end};
    else if (const auto* a = item.type.as<AnnotationType::Arrow>()) {
        g.points = {a->geometry.start(), a->geometry.end()};
        if (a->geometry.controlPoint())
            g.points.append(*a->geometry.controlPoint());
    }
    return g;
}

bool near(const Geometry& a, const Geometry& b)
{
    return near(a.bounds, b.bounds) && near(a.points, b.points) && a.tail.has_value() == b.tail.has_value()
        && (!a.tail || near(*a.tail, *b.tail));
}

AnnotationItem itemAt(AnnotationType type, QRectF bounds, AnnotationProperties properties = {})
{
    return AnnotationItem(QUuid::createUuid(), std::move(type), bounds, properties);
}

AnnotationItem tagAt(QPointF anchor, QRectF label)
{
    AnnotationProperties p;
    p.fontSize = 16;
    p.textPresentation = TextPresentation::tag;
    p.calloutTailTarget = anchor;
    return itemAt(AnnotationType::text(u"tag"_s), label, p);
}

// Its box is the geometry's, as the editing code stores it.
AnnotationItem arrowItem(const ArrowGeometry& geometry)
{
    return itemAt(AnnotationType::arrow(geometry), geometry.bounds());
}

const AnnotationItem& only(const AnnotateState& state)
{
    EXPECT_EQ(state.annotations().size(), 1);
    return state.annotations().front();
}

// One document with every kind of geometry, on a 300 × 200 point image.
QList<AnnotationItem> mixedDocument()
{
    AnnotationProperties callout;
    callout.textPresentation = TextPresentation::callout;
    callout.calloutTailTarget = QPointF(20, 30);
    return {
        itemAt(AnnotationType::rectangle(), {10, 20, 30, 40}),
        itemAt(AnnotationType::oval(), {50, 60, 70, 20}),
        itemAt(AnnotationType::path({{1, 2}, {30, 40}, {55, 5}}), {1, 2, 54, 38}),
        itemAt(AnnotationType::highlight({{100, 100}, {150, 110}}), {100, 100, 50, 10}),
        itemAt(AnnotationType::line({5, 5}, {200, 150}), {5, 5, 195, 145}),
        arrowItem(ArrowGeometry({0, 0}, {100, 0}, ArrowStyle::straight)),
        arrowItem(ArrowGeometry({20, 20}, {220, 120}, ArrowStyle::curvedLeft, QPointF(80, 150))),
        itemAt(AnnotationType::text(u"hello"_s), {100, 90, 100, 20}),
        itemAt(AnnotationType::text(u"callout"_s), {150, 120, 80, 30}, callout),
        // A tag's label is placed at its gap from the dot on every turn; this one already is.
        tagAt({100, 100}, {112.8, 90, 80, 20}),
        itemAt(AnnotationType::counter(1), {200, 20, 24, 24}),
    };
}

}  // namespace

TEST(AnnotateStateRotation, BoxesOfEveryBoxKindFollowTheTurn)
{
    const AnnotationType kinds[] = {
        AnnotationType::rectangle(),
        AnnotationType::filledRectangle(),
        AnnotationType::oval(),
        AnnotationType::highlightShape(HighlightShape::rectangle),
        AnnotationType::blur(BlurType::pixelated),
        AnnotationType::counter(3),
        AnnotationType::watermark(u"mark"_s),
        AnnotationType::embeddedImage(QUuid::createUuid()),
        AnnotationType::spotlight(),
    };
    const struct {
        bool clockwise;
        QRectF expected;
    } turns[] = {{true, {20, 260, 40, 30}}, {false, {140, 10, 40, 30}}};
    for (const auto& turn : turns) {
        for (const AnnotationType& kind : kinds) {
            AnnotateStateFixture f;
            const auto state = f.withImage(300, 200);
            AnnotationProperties properties;
            properties.rotationDegrees = 30;
            state->setAnnotations({itemAt(kind, {10, 20, 30, 40}, properties)});
            state->rotateImage(turn.clockwise);
            EXPECT_EQ(state->sourceImage()->deviceIndependentSize(), QSizeF(200, 300));
            const AnnotationItem& turned = only(*state);
            EXPECT_TRUE(near(turned.bounds, turn.expected)) << int(kind.kind()) << " cw " << turn.clockwise;
            EXPECT_EQ(turned.type, kind);
            EXPECT_EQ(turned.properties.rotationDegrees, 30);
        }
    }
}

TEST(AnnotateStateRotation, PointsLineAndArrowEndsTurn)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(300, 200);
    const AnnotationItem path = itemAt(AnnotationType::path({{0, 0}, {100, 0}, {300, 200}}), {0, 0, 300, 200});
    const AnnotationItem line = itemAt(AnnotationType::line({0, 0}, {100, 0}), {0, 0, 100, 1});
    const AnnotationItem arrow = itemAt(AnnotationType::arrow(ArrowGeometry({0, 0}, {100, 0}, ArrowStyle::straight,
                                                                          std::nullopt, ArrowType::classic,
                                                                          ArrowEndpointStyle::arrow, ArrowEndpointStyle::arrow)),
                                      {0, 0, 100, 1});
    state->setAnnotations({path, line, arrow});
    state->rotateImage(true);

    const auto& items = state->annotations();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].id(), path.id());
    EXPECT_TRUE(near(geometryOf(items[0]).points, {{0, 300}, {0, 200}, {200, 0}}));
    EXPECT_TRUE(near(geometryOf(items[1]).points, {{0, 300}, {0, 200}}));
    const ArrowGeometry& g = items[2].type.as<AnnotationType::Arrow>()->geometry;
    EXPECT_TRUE(near(g.start(), {0, 300}));
    EXPECT_TRUE(near(g.end(), {0, 200}));
    EXPECT_EQ(g.style(), ArrowStyle::straight);
    EXPECT_EQ(g.controlPoint(), std::nullopt);
    EXPECT_EQ(g.arrowType(), ArrowType::classic);
    EXPECT_EQ(g.startHead(), ArrowEndpointStyle::arrow);
    EXPECT_TRUE(near(items[2].bounds, g.bounds()));
}

TEST(AnnotateStateRotation, CurvedArrowKeepsItsCurveAndMosaicStrokeItsBounds)
{
    const QSizeF size(300, 200);
    const struct {
        ArrowStyle style;
        std::optional<QPointF> control;
    } arrows[] = {{ArrowStyle::curvedLeft, QPointF(80, 150)}, {ArrowStyle::curvedRight, std::nullopt}};
    for (const auto& a : arrows) {
        for (const bool clockwise : {true, false}) {
            AnnotateStateFixture f;
            const auto state = f.withImage(300, 200);
            const ArrowGeometry before({20, 20}, {220, 120}, a.style, a.control);
            const QList<QPointF> stroke{{10, 10}, {60, 15}, {90, 80}};
            state->setAnnotations({itemAt(AnnotationType::arrow(before), before.bounds()),
                                   itemAt(AnnotationType::blurStroke(BlurType::gaussian, stroke), {10, 10, 80, 70})});
            state->rotateImage(clockwise);

            const ArrowGeometry& after = state->annotations()[0].type.as<AnnotationType::Arrow>()->geometry;
            EXPECT_EQ(after.style(), a.style);
            ASSERT_TRUE(after.controlPoint());
            EXPECT_TRUE(near(*after.controlPoint(),
                             AnnotateImageRotation::rotatePoint(*before.resolvedControlPoint(), size, clockwise)));
            EXPECT_TRUE(near(state->annotations()[0].bounds, after.bounds()));

            const AnnotationItem& mosaic = state->annotations()[1];
            const auto* turned = mosaic.type.as<AnnotationType::BlurStroke>();
            EXPECT_EQ(turned->blurType, BlurType::gaussian);
            EXPECT_TRUE(near(mosaic.bounds, *AnnotationProperties::mosaicStrokeBounds(turned->points)));
        }
    }
}

TEST(AnnotateStateRotation, TextStaysUprightAndTagsKeepTheirSide)
{
    const struct {
        const char* name;
        AnnotationItem before;
        QRectF bounds;
        std::optional<QPointF> tail;
    } cases[] = {
        // Centre (150, 100) turns to (100, 150); the box keeps 100 × 20.
        {"plain text", itemAt(AnnotationType::text(u"hi"_s), {100, 90, 100, 20}), {50, 140, 100, 20}, std::nullopt},
        // Dot radius 4.8 and gap 8 at 16 points; anchor (100, 100) turns to (100, 200).
        {"tag right of its dot", tagAt({100, 100}, {120, 90, 80, 20}), {112.8, 190, 80, 20}, QPointF(100, 200)},
        {"tag left of its dot", tagAt({100, 100}, {20, 90, 60, 20}), {27.2, 190, 60, 20}, QPointF(100, 200)},
        {"tag stored with a negative width", tagAt({100, 100}, {200, 90, -80, 20}), {112.8, 190, 80, 20}, QPointF(100, 200)},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage(300, 200);
        state->setAnnotations({c.before});
        state->rotateImage(true);
        const AnnotationItem& turned = only(*state);
        EXPECT_TRUE(near(turned.bounds, c.bounds))
            << c.name << ": " << turned.bounds.x() << ',' << turned.bounds.y() << ' ' << turned.bounds.width();
        EXPECT_EQ(turned.properties.calloutTailTarget.has_value(), c.tail.has_value()) << c.name;
        if (c.tail) {
            EXPECT_TRUE(near(*turned.properties.calloutTailTarget, *c.tail)) << c.name;
        }
        EXPECT_EQ(turned.type, c.before.type) << c.name;
    }
}

// A callout's tip points at something in the picture: it turns with it, as a move moves it.
TEST(AnnotateStateRotation, CalloutTipTurnsWithThePicture)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(300, 200);
    AnnotationProperties callout;
    callout.textPresentation = TextPresentation::callout;
    callout.calloutTailTarget = QPointF(20, 30);
    state->setAnnotations({itemAt(AnnotationType::text(u"look"_s), {150, 120, 80, 30}, callout)});
    state->rotateImage(true);
    EXPECT_TRUE(near(*only(*state).properties.calloutTailTarget, QPointF(30, 280)));
    EXPECT_TRUE(near(only(*state).bounds, {95, 95, 80, 30}));
}

TEST(AnnotateStateRotation, FourTurnsAndATurnBackGiveBackEveryPosition)
{
    const struct {
        const char* name;
        QList<bool> turns;
    } cases[] = {
        {"four clockwise", {true, true, true, true}},
        {"four counterclockwise", {false, false, false, false}},
        {"there and back", {true, false}},
        {"two and two back", {false, false, true, true}},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage(300, 200);
        const QList<AnnotationItem> document = mixedDocument();
        state->setAnnotations(document);
        state->setCropRect(QRectF(15, 25, 200, 150));
        for (const bool clockwise : c.turns)
            state->rotateImage(clockwise);

        EXPECT_EQ(state->sourceImage()->deviceIndependentSize(), QSizeF(300, 200)) << c.name;
        ASSERT_EQ(state->annotations().size(), document.size());
        for (qsizetype i = 0; i < document.size(); ++i) {
            EXPECT_EQ(state->annotations()[i].id(), document[i].id());
            EXPECT_TRUE(near(geometryOf(state->annotations()[i]), geometryOf(document[i]))) << c.name << " item " << i;
        }
        EXPECT_TRUE(near(*state->cropRect(), QRectF(15, 25, 200, 150))) << c.name;
    }
}

// The turned annotations must still cover the same pixels of the turned picture.
TEST(AnnotateStateRotation, AnnotationsStayOverTheContentTheyMarked)
{
    for (const bool clockwise : {true, false}) {
        for (const double density : {1.0, 2.0}) {
            AnnotateStateFixture f;
            QImage picture = AnnotateStateFixture::image(300, 200, density);
            {
                QPainter painter(&picture);
                painter.fillRect(QRectF(10, 20, 40, 30), Qt::red);  // top-left origin, points
            }
            const auto state = f.withImage(picture);
            // The same block in image points, y up: y = 200 − 20 − 30.
            state->setAnnotations({rectangleItem({10, 150, 40, 30})});
            state->rotateImage(clockwise);

            const QImage turned = *state->sourceImage();
            const QRectF box = only(*state).bounds;
            const double height = turned.deviceIndependentSize().height();
            const QPointF centreTopLeft(box.center().x(), height - box.center().y());
            const QPoint pixel = (centreTopLeft * turned.devicePixelRatio()).toPoint();
            EXPECT_EQ(turned.pixelColor(pixel), QColor(Qt::red)) << clockwise << ' ' << density;
            EXPECT_EQ(turned.devicePixelRatio(), density);
        }
    }
}

TEST(AnnotateStateRotation, CropRectanglesTurnAndNamedRatiosSwapOrientation)
{
    const struct {
        CropAspectRatio ratio;
        bool portraitBefore, portraitAfter;
    } cases[] = {
        {CropAspectRatio::ratio4x3, false, true},  {CropAspectRatio::ratio16x9, true, false},
        {CropAspectRatio::free, false, false},     {CropAspectRatio::free, true, true},
        {CropAspectRatio::square, false, false},   {CropAspectRatio::square, true, true},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage(300, 200);
        state->setCropRect(QRectF(10, 20, 30, 40));
        state->setOriginalCropRect(QRectF(0, 0, 300, 200));
        state->setCutoutAutoAppliedCropRect(QRectF(10, 20, 30, 40));
        state->setCropAspectRatio(c.ratio);
        state->setIsCropPortraitOrientation(c.portraitBefore);
        state->rotateImage(true);
        EXPECT_TRUE(near(*state->cropRect(), {20, 260, 40, 30}));
        EXPECT_TRUE(near(*state->originalCropRect(), {0, 0, 200, 300}));
        EXPECT_TRUE(near(*state->cutoutAutoAppliedCropRect(), {20, 260, 40, 30}));
        EXPECT_EQ(state->cropAspectRatio(), c.ratio);
        EXPECT_EQ(state->isCropPortraitOrientation(), c.portraitAfter) << int(c.ratio) << c.portraitBefore;
    }
}

TEST(AnnotateStateRotation, RefusedWhileCroppingComputingACutoutOrWithoutAnImage)
{
    enum Block { cropping, cutout, noImage };
    for (const Block block : {cropping, cutout, noImage}) {
        AnnotateStateFixture f;
        const auto state = block == noImage ? f.empty() : f.withImage(300, 200);
        state->setAnnotations({rectangleItem({10, 20, 30, 40})});
        if (block == cropping)
            state->beginCropInteraction();
        if (block == cutout)
            state->setIsCutoutProcessing(true);
        const std::optional<QRectF> crop = state->cropRect();
        const std::optional<qint64> imageKey =
            state->sourceImage() ? std::optional(state->sourceImage()->cacheKey()) : std::nullopt;
        state->setHasUnsavedChanges(false);

        EXPECT_FALSE(state->canRotateImage()) << block;
        state->rotateImage(true);
        EXPECT_EQ(state->sourceImage() ? std::optional(state->sourceImage()->cacheKey()) : std::nullopt, imageKey);
        EXPECT_EQ(only(*state).bounds, QRectF(10, 20, 30, 40)) << block;
        EXPECT_EQ(state->cropRect(), crop) << block;
        EXPECT_FALSE(state->canUndo()) << block;
        EXPECT_FALSE(state->hasUnsavedChanges()) << block;
        EXPECT_FALSE(f.logger.lines().join(u'\n').contains(u"Image rotated")) << block;
    }
    AnnotateStateFixture f;
    EXPECT_TRUE(f.withImage(300, 200)->canRotateImage());
}

TEST(AnnotateStateRotation, OneUndoStepGivesBackImageAnnotationsCropAndCutout)
{
    AnnotateStateFixture f;
    const QImage original = AnnotateStateFixture::image(300, 200);
    const auto state = f.withImage(original);
    const QImage cutout = AnnotateStateFixture::image(300, 200, 1.0, Qt::transparent);
    state->setCutoutImage(cutout);
    state->setIsCutoutApplied(true);
    const QList<AnnotationItem> document = mixedDocument();
    state->setAnnotations(document);
    state->setCropRect(QRectF(10, 20, 30, 40));
    state->setOriginalCropRect(QRectF(0, 0, 300, 200));
    state->setCropAspectRatio(CropAspectRatio::ratio4x3);
    state->setDidCutoutAutoApplyCrop(true);
    state->setCutoutAutoAppliedCropRect(QRectF(10, 20, 30, 40));
    state->setHasUnsavedChanges(false);

    state->rotateImage(false);
    EXPECT_TRUE(state->hasUnsavedChanges());
    EXPECT_EQ(state->undoStackDepth(), 1);
    const qint64 turnedImage = state->sourceImage()->cacheKey();
    const qint64 turnedCutout = state->cutoutImage()->cacheKey();
    EXPECT_EQ(state->cutoutImage()->deviceIndependentSize(), QSizeF(200, 300));
    const QList<AnnotationItem> turnedDocument = state->annotations();

    const auto expectOriginal = [&](const char* when) {
        EXPECT_EQ(state->sourceImage()->cacheKey(), original.cacheKey()) << when;
        EXPECT_EQ(state->cutoutImage()->cacheKey(), cutout.cacheKey()) << when;
        EXPECT_TRUE(state->isCutoutApplied()) << when;
        for (qsizetype i = 0; i < document.size(); ++i)
            EXPECT_TRUE(near(geometryOf(state->annotations()[i]), geometryOf(document[i]))) << when << " item " << i;
        EXPECT_EQ(state->cropRect(), QRectF(10, 20, 30, 40)) << when;
        EXPECT_EQ(state->originalCropRect(), QRectF(0, 0, 300, 200)) << when;
        EXPECT_FALSE(state->isCropPortraitOrientation()) << when;
        EXPECT_EQ(state->cutoutAutoAppliedCropRect(), QRectF(10, 20, 30, 40)) << when;
    };

    state->undo();
    expectOriginal("undo");
    EXPECT_FALSE(state->canUndo());

    state->redo();
    EXPECT_EQ(state->sourceImage()->cacheKey(), turnedImage);
    EXPECT_EQ(state->cutoutImage()->cacheKey(), turnedCutout);
    for (qsizetype i = 0; i < document.size(); ++i)
        EXPECT_TRUE(near(geometryOf(state->annotations()[i]), geometryOf(turnedDocument[i]))) << "redo item " << i;
    EXPECT_TRUE(near(*state->cropRect(), {140, 10, 40, 30}));
    EXPECT_TRUE(state->isCropPortraitOrientation());

    state->undo();
    expectOriginal("undo after redo");
}

TEST(AnnotateStateRotation, EmbeddedPicturesTurnAndDropTheBytesOfTheUnturnedOnes)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(300, 200);
    const QUuid turnable = QUuid::createUuid();
    const QUuid broken = QUuid::createUuid();  // a picture that cannot be turned
    state->setEmbeddedImageAssets({{turnable, AnnotateStateFixture::image(40, 10, 2.0)}, {broken, QImage()}});
    state->setEmbeddedImageSourceData({{turnable, "png"_ba}, {broken, "raw"_ba}});
    state->setEmbeddedImageSnapshotCacheData({{turnable, "cache"_ba}, {broken, "kept"_ba}});
    state->setEmbeddedImageCGImageCache({{turnable, AnnotateStateFixture::image(40, 10)}});
    state->setAnnotations({embeddedItem(turnable, {10, 20, 40, 10}), embeddedItem(broken, {100, 100, 20, 20})});

    state->rotateImage(true);
    const QImage turned = state->embeddedImageAssets().value(turnable);
    EXPECT_EQ(turned.deviceIndependentSize(), QSizeF(10, 40));
    EXPECT_EQ(turned.devicePixelRatio(), 2.0);
    EXPECT_FALSE(state->embeddedImageSourceData().contains(turnable));
    EXPECT_FALSE(state->embeddedImageSnapshotCacheData().contains(turnable));
    EXPECT_EQ(state->embeddedImageSourceData().value(broken), "raw"_ba);
    EXPECT_EQ(state->embeddedImageSnapshotCacheData().value(broken), "kept"_ba);
    EXPECT_TRUE(state->embeddedImageCGImageCache().isEmpty());
    // Both boxes turn, the broken one's too.
    EXPECT_TRUE(near(state->annotations()[0].bounds, {20, 250, 10, 40}));
    EXPECT_TRUE(near(state->annotations()[1].bounds, {100, 180, 20, 20}));

    state->undo();
    EXPECT_EQ(state->embeddedImageAssets().value(turnable).deviceIndependentSize(), QSizeF(40, 10));
    EXPECT_EQ(state->embeddedImageSourceData().value(turnable), "png"_ba);
    EXPECT_EQ(state->embeddedImageSnapshotCacheData().value(turnable), "cache"_ba);
}

TEST(AnnotateStateRotation, LogsDirectionAndTheSizeBeforeTheTurn)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(1440, 900);
    state->rotateImage(false);
    state->rotateImage(true);
    const QString log = f.logger.lines().join(u'\n');
    EXPECT_TRUE(log.contains(u"Image rotated {direction=counterclockwise, oldSize=1440x900}"));
    EXPECT_TRUE(log.contains(u"Image rotated {direction=clockwise, oldSize=900x1440}"));
}

TEST(AnnotateStateRotation, TurningCommitsTheTextBeingEdited)
{
    AnnotateStateFixture f;
    // Text boxes keep their size here: only the turn moves them.
    auto deps = f.dependencies();
    deps.resizedTextBounds = [](const AnnotateState&, const QUuid&, const QString&, const AnnotationProperties&,
                                const QRectF& current) { return current; };
    const auto state = std::make_unique<AnnotateState>(
        deps, AnnotateState::OpeningImage{.image = AnnotateStateFixture::image(300, 200)}, true);
    const AnnotationItem text = textItem(u" note  "_s, {100, 90, 100, 20});
    state->setAnnotations({text});
    state->beginTextEditing(text.id(), true);
    state->rotateImage(true);
    EXPECT_EQ(state->editingTextAnnotationId(), std::nullopt);
    EXPECT_EQ(only(*state).type.as<AnnotationType::Text>()->text, u"note"_s);
    EXPECT_TRUE(near(only(*state).bounds, {50, 140, 100, 20}));
}
