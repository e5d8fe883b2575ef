#include "Features/Annotate/Components/QuickPropertyBarFixture.h"
#include "Features/Annotate/Components/QuickPropertiesGroup.h"
#include "Features/Annotate/Components/QuickPropertyBlurControls.h"
#include "Features/Annotate/Services/AnnotateTextRecognizer.h"
#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

namespace {

using S = QuickPropertiesSlot;
using T = AnnotationToolType;

AnnotationItem blurItem(BlurType type, QRectF bounds = {10, 10, 100, 50})
{
    return AnnotationItem(QUuid::createUuid(), AnnotationType::blur(type), bounds, {.strokeColor = Qt::black, .strokeWidth = 10});
}

BlurType blurTypeOf(const AnnotationItem& item)
{
    return item.type.as<AnnotationType::Blur>()->blurType;
}

// A recogniser with a fixed answer, counting its calls.
struct FixedRecognizer final : AnnotateTextRecognizer {
    std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError> answer;
    mutable std::atomic_int calls = 0;

    explicit FixedRecognizer(std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError> a) : answer(std::move(a)) {}
    std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError> recognize(const QImage&,
                                                                                          const AnnotateTextRecognitionRequest&) const override
    {
        ++calls;
        return answer;
    }
};

using QuickPropertyBlurControls = QuickPropertyBarTest;

TEST_F(QuickPropertyBlurControls, ATileChangesTheSelectedBlursAndLeavesTheNewBlursEffect)
{
    const AnnotationItem pixelated = blurItem(BlurType::pixelated);
    const AnnotationItem washi = blurItem(BlurType::washi, {200, 10, 100, 50});
    select({pixelated, washi});
    auto& type = control<QuickBlurTypeControl>(S::blurType);
    EXPECT_EQ(type.group()->title(), u"Blur Type"_s);
    ASSERT_EQ(type.buttons().size(), 9);
    EXPECT_EQ(selectedIndex(type), 1);  // the first selected one's
    EXPECT_EQ(type.buttons()[2]->toolTip(), u"Solid Black"_s);

    const BlurType forNew = state->blurType();
    type.buttons()[2]->click();  // solid
    EXPECT_EQ(blurTypeOf(annotation(pixelated.id())), BlurType::solid);
    EXPECT_EQ(blurTypeOf(annotation(washi.id())), BlurType::solid);
    EXPECT_EQ(selectedIndex(type), 2);
    EXPECT_EQ(state->blurType(), forNew);
}

TEST_F(QuickPropertyBlurControls, WithNothingSelectedATileSetsTheEffectForNewBlurs)
{
    const AnnotationItem kept = blurItem(BlurType::pixelated);
    state->setAnnotations({kept});
    state->setSelectedTool(T::blur);
    auto& type = control<QuickBlurTypeControl>(S::blurType);
    type.buttons()[3]->click();  // hexagonal
    EXPECT_EQ(state->blurType(), BlurType::hexagonal);
    EXPECT_EQ(selectedIndex(type), 3);
    EXPECT_EQ(blurTypeOf(annotation(kept.id())), BlurType::pixelated);
    type.buttons()[3]->click();  // again: the same
    EXPECT_EQ(state->blurType(), BlurType::hexagonal);
}

// The button's looks and whether it can be clicked, for the states the editor can be in.
TEST_F(QuickPropertyBlurControls, AutoRedactIsOnlyClickableForAnImageInAnnotateMode)
{
    state->setSelectedTool(T::blur);
    auto& redact = control<QuickAutoRedactControl>(S::autoRedact);
    EXPECT_EQ(redact.group()->title(), u"Auto Redact"_s);
    EXPECT_TRUE(redact.button()->isEnabled());
    EXPECT_FALSE(redact.button()->isSelected());
    EXPECT_EQ(redact.button()->icon(), u"shield.lefthalf.filled"_s);
    EXPECT_EQ(redact.button()->toolTip(), u"Auto Redact Sensitive Data"_s);

    const struct {
        const char* name;
        std::function<void(AnnotateState&)> enter, leave;
    } cases[] = {
        {"scanning", [](AnnotateState& s) { s.setIsSensitiveRedactionScanning(true); },
         [](AnnotateState& s) { s.setIsSensitiveRedactionScanning(false); }},
        {"mockup", [](AnnotateState& s) { s.setEditorMode(AnnotateEditorMode::mockup); },
         [](AnnotateState& s) { s.setEditorMode(AnnotateEditorMode::annotate); }},
        {"preview", [](AnnotateState& s) { s.setEditorMode(AnnotateEditorMode::preview); },
         [](AnnotateState& s) { s.setEditorMode(AnnotateEditorMode::annotate); }},
        {"crop", [](AnnotateState& s) { s.setSelectedTool(T::crop), s.setIsCropActive(true); },
         [](AnnotateState& s) { s.setIsCropActive(false), s.setSelectedTool(T::blur); }},
    };
    for (const auto& c : cases) {
        c.enter(*state);
        EXPECT_FALSE(QuickAutoRedactControl::canRedact(*state)) << c.name;
        if (bar.visibleSlots().contains(S::autoRedact)) {
            EXPECT_FALSE(redact.button()->isEnabled()) << c.name;
            EXPECT_FALSE(bar.slotState(S::autoRedact).isEnabled) << c.name;
        }
        redact.button()->click();
        EXPECT_TRUE(toasts.isEmpty()) << c.name;
        c.leave(*state);
        EXPECT_TRUE(QuickAutoRedactControl::canRedact(*state)) << c.name;
    }
    state->setIsSensitiveRedactionScanning(true);
    EXPECT_EQ(redact.button()->icon(), u"hourglass"_s);
    EXPECT_EQ(redact.button()->toolTip(), u"Scanning for sensitive data..."_s);
    state->setIsSensitiveRedactionScanning(false);

    // An empty editor.
    std::unique_ptr<AnnotateState> empty = f.empty();
    QuickAutoRedactControl alone(*empty);
    EXPECT_FALSE(alone.button()->isEnabled());
    empty->autoRedactSensitiveData();
    EXPECT_EQ(toasts, QStringList{u"No image available to scan."_s});
    EXPECT_FALSE(empty->isSensitiveRedactionScanning());
}

// What the scan answers, over recognisers with fixed answers; a second click while a scan runs
// meets a disabled button and starts nothing.
TEST(QuickAutoRedactControl, OneScanPerClickAndItsOutcome)
{
    RecognizedTextObservation line{.boundingBox = {0.1, 0.1, 0.5, 0.1}, .confidence = 0.9, .topCandidate = std::nullopt};
    const struct {
        const char* name;
        std::expected<QList<RecognizedTextObservation>, AnnotateTextRecognitionError> answer;
        QString outcome;
    } cases[] = {
        {"no text", QList<RecognizedTextObservation>{}, u"No sensitive data found."_s},
        {"unavailable", std::unexpected(AnnotateTextRecognitionError::unavailable), FeatureAvailability::message(u"Text recognition"_s)},
        {"failed", std::unexpected(AnnotateTextRecognitionError::failed), u"OCR recognition failed: Auto Redact Sensitive Data"_s},
        {"text without findings", QList<RecognizedTextObservation>{line}, u"No sensitive data found."_s},
    };
    for (const auto& c : cases) {
        AnnotateStateFixture f;
        QStringList toasts;
        f.showToast = [&toasts](const QString& message, auto...) {
            toasts.append(message);
            return std::optional<AppToastHandle>();
        };
        auto recognizer = std::make_shared<FixedRecognizer>(c.answer);
        f.textRecognizer = recognizer;
        std::unique_ptr<AnnotateState> state = f.withImage(400, 300);
        state->setSelectedTool(T::blur);
        QuickAutoRedactControl redact(*state);

        redact.button()->click();
        EXPECT_TRUE(state->isSensitiveRedactionScanning()) << c.name;
        EXPECT_FALSE(redact.button()->isEnabled()) << c.name;
        EXPECT_EQ(redact.button()->icon(), u"hourglass"_s) << c.name;
        redact.button()->click();
        state->autoRedactSensitiveData();  // the state ignores it as well
        waitForBackgroundWork();
        EXPECT_EQ(recognizer->calls, 1) << c.name;
        EXPECT_FALSE(state->isSensitiveRedactionScanning()) << c.name;
        EXPECT_TRUE(redact.button()->isEnabled()) << c.name;
        EXPECT_EQ(toasts, (QStringList{u"Scanning for sensitive data..."_s, c.outcome})) << c.name;
        EXPECT_EQ(state->undoStackDepth(), 0) << c.name;
    }
}

// A text being typed is committed before the scan reads the image.
TEST_F(QuickPropertyBlurControls, AScanEndsTheTextEditInProgress)
{
    const AnnotationItem typed = textItem(u"Card 4111 "_s, {20, 20, 160, 30});
    state->setAnnotations({typed});
    state->setEditingTextAnnotationId(typed.id());
    state->setSelectedTool(T::blur);
    control<QuickAutoRedactControl>(S::autoRedact).button()->click();
    EXPECT_FALSE(state->editingTextAnnotationId().has_value());
    EXPECT_EQ(annotation(typed.id()).type.as<AnnotationType::Text>()->text, u"Card 4111"_s);
    waitForBackgroundWork();
    EXPECT_FALSE(state->isSensitiveRedactionScanning());
}

} // namespace
