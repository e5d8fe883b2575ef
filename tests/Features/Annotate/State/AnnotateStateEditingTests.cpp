#include "AnnotateStateFixture.h"
#include "Features/Annotate/Models/TextBubbleGeometry.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ThreeRectangles {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = f.withImage();
    QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();

    ThreeRectangles()
    {
        state->setAnnotations({rectangleItem({10, 10, 20, 20}, a), rectangleItem({100, 100, 20, 20}, b),
                               rectangleItem({300, 300, 20, 20}, c)});
    }
};

}  // namespace

TEST(AnnotateStateSelection, SetKeepsExistingIdsAndThePrimaryOnlyForOne)
{
    ThreeRectangles t;
    const QUuid stranger = QUuid::createUuid();
    QSignalSpy ids(t.state.get(), &AnnotateState::selectedAnnotationIdsChanged);
    QSignalSpy primary(t.state.get(), &AnnotateState::selectedAnnotationIdChanged);
    t.state->setSelectedAnnotationIds({t.a, t.b, stranger});
    EXPECT_EQ(t.state->selectedAnnotationIds(), (QSet<QUuid>{t.a, t.b}));
    EXPECT_EQ(t.state->selectedAnnotationId(), std::nullopt);
    EXPECT_EQ(ids.count(), 1);
    EXPECT_EQ(primary.count(), 1);

    t.state->setSelectedAnnotationIds({t.c, stranger});
    EXPECT_EQ(t.state->selectedAnnotationId(), t.c);
    EXPECT_EQ(t.state->selectedAnnotationIds(), QSet<QUuid>{t.c});

    // A direct write replaces the selection without looking the id up.
    t.state->setSelectedAnnotationId(stranger);
    EXPECT_EQ(t.state->selectedAnnotationIds(), QSet<QUuid>{stranger});
    t.state->setSelectedAnnotationId(std::nullopt);
    EXPECT_TRUE(t.state->selectedAnnotationIds().isEmpty());
}

TEST(AnnotateStateSelection, Marquee)
{
    const struct {
        QRectF rect;
        int expected;  // bit per rectangle a, b, c
    } cases[] = {
        {{0, 0, 150, 150}, 0b011},
        {{150, 150, -150, -150}, 0b011},  // dragged from the far corner
        {{15, 15, 2, 2}, 0b001},          // inside one
        {{0, 0, 0, 500}, 0},
        {{0, 0, 500, 0}, 0},
        {{500, 500, 10, 10}, 0},
    };
    for (const auto& c : cases) {
        ThreeRectangles t;
        t.state->beginTextEditing(t.a, false);
        const auto selected = t.state->selectAnnotations(c.rect);
        QSet<QUuid> expected;
        const QUuid all[] = {t.a, t.b, t.c};
        for (int i = 0; i < 3; ++i)
            if (c.expected & (1 << i))
                expected.insert(all[i]);
        EXPECT_EQ(t.state->selectedAnnotationIds(), expected) << c.rect.x() << "," << c.rect.width();
        EXPECT_EQ(selected.size(), expected.size());
        if (c.rect.normalized().isEmpty()) {
            EXPECT_EQ(t.state->editingTextAnnotationId(), std::nullopt);
        }
    }
}

