#include "AnnotateStateFixture.h"

#include "Features/Annotate/State/AnnotateTextLayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const AnnotationItem* find(const AnnotateState& state, const QUuid& id)
{
    for (const AnnotationItem& item : state.annotations())
        if (item.id() == id)
            return &item;
    return nullptr;
}

}  // namespace

TEST(AnnotateStateTagPlacement, ALabelStandsBesideItsDotInsideTheActiveBounds)
{
    const struct {
        const char* name;
        AnnotateOvetThickness tagSize;
        QPointF dot;
        bool trailing;
    } cases[] = {
        {"small, in the middle", AnnotateOvetThickness::small, {200, 300}, true},
        {"large, in the middle", AnnotateOvetThickness::large, {200, 300}, true},
        {"small, near the right edge", AnnotateOvetThickness::small, {770, 300}, false},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        AnnotateOvetDrawSettings settings;
        settings.tagSize = c.tagSize;
        settings.color = AnnotateOvetColor::yellow;
        settings.save(f.defaults);
        auto state = f.withImage(800, 600);
        state->setToolSurface(AnnotateToolSurface::inlineCapture);

        state->placeTagAnnotation(c.dot);
        ASSERT_EQ(state->annotations().size(), 1) << c.name;
        const AnnotationItem& tag = state->annotations().front();
        const double fs = info(c.tagSize).tagFontSize;
        const double offset = std::max(0.3 * fs, 4.0) + std::max(0.5 * fs, 6.0);
        const QFont font = AnnotateTextLayout::font(fs, tag.properties.fontName);
        EXPECT_EQ(tag.type, AnnotationType::text(QString())) << c.name;
        EXPECT_EQ(tag.tagAnchor(), c.dot) << c.name;
        EXPECT_EQ(tag.properties.fontSize, fs) << c.name;
        EXPECT_EQ(tag.properties.fillColor.rgba(), color(AnnotateOvetColor::yellow).rgba()) << c.name;
        EXPECT_DOUBLE_EQ(tag.bounds.width(), 30) << c.name;
        EXPECT_DOUBLE_EQ(tag.bounds.height(), AnnotateTextLayout::minimumHeight(font, TextPresentation::tag)) << c.name;
        EXPECT_DOUBLE_EQ(tag.bounds.center().y(), c.dot.y()) << c.name;
        EXPECT_DOUBLE_EQ(tag.bounds.left(), c.trailing ? c.dot.x() + offset : c.dot.x() - offset - 30) << c.name;

        EXPECT_EQ(state->selectedAnnotationId(), tag.id()) << c.name;
        EXPECT_EQ(state->editingTextAnnotationId(), tag.id()) << c.name;
        EXPECT_TRUE(state->autoSizingTextAnnotationIDs().contains(tag.id())) << c.name;
        EXPECT_EQ(state->undoStackDepth(), 0) << c.name;
    }
}

TEST(AnnotateStateTagPlacement, ATagPlacedInTheFullEditorIsATagToo)
{
    AnnotateStateFixture f;
    auto state = f.withImage(800, 600);
    state->placeTagAnnotation({100, 100});
    ASSERT_EQ(state->annotations().size(), 1);
    const AnnotationItem& tag = state->annotations().front();
    EXPECT_EQ(tag.properties.textPresentation, TextPresentation::tag);
    EXPECT_EQ(tag.tagAnchor(), QPointF(100, 100));
}

TEST(AnnotateStateTagPlacement, FlippingMovesTheLabelAcrossItsDotAsOneUndoStepEach)
{
    AnnotateStateFixture f;
    auto state = f.withImage(800, 600);
    state->setToolSurface(AnnotateToolSurface::inlineCapture);
    state->placeTagAnnotation({200, 300});
    state->finishTextEditing();
    const QUuid id = state->annotations().front().id();
    const QRectF first = find(*state, id)->bounds;
    state->markAsSaved();

    state->flipTagLabel(id);
    const QRectF flipped = find(*state, id)->bounds;
    EXPECT_LT(flipped.right(), 200);
    EXPECT_DOUBLE_EQ(flipped.center().y(), 300);
    EXPECT_EQ(flipped.size(), first.size());
    EXPECT_TRUE(state->hasUnsavedChanges());
    state->flipTagLabel(id);
    EXPECT_EQ(find(*state, id)->bounds, first);
    EXPECT_EQ(state->undoStackDepth(), 2);

    state->undo();
    EXPECT_EQ(find(*state, id)->bounds, flipped);

    // Not a tag, or no annotation at all: nothing, and no undo step.
    const AnnotationItem plain = textItem(u"Plain"_s, {10, 10, 60, 20});
    QList<AnnotationItem> annotations = state->annotations();
    annotations.append(plain);
    state->setAnnotations(annotations);
    const qsizetype depth = state->undoStackDepth();
    state->flipTagLabel(plain.id());
    state->flipTagLabel(QUuid::createUuid());
    EXPECT_EQ(find(*state, plain.id())->bounds, plain.bounds);
    EXPECT_EQ(state->undoStackDepth(), depth);
}

TEST(AnnotateStateTagPlacement, DrawingFlagsBelongToTheInPlaceSurface)
{
    const struct {
        AnnotateToolSurface surface;
        AnnotateOvetMosaicMode storedMode;
        bool mosaicBrush;
        bool highlightShapes;
    } cases[] = {
        {AnnotateToolSurface::editor, AnnotateOvetMosaicMode::point, false, false},
        {AnnotateToolSurface::inlineCapture, AnnotateOvetMosaicMode::point, true, true},
        {AnnotateToolSurface::inlineCapture, AnnotateOvetMosaicMode::rectangle, false, true},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        AnnotateOvetDrawSettings settings;
        settings.mosaicMode = c.storedMode;
        settings.save(f.defaults);
        auto state = f.withImage(800, 600);
        state->setToolSurface(c.surface);
        EXPECT_EQ(state->usesMosaicBrush(), c.mosaicBrush) << int(c.surface) << toRaw(c.storedMode).toString();
        EXPECT_EQ(state->drawsHighlightShapes(), c.highlightShapes) << int(c.surface);
    }
}
