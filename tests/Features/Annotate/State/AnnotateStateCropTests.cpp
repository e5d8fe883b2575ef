#include "AnnotateStateFixture.h"

#include "Features/Annotate/Services/CropContentAnalyzer.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

qsizetype linesContaining(const QStringList& lines, QStringView text)
{
    return std::ranges::count_if(lines, [&](const QString& line) { return line.contains(text); });
}

void expectRectNear(const std::optional<QRectF>& actual, const QRectF& expected, double tolerance = 0.05)
{
    ASSERT_TRUE(actual.has_value()) << "expected " << expected.x() << ',' << expected.y();
    EXPECT_NEAR(actual->x(), expected.x(), tolerance);
    EXPECT_NEAR(actual->y(), expected.y(), tolerance);
    EXPECT_NEAR(actual->width(), expected.width(), tolerance);
    EXPECT_NEAR(actual->height(), expected.height(), tolerance);
}

// A white picture of w × h points with a black block; `block` is in points, top-left origin as
// painted.
QImage pictureWithBlock(int w, int h, double density, QRectF block)
{
    QImage picture = AnnotateStateFixture::image(w, h, density);
    QPainter painter(&picture);
    painter.fillRect(block, Qt::black);
    return picture;
}

bool hasEdgeNear(const QList<double>& edges, double at)
{
    return std::ranges::any_of(edges, [&](double e) { return std::abs(e - at) <= 1.0; });
}

}  // namespace

TEST(AnnotateStateCrop, EnteringWithoutACropTakesTheWholeImageAndAnalysesItOnce)
{
    const struct {
        int pixelsW, pixelsH;
        double density;
        QRectF whole;
        QString logged;
    } cases[] = {
        {1440, 900, 1.0, {0, 0, 1440, 900}, u"Crop initialized {imageSize=1440x900}"_s},
        // Fractions of a point are cut off in the log, not in the rectangle.
        {301, 201, 2.0, {0, 0, 150.5, 100.5}, u"Crop initialized {imageSize=150x100}"_s},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        QImage picture(c.pixelsW, c.pixelsH, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        picture.setDevicePixelRatio(c.density);
        const auto state = f.withImage(picture);

        state->beginCropInteraction();
        EXPECT_EQ(state->cropRect(), c.whole) << c.logged.toStdString();
        EXPECT_EQ(state->originalCropRect(), c.whole);
        EXPECT_TRUE(state->isCropActive());
        EXPECT_TRUE(state->isCropInteractionActive());
        EXPECT_EQ(state->selectedTool(), AnnotationToolType::crop);
        EXPECT_EQ(state->cropEdgeProfile(), nullptr);  // still computing

        waitForBackgroundWork();
        ASSERT_NE(state->cropEdgeProfile(), nullptr);
        EXPECT_EQ(state->cropEdgeProfileImageID(), state->sourceImage()->cacheKey());

        // A second request for the same image is answered by the profile at hand.
        state->prepareCropEdgeProfileIfNeeded();
        waitForBackgroundWork();
        const QStringList lines = f.logger.lines();
        EXPECT_EQ(linesContaining(lines, c.logged), 1);
        EXPECT_EQ(linesContaining(lines, u"Crop edge profile computed"), 1);
    }
}

// The canvas snaps handles to these positions in the crop rectangle's own space, so they must be
// image points with y up whatever the pixel density.
TEST(AnnotateStateCrop, EdgeProfileIsInImagePointsWithYUp)
{
    for (const double density : {1.0, 2.0}) {
        AnnotateStateFixture f;
        // 300 × 200 points; the block spans x 60 … 210 and, painted from the top, y 30 … 110,
        // which is y 90 … 170 from the bottom.
        const auto state = f.withImage(pictureWithBlock(300, 200, density, QRectF(60, 30, 150, 80)));
        state->beginCropInteraction();
        waitForBackgroundWork();
        ASSERT_NE(state->cropEdgeProfile(), nullptr) << density;
        const CropEdgeProfile& profile = *state->cropEdgeProfile();
        EXPECT_TRUE(hasEdgeNear(profile.verticalEdges, 60)) << density;
        EXPECT_TRUE(hasEdgeNear(profile.verticalEdges, 210)) << density;
        EXPECT_TRUE(hasEdgeNear(profile.horizontalEdges, 90)) << density;
        EXPECT_TRUE(hasEdgeNear(profile.horizontalEdges, 170)) << density;
        EXPECT_FALSE(hasEdgeNear(profile.horizontalEdges, 30)) << density;
        EXPECT_FALSE(hasEdgeNear(profile.horizontalEdges, 110)) << density;
    }
}

TEST(AnnotateStateCrop, AProfileFinishingAfterTheImageChangedIsDropped)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(pictureWithBlock(400, 300, 1.0, QRectF(50, 50, 100, 100)));
    state->beginCropInteraction();
    // The analysis runs on the pool; its answer can only arrive once this thread handles events,
    // so the image is surely replaced before it lands.
    const QImage other = pictureWithBlock(400, 300, 1.0, QRectF(200, 100, 50, 50));
    state->setSourceImage(other);
    waitForBackgroundWork();
    EXPECT_EQ(state->cropEdgeProfile(), nullptr);
    EXPECT_EQ(state->cropEdgeProfileImageID(), std::nullopt);
    EXPECT_EQ(linesContaining(f.logger.lines(), u"Crop edge profile computed"), 0);

    // Asked again, the profile of the image now shown arrives and is kept.
    state->prepareCropEdgeProfileIfNeeded();
    waitForBackgroundWork();
    ASSERT_NE(state->cropEdgeProfile(), nullptr);
    EXPECT_EQ(state->cropEdgeProfileImageID(), other.cacheKey());
    EXPECT_TRUE(hasEdgeNear(state->cropEdgeProfile()->verticalEdges, 200));
}

