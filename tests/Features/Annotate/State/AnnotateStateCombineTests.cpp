#include "AnnotateStateFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

AnnotateState::Annotations appended(AnnotateState::Annotations items, AnnotationItem item)
{
    items.append(std::move(item));
    return items;
}

// An editor over a base image with one embedded picture per size, each with its asset.
struct CombineEditor {
    AnnotateStateFixture fixture;
    std::unique_ptr<AnnotateState> state;
    QList<QUuid> ids;     // annotation ids, document order
    QList<QUuid> assets;  // their asset ids
    QList<QImage> pictures;

    CombineEditor(QSize base, std::initializer_list<QSize> sizes, QColor baseFill = Qt::white)
    {
        state = fixture.withImage(AnnotateStateFixture::image(base.width(), base.height(), 1.0, baseFill), false);
        AnnotateState::ImageMap assetMap;
        AnnotateState::Annotations items;
        int shade = 10;
        for (const QSize& size : sizes) {
            const QUuid asset = QUuid::createUuid();
            const QImage picture = AnnotateStateFixture::image(size.width(), size.height(), 2.0, QColor(shade, 0, 0));
            shade += 40;
            assetMap.insert(asset, picture);
            items.append(embeddedItem(asset, QRectF(QPointF(500, 500), QSizeF(size))));
            ids.append(items.last().id());
            assets.append(asset);
            pictures.append(picture);
        }
        state->setEmbeddedImageAssets(assetMap);
        state->setAnnotations(items);
    }

    QRectF bounds(qsizetype i) const { return state->annotations()[i].bounds; }
};

} // namespace

TEST(AnnotateStateCombine, StitchesEveryImageToTheBaseImage)
{
    using D = CombineImagesDirection;
    const struct {
        D direction;
        double gap;
        double storedGap;
        D resolved;
        QRectF first, second, content;
    } cases[] = {
        {D::horizontal, 20, 20, D::horizontal, {1020, 0, 1000, 500}, {2040, 0, 250, 500}, {0, 0, 2290, 500}},
        {D::vertical, 10, 10, D::vertical, {0, 510, 1000, 500}, {0, 1020, 1000, 2000}, {0, 0, 1000, 3020}},
        {D::smart, 0, 0, D::horizontal, {1000, 0, 1000, 500}, {2000, 0, 250, 500}, {0, 0, 2250, 500}},
        {D::horizontal, -8, 0, D::horizontal, {1000, 0, 1000, 500}, {2000, 0, 250, 500}, {0, 0, 2250, 500}},
        {D::horizontal, std::numeric_limits<double>::quiet_NaN(), 0, D::horizontal, {1000, 0, 1000, 500},
         {2000, 0, 250, 500}, {0, 0, 2250, 500}},
    };
    for (const auto& c : cases) {
        CombineEditor editor({1000, 500}, {{500, 250}, {300, 600}});
        AnnotateState& state = *editor.state;
        const AnnotationItem orphan = embeddedItem(QUuid::createUuid(), {7, 8, 9, 10});
        state.setAnnotations(appended(state.annotations(), orphan));
        state.setSelectedTool(AnnotationToolType::rectangle);

        state.activateCombineMode(CombineImagesMode::autoStitch);
        state.setCombineDirection(c.direction);
        state.setCombineGap(c.gap);

        EXPECT_TRUE(state.isCombineMode());
        EXPECT_TRUE(state.showSidebar());
        EXPECT_EQ(state.selectedTool(), AnnotationToolType::selection);
        EXPECT_EQ(state.combineGap(), c.storedGap);
        EXPECT_EQ(state.combineResolvedDirection(), c.resolved) << toRaw(c.direction).toString().toStdString();
        EXPECT_EQ(editor.bounds(0), c.first);
        EXPECT_EQ(editor.bounds(1), c.second) << "scaled by points, not pixels";
        EXPECT_EQ(editor.bounds(2), orphan.bounds) << "a picture without its asset keeps its place";
        EXPECT_EQ(state.combineContentBounds(), c.content);
        EXPECT_EQ(state.effectiveContentBounds(), c.content);
        EXPECT_EQ(state.combineImageCount(), 4);
        EXPECT_EQ(state.undoStackDepth(), 0) << "arranging is no undo step";
        EXPECT_FALSE(state.hasUnsavedChanges());
    }
}

