#include "AnnotateStateFixture.h"

#include <gtest/gtest.h>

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