TEST(AnnotateStateCrop, AnAnswerForAStateThatIsGoneIsDropped)
{
    AnnotateStateFixture f;
    auto state = f.withImage(pictureWithBlock(400, 300, 1.0, QRectF(50, 50, 100, 100)));
    state->beginCropInteraction();
    state.reset();
    waitForBackgroundWork();  // must not touch the destroyed state
    EXPECT_EQ(linesContaining(f.logger.lines(), u"Crop edge profile computed"), 0);
}

TEST(AnnotateStateCrop, ChangingOrTurningTheImageDropsTheProfileAndEntryComputesANewOne)
{
    enum Change { rotate, loadNew };
    for (const Change change : {rotate, loadNew}) {
        AnnotateStateFixture f;
        const auto state = f.withImage(pictureWithBlock(400, 300, 1.0, QRectF(50, 50, 100, 100)));
        state->beginCropInteraction();
        waitForBackgroundWork();
        ASSERT_NE(state->cropEdgeProfile(), nullptr);
        state->confirmCropInteraction();

        if (change == rotate)
            state->rotateImage(true);
        else
            state->loadImage(pictureWithBlock(300, 400, 1.0, QRectF(10, 10, 20, 20)), std::nullopt);
        EXPECT_EQ(state->cropEdgeProfile(), nullptr) << change;
        EXPECT_EQ(state->cropEdgeProfileImageID(), std::nullopt) << change;

        state->beginCropInteraction();
        waitForBackgroundWork();
        ASSERT_NE(state->cropEdgeProfile(), nullptr) << change;
        EXPECT_EQ(state->cropEdgeProfileImageID(), state->sourceImage()->cacheKey()) << change;
        EXPECT_EQ(linesContaining(f.logger.lines(), u"Crop edge profile computed"), 2) << change;
    }
}

