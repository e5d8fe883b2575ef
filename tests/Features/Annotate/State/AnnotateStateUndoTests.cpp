#include "AnnotateStateFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QList<double> xs(const AnnotateState& state)
{
    QList<double> out;
    for (const AnnotationItem& item : state.annotations())
        out.append(item.bounds.x());
    return out;
}

// One gesture: a checkpoint, then the change.
void moveFirst(AnnotateState& state, double x)
{
    state.saveState();
    auto items = state.annotations();
    items[0].bounds.moveLeft(x);
    state.setAnnotations(items);
}

}  // namespace

TEST(AnnotateStateUndo, StepsAndTheStateAfterEach)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->setAnnotations({rectangleItem({0, 0, 10, 10})});

    enum Op { move1, move2, move3, undo, redo };
    const struct {
        Op op;
        QList<double> x;
        bool canUndo, canRedo;
    } steps[] = {
        {undo, {0}, false, false},  {redo, {0}, false, false}, {move1, {1}, true, false}, {move2, {2}, true, false},
        {undo, {1}, true, true},    {undo, {0}, false, true},  {undo, {0}, false, true},  {redo, {1}, true, true},
        {move3, {3}, true, false},  {redo, {3}, true, false},  {undo, {1}, true, true},   {redo, {3}, true, false},
    };
    for (const auto& s : steps) {
        switch (s.op) {
        case move1: moveFirst(*state, 1); break;
        case move2: moveFirst(*state, 2); break;
        case move3: moveFirst(*state, 3); break;
        case undo: state->undo(); break;
        case redo: state->redo(); break;
        }
        EXPECT_EQ(xs(*state), s.x) << &s - steps;
        EXPECT_EQ(state->canUndo(), s.canUndo) << &s - steps;
        EXPECT_EQ(state->canRedo(), s.canRedo) << &s - steps;
    }
    const QString log = f.logger.lines().join(u'\n');
    EXPECT_TRUE(log.contains(u"] Undo {stackDepth=0}"));
    EXPECT_TRUE(log.contains(u"] Redo {stackDepth=0}"));
    EXPECT_TRUE(log.contains(u"] Undo checkpoint {annotations=1}"));
}

TEST(AnnotateStateUndo, HistoryIsCappedAtFiftySteps)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->setAnnotations({rectangleItem({0, 0, 10, 10})});
    for (int edit = 1; edit <= 51; ++edit)
        moveFirst(*state, edit);
    EXPECT_EQ(state->undoStackDepth(), 50);
    for (int i = 0; i < 50; ++i)
        state->undo();
    EXPECT_EQ(xs(*state), QList<double>{1}) << "the state after the first edit";
    EXPECT_FALSE(state->canUndo());
    state->undo();
    EXPECT_EQ(xs(*state), QList<double>{1});
    EXPECT_EQ(state->redoStackDepth(), 50);
    // Undo and redo do not touch the unsaved flag.
    state->markAsSaved();
    state->redo();
    EXPECT_FALSE(state->hasUnsavedChanges());
}

TEST(AnnotateStateUndo, TypingIsOneStepAndUndoCommitsFirst)
{
    AnnotateStateFixture f;
    auto deps = f.dependencies();
    deps.resizedTextBounds = [](const AnnotateState&, const QUuid&, const QString& text, const AnnotationProperties&,
                                const QRectF& current) { return QRectF(current.topLeft(), QSizeF(8.0 * text.size() + 8, 20)); };
    AnnotateState state(deps, AnnotateState::OpeningImage{.image = AnnotateStateFixture::image(800, 600)}, false);
    const QUuid id = QUuid::createUuid();
    state.setAnnotations({textItem(u"ab"_s, {10, 10, 24, 20}, id)});

    state.beginTextEditing(id, true);
    for (const QString& text : {u"abc"_s, u"abcd"_s, u"abcde"_s, u"abcdef"_s, u"abcdefg"_s})
        state.updateAnnotationText(id, text);
    EXPECT_EQ(state.undoStackDepth(), 1);
    EXPECT_EQ(state.annotations()[0].bounds.width(), 64);

    state.undo();  // with the editor still open
    EXPECT_EQ(state.editingTextAnnotationId(), std::nullopt);
    EXPECT_EQ(state.annotations()[0].type.as<AnnotationType::Text>()->text, u"ab"_s);
    EXPECT_EQ(state.annotations()[0].bounds, QRectF(10, 10, 24, 20));
    EXPECT_FALSE(state.canUndo());

    state.beginTextEditing(id, false);
    state.updateAnnotationText(id, u"xyz"_s);
    EXPECT_EQ(state.undoStackDepth(), 0) << "an edit opened without undo records none";
}

