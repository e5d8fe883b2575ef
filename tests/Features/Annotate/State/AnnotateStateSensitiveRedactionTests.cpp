#include "AnnotateStateFixture.h"

#include "Features/Annotate/DrawnTextPage.h"
#include "Features/Annotate/Services/AnnotateSensitiveRedactionService.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The toasts an editor state asked for, by handle.
struct ToastCall {
    enum class Kind { show, update, dismiss } kind;
    QString message = {};
    AppToastStyle style = AppToastStyle::info;
    std::optional<double> duration = std::nullopt;
    AppToastVariant variant = AppToastVariant::regular;
    AppToastIconMode iconMode = AppToastIconMode::symbol;
    int handle = 0;
    bool operator==(const ToastCall&) const = default;
};

struct RedactionFixture : AnnotateStateFixture {
    QList<ToastCall> toasts;
    QList<QUuid> handles;

    explicit RedactionFixture(ScriptedTextRecognizer::Answer answer)
        : recognizer(std::make_shared<ScriptedTextRecognizer>(std::move(answer)))
    {
        textRecognizer = recognizer;
        showToast = [this](const QString& message, AppToastStyle style, AppToastPosition position, std::optional<double> duration,
                           AppToastVariant variant, AppToastIconMode iconMode) {
            EXPECT_EQ(position, AppToastPosition::bottomCenter);
            handles.append(QUuid::createUuid());
            toasts.append({ToastCall::Kind::show, message, style, duration, variant, iconMode, int(handles.size())});
            return std::optional<AppToastHandle>(AppToastHandle{handles.last()});
        };
        updateToast = [this](const AppToastHandle& handle, const QString& message, AppToastStyle style,
                             std::optional<AppToastPosition> position, std::optional<double> duration,
                             std::optional<AppToastVariant> variant, AppToastIconMode iconMode) {
            EXPECT_EQ(position, std::nullopt);
            toasts.append({ToastCall::Kind::update, message, style, duration, variant.value_or(AppToastVariant::regular), iconMode,
                           int(handles.indexOf(handle.id) + 1)});
        };
        dismissToast = [this](const AppToastHandle& handle) {
            toasts.append({ToastCall::Kind::dismiss, {}, {}, {}, {}, {}, int(handles.indexOf(handle.id) + 1)});
        };
    }

    std::shared_ptr<ScriptedTextRecognizer> recognizer;
};

const ToastCall scanning{ToastCall::Kind::show,     u"Scanning for sensitive data..."_s, AppToastStyle::info, std::nullopt,
                         AppToastVariant::compact, AppToastIconMode::spinner,        1};

ToastCall outcome(const QString& message, AppToastStyle style)
{
    return {ToastCall::Kind::update, message, style, 2.5, AppToastVariant::compact, AppToastIconMode::symbol, 1};
}

// A recognised line over `rect` of a 400 × 300 point image (y down) whose characters share its width.
RecognizedTextObservation line(const QString& text, const QRectF& rect, double confidence = 0.9)
{
    const auto normalized = [](const QRectF& r) { return QRectF(r.x() / 400, 1 - (r.y() + r.height()) / 300, r.width() / 400, r.height() / 300); };
    return {normalized(rect), confidence,
            RecognizedTextCandidate{text, [=](qsizetype from, qsizetype length) -> std::optional<QRectF> {
                                        const double w = rect.width() / double(text.size());
                                        return normalized(QRectF(rect.x() + from * w, rect.y(), length * w, rect.height()));
                                    }}};
}

QList<QRectF> blurBounds(const AnnotateState& state)
{
    QList<QRectF> bounds;
    for (const AnnotationItem& item : state.annotations())
        if (item.type.as<AnnotationType::Blur>())
            bounds.append(item.bounds);
    return bounds;
}

} // namespace

