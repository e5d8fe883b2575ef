#include "Features/Annotate/Models/MockupPreset.h"
#include "AnnotateStateFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool anyLineContains(const QStringList& lines, QStringView text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(text); });
}

}  // namespace

TEST(AnnotateStateLifecycle, InitialValuesOfBothInitialisers)
{
    AnnotateStateFixture f;
    const auto withImage = f.withImage();
    const auto empty = f.empty();

    EXPECT_TRUE(withImage->hasImage());
    EXPECT_EQ(withImage->dragToAppPreparationState(), AnnotateState::DragToAppPreparationState::ready);
    EXPECT_EQ(withImage->sourcePath(), u"/tmp/shot.png"_s);
    EXPECT_FALSE(empty->hasImage());
    EXPECT_EQ(empty->dragToAppPreparationState(), AnnotateState::DragToAppPreparationState::unavailable);
    EXPECT_EQ(empty->sourcePath(), std::nullopt);

    // The drag-out state tells its observers of a change only.
    QSignalSpy dragState(withImage.get(), &AnnotateState::dragToAppPreparationStateChanged);
    withImage->setDragToAppPreparationState(AnnotateState::DragToAppPreparationState::ready);
    EXPECT_EQ(dragState.size(), 0);
    withImage->setDragToAppPreparationState(AnnotateState::DragToAppPreparationState::preparing);
    EXPECT_EQ(dragState.size(), 1);
    for (const AnnotateState* state : {withImage.get(), empty.get()}) {
        EXPECT_EQ(state->selectedTool(), AnnotationToolType::selection);
        EXPECT_EQ(state->editorMode(), AnnotateEditorMode::annotate);
        EXPECT_FALSE(state->hasUnsavedChanges());
        EXPECT_EQ(state->zoomLevel(), 1.0);
        EXPECT_EQ(state->combineResolvedDirection(), CombineImagesDirection::horizontal);
        EXPECT_TRUE(state->autoBalance());
        EXPECT_EQ(state->shadowIntensity(), 0.3);
        EXPECT_TRUE(state->showCropGrid());
        EXPECT_EQ(state->mockupCornerRadius(), 12.0);
        EXPECT_EQ(state->mockupPadding(), 40.0);
        EXPECT_DOUBLE_EQ(state->mockupShadowRadius(), 7.2);
    }
    // Absent settings are written back as Booleans.
    EXPECT_EQ(f.defaults.boolValue(AnnotateState::cropSnapToEdgesKey), true);
    EXPECT_EQ(f.defaults.boolValue(AnnotateState::highlighterTextSnappingKey), true);
}

// The write-back waits for the windows' paints: a session's panels or an editor come up before the
// settings file is written, and it then holds both, in one write.
TEST(AnnotateStateLifecycle, AbsentSnappingSettingsReachTheFileAfterThePaintsInOneWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"defaults.json"_s);
    int writes = 0;
    UserDefaults onDisk(path, [&writes](const QString& file, const QByteArray& contents) {
        ++writes;
        return UserDefaults::writeAtomically(file, contents);
    });
    AnnotateStateFixture f;
    AnnotateCanvasPresetStore presets(onDisk, [](const QString&) {});
    const auto state = std::make_unique<AnnotateState>(
        AnnotateState::Dependencies{.defaults = onDisk, .standardDefaults = f.standardDefaults, .canvasPresetStore = presets, .logger = f.logger},
        true);

    EXPECT_TRUE(state->isCropEdgeSnappingEnabled());
    EXPECT_TRUE(state->isHighlighterTextSnappingEnabled());
    EXPECT_EQ(onDisk.boolValue(AnnotateState::cropSnapToEdgesKey), true);
    EXPECT_EQ(writes, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return writes > 0; }));
    EXPECT_EQ(writes, 1);
    const UserDefaults reread(path);
    EXPECT_EQ(reread.boolValue(AnnotateState::cropSnapToEdgesKey), true);
    EXPECT_EQ(reread.boolValue(AnnotateState::highlighterTextSnappingKey), true);
}