TEST(AnnotateStateCrop, CancelGivesBackTheToolSelectionAndRectangle)
{
    const struct {
        const char* name;
        AnnotationToolType toolBefore;
        int selectedBefore;
        std::optional<QRectF> cropBefore;
        AnnotationToolType toolAfter;
    } cases[] = {
        {"text tool, two selected, no crop", AnnotationToolType::text, 2, std::nullopt, AnnotationToolType::text},
        {"crop tool already chosen", AnnotationToolType::crop, 0, std::nullopt, AnnotationToolType::selection},
        {"an applied crop", AnnotationToolType::arrow, 1, QRectF(10, 20, 300, 200), AnnotationToolType::arrow},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage(800, 600);
        const AnnotationItem a = rectangleItem({0, 0, 50, 50});
        const AnnotationItem b = rectangleItem({100, 100, 50, 50});
        state->setAnnotations({a, b});
        state->setSelectedTool(c.toolBefore);
        const AnnotateState::IdSet selected = c.selectedBefore == 2   ? AnnotateState::IdSet{a.id(), b.id()}
                                              : c.selectedBefore == 1 ? AnnotateState::IdSet{a.id()}
                                                                      : AnnotateState::IdSet{};
        state->setSelectedAnnotationIds(selected);
        state->setCropRect(c.cropBefore);
        state->setHasUnsavedChanges(false);

        state->beginCropInteraction();
        EXPECT_TRUE(state->selectedAnnotationIds().isEmpty()) << c.name;
        EXPECT_EQ(state->cropRect(), c.cropBefore.value_or(QRectF(0, 0, 800, 600))) << c.name;
        state->updateCropRect(QRectF(100, 100, 200, 200));
        state->beginCropInteraction();  // entering again keeps what the first entry put aside
        state->cancelCrop();

        EXPECT_EQ(state->selectedTool(), c.toolAfter) << c.name;
        EXPECT_EQ(state->selectedAnnotationIds(), selected) << c.name;
        EXPECT_EQ(state->cropRect(), c.cropBefore) << c.name;
        EXPECT_EQ(state->originalCropRect(), std::nullopt) << c.name;
        EXPECT_EQ(state->cropInteractionContext().has_value(), false) << c.name;
        EXPECT_FALSE(state->isCropActive()) << c.name;
        EXPECT_FALSE(state->hasUnsavedChanges()) << c.name;
    }
    AnnotateStateFixture f;
    const auto state = f.withImage(800, 600);
    state->beginCropInteraction();
    state->cancelCrop();
    EXPECT_TRUE(f.logger.lines().join(u'\n').contains(u"Crop cancelled"));
}

TEST(AnnotateStateCrop, ApplyKeepsTheRectangleAsTheDocumentsCropWithoutAnUndoStep)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(1000, 800);
    const AnnotationItem a = rectangleItem({0, 0, 50, 50});
    state->setAnnotations({a});
    state->setSelectedAnnotationIds({a.id()});
    state->setSelectedTool(AnnotationToolType::oval);
    state->setIsCropResizing(true);
    state->setIsCropShiftLocked(true);

    state->beginCropInteraction();
    EXPECT_FALSE(state->isCropResizing());
    EXPECT_FALSE(state->isCropShiftLocked());
    state->updateCropRect(QRectF(100, 50, 500, 500));
    state->confirmCropInteraction();

    EXPECT_EQ(state->cropRect(), QRectF(100, 50, 500, 500));
    EXPECT_FALSE(state->isCropActive());
    EXPECT_TRUE(state->hasUnsavedChanges());
    EXPECT_FALSE(state->canUndo());
    EXPECT_EQ(state->selectedTool(), AnnotationToolType::oval);
    EXPECT_EQ(state->selectedAnnotationIds(), AnnotateState::IdSet{a.id()});
    EXPECT_TRUE(f.logger.lines().join(u'\n').contains(u"Crop applied {rect=500x500}"));

    // Editing again starts from the applied crop; a cancel then keeps it.
    state->beginCropInteraction();
    EXPECT_EQ(state->originalCropRect(), QRectF(100, 50, 500, 500));
    EXPECT_TRUE(state->isCropActive());
    state->updateCropRect(QRectF(0, 0, 30, 30));
    state->cancelCrop();
    EXPECT_EQ(state->cropRect(), QRectF(100, 50, 500, 500));

    // Apply with no rectangle at all logs nil.
    state->setCropRect(std::nullopt);
    state->applyCrop();
    EXPECT_TRUE(f.logger.lines().join(u'\n').contains(u"Crop applied {rect=nil}"));
}

TEST(AnnotateStateCrop, SidebarIsHiddenWhileCroppingAndComesBackOnlyIfItWasShown)
{
    enum End { apply, cancel, switchTool };
    const struct {
        bool shownBefore;
        End end;
        bool shownAfter;
    } cases[] = {
        {true, apply, true},   {true, cancel, true},   {true, switchTool, true},
        {false, apply, false}, {false, cancel, false}, {false, switchTool, false},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage(800, 600);
        state->setShowSidebar(c.shownBefore);
        state->beginCropInteraction();
        EXPECT_FALSE(state->showSidebar()) << c.shownBefore << c.end;
        if (c.end == apply)
            state->applyCrop();
        else if (c.end == cancel)
            state->cancelCrop();
        else
            state->setSelectedTool(AnnotationToolType::arrow);
        EXPECT_EQ(state->showSidebar(), c.shownAfter) << c.shownBefore << c.end;
        EXPECT_FALSE(state->shouldRestoreSidebarAfterCropInteraction());
    }
}