TEST(AnnotateStateCombine, ContentBoundsHoldStillWhileFrozen)
{
    CombineEditor editor({100, 100}, {{50, 50}});
    AnnotateState& state = *editor.state;
    EXPECT_EQ(state.effectiveContentBounds(), QRectF(0, 0, 100, 100)) << "outside combine mode: the image";
    state.activateCombineMode(CombineImagesMode::autoStitch);
    state.setCombineDirection(CombineImagesDirection::horizontal);
    EXPECT_EQ(state.effectiveContentBounds(), QRectF(0, 0, 200, 100));
    state.setFrozenCombineContentBounds(QRectF(0, 0, 200, 100));
    state.setCombineGap(30);
    EXPECT_EQ(state.combineContentBounds(), QRectF(0, 0, 230, 100));
    EXPECT_EQ(state.effectiveContentBounds(), QRectF(0, 0, 200, 100));
    state.setFrozenCombineContentBounds(std::nullopt);
    EXPECT_EQ(state.effectiveContentBounds(), QRectF(0, 0, 230, 100));
}

TEST(AnnotateStateCombine, NothingHappensWithoutABaseImage)
{
    AnnotateStateFixture f;
    const auto state = f.empty(false);
    state->activateCombineMode(CombineImagesMode::freeCanvas);
    EXPECT_FALSE(state->isCombineMode());
    state->restoreCombineSession({.mode = CombineImagesMode::freeCanvas,
                                  .direction = CombineImagesDirection::vertical,
                                  .gap = 5,
                                  .freeBoundsByAnnotationID = {}});
    EXPECT_FALSE(state->isCombineMode());
    EXPECT_EQ(state->combineMode(), CombineImagesMode::autoStitch);
    EXPECT_EQ(state->combineSessionSnapshot(), std::nullopt);
    state->setCombineMode(CombineImagesMode::freeCanvas);
    EXPECT_EQ(state->combineMode(), CombineImagesMode::autoStitch) << "outside combine mode";
    EXPECT_EQ(state->combineImageCount(), 1);
}

TEST(AnnotateStateCombine, FreePositionsSurviveStitchingAndBack)
{
    CombineEditor editor({100, 100}, {{50, 50}, {40, 20}});
    AnnotateState& state = *editor.state;
    state.updateAnnotationBounds(editor.ids[0], {300, 300, 50, 50});
    state.updateAnnotationBounds(editor.ids[1], {-20, 10, 40, 20});

    state.activateCombineMode(CombineImagesMode::freeCanvas);
    EXPECT_EQ(editor.bounds(0), QRectF(300, 300, 50, 50));
    EXPECT_EQ(state.combineContentBounds(), QRectF(-20, 0, 370, 350));

    // Dragging records the position and grows the content through the state's own hook.
    state.updateAnnotationBounds(editor.ids[0], {150, 0, 50, 50});
    EXPECT_EQ(state.combineContentBounds(), QRectF(-20, 0, 220, 100));
    state.setCombineGap(25);
    EXPECT_EQ(editor.bounds(0), QRectF(150, 0, 50, 50)) << "the free canvas ignores the gap";

    state.setCombineMode(CombineImagesMode::autoStitch);
    state.setCombineDirection(CombineImagesDirection::horizontal);
    EXPECT_EQ(editor.bounds(0), QRectF(125, 0, 100, 100));
    EXPECT_EQ(editor.bounds(1), QRectF(250, 0, 200, 100));

    // A picture added while stitched has no free position: it keeps its stitched one.
    const QUuid asset = QUuid::createUuid();
    AnnotateState::ImageMap assets = state.embeddedImageAssets();
    assets.insert(asset, AnnotateStateFixture::image(10, 10));
    state.setEmbeddedImageAssets(assets);
    const AnnotationItem added = embeddedItem(asset, {0, 0, 10, 10});
    state.setAnnotations(appended(state.annotations(), added));
    state.setCombineMode(CombineImagesMode::autoStitch);  // the same mode lays out again
    EXPECT_EQ(editor.bounds(2), QRectF(475, 0, 100, 100));

    state.setCombineMode(CombineImagesMode::freeCanvas);
    EXPECT_EQ(editor.bounds(0), QRectF(150, 0, 50, 50));
    EXPECT_EQ(editor.bounds(1), QRectF(-20, 10, 40, 20));
    EXPECT_EQ(editor.bounds(2), QRectF(475, 0, 100, 100));
    EXPECT_EQ(state.freeCombineBoundsByAnnotationID().at(added.id()), QRectF(475, 0, 100, 100));
    EXPECT_EQ(state.combineContentBounds(), QRectF(-20, 0, 595, 100));
    EXPECT_EQ(state.undoStackDepth(), 0);
}