TEST(AnnotateStateLifecycle, StoredSnappingSettingsAreReadAndNonBooleansCountAsOn)
{
    AnnotateStateFixture f;
    f.defaults.set(AnnotateState::cropSnapToEdgesKey, false);
    f.defaults.set(AnnotateState::highlighterTextSnappingKey, u"yes"_s);
    const auto state = f.empty();
    EXPECT_FALSE(state->isCropEdgeSnappingEnabled());
    EXPECT_TRUE(state->isHighlighterTextSnappingEnabled());
    EXPECT_EQ(f.defaults.boolValue(AnnotateState::highlighterTextSnappingKey), true);
}

TEST(AnnotateStateLifecycle, LoadingASecondImageResetsTheDocumentAndKeepsTheLook)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(800, 600);
    const QUuid asset = QUuid::createUuid();
    state->setEmbeddedImageAssets({{asset, AnnotateStateFixture::image(10, 10)}});
    state->saveState();
    state->setAnnotations({rectangleItem({10, 10, 50, 50}), embeddedItem(asset, {0, 0, 10, 10})});
    state->setCropRect(QRectF(0, 0, 100, 100));
    state->setIsCombineMode(true);
    state->setPadding(24);
    state->setZoomLevel(2.5);
    state->setEditorMode(AnnotateEditorMode::mockup);
    ASSERT_TRUE(state->hasUnsavedChanges());

    state->loadImage(AnnotateStateFixture::image(300, 200), std::nullopt);

    EXPECT_TRUE(state->annotations().isEmpty());
    EXPECT_TRUE(state->embeddedImageAssets().isEmpty());
    EXPECT_FALSE(state->canUndo());
    EXPECT_EQ(state->undoStackDepth(), 0);
    EXPECT_EQ(state->cropRect(), std::nullopt);
    EXPECT_FALSE(state->isCombineMode());
    EXPECT_EQ(state->combineContentBounds(), QRectF(0, 0, 300, 200));
    EXPECT_FALSE(state->hasUnsavedChanges());
    EXPECT_EQ(state->editorMode(), AnnotateEditorMode::annotate);
    EXPECT_EQ(state->padding(), 24);
    EXPECT_EQ(state->zoomLevel(), 2.5);
    EXPECT_EQ(state->dragToAppPreparationState(), AnnotateState::DragToAppPreparationState::preparing);
    EXPECT_TRUE(anyLineContains(f.logger.lines(), u"Loading image directly {size=300x200, url=nil}"));

    state->loadImage(AnnotateStateFixture::image(300, 200), QUrl::fromLocalFile(u"/tmp/b.png"_s));
    EXPECT_EQ(state->dragToAppPreparationState(), AnnotateState::DragToAppPreparationState::ready);
}

TEST(AnnotateStateLifecycle, ReplacingTheImageKeepsAnnotationsHistoryAndUnsavedFlag)
{
    const struct {
        QPointF offset;
        AnnotationToolType toolBefore;
        QPointF expectedOrigin;
        AnnotationToolType toolAfter;
    } cases[] = {
        {{0, 0}, AnnotationToolType::crop, {10, 20}, AnnotationToolType::selection},
        {{5, -3}, AnnotationToolType::rectangle, {15, 17}, AnnotationToolType::rectangle},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage();
        state->saveState();
        state->setAnnotations({rectangleItem({10, 20, 30, 40})});
        state->setSelectedTool(c.toolBefore);
        state->setCropRect(QRectF(0, 0, 50, 50));
        state->setIsCutoutApplied(true);

        state->replaceSourceImagePreservingAnnotations(AnnotateStateFixture::image(900, 700), c.offset);

        EXPECT_EQ(state->annotations().first().bounds.topLeft(), c.expectedOrigin) << c.offset.x();
        EXPECT_EQ(state->selectedTool(), c.toolAfter);
        EXPECT_EQ(state->cropRect(), std::nullopt);
        EXPECT_FALSE(state->isCutoutApplied());
        EXPECT_TRUE(state->canUndo());
        EXPECT_TRUE(state->hasUnsavedChanges());
    }
}