TEST(AnnotateStateCrop, RatiosFitTheRectangleEditingBeganWith)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(1000, 500);
    state->beginCropInteraction();
    ASSERT_EQ(state->originalCropRect(), QRectF(0, 0, 1000, 500));

    enum Op { choose, toggle };
    const struct {
        Op op;
        CropAspectRatio ratio;
        QRectF expected;
        bool portrait;
    } steps[] = {
        {choose, CropAspectRatio::square, {250, 0, 500, 500}, false},
        // Fitted into the start rectangle, not into the square before.
        {choose, CropAspectRatio::ratio16x9, {55.56, 0, 888.89, 500}, false},
        {choose, CropAspectRatio::ratio4x3, {166.67, 0, 666.67, 500}, false},
        {toggle, CropAspectRatio::ratio4x3, {312.5, 0, 375, 500}, true},
        {toggle, CropAspectRatio::ratio4x3, {166.67, 0, 666.67, 500}, false},
        {choose, CropAspectRatio::square, {250, 0, 500, 500}, false},
        // Square and free have no orientation: toggling changes nothing, not even the flag.
        {toggle, CropAspectRatio::square, {250, 0, 500, 500}, false},
        {choose, CropAspectRatio::free, {250, 0, 500, 500}, false},
        {toggle, CropAspectRatio::free, {250, 0, 500, 500}, false},
    };
    for (const auto& s : steps) {
        if (s.op == choose)
            state->applyCropAspectRatio(s.ratio);
        else
            state->toggleCropOrientation();
        EXPECT_EQ(state->cropAspectRatio(), s.ratio);
        expectRectNear(state->cropRect(), s.expected);
        EXPECT_EQ(state->isCropPortraitOrientation(), s.portrait);
    }

    // A tall start rectangle trims height instead, centred.
    AnnotateStateFixture g;
    const auto tall = g.withImage(400, 1000);
    tall->beginCropInteraction();
    tall->applyCropAspectRatio(CropAspectRatio::ratio16x9);
    expectRectNear(tall->cropRect(), {0, 387.5, 400, 225});
}

TEST(AnnotateStateCrop, UpdatedRectanglesAreStandardisedAndAtLeastTwentyPoints)
{
    const struct {
        QRectF in, out;
    } cases[] = {
        {{10, 10, 5, 300}, {10, 10, 20, 300}},
        {{10, 10, 300, 0}, {10, 10, 300, 20}},
        {{100, 10, -50, 40}, {50, 10, 50, 40}},
        {{30, 30, -5, -5}, {25, 25, 20, 20}},
        // Not clamped to the image.
        {{700, 500, 400, 400}, {700, 500, 400, 400}},
        {{-50, -50, 100, 100}, {-50, -50, 100, 100}},
    };
    AnnotateStateFixture f;
    const auto state = f.withImage(800, 600);
    state->beginCropInteraction();
    for (const auto& c : cases) {
        state->updateCropRect(c.in);
        EXPECT_EQ(state->cropRect(), c.out) << c.in.x() << ',' << c.in.y() << ' ' << c.in.width() << 'x' << c.in.height();
    }
}

TEST(AnnotateStateCrop, MovingAwayFromTheCutoutsCropForgetsItsMarker)
{
    const QRectF chosen(100, 100, 300, 200);
    const struct {
        const char* name;
        std::function<void(AnnotateState&)> act;
        bool markerKept;
    } cases[] = {
        {"0.4 points away", [&](AnnotateState& s) { s.updateCropRect(chosen.translated(0.4, 0)); }, true},
        {"1 point away", [&](AnnotateState& s) { s.updateCropRect(chosen.translated(1, 0)); }, false},
        {"1 point wider", [&](AnnotateState& s) { s.updateCropRect(chosen.adjusted(0, 0, 1, 0)); }, false},
        {"square ratio", [](AnnotateState& s) { s.applyCropAspectRatio(CropAspectRatio::square); }, false},
        {"free ratio", [](AnnotateState& s) { s.applyCropAspectRatio(CropAspectRatio::free); }, true},
        {"apply as it is", [](AnnotateState& s) { s.applyCrop(); }, true},
        {"restore", [](AnnotateState& s) { s.revertCropToOriginalBounds(); }, false},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        const auto state = f.withImage(800, 600);
        state->setCropRect(chosen);
        state->setDidCutoutAutoApplyCrop(true);
        state->setCutoutAutoAppliedCropRect(chosen);
        state->beginCropInteraction();
        c.act(*state);
        EXPECT_EQ(state->didCutoutAutoApplyCrop(), c.markerKept) << c.name;
        EXPECT_EQ(state->cutoutAutoAppliedCropRect().has_value(), c.markerKept) << c.name;

        // A cancel gives the marker back as it was before editing.
        if (state->isCropActive()) {
            state->cancelCrop();
            EXPECT_TRUE(state->didCutoutAutoApplyCrop()) << c.name;
            EXPECT_EQ(state->cutoutAutoAppliedCropRect(), chosen) << c.name;
        }
    }
}