TEST(AnnotateStateEditing, DeleteNudgeAndToolActivation)
{
    ThreeRectangles t;
    t.state->deleteSelectedAnnotation();
    t.state->nudgeSelectedAnnotation(1, 1);
    EXPECT_FALSE(t.state->canUndo());
    EXPECT_FALSE(t.f.logger.lines().join(u'\n').contains(u"Delete annotation"));

    t.state->setSelectedAnnotationIds({t.a, t.c});
    t.state->nudgeSelectedAnnotation(10, -1);
    EXPECT_EQ(t.state->undoStackDepth(), 1);
    EXPECT_EQ(t.state->annotations()[0].bounds.topLeft(), QPointF(20, 9));
    EXPECT_EQ(t.state->annotations()[1].bounds.topLeft(), QPointF(100, 100));
    EXPECT_EQ(t.state->annotations()[2].bounds.topLeft(), QPointF(310, 299));

    t.state->deleteSelectedAnnotation();
    ASSERT_EQ(t.state->annotations().size(), 1);
    EXPECT_EQ(t.state->annotations()[0].id(), t.b);
    EXPECT_TRUE(t.state->selectedAnnotationIds().isEmpty());
    EXPECT_EQ(t.state->undoStackDepth(), 2);
    EXPECT_TRUE(t.f.logger.lines().join(u'\n').contains(u"Delete annotation {count=2}"));

    std::vector<AnnotationToolType> told;
    t.state->setOnToolActivated([&](AnnotationToolType tool) { told.push_back(tool); });
    t.state->setSelectedAnnotationIds({t.b});
    t.state->activateTool(AnnotationToolType::selection);
    EXPECT_EQ(t.state->selectedAnnotationIds(), QSet<QUuid>{t.b});
    t.state->activateTool(AnnotationToolType::arrow);
    EXPECT_TRUE(t.state->selectedAnnotationIds().isEmpty());
    EXPECT_EQ(told, (std::vector{AnnotationToolType::selection, AnnotationToolType::arrow}));
}

TEST(AnnotateStateEditing, CountersAreNumberedAfterTheHighest)
{
    const struct {
        std::vector<int> values;
        int next;
    } cases[] = {{{}, 1}, {{1, 2, 5}, 6}, {{3}, 4}, {{7, 2}, 8}};
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage();
        QList<AnnotationItem> items{rectangleItem({0, 0, 5, 5})};
        for (int v : c.values)
            items.append(counterItem(v));
        state->setAnnotations(items);
        EXPECT_EQ(state->nextCounterValue(), c.next);
    }
}

TEST(AnnotateStateEditing, ActiveBounds)
{
    AnnotateStateFixture f;
    EXPECT_EQ(f.empty()->activeAnnotationBounds(), QRectF(0, 0, 400, 300));
    const auto state = f.withImage(AnnotateStateFixture::image(640, 480, 2.0));
    EXPECT_EQ(state->activeAnnotationBounds(), QRectF(0, 0, 640, 480));
    state->setCropRect(QRectF(100, 100, -50, -40));
    EXPECT_EQ(state->activeAnnotationBounds(), QRectF(50, 60, 50, 40));
}

TEST(AnnotateStateEditing, WrongKindsOrUnknownIdsChangeNothing)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    const QUuid line = QUuid::createUuid(), straight = QUuid::createUuid(), mark = QUuid::createUuid();
    state->setAnnotations({
        AnnotationItem(line, AnnotationType::line({0, 0}, {10, 10}), {0, 0, 10, 10}, {.strokeColor = Qt::red, .strokeWidth = 3}),
        AnnotationItem(straight, AnnotationType::arrow(ArrowGeometry({0, 0}, {50, 0}, ArrowStyle::straight)), {0, 0, 50, 1},
                       {.strokeColor = Qt::red, .strokeWidth = 3}),
        AnnotationItem(mark, AnnotationType::watermark(u"W"_s), {0, 0, 50, 50}, {.strokeColor = Qt::red, .strokeWidth = 3}),
    });
    const auto before = state->annotations();
    QSignalSpy changes(state.get(), &AnnotateState::annotationsChanged);
    state->updateArrowEndpoint(line, QPointF(5, 5), std::nullopt);
    state->updateArrowControlPoint(straight, {25, 30});
    state->updateArrowBendDirection(straight, ArrowBendDirection::alternate);
    state->updateLineEndpoint(straight, QPointF(1, 1), std::nullopt);
    state->updateAnnotationText(mark, u"other"_s);
    state->updateAnnotationBounds(QUuid::createUuid(), {0, 0, 1, 1});
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_FALSE(state->canUndo());

    state->updateLineEndpoint(line, std::nullopt, QPointF(-20, 30));
    const auto* moved = state->annotations()[0].type.as<AnnotationType::Line>();
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->end, QPointF(-20, 30));
    EXPECT_EQ(state->annotations()[0].bounds, QRectF(-20, 0, 20, 30));
}