TEST(AnnotateStateLifecycle, ImportingAFile)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(u"p.png"_s);
    ASSERT_TRUE(AnnotateStateFixture::image(40, 30).save(picture));
    const QString notAnImage = dir.filePath(u"n.png"_s);
    QFile file(notAnImage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();

    AnnotateStateFixture f;
    const auto state = f.empty();
    EXPECT_FALSE(state->importImage(QUrl::fromLocalFile(notAnImage)));
    EXPECT_FALSE(state->hasImage());

    EXPECT_TRUE(state->importImage(QUrl::fromLocalFile(picture)));
    ASSERT_TRUE(state->hasImage());
    EXPECT_EQ(state->sourceImage()->deviceIndependentSize(), QSizeF(40, 30));

    // With a base image the file becomes an embedded image, by default through the state's own import.
    EXPECT_TRUE(state->importImage(QUrl::fromLocalFile(picture)));
    ASSERT_EQ(state->annotations().size(), 1);
    EXPECT_TRUE(state->annotations().first().type.as<AnnotationType::EmbeddedImage>());
    std::optional<QByteArray> handedBytes;
    auto deps = f.dependencies();
    deps.addEmbeddedImage = [&](AnnotateState&, const QImage&, const std::optional<QByteArray>& bytes) {
        handedBytes = bytes;
        return true;
    };
    AnnotateState wired(deps, AnnotateState::OpeningImage{.image = AnnotateStateFixture::image(10, 10)}, false);
    EXPECT_TRUE(wired.importImage(QUrl::fromLocalFile(picture)));
    ASSERT_TRUE(handedBytes.has_value());
    QFile original(picture);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(*handedBytes, original.readAll());
}

TEST(AnnotateStateUnsaved, WhichOperationsMarkTheDocument)
{
    const struct {
        const char* name;
        std::function<void(AnnotateState&)> operation;
        bool marks;
    } cases[] = {
        {"checkpoint", [](AnnotateState& s) { s.saveState(); }, true},
        {"mockup preset", [](AnnotateState& s) { s.applyMockupPreset(MockupPreset::leftTilt()); }, true},
        {"mockup reset", [](AnnotateState& s) { s.resetMockup(); }, false},
        {"mockup slider", [](AnnotateState& s) { s.setMockupRotationX(12); }, false},
        {"selection", [](AnnotateState& s) { s.setSelectedAnnotationIds({s.annotations().first().id()}); }, false},
        {"viewport", [](AnnotateState& s) { s.setZoomLevel(3); }, false},
        {"replace image", [](AnnotateState& s) { s.replaceSourceImagePreservingAnnotations(AnnotateStateFixture::image(5, 5), {}); }, false},
        {"move without undo", [](AnnotateState& s) { s.translateAnnotation(0, 4, 4); }, false},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage();
        state->setAnnotations({rectangleItem({1, 1, 10, 10})});
        c.operation(*state);
        EXPECT_EQ(state->hasUnsavedChanges(), c.marks) << c.name;
        state->markAsSaved();
        EXPECT_FALSE(state->hasUnsavedChanges()) << c.name;
    }
}

TEST(AnnotateStateMockup, PresetsKeepShadowAndCornersAndResetLeavesTheUnsavedFlag)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->setMockupShadowIntensity(0.8);
    state->setMockupCornerRadius(4);
    const MockupPreset& preset = MockupPreset::leftTilt();
    state->applyMockupPreset(preset);
    EXPECT_EQ(state->mockupRotationY(), preset.rotationY);
    EXPECT_EQ(state->mockupPadding(), preset.padding);
    EXPECT_EQ(state->mockupShadowIntensity(), 0.8);
    EXPECT_EQ(state->mockupCornerRadius(), 4);
    EXPECT_EQ(state->selectedMockupPresetId(), preset.id);

    state->resetMockup();
    EXPECT_TRUE(state->hasUnsavedChanges());
    EXPECT_EQ(state->mockupShadowIntensity(), 0.3);
    EXPECT_EQ(state->mockupPerspective(), 0.5);
    EXPECT_EQ(state->selectedMockupPresetId(), std::nullopt);

    // The same values again still count and are logged.
    state->markAsSaved();
    state->applyMockupPreset(preset);
    state->applyMockupPreset(preset);
    EXPECT_TRUE(state->hasUnsavedChanges());
    const QStringList lines = f.logger.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(u"Mockup preset applied {id="); }), 3);
    EXPECT_TRUE(anyLineContains(lines, u"Mockup reset"));
}