TEST(AnnotateStateCombine, ImportedImageGoesOneGapRightOfTheContent)
{
    CombineEditor editor({1000, 500}, {});
    AnnotateState& state = *editor.state;
    state.activateCombineMode(CombineImagesMode::freeCanvas);
    state.setCombineGap(16);
    EXPECT_EQ(state.combineContentBounds(), QRectF(0, 0, 1000, 500));
    EXPECT_EQ(state.importedImagePlacementBounds({300, 150}), QRectF(1016, 0, 1000, 500));
    EXPECT_EQ(state.importedImagePlacementBounds({300, 0}), QRectF(1016, 0, 150000, 500)) << "no division by zero";
}

TEST(AnnotateStateCombine, ReorderMovesPicturesBetweenSlotsAndUndoLaysOutAgain)
{
    const QColor baseFill(0, 0, 200);
    CombineEditor editor({100, 100}, {{200, 100}}, baseFill);
    AnnotateState& state = *editor.state;
    const QImage base = *state.sourceImage();
    state.setEmbeddedImageSourceData({{editor.assets[0], "png bytes"_ba}});
    state.setEmbeddedImageSnapshotCacheData({{editor.assets[0], "cached"_ba}});
    state.activateCombineMode(CombineImagesMode::autoStitch);
    state.setCombineGap(50);
    const AnnotateState::Annotations before = state.annotations();
    ASSERT_EQ(state.combineResolvedDirection(), CombineImagesDirection::horizontal);
    ASSERT_EQ(editor.bounds(0), QRectF(150, 0, 200, 100));

    state.moveCombineImage(1, -1);
    EXPECT_EQ(state.sourceImage()->cacheKey(), editor.pictures[0].cacheKey()) << "the embedded picture is the base";
    EXPECT_EQ(state.embeddedImageAssets().value(editor.assets[0]).cacheKey(), base.cacheKey());
    EXPECT_FALSE(state.embeddedImageSourceData().contains(editor.assets[0]));
    EXPECT_FALSE(state.embeddedImageSnapshotCacheData().contains(editor.assets[0]));
    ASSERT_EQ(state.annotations().size(), 1);
    EXPECT_EQ(state.annotations()[0].id(), before[0].id());
    EXPECT_EQ(state.annotations()[0].type, before[0].type);
    EXPECT_EQ(state.undoStackDepth(), 1);
    EXPECT_TRUE(state.hasUnsavedChanges());
    // The wider base turns the arrangement into a column, the former base scaled to 200 wide.
    EXPECT_EQ(state.combineResolvedDirection(), CombineImagesDirection::vertical);
    EXPECT_EQ(editor.bounds(0), QRectF(0, 150, 200, 200));
    EXPECT_EQ(state.combineContentBounds(), QRectF(0, 0, 200, 350));

    const struct {
        void (AnnotateState::*op)();
        qint64 baseKey;
        CombineImagesDirection direction;
        QRectF picture, content;
    } steps[] = {
        {&AnnotateState::undo, base.cacheKey(), CombineImagesDirection::horizontal, {150, 0, 200, 100}, {0, 0, 350, 100}},
        {&AnnotateState::redo, editor.pictures[0].cacheKey(), CombineImagesDirection::vertical, {0, 150, 200, 200},
         {0, 0, 200, 350}},
    };
    for (const auto& s : steps) {
        (state.*s.op)();
        EXPECT_EQ(state.sourceImage()->cacheKey(), s.baseKey);
        EXPECT_EQ(state.combineResolvedDirection(), s.direction);
        EXPECT_EQ(editor.bounds(0), s.picture);
        EXPECT_EQ(state.combineContentBounds(), s.content);
    }
    state.undo();
    EXPECT_EQ(state.embeddedImageSourceData().value(editor.assets[0]), "png bytes"_ba) << "undo brings the bytes back";
}