TEST(AnnotateStateEditing, CurvedArrowHandleAndBend)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    const QUuid id = QUuid::createUuid();
    const ArrowGeometry curved({0, 0}, {100, 0}, ArrowStyle::curvedLeft);
    state->setAnnotations({AnnotationItem(id, AnnotationType::arrow(curved), curved.bounds(), {.strokeColor = Qt::red, .strokeWidth = 3})});

    state->updateArrowBendDirection(id, curved.bendDirection());
    EXPECT_FALSE(state->hasUnsavedChanges());

    state->updateArrowBendDirection(id, toggled(curved.bendDirection()));
    const auto* bent = state->annotations()[0].type.as<AnnotationType::Arrow>();
    ASSERT_TRUE(bent);
    EXPECT_NE(bent->geometry.bendDirection(), curved.bendDirection());
    EXPECT_EQ(state->annotations()[0].bounds, bent->geometry.bounds());
    EXPECT_TRUE(state->hasUnsavedChanges());
}

TEST(AnnotateStateEditing, AutomaticTextWidthEndsOnlyWithAWidthChange)
{
    const struct {
        QRectF bounds;
        bool keepsAutomaticWidth;
    } cases[] = {
        {{10, 10, 100.4, 20}, true},
        {{10, 10, 101, 20}, false},
        {{60, -40, 100, 20}, true},  // moved
        {{10, 10, 100, 80}, true},   // taller only
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage();
        const QUuid id = QUuid::createUuid();
        state->setAnnotations({textItem(u"hi"_s, {10, 10, 100, 20}, id)});
        state->useAutomaticTextWidth(id);
        state->updateAnnotationBounds(id, c.bounds);
        EXPECT_EQ(state->autoSizingTextAnnotationIDs().contains(id), c.keepsAutomaticWidth) << c.bounds.width();
        EXPECT_EQ(state->annotations()[0].bounds, c.bounds);
    }
}

TEST(AnnotateStateEditing, FreeCanvasImageBoundsAreRemembered)
{
    AnnotateStateFixture f;
    int recomputed = 0;
    auto deps = f.dependencies();
    deps.updateCombineContentBounds = [&](AnnotateState&) { ++recomputed; };
    AnnotateState state(deps, AnnotateState::OpeningImage{.image = AnnotateStateFixture::image(100, 100)}, false);
    const AnnotationItem picture = embeddedItem(QUuid::createUuid(), {0, 0, 50, 50});
    state.setAnnotations({picture});
    state.setIsCombineMode(true);
    state.updateAnnotationBounds(picture.id(), {120, 0, 50, 50});
    EXPECT_EQ(recomputed, 0) << "auto stitch keeps no free positions";
    state.setCombineMode(CombineImagesMode::freeCanvas);
    state.updateAnnotationBounds(picture.id(), {150, 10, 50, 50});
    EXPECT_EQ(recomputed, 1);
    EXPECT_EQ(state.freeCombineBoundsByAnnotationID().at(picture.id()), QRectF(150, 10, 50, 50));
}