TEST(AnnotateStateSnapshot, CopiesTheDocumentAndItsLook)
{
    AnnotateStateFixture f;
    EXPECT_FALSE(f.empty()->makeRenderSnapshot().has_value());

    const QImage base = AnnotateStateFixture::image(200, 100, 2.0, Qt::white);
    const QImage cutout = AnnotateStateFixture::image(200, 100, 2.0, Qt::transparent);
    const auto state = f.withImage(base);
    const QUuid asset = QUuid::createUuid();
    state->setEmbeddedImageAssets({{asset, AnnotateStateFixture::image(8, 8)}});
    state->setAnnotations({embeddedItem(asset, {0, 0, 8, 8})});
    state->setMockupRotationX(10);
    state->setMockupRotationY(-20);
    state->setPadding(32);

    auto snapshot = state->makeRenderSnapshot();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->sourceImage.cacheKey(), base.cacheKey());
    EXPECT_EQ(snapshot->effectiveContentBounds, QRectF(0, 0, 200, 100));
    EXPECT_DOUBLE_EQ(snapshot->mockupShadowOffsetX, -16);
    EXPECT_DOUBLE_EQ(snapshot->mockupShadowOffsetY, 13);
    EXPECT_EQ(snapshot->padding, 32);
    EXPECT_TRUE(snapshot->embeddedCGImages.contains(asset));
    EXPECT_EQ(snapshot->annotations.size(), 1);

    // Later edits do not reach a snapshot already taken.
    state->setAnnotations({});
    state->setPadding(0);
    EXPECT_EQ(snapshot->annotations.size(), 1);
    EXPECT_EQ(snapshot->padding, 32);

    // The cutout replaces the base only while it exists.
    state->setIsCutoutApplied(true);
    EXPECT_EQ(state->makeRenderSnapshot()->sourceImage.cacheKey(), base.cacheKey());
    state->setCutoutImage(cutout);
    EXPECT_EQ(state->makeRenderSnapshot()->sourceImage.cacheKey(), cutout.cacheKey());
}

TEST(AnnotateStateSnapshot, BackgroundPictureFromTheEditorsCache)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    const QImage plain = AnnotateStateFixture::image(20, 20, 1.0, Qt::blue);
    const QImage blurred = AnnotateStateFixture::image(20, 20, 1.0, Qt::gray);
    const BackgroundURL file = BackgroundURL::fromLocalFile(u"/tmp/wall.jpg"_s);

    const struct {
        BackgroundStyle style;
        bool blurOn;
        std::optional<qint64> expected;
    } cases[] = {
        {BackgroundStyle::wallpaper(file), false, plain.cacheKey()},
        {BackgroundStyle::wallpaper(file), true, blurred.cacheKey()},
        {BackgroundStyle::blurred(file), false, blurred.cacheKey()},
        {BackgroundStyle::wallpaper(BackgroundURL::forPreset(WallpaperPreset::oceanBreeze)), false, std::nullopt},
        {BackgroundStyle::gradient(GradientPreset::pinkOrange), true, std::nullopt},
    };
    for (const auto& c : cases) {
        state->setBackgroundStyle(c.style);
        state->setIsBlurredBackgroundEnabled(c.blurOn);
        // Choosing a style starts its picture's load; the test puts its own pictures in the cache.
        state->setLoadingBackgroundURL(std::nullopt);
        state->setCachedBackgroundURL(file);
        state->setCachedBackgroundImage(plain);
        state->setCachedBlurredImage(blurred);
        const auto image = state->makeRenderSnapshot()->resolvedBackgroundImage;
        EXPECT_EQ(image ? std::optional(image->cacheKey()) : std::nullopt, c.expected);
    }
}

TEST(AnnotateStateObservers, EveryAssignmentNotifiesAndImageChangesDropAnalyses)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    QSignalSpy padding(state.get(), &AnnotateState::paddingChanged);
    state->setPadding(0);
    state->setPadding(0);
    EXPECT_EQ(padding.count(), 2);

    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { state->setSourceImage(AnnotateStateFixture::image(5, 5)); },
             [&] { state->setCutoutImage(std::nullopt); },
             [&] { state->setIsCutoutApplied(false); },
         }) {
        state->setCropEdgeProfileImageID(42);
        state->setTextLineProfileImageID(42);
        change();
        EXPECT_EQ(state->cropEdgeProfileImageID(), std::nullopt);
        EXPECT_EQ(state->textLineProfileImageID(), std::nullopt);
    }
}