TEST(AnnotateStateCombine, ReorderRefusesWhatItCannotDo)
{
    enum class Setup { plain, notCombining, missingAsset, sharedAsset };
    const struct {
        const char* what;
        Setup setup;
        qsizetype index, offset;
    } cases[] = {
        {"before the first", Setup::plain, 0, -1},
        {"no offset", Setup::plain, 1, 0},
        {"past the last", Setup::plain, 2, 1},
        {"target past the last", Setup::plain, 1, 2},
        {"a negative index", Setup::plain, -1, 1},
        {"outside combine mode", Setup::notCombining, 0, 1},
        {"a picture without its asset", Setup::missingAsset, 0, 1},
        // Two annotations showing one asset would lose a picture when the slots are refilled.
        {"one asset in two slots", Setup::sharedAsset, 0, 1},
    };
    for (const auto& c : cases) {
        CombineEditor editor({100, 100}, {{50, 50}, {60, 30}});
        AnnotateState& state = *editor.state;
        if (c.setup == Setup::missingAsset) {
            AnnotateState::ImageMap assets = state.embeddedImageAssets();
            assets.remove(editor.assets[1]);
            state.setEmbeddedImageAssets(assets);
        }
        if (c.setup == Setup::sharedAsset)
            state.setAnnotations(appended(state.annotations(), embeddedItem(editor.assets[0], {0, 0, 50, 50})));
        if (c.setup != Setup::notCombining)
            state.activateCombineMode(CombineImagesMode::freeCanvas);
        const qint64 baseKey = state.sourceImage()->cacheKey();
        const AnnotateState::ImageMap assets = state.embeddedImageAssets();

        state.moveCombineImage(c.index, c.offset);
        EXPECT_EQ(state.sourceImage()->cacheKey(), baseKey) << c.what;
        EXPECT_EQ(state.embeddedImageAssets().keys().size(), assets.size()) << c.what;
        for (auto it = assets.cbegin(); it != assets.cend(); ++it)
            EXPECT_EQ(state.embeddedImageAssets().value(it.key()).cacheKey(), it.value().cacheKey()) << c.what;
        EXPECT_EQ(state.undoStackDepth(), 0) << c.what;
        EXPECT_FALSE(state.hasUnsavedChanges()) << c.what;
    }
}

