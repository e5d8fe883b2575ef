#include "AnnotateStateFixture.h"

#include "Features/Annotate/DrawnTextPage.h"
#include "Features/Annotate/Models/AnnotateTextLineProfile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An editor state whose recogniser reads one line on every image.
struct TextLinesFixture : AnnotateStateFixture {
    std::shared_ptr<ScriptedTextRecognizer> recognizer = std::make_shared<ScriptedTextRecognizer>(
        QList<RecognizedTextObservation>{{{0.1, 0.5, 0.5, 0.05}, 0.9, RecognizedTextCandidate{u"words"_s, {}}}});
    TextLinesFixture() { textRecognizer = recognizer; }

    qint64 effectiveImageID(const AnnotateState& state) const { return state.effectiveSourceImage()->cacheKey(); }
};

}  // namespace

TEST(AnnotateStateTextLines, TheSnappingSettingIsReadAndWrittenBackAtCreation)
{
    const struct {
        QVariant stored;  // invalid: absent
        bool expected;
    } cases[] = {{QVariant(), true}, {QVariant(false), false}, {QVariant(true), true}, {QVariant(u"no"_s), true}};
    for (const auto& c : cases) {
        AnnotateStateFixture fixture;
        fixture.defaults.set(AnnotateState::highlighterTextSnappingKey, c.stored);
        const auto state = fixture.withImage();
        EXPECT_EQ(state->isHighlighterTextSnappingEnabled(), c.expected);
        EXPECT_EQ(fixture.defaults.boolValue(AnnotateState::highlighterTextSnappingKey), c.expected);
    }
}

TEST(AnnotateStateTextLines, TheHighlighterStartsOneDetectionPerImageAndStoresItsLines)
{
    TextLinesFixture fixture;
    const auto state = fixture.withImage(400, 300);
    waitForBackgroundWork();
    EXPECT_EQ(fixture.recognizer->calls(), 0);  // not until the highlighter is chosen

    state->setSelectedTool(AnnotationToolType::highlighter);
    EXPECT_EQ(state->textLineProfileImageID(), fixture.effectiveImageID(*state));
    EXPECT_FALSE(state->textLineProfile());  // being computed
    waitForBackgroundWork();
    ASSERT_TRUE(state->textLineProfile());
    EXPECT_EQ(state->textLineProfile()->lines,
              (QList<AnnotateTextLine>{{QRectF(40, 150, 200, 15), {40, 240}}}));
    const QStringList logged = fixture.logger.lines().filter(u"Text line profile computed"_s);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(u"{lines=1}"_s)) << logged[0];

    state->setSelectedTool(AnnotationToolType::rectangle);
    state->setSelectedTool(AnnotationToolType::highlighter);
    waitForBackgroundWork();
    EXPECT_EQ(fixture.recognizer->calls(), 1);  // the same image: no second detection
}

TEST(AnnotateStateTextLines, SwitchingSnappingOnDetectsAndSwitchingItOffKeepsTheProfile)
{
    TextLinesFixture fixture;
    fixture.defaults.set(AnnotateState::highlighterTextSnappingKey, false);
    const auto state = fixture.withImage(400, 300);
    state->setSelectedTool(AnnotationToolType::highlighter);
    waitForBackgroundWork();
    EXPECT_EQ(fixture.recognizer->calls(), 0);
    EXPECT_FALSE(state->textLineProfileImageID());

    state->setIsHighlighterTextSnappingEnabled(true);
    waitForBackgroundWork();
    EXPECT_EQ(fixture.recognizer->calls(), 1);
    ASSERT_TRUE(state->textLineProfile());

    state->setIsHighlighterTextSnappingEnabled(false);
    EXPECT_TRUE(state->textLineProfile());
    state->setIsHighlighterTextSnappingEnabled(true);
    waitForBackgroundWork();
    EXPECT_EQ(fixture.recognizer->calls(), 1);
    EXPECT_EQ(fixture.defaults.boolValue(AnnotateState::highlighterTextSnappingKey), true);
}

TEST(AnnotateStateTextLines, AnImageChangedDuringDetectionDropsTheOldAnswerAndDetectsTheNewImage)
{
    const struct {
        const char* name;
        std::function<void(AnnotateState&)> change;
    } cases[] = {
        {"rotation", [](AnnotateState& s) { s.rotateImage(true); }},
        {"cutout applied",
         [](AnnotateState& s) {
             s.setCutoutImage(AnnotateStateFixture::image(400, 300, 1.0, Qt::transparent));
             s.setIsCutoutApplied(true);
         }},
        {"new base image", [](AnnotateState& s) { s.loadImage(AnnotateStateFixture::image(200, 100), std::nullopt); }},
    };
    for (const auto& c : cases) {
        TextLinesFixture fixture;
        const auto state = fixture.withImage(400, 300);
        state->setSelectedTool(AnnotationToolType::highlighter);
        const qint64 before = fixture.effectiveImageID(*state);
        c.change(*state);  // the first answer is still on its way
        const qint64 after = fixture.effectiveImageID(*state);
        ASSERT_NE(before, after) << c.name;
        waitForBackgroundWork();
        EXPECT_EQ(state->textLineProfileImageID(), after) << c.name;
        ASSERT_TRUE(state->textLineProfile()) << c.name;
        const QSizeF size = state->effectiveSourceImage()->deviceIndependentSize();
        EXPECT_EQ(state->textLineProfile()->lines.value(0).bounds.width(), 0.5 * size.width()) << c.name;
        EXPECT_EQ(fixture.logger.lines().filter(u"Text line profile computed"_s).size(), 1) << c.name;
    }
}

TEST(AnnotateStateTextLines, TheInPlaceSurfaceDetectsOnlyWhenItsImageChanges)
{
    TextLinesFixture fixture;
    const auto state = fixture.withImage(400, 300);
    state->setToolSurface(AnnotateToolSurface::inlineCapture);
    state->setSelectedTool(AnnotationToolType::highlighter);
    waitForBackgroundWork();
    EXPECT_EQ(fixture.recognizer->calls(), 0);

    state->setSourceImage(AnnotateStateFixture::image(300, 200));
    waitForBackgroundWork();
    EXPECT_EQ(fixture.recognizer->calls(), 1);
    EXPECT_TRUE(state->textLineProfile());
}

TEST(AnnotateStateTextLines, WithoutTextRecognitionTheProfileHasNoLines)
{
    AnnotateStateFixture fixture;  // no recogniser
    const auto state = fixture.withImage(400, 300);
    state->setSelectedTool(AnnotationToolType::highlighter);
    waitForBackgroundWork();
    ASSERT_TRUE(state->textLineProfile());
    EXPECT_TRUE(state->textLineProfile()->isEmpty());
    const QStringList logged = fixture.logger.lines().filter(u"Text line profile computed"_s);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(u"{lines=0}"_s)) << logged[0];
}

TEST(AnnotateStateTextLines, AnEditorClosedDuringDetectionTakesNoAnswer)
{
    TextLinesFixture fixture;
    auto state = fixture.withImage(400, 300);
    state->setSelectedTool(AnnotationToolType::highlighter);
    state.reset();
    waitForBackgroundWork();
    EXPECT_TRUE(fixture.logger.lines().filter(u"Text line profile computed"_s).isEmpty());
}
