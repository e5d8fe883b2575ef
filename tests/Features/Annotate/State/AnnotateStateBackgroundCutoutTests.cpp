#include "AnnotateStateFixture.h"

#include "Services/MediaAnalysis/ForegroundCutoutService.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// An editor whose subject service answers when the test says so.
struct CutoutEditor {
    AnnotateStateFixture fixture;
    QList<std::function<void(ForegroundCutoutOutcome)>> pending;
    std::unique_ptr<AnnotateState> state;

    explicit CutoutEditor(bool withService = true, std::optional<QImage> image = AnnotateStateFixture::image(200, 100))
    {
        if (withService)
            fixture.extractForegroundResult = [this](const QImage&, std::function<void(ForegroundCutoutOutcome)> done) {
                pending.append(std::move(done));
            };
        state = image ? fixture.withImage(*image, false) : fixture.empty(false);
    }

    static ForegroundCutoutResult subject(std::optional<QRectF> crop)
    {
        QImage canvas(200, 100, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        return {.fullCanvasImage = canvas,
                .suggestedAutoCropRect = crop,
                .autoCropDecision = crop ? ForegroundAutoCropDecision::suggested : ForegroundAutoCropDecision::skippedTouchesEdge};
    }
};

} // namespace

TEST(AnnotateStateBackgroundCutout, FailuresLeaveTheSourceInUseWithAMessage)
{
    const struct {
        const char* name;
        bool withService;
        bool withImage;
        std::optional<ForegroundCutoutError> error;
        QString message;
    } cases[] = {
        {"no image", true, false, std::nullopt, u"Unable to load image data for background cutout."_s},
        {"no service", false, true, std::nullopt, u"Background cutout is not available on this system."_s},
        {"no subject", true, true, ForegroundCutoutError{.kind = ForegroundCutoutError::Kind::noSubjectDetected, .underlyingDescription = {}},
         u"No foreground subject was detected in the selected area."_s},
        {"failed", true, true, ForegroundCutoutError{.kind = ForegroundCutoutError::Kind::cutoutFailed, .underlyingDescription = u"disk"_s},
         u"Background cutout failed: disk"_s},
    };
    for (const auto& c : cases) {
        CutoutEditor editor(c.withService, c.withImage ? std::optional(AnnotateStateFixture::image(200, 100)) : std::nullopt);
        editor.state->toggleBackgroundCutout();
        if (c.error) {
            ASSERT_EQ(editor.pending.size(), 1) << c.name;
            editor.pending[0](std::unexpected(*c.error));
        }
        EXPECT_EQ(editor.state->cutoutErrorMessage(), c.message) << c.name;
        EXPECT_FALSE(editor.state->isCutoutProcessing()) << c.name;
        EXPECT_FALSE(editor.state->isCutoutApplied()) << c.name;
        EXPECT_FALSE(editor.state->hasUnsavedChanges()) << c.name;
    }
}

TEST(AnnotateStateBackgroundCutout, ARunningRemovalIsNotStartedTwiceAndAResetDropsItsLateResult)
{
    CutoutEditor editor;
    editor.state->applyBackgroundCutout();
    editor.state->toggleBackgroundCutout();
    ASSERT_EQ(editor.pending.size(), 1);
    EXPECT_FALSE(editor.state->canUseBackgroundCutout());

    editor.state->resetBackgroundCutoutState(false);
    EXPECT_FALSE(editor.state->isCutoutProcessing());
    editor.pending[0](CutoutEditor::subject(QRectF(0, 0, 50, 50)));
    EXPECT_FALSE(editor.state->isCutoutApplied());
    EXPECT_FALSE(editor.state->cropRect().has_value());
    EXPECT_FALSE(editor.state->hasUnsavedChanges());

    // A newer run supersedes an older one's answer.
    editor.state->applyBackgroundCutout();
    editor.state->resetBackgroundCutoutState(false);
    editor.state->applyBackgroundCutout();
    ASSERT_EQ(editor.pending.size(), 3);
    editor.pending[1](std::unexpected(ForegroundCutoutError{}));
    EXPECT_TRUE(editor.state->isCutoutProcessing());
    EXPECT_FALSE(editor.state->cutoutErrorMessage().has_value());
    editor.pending[2](CutoutEditor::subject(std::nullopt));
    EXPECT_TRUE(editor.state->isCutoutApplied());
}

TEST(AnnotateStateBackgroundCutout, AutoCropIsAtLeastTwentyPointsAndOnlyWithoutAnotherCrop)
{
    CutoutEditor small;
    small.state->applyBackgroundCutout();
    small.pending[0](CutoutEditor::subject(QRectF(10, 10, 5, 8)));
    EXPECT_EQ(small.state->cropRect(), QRectF(10, 82, 20, 20));

    CutoutEditor cropped;
    cropped.state->setCropRect(QRectF(0, 0, 60, 60));
    cropped.state->applyBackgroundCutout();
    cropped.pending[0](CutoutEditor::subject(QRectF(10, 10, 50, 50)));
    EXPECT_EQ(cropped.state->cropRect(), QRectF(0, 0, 60, 60));
    // Removing the cutout keeps a crop it did not set.
    cropped.state->toggleBackgroundCutout();
    EXPECT_EQ(cropped.state->cropRect(), QRectF(0, 0, 60, 60));
}