TEST(AnnotateStateText, CommitTrimsOrRemoves)
{
    const struct {
        std::optional<QString> typed;  // none: committed without typing
        QString before;
        bool recordsUndo;
        std::optional<QString> stored;  // none: removed
        qsizetype undoSteps;
    } cases[] = {
        {u"  hello\n"_s, u""_s, true, u"hello"_s, 1},
        {std::nullopt, u" hello "_s, true, u"hello"_s, 1},
        {std::nullopt, u"hello"_s, true, u"hello"_s, 0},
        {u" \n "_s, u"was here"_s, true, std::nullopt, 1},
        {std::nullopt, u"was here"_s, true, u"was here"_s, 0},
        {std::nullopt, u""_s, true, std::nullopt, 0},
        {u" \n "_s, u"was here"_s, false, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage();
        const QUuid id = QUuid::createUuid();
        state->setAnnotations({textItem(c.before, {10, 10, 100, 20}, id)});
        state->setSelectedAnnotationIds({id});
        state->beginTextEditing(id, c.recordsUndo);
        if (c.typed)
            state->updateAnnotationText(id, *c.typed);
        state->commitTextEditing();
        EXPECT_EQ(state->editingTextAnnotationId(), std::nullopt);
        if (c.stored) {
            ASSERT_EQ(state->annotations().size(), 1) << c.before;
            EXPECT_EQ(state->annotations()[0].type.as<AnnotationType::Text>()->text, *c.stored);
        } else {
            EXPECT_TRUE(state->annotations().isEmpty()) << c.before;
            EXPECT_TRUE(state->selectedAnnotationIds().isEmpty());
        }
        EXPECT_EQ(state->undoStackDepth(), c.undoSteps) << c.typed.value_or(u"-"_s) << " / " << c.before;
    }
}

TEST(AnnotateStateText, UnchangedTextAndBoundsLeaveTheFlag)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    const QUuid id = QUuid::createUuid();
    // A box already measured for its text.
    const AnnotationItem item = textItem(u"same"_s, {10, 10, 100, 20}, id);
    const QRectF measured = state->resizedTextBounds(id, u"same"_s, item.properties, item.bounds);
    state->setAnnotations({textItem(u"same"_s, measured, id)});
    state->updateAnnotationText(id, u"same"_s);
    EXPECT_FALSE(state->hasUnsavedChanges());
}

TEST(AnnotateStateText, CalloutTailFollowsOnlyWhenUntouched)
{
    // A re-measuring that widens the box with the text.
    AnnotateStateFixture f;
    auto deps = f.dependencies();
    deps.resizedTextBounds = [](const AnnotateState&, const QUuid&, const QString& text, const AnnotationProperties&,
                                const QRectF& current) {
        return QRectF(current.left(), current.top(), 10.0 * text.size(), current.height());
    };
    AnnotateState state(deps, AnnotateState::OpeningImage{.image = AnnotateStateFixture::image(800, 600)}, false);
    const QUuid untouched = QUuid::createUuid(), dragged = QUuid::createUuid();
    const QRectF box(100, 100, 40, 20);
    state.setAnnotations({textItem(u"four"_s, box, untouched, TextPresentation::callout),
                          textItem(u"four"_s, box, dragged, TextPresentation::callout)});
    state.prepareTextCalloutTail(untouched);
    state.prepareTextCalloutTail(dragged);
    EXPECT_FALSE(state.hasUnsavedChanges()) << "preparing a tail is part of creating the callout";
    state.updateTextCalloutTail(dragged, QPointF(20, 20));

    state.updateAnnotationText(untouched, u"eight ch"_s);
    state.updateAnnotationText(dragged, u"eight ch"_s);
    const AnnotationItem& a = state.annotations()[0];
    const AnnotationItem& b = state.annotations()[1];
    EXPECT_EQ(a.bounds.width(), 80);
    EXPECT_EQ(a.properties.calloutTailTarget, TextBubbleGeometry::defaultTailTarget(a.bounds, a.properties.fontSize));
    EXPECT_EQ(b.properties.calloutTailTarget, QPointF(20, 20));
}

TEST(AnnotateStateCanvas, PendingRedrawIsHandedOverOnce)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->consumePendingCanvasInvalidation();
    state->setIsApplyingPropertyEdit(true);
    state->setAnnotations({rectangleItem({0, 0, 5, 5})});
    state->setPendingPropertyEditRects({QRectF(0, 0, 5, 5)});
    auto pending = state->consumePendingCanvasInvalidation();
    EXPECT_FALSE(pending.needsFullRedraw);
    EXPECT_EQ(pending.rects.size(), 1);
    state->setIsApplyingPropertyEdit(false);
    state->setAnnotations({});
    pending = state->consumePendingCanvasInvalidation();
    EXPECT_TRUE(pending.needsFullRedraw);
    EXPECT_TRUE(pending.rects.isEmpty());
    EXPECT_FALSE(state->consumePendingCanvasInvalidation().needsFullRedraw);
}