// An address found: one blur over it in the editor's space (y up), selected, with the selection
// tool, the spinner toast turned into the count, the completion logged; one undo removes it.
TEST(AnnotateStateSensitiveRedaction, AFindingBecomesABlurThatOneUndoRemoves)
{
    RedactionFixture f(QList<RecognizedTextObservation>{line(u"jane@example.com"_s, {100, 50, 200, 20})});
    const auto state = f.withImage(400, 300);
    const AnnotationItem existing = rectangleItem({10, 10, 50, 50});
    state->setAnnotations({existing});
    state->setSelectedTool(AnnotationToolType::rectangle);

    state->autoRedactSensitiveData();
    EXPECT_TRUE(state->isSensitiveRedactionScanning());
    EXPECT_EQ(f.toasts, QList<ToastCall>{scanning});
    waitForBackgroundWork();

    EXPECT_FALSE(state->isSensitiveRedactionScanning());
    EXPECT_FALSE(state->activeSensitiveRedactionOperationID());
    ASSERT_EQ(state->annotations().size(), 2);
    EXPECT_EQ(state->annotations().first(), existing);
    const AnnotationItem& blur = state->annotations().last();
    // Service rectangle (88, 38, 224, 44) from the top: y = 300 − (38 + 44).
    EXPECT_EQ(blur.bounds, QRectF(88, 218, 224, 44));
    EXPECT_EQ(blur.type, AnnotationType::blur(BlurType::pixelated));
    EXPECT_EQ(blur.properties, state->annotationCreationProperties(AnnotationToolType::blur));
    EXPECT_EQ(state->selectedAnnotationIds(), AnnotateState::IdSet{blur.id()});
    EXPECT_EQ(state->selectedTool(), AnnotationToolType::selection);
    EXPECT_TRUE(state->hasUnsavedChanges());
    EXPECT_EQ(f.toasts, (QList<ToastCall>{scanning, outcome(u"Added 1 redactions."_s, AppToastStyle::success)}));
    const QStringList logged = f.logger.lines().filter(u"Sensitive redaction scan completed"_s);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(u"{regions=1}"_s)) << logged[0].toStdString();
    EXPECT_EQ(state->undoStackDepth(), 1);

    state->undo();
    EXPECT_EQ(state->annotations(), AnnotateState::Annotations{existing});
}

TEST(AnnotateStateSensitiveRedaction, ThreeFindingsAreOneUndoStep)
{
    RedactionFixture f(QList<RecognizedTextObservation>{line(u"jane@example.com"_s, {100, 20, 200, 20}),
                                                         line(u"call +1 (555) 123-4567"_s, {100, 120, 220, 20}),
                                                         line(u"password: hunter22"_s, {100, 220, 180, 20})});
    const auto state = f.withImage(400, 300);
    state->setBlurType(BlurType::solid);
    state->autoRedactSensitiveData();
    waitForBackgroundWork();

    EXPECT_EQ(blurBounds(*state).size(), 3);
    for (const AnnotationItem& item : state->annotations())
        EXPECT_EQ(item.type, AnnotationType::blur(BlurType::solid));
    EXPECT_EQ(state->selectedAnnotationIds().size(), 3);
    EXPECT_EQ(f.toasts.last(), outcome(u"Added 3 redactions."_s, AppToastStyle::success));
    state->undo();
    EXPECT_TRUE(state->annotations().isEmpty());
}

// Outcomes that add nothing: a toast, a log entry, no undo step.
TEST(AnnotateStateSensitiveRedaction, OutcomesWithoutRedactions)
{
    const struct {
        const char* name;
        ScriptedTextRecognizer::Answer answer;
        ToastCall toast;
        QString logged;
    } cases[] = {
        {"no text", QList<RecognizedTextObservation>{}, outcome(u"No sensitive data found."_s, AppToastStyle::warning),
         u"Sensitive redaction scan completed {regions=0}"_s},
        {"text without findings", QList<RecognizedTextObservation>{line(u"Hello world"_s, {10, 10, 200, 20})},
         outcome(u"No sensitive data found."_s, AppToastStyle::warning), u"Sensitive redaction scan completed {regions=0}"_s},
        {"recognition unavailable", std::unexpected(AnnotateTextRecognitionError::unavailable),
         outcome(L10n::Common::featureNotAvailableYet(u"Text recognition"_s), AppToastStyle::error),
         u"Sensitive redaction scan failed {error=AnnotateTextRecognitionError}"_s},
        {"recognition failed", std::unexpected(AnnotateTextRecognitionError::failed),
         outcome(u"OCR recognition failed: Auto Redact Sensitive Data"_s, AppToastStyle::error),
         u"Sensitive redaction scan failed {error=AnnotateTextRecognitionError}"_s},
    };
    for (const auto& c : cases) {
        RedactionFixture f(c.answer);
        const auto state = f.withImage(400, 300);
        state->autoRedactSensitiveData();
        waitForBackgroundWork();
        EXPECT_FALSE(state->isSensitiveRedactionScanning()) << c.name;
        EXPECT_TRUE(state->annotations().isEmpty()) << c.name;
        EXPECT_EQ(state->undoStackDepth(), 0) << c.name;
        EXPECT_FALSE(state->hasUnsavedChanges()) << c.name;
        EXPECT_EQ(f.toasts, (QList<ToastCall>{scanning, c.toast})) << c.name;
        const QStringList lines = f.logger.lines().filter(u"Sensitive redaction scan"_s);
        ASSERT_EQ(lines.size(), 1) << c.name;
        EXPECT_TRUE(lines[0].contains(c.logged)) << lines[0].toStdString();
        EXPECT_EQ(lines[0].contains(u"failed"_s), lines[0].contains(u"error"_s)) << lines[0].toStdString();
    }
}