TEST(AnnotateStateBackgroundCutout, ACropTheUserChangedSurvivesRemovingTheCutout)
{
    CutoutEditor editor;
    editor.state->applyBackgroundCutout();
    editor.pending[0](CutoutEditor::subject(QRectF(20, 20, 100, 50)));
    ASSERT_EQ(editor.state->cropRect(), QRectF(20, 30, 100, 50));

    editor.state->beginCropInteraction();
    editor.state->updateCropRect(QRectF(0, 0, 150, 90));
    editor.state->confirmCropInteraction();
    editor.state->toggleBackgroundCutout();
    EXPECT_FALSE(editor.state->isCutoutApplied());
    EXPECT_EQ(editor.state->cropRect(), QRectF(0, 0, 150, 90));
    EXPECT_TRUE(editor.state->hasUnsavedChanges());
}

TEST(AnnotateStateBackgroundCutout, TheSubjectServiceLiftsTheObjectAndCropsAroundIt)
{
    // 200 x 100 points at density 2; an orange disc at points (50, 20, 80, 50), y down.
    QImage picture = AnnotateStateFixture::image(200, 100, 2.0, QColor(245, 245, 240));
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 120, 20));
        painter.drawEllipse(QRectF(50, 20, 80, 50));
    }
    AnnotateStateFixture fixture;
    const GrabCutSubjectMaskEstimator estimator;
    const ForegroundCutoutService service(estimator, fixture.logger);
    fixture.extractForegroundResult = [&service](const QImage& image, std::function<void(ForegroundCutoutOutcome)> done) {
        service.extractForegroundResult(image, std::move(done));
    };
    const std::unique_ptr<AnnotateState> state = fixture.withImage(picture, false);
    state->applyBackgroundCutout();
    while (state->isCutoutProcessing())
        waitForBackgroundWork();

    EXPECT_FALSE(state->cutoutErrorMessage().has_value());
    ASSERT_TRUE(state->isCutoutApplied());
    ASSERT_TRUE(state->cutoutImage().has_value());
    const QImage& cutout = *state->cutoutImage();
    EXPECT_EQ(cutout.size(), QSize(400, 200));
    EXPECT_EQ(cutout.deviceIndependentSize(), QSizeF(200, 100));
    EXPECT_EQ(qAlpha(cutout.pixel(180, 90)), 255);
    EXPECT_EQ(qAlpha(cutout.pixel(20, 20)), 0);

    // The crop, in y-up points, holds the disc (y-up: 50, 30, 80, 50) with a point of padding.
    ASSERT_TRUE(state->cropRect().has_value());
    const QRectF crop = *state->cropRect();
    EXPECT_TRUE(crop.contains(QRectF(51, 31, 78, 48))) << crop.x() << "," << crop.y() << " " << crop.width() << "x"
                                                       << crop.height();
    EXPECT_TRUE(QRectF(46, 26, 88, 58).contains(crop));
}

TEST(AnnotateStateBackgroundCutout, ASessionKeepsTheCutoutOnlyWhileItIsAppliedAndEncodes)
{
    CutoutEditor none;
    const AnnotateState::CutoutSnapshot empty = none.state->cutoutSnapshot();
    EXPECT_FALSE(empty.isApplied);
    EXPECT_FALSE(empty.cutoutImageData.has_value());

    CutoutEditor cut;
    cut.state->applyBackgroundCutout();
    cut.pending[0](CutoutEditor::subject(QRectF(20, 20, 100, 50)));
    const AnnotateState::CutoutSnapshot saved = cut.state->cutoutSnapshot();
    ASSERT_TRUE(saved.isApplied);
    ASSERT_TRUE(saved.cutoutImageData.has_value());
    EXPECT_TRUE(saved.didAutoApplyCrop);
    EXPECT_EQ(saved.autoAppliedCropRect, QRectF(20, 30, 100, 50));

    // Reopened: the cutout and its crop marker come back, so removing it drops the crop again.
    CutoutEditor reopened;
    reopened.state->setCropRect(QRectF(20, 30, 100, 50));
    reopened.state->restoreBackgroundCutout(true, saved.cutoutImageData, true, saved.autoAppliedCropRect);
    ASSERT_TRUE(reopened.state->isCutoutApplied());
    EXPECT_EQ(reopened.state->cutoutImage()->deviceIndependentSize(), QSizeF(200, 100));
    EXPECT_FALSE(reopened.state->hasUnsavedChanges());
    reopened.state->toggleBackgroundCutout();
    EXPECT_FALSE(reopened.state->cropRect().has_value());

    // Missing or undecodable data: no cutout and no marker.
    for (const std::optional<QByteArray>& data : {std::optional<QByteArray>(), std::optional(QByteArray("not a png"))}) {
        CutoutEditor broken;
        broken.state->restoreBackgroundCutout(true, data, true, QRectF(0, 0, 50, 50));
        EXPECT_FALSE(broken.state->isCutoutApplied());
        EXPECT_FALSE(broken.state->cutoutImage().has_value());
        EXPECT_FALSE(broken.state->didCutoutAutoApplyCrop());
        EXPECT_FALSE(broken.state->cutoutAutoAppliedCropRect().has_value());
    }

    // A cutout that does not encode is left out of the session, with a warning.
    CutoutEditor unencodable;
    unencodable.state->setCutoutImage(QImage());
    unencodable.state->setIsCutoutApplied(true);
    const AnnotateState::CutoutSnapshot skipped = unencodable.state->cutoutSnapshot();
    EXPECT_FALSE(skipped.isApplied);
    EXPECT_FALSE(skipped.cutoutImageData.has_value());
    EXPECT_TRUE(unencodable.fixture.logger.lines().filter(u"Cutout snapshot skipped: PNG encoding failed"_s).size() == 1);
}