TEST(AnnotateStateCombine, SessionSettingsRoundTrip)
{
    CombineEditor editor({100, 100}, {{50, 50}});
    AnnotateState& state = *editor.state;
    state.updateAnnotationBounds(editor.ids[0], {120, 30, 50, 50});
    state.activateCombineMode(CombineImagesMode::freeCanvas);
    state.setCombineDirection(CombineImagesDirection::vertical);
    state.setCombineGap(12);
    const CombineSessionSnapshot saved{
        .mode = CombineImagesMode::freeCanvas,
        .direction = CombineImagesDirection::vertical,
        .gap = 12,
        .freeBoundsByAnnotationID = {{editor.ids[0], QRectF(120, 30, 50, 50)}},
    };
    EXPECT_EQ(state.combineSessionSnapshot(), saved);

    CombineEditor reopened({100, 100}, {{50, 50}});
    AnnotateState& restored = *reopened.state;
    CombineSessionSnapshot stored = saved;
    stored.gap = -4;
    stored.freeBoundsByAnnotationID = {{reopened.ids[0], QRectF(120, 30, 50, 50)}};
    restored.restoreCombineSession(stored);
    EXPECT_TRUE(restored.isCombineMode());
    EXPECT_TRUE(restored.showSidebar());
    EXPECT_EQ(restored.combineMode(), CombineImagesMode::freeCanvas);
    EXPECT_EQ(restored.combineDirection(), CombineImagesDirection::vertical);
    EXPECT_EQ(restored.combineGap(), 0);
    EXPECT_EQ(restored.freeCombineBoundsByAnnotationID(), stored.freeBoundsByAnnotationID);
    EXPECT_EQ(restored.combineContentBounds(), QRectF(0, 0, 100, 100).united(reopened.bounds(0)));

    // Restoring a stitched session lays the pictures out straight away.
    stored.mode = CombineImagesMode::autoStitch;
    restored.restoreCombineSession(stored);
    EXPECT_EQ(reopened.bounds(0), QRectF(0, 100, 100, 100));
    EXPECT_EQ(restored.combineContentBounds(), QRectF(0, 0, 100, 200));
}

TEST(AnnotateStateCombine, NewBaseImageLeavesCombineMode)
{
    CombineEditor editor({100, 100}, {{50, 50}});
    AnnotateState& state = *editor.state;
    state.activateCombineMode(CombineImagesMode::freeCanvas);
    state.setCombineDirection(CombineImagesDirection::vertical);
    state.setCombineGap(9);
    state.setFrozenCombineContentBounds(QRectF(0, 0, 1, 1));
    state.setCombineMode(CombineImagesMode::autoStitch);
    ASSERT_EQ(state.combineResolvedDirection(), CombineImagesDirection::vertical);

    state.loadImage(AnnotateStateFixture::image(640, 480), std::nullopt);
    EXPECT_FALSE(state.isCombineMode());
    EXPECT_EQ(state.combineMode(), CombineImagesMode::autoStitch);
    EXPECT_EQ(state.combineDirection(), CombineImagesDirection::smart);
    EXPECT_EQ(state.combineResolvedDirection(), CombineImagesDirection::horizontal);
    EXPECT_EQ(state.combineGap(), 0);
    EXPECT_EQ(state.combineContentBounds(), QRectF(0, 0, 640, 480));
    EXPECT_EQ(state.frozenCombineContentBounds(), std::nullopt);
    EXPECT_TRUE(state.freeCombineBoundsByAnnotationID().empty());
    EXPECT_EQ(state.combineSessionSnapshot(), std::nullopt);
}

TEST(AnnotateStateCombine, DeletingEveryPictureKeepsTheBaseAlone)
{
    CombineEditor editor({100, 100}, {{50, 50}, {50, 50}});
    AnnotateState& state = *editor.state;
    state.activateCombineMode(CombineImagesMode::autoStitch);
    ASSERT_GT(state.combineContentBounds().width(), 100);
    state.setSelectedAnnotationIds({editor.ids[0], editor.ids[1]});
    state.deleteSelectedAnnotation();
    ASSERT_TRUE(state.annotations().isEmpty());
    EXPECT_TRUE(state.isCombineMode());
    EXPECT_EQ(state.combineContentBounds(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(state.combineImageCount(), 1);
}