TEST(AnnotateStateSensitiveRedaction, WithoutAnImageOnlyAWarning)
{
    RedactionFixture f(QList<RecognizedTextObservation>{});
    const auto state = f.empty();
    state->autoRedactSensitiveData();
    waitForBackgroundWork();
    EXPECT_FALSE(state->isSensitiveRedactionScanning());
    EXPECT_EQ(f.recognizer->calls(), 0);
    EXPECT_EQ(f.toasts, (QList<ToastCall>{{ToastCall::Kind::show, u"No image available to scan."_s, AppToastStyle::warning, 2.5,
                                           AppToastVariant::compact, AppToastIconMode::symbol, 1}}));
    EXPECT_TRUE(f.logger.lines().filter(u"Sensitive redaction"_s).isEmpty());
}

TEST(AnnotateStateSensitiveRedaction, ASecondRequestWhileScanningIsIgnored)
{
    RedactionFixture f(QList<RecognizedTextObservation>{line(u"jane@example.com"_s, {100, 50, 200, 20})});
    const auto state = f.withImage(400, 300);
    state->autoRedactSensitiveData();
    state->autoRedactSensitiveData();
    waitForBackgroundWork();
    EXPECT_EQ(f.recognizer->calls(), 1);
    EXPECT_EQ(blurBounds(*state).size(), 1);

    state->autoRedactSensitiveData();  // a new scan once the first ended
    waitForBackgroundWork();
    EXPECT_EQ(f.recognizer->calls(), 2);
    EXPECT_EQ(blurBounds(*state).size(), 2);
    EXPECT_EQ(state->undoStackDepth(), 2);
}

// A new image while the scan runs: its toast goes at once, and its outcome changes nothing.
TEST(AnnotateStateSensitiveRedaction, ANewImageDropsTheRunningScan)
{
    RedactionFixture f(QList<RecognizedTextObservation>{line(u"jane@example.com"_s, {100, 50, 200, 20})});
    const auto state = f.withImage(400, 300);
    state->autoRedactSensitiveData();
    state->loadImage(AnnotateStateFixture::image(400, 300), QUrl::fromLocalFile(u"/tmp/next.png"_s));
    EXPECT_FALSE(state->isSensitiveRedactionScanning());
    EXPECT_EQ(f.toasts, (QList<ToastCall>{scanning, {ToastCall::Kind::dismiss, {}, {}, {}, {}, {}, 1}}));
    waitForBackgroundWork();
    EXPECT_TRUE(state->annotations().isEmpty());
    EXPECT_EQ(f.toasts.size(), 2);
    EXPECT_TRUE(f.logger.lines().filter(u"Sensitive redaction scan"_s).isEmpty());
}