TEST(AnnotateStateCrop, RestoreBringsBackTheWholeImageAndFreeRatio)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(1000, 500);
    state->beginCropInteraction();
    state->applyCropAspectRatio(CropAspectRatio::ratio4x3);
    state->toggleCropOrientation();
    state->setIsCropResizing(true);
    state->revertCropToOriginalBounds();
    EXPECT_EQ(state->cropRect(), QRectF(0, 0, 1000, 500));
    EXPECT_EQ(state->originalCropRect(), QRectF(0, 0, 1000, 500));
    EXPECT_EQ(state->cropAspectRatio(), CropAspectRatio::free);
    EXPECT_FALSE(state->isCropPortraitOrientation());
    EXPECT_TRUE(state->isCropActive());
    EXPECT_FALSE(state->isCropResizing());
    EXPECT_TRUE(f.logger.lines().join(u'\n').contains(u"Crop reverted to original bounds"));

    // Ratios chosen after a restore fit the whole image.
    state->updateCropRect(QRectF(0, 0, 100, 100));
    state->revertCropToOriginalBounds();
    state->applyCropAspectRatio(CropAspectRatio::square);
    EXPECT_EQ(state->cropRect(), QRectF(250, 0, 500, 500));
}

TEST(AnnotateStateCrop, WithoutAnImageOnlyTheToolAndSidebarChange)
{
    AnnotateStateFixture f;
    const auto state = f.empty();
    state->setSelectedTool(AnnotationToolType::text);
    state->setShowSidebar(true);
    state->beginCropInteraction();
    EXPECT_EQ(state->selectedTool(), AnnotationToolType::crop);
    EXPECT_FALSE(state->showSidebar());
    EXPECT_EQ(state->cropRect(), std::nullopt);
    EXPECT_FALSE(state->isCropActive());
    EXPECT_FALSE(state->isCropInteractionActive());
    EXPECT_EQ(state->imageWidth(), 400);
    EXPECT_EQ(state->imageHeight(), 300);

    state->revertCropToOriginalBounds();
    EXPECT_EQ(state->cropRect(), std::nullopt);
    EXPECT_FALSE(f.logger.lines().join(u'\n').contains(u"Crop reverted"));

    state->cancelCrop();
    EXPECT_EQ(state->selectedTool(), AnnotationToolType::text);
    EXPECT_TRUE(state->showSidebar());
}

TEST(AnnotateStateCrop, EnteringCommitsTheTextBeingEdited)
{
    AnnotateStateFixture f;
    const auto state = f.withImage(800, 600);
    const AnnotationItem blank = textItem(u"   "_s, {10, 10, 100, 20});
    const AnnotationItem kept = textItem(u"  note "_s, {10, 100, 100, 20});
    state->setAnnotations({blank, kept});
    state->beginTextEditing(kept.id(), true);
    state->beginCropInteraction();
    EXPECT_EQ(state->editingTextAnnotationId(), std::nullopt);
    ASSERT_EQ(state->annotations().size(), 2);
    EXPECT_EQ(state->annotations()[1].type.as<AnnotationType::Text>()->text, u"note"_s);
}

TEST(AnnotateStateCrop, TurningSnappingOffIsRememberedForTheNextEditor)
{
    AnnotateStateFixture f;
    {
        const auto state = f.withImage(800, 600);
        EXPECT_TRUE(state->isCropEdgeSnappingEnabled());
        state->setIsCropEdgeSnappingEnabled(false);
        EXPECT_EQ(f.defaults.boolValue(AnnotateState::cropSnapToEdgesKey), false);
    }
    const auto next = f.withImage(800, 600);
    EXPECT_FALSE(next->isCropEdgeSnappingEnabled());
}