TEST(AnnotateStateUndo, DeletionComesBackWithItsImagesWidthAndSelection)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    const QUuid asset = QUuid::createUuid();
    const AnnotationItem picture = embeddedItem(asset, {0, 0, 30, 30});
    const AnnotationItem label = textItem(u"label"_s, {50, 50, 60, 20});
    state->setEmbeddedImageAssets({{asset, AnnotateStateFixture::image(30, 30)}});
    state->setEmbeddedImageSourceData({{asset, QByteArray("png bytes")}});
    state->setAnnotations({picture, label, rectangleItem({200, 200, 5, 5})});
    state->useAutomaticTextWidth(label.id());
    state->setSelectedAnnotationIds({picture.id(), label.id()});

    state->deleteSelectedAnnotation();
    EXPECT_EQ(state->annotations().size(), 1);
    EXPECT_TRUE(state->embeddedImageAssets().isEmpty());
    EXPECT_TRUE(state->embeddedImageSourceData().isEmpty());
    EXPECT_FALSE(state->autoSizingTextAnnotationIDs().contains(label.id()));

    state->undo();
    EXPECT_EQ(state->annotations().size(), 3);
    EXPECT_TRUE(state->embeddedImageAssets().contains(asset));
    EXPECT_EQ(state->embeddedImageSourceData().value(asset), QByteArray("png bytes"));
    EXPECT_TRUE(state->autoSizingTextAnnotationIDs().contains(label.id()));
    EXPECT_EQ(state->selectedAnnotationIds(), (QSet<QUuid>{picture.id(), label.id()}));

    state->redo();
    EXPECT_EQ(state->annotations().size(), 1);
    EXPECT_TRUE(state->selectedAnnotationIds().isEmpty());
}

TEST(AnnotateStateUndo, RotationEntryLeavesCropModeAndRestoresTheImage)
{
    AnnotateStateFixture f;
    const QImage wide = AnnotateStateFixture::image(800, 600);
    const auto state = f.withImage(wide);
    state->setCropRect(QRectF(10, 10, 100, 100));
    state->pushRotationUndo(state->currentRotationSnapshot());
    const QImage tall = AnnotateStateFixture::image(600, 800);
    state->setSourceImage(tall);
    state->setCropRect(QRectF(20, 20, 50, 50));
    state->setSelectedTool(AnnotationToolType::crop);
    state->setIsCropActive(true);
    state->setIsCropResizing(true);
    state->setEditingTextAnnotationId(QUuid::createUuid());

    state->undo();
    EXPECT_EQ(state->sourceImage()->cacheKey(), wide.cacheKey());
    EXPECT_EQ(state->cropRect(), QRectF(10, 10, 100, 100));
    EXPECT_FALSE(state->isCropActive());
    EXPECT_FALSE(state->isCropResizing());
    EXPECT_EQ(state->selectedTool(), AnnotationToolType::selection);
    EXPECT_EQ(state->editingTextAnnotationId(), std::nullopt);

    state->redo();
    EXPECT_EQ(state->sourceImage()->cacheKey(), tall.cacheKey());
    EXPECT_EQ(state->cropRect(), QRectF(20, 20, 50, 50));
}

// Undoing a reorder of combined images must lay them out again, or the combined bounds and
// direction stay those of the order that was undone.
TEST(AnnotateStateUndo, EveryRestoreLaysCombinedImagesOutAgain)
{
    AnnotateStateFixture f;
    int layouts = 0;
    auto deps = f.dependencies();
    deps.refreshCombineLayout = [&](AnnotateState& s) {
        ++layouts;
        // A stand-in layout: the images side by side in list order.
        double x = 0, height = 0;
        for (const AnnotationItem& item : s.annotations()) {
            x += item.bounds.width();
            height = std::max(height, item.bounds.height());
        }
        s.setCombineContentBounds(QRectF(0, 0, x, height));
    };
    AnnotateState state(deps, AnnotateState::OpeningImage{.image = AnnotateStateFixture::image(100, 100)}, false);
    state.setIsCombineMode(true);
    state.setAnnotations({embeddedItem(QUuid::createUuid(), {0, 0, 100, 100})});
    state.setCombineContentBounds(QRectF(0, 0, 100, 100));

    state.pushRotationUndo(state.currentRotationSnapshot());
    state.setAnnotations({state.annotations()[0], embeddedItem(QUuid::createUuid(), {100, 0, 50, 200})});
    state.setCombineContentBounds(QRectF(0, 0, 150, 200));

    const struct {
        void (AnnotateState::*op)();
        int layouts;
        QRectF bounds;
    } steps[] = {
        {&AnnotateState::undo, 1, {0, 0, 100, 100}},
        {&AnnotateState::redo, 2, {0, 0, 150, 200}},
    };
    for (const auto& s : steps) {
        (state.*s.op)();
        EXPECT_EQ(layouts, s.layouts);
        EXPECT_EQ(state.combineContentBounds(), s.bounds);
    }
    state.saveState();
    state.undo();
    EXPECT_EQ(layouts, 3) << "annotation entries lay out again too";
}

TEST(AnnotateStateUndo, SnapshotsShareImagePixels)
{
    AnnotateStateFixture f;
    const QImage big = AnnotateStateFixture::image(400, 300);
    const auto state = f.withImage(big);
    const QUuid asset = QUuid::createUuid();
    state->setEmbeddedImageAssets({{asset, big}});
    const AnnotationSnapshot a = state->currentSnapshot();
    const RotationSnapshot r = state->currentRotationSnapshot();
    EXPECT_EQ(a.embeddedImageAssets.value(asset).constBits(), big.constBits());
    EXPECT_EQ(r.sourceImage->constBits(), big.constBits());
}