// The text being typed is committed first, so it survives the redaction's undo.
TEST(AnnotateStateSensitiveRedaction, ATextBeingEditedIsCommittedFirst)
{
    RedactionFixture f(QList<RecognizedTextObservation>{line(u"jane@example.com"_s, {100, 50, 200, 20})});
    const auto state = f.withImage(400, 300);
    const AnnotationItem typed = textItem(u"note"_s, {20, 20, 100, 30});
    state->setAnnotations({typed});
    state->setEditingTextAnnotationId(typed.id());
    state->autoRedactSensitiveData();
    EXPECT_FALSE(state->editingTextAnnotationId());
    waitForBackgroundWork();
    ASSERT_EQ(state->annotations().size(), 2);
    state->undo();
    ASSERT_EQ(state->annotations().size(), 1);
    EXPECT_EQ(state->annotations().first().id(), typed.id());
}

TEST(AnnotateStateSensitiveRedaction, RegionsAreFlippedAndClippedToTheImage)
{
    using Region = AnnotateSensitiveRedactionRegion;
    const auto region = [](QRectF rect) { return Region{AnnotateSensitiveDataKind::email, rect, 0.9f}; };
    const struct {
        const char* name;
        QList<Region> regions;
        QList<QRectF> blurs;
    } cases[] = {
        {"along the top edge", {region({50, 0, 100, 20})}, {{50, 280, 100, 20}}},
        {"partly outside", {region({-10, 290, 60, 30})}, {{0, 0, 50, 10}}},
        {"1 point high inside", {region({50, 299, 100, 5})}, {}},
        {"outside", {region({500, 50, 30, 30})}, {}},
        {"drawn backwards", {region({150, 40, -100, -20})}, {{50, 260, 100, 20}}},
    };
    for (const auto& c : cases) {
        RedactionFixture f(QList<RecognizedTextObservation>{});
        const auto state = f.withImage(400, 300);
        EXPECT_EQ(state->applySensitiveRedactionRegions(c.regions), c.blurs.size()) << c.name;
        EXPECT_EQ(blurBounds(*state), c.blurs) << c.name;
        EXPECT_EQ(state->undoStackDepth(), c.blurs.isEmpty() ? 0 : 1) << c.name;
    }
}

// A payment card and an address drawn on a page, read by a recogniser that reads exactly what is
// drawn: the number, the expiry date, the cardholder's name and the address end up under blurs;
// the bank's name above the number does not.
TEST(AnnotateStateSensitiveRedaction, ADrawnCardIsCovered)
{
    const DrawnTextPage page(QSize(400, 300), 2,
                             {{u"ACME BANK"_s, {20, 10}},
                              {u"4111 1111 1111 1111"_s, {20, 60}},
                              {u"VALID THRU"_s, {20, 110}},
                              {u"12/28"_s, {150, 110}},
                              {u"JANE DOE"_s, {20, 150}},
                              {u"write to me at jane@example.com"_s, {20, 240}}});
    RedactionFixture f(page.observations);
    const auto state = f.withImage(page.image);
    state->autoRedactSensitiveData();
    waitForBackgroundWork();

    const QList<QRectF> blurs = blurBounds(*state);
    ASSERT_FALSE(blurs.isEmpty());
    // The part of each drawn line to hide, in the editor's space (y up).
    const auto drawn = [&](qsizetype line, const QString& part) {
        const RecognizedTextObservation& o = page.observations[line];
        const QRectF box = *o.topCandidate->boundingBox(o.topCandidate->string.indexOf(part), part.size());
        return QRectF(box.x() * 400, box.y() * 300, box.width() * 400, box.height() * 300);
    };
    const auto covered = [&](const QRectF& r) {
        return std::ranges::any_of(blurs, [&](const QRectF& b) { return b.contains(r); });
    };
    EXPECT_TRUE(covered(drawn(1, u"4111 1111 1111 1111"_s)));
    EXPECT_TRUE(covered(drawn(3, u"12/28"_s)));
    EXPECT_TRUE(covered(drawn(4, u"JANE DOE"_s)));
    EXPECT_TRUE(covered(drawn(5, u"jane@example.com"_s)));
    EXPECT_FALSE(covered(drawn(5, u"write to me at "_s)));  // the words before the address stay
    const QRectF bank = drawn(0, u"ACME BANK"_s);
    EXPECT_TRUE(std::ranges::none_of(blurs, [&](const QRectF& b) { return b.intersects(bank); }));
    EXPECT_EQ(f.toasts.last().message, L10n::AnnotateUI::autoRedactionComplete(blurs.size()));
}
