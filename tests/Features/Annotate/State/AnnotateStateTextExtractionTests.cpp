#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TextOutcome = std::expected<QString, OCRProviderError>;

// An editor whose recognitions wait until the test answers them, recording what the state does.
struct Extraction : AnnotateStateFixture {
    std::vector<std::shared_ptr<QPromise<TextOutcome>>> requests;
    QList<QImage> images;
    QString progressMessage = u"Extracting content..."_s;
    QStringList toasts;
    QList<AppToastHandle> dismissed;
    QStringList copied;
    QList<OCRCaptureOutcome> outcomes;
    struct Panel { QString text; QList<QUrl> links; QRectF beside; };
    QList<Panel> panels;
    std::unique_ptr<AnnotateState> state;

    explicit Extraction(QImage picture = image(320, 200))
    {
        AnnotateState::Dependencies deps = dependencies();
        deps.recognizeText = [this](const QImage& image) {
            images.append(image);
            auto promise = std::make_shared<QPromise<TextOutcome>>();
            promise->start();
            requests.push_back(promise);
            return promise->future();
        };
        deps.recognitionProgressMessage = [this] { return progressMessage; };
        deps.showToast = [this](const QString& message, AppToastStyle style, AppToastPosition position,
                                std::optional<double> duration, AppToastVariant variant, AppToastIconMode icon) {
            EXPECT_EQ(style, AppToastStyle::info);
            EXPECT_EQ(position, AppToastPosition::bottomCenter);
            EXPECT_EQ(duration, std::nullopt);
            EXPECT_EQ(variant, AppToastVariant::compact);
            EXPECT_EQ(icon, AppToastIconMode::spinner);
            toasts.append(message);
            return std::optional(AppToastHandle{QUuid::createUuid()});
        };
        deps.dismissToast = [this](const AppToastHandle& handle) { dismissed.append(handle); };
        deps.copyText = [this](const QString& text) { copied.append(text); };
        deps.reportOCROutcome = [this](const OCRCaptureOutcome& outcome) { outcomes.append(outcome); };
        deps.presentImageToText = [this](const QString& text, const QList<QUrl>& links, const QRectF& beside) {
            panels.append({text, links, beside});
        };
        state = std::make_unique<AnnotateState>(
            std::move(deps), AnnotateState::OpeningImage{.image = picture, .url = QUrl::fromLocalFile(u"/tmp/shot.png"_s)}, false);
    }

    void answer(TextOutcome outcome, size_t index = 0)
    {
        requests.at(index)->addResult(std::move(outcome));
        requests.at(index)->finish();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

TEST(AnnotateStateTextExtraction, RecognisedTextIsCopiedReportedAndShownWithEveryLink)
{
    Extraction e;
    e.progressMessage = u"Preparing text recognition for first use."_s;
    e.state->setCropRect(QRectF(10, 20, 100, 50));
    ASSERT_TRUE(e.state->canExtractText());
    e.state->extractText();
    EXPECT_TRUE(e.state->isOCRProcessing());
    EXPECT_FALSE(e.state->canExtractText());
    EXPECT_EQ(e.toasts, QStringList{u"Preparing text recognition for first use."_s});
    ASSERT_EQ(e.images.size(), 1);
    EXPECT_EQ(e.images[0].cacheKey(), e.state->effectiveSourceImage()->cacheKey());
    // A second command while one runs does nothing.
    e.state->extractText();
    EXPECT_EQ(e.images.size(), 1);

    const QString text = u"  Links: https://1.example http://2.example/a https://3.example\nhttps://4.example ftp://5.example \n"_s;
    e.answer(text);
    EXPECT_FALSE(e.state->isOCRProcessing());
    EXPECT_EQ(e.dismissed.size(), 1);
    EXPECT_EQ(e.copied, QStringList{text});
    ASSERT_EQ(e.outcomes.size(), 1);
    EXPECT_EQ(e.outcomes[0].kind, OCRCaptureOutcome::Kind::copied);
    EXPECT_EQ(e.outcomes[0].text, text);
    ASSERT_EQ(e.panels.size(), 1);
    EXPECT_EQ(e.panels[0].text, text);
    EXPECT_EQ(e.panels[0].links.size(), 5);
    EXPECT_EQ(e.panels[0].links.first(), QUrl(u"https://1.example"_s));
    EXPECT_EQ(e.panels[0].links.last(), QUrl(u"ftp://5.example"_s));
    EXPECT_EQ(e.panels[0].beside, QRectF(10, 20, 100, 50));

    const QStringList lines = e.logger.lines();
    const QStringList started = lines.filter(u"Annotate OCR started"_s);
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0].contains(u"width"_s) && started[0].contains(u"320"_s) && started[0].contains(u"200"_s)) << started[0].toStdString();
    const QStringList copiedLine = lines.filter(u"Annotate OCR text copied to clipboard"_s);
    ASSERT_EQ(copiedLine.size(), 1);
    EXPECT_TRUE(copiedLine[0].contains(QString::number(text.size()))) << copiedLine[0].toStdString();
    EXPECT_TRUE(e.state->canExtractText());
}

TEST(AnnotateStateTextExtraction, NoTextAndFailures)
{
    const struct {
        const char* name;
        TextOutcome outcome;
        OCRCaptureOutcome::Kind reported;
        QString reportedText;
        QString logged;
    } cases[] = {
        {"blank text", u" \n\t\n"_s, OCRCaptureOutcome::Kind::noText, {}, u"Annotate OCR found no text"_s},
        {"no text found", std::unexpected(OCRProviderError{OCRError::noTextFound()}), OCRCaptureOutcome::Kind::noText, {},
         u"Annotate OCR found no text"_s},
        {"remote failure", std::unexpected(OCRProviderError{OCREngineError{u"RemoteOCRError"_s, 4, u"Rejected"_s}}),
         OCRCaptureOutcome::Kind::failed, u"Rejected"_s, u"Annotate OCR failed: Rejected"_s},
        {"engine failure", std::unexpected(OCRProviderError{OCRError::recognitionFailed({u"tesseract"_s, 2, u"Broken"_s})}),
         OCRCaptureOutcome::Kind::failed, u"OCR recognition failed: Broken"_s, u"Annotate OCR failed: OCR recognition failed: Broken"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Extraction e;
        e.state->extractText();
        e.answer(c.outcome);
        EXPECT_FALSE(e.state->isOCRProcessing());
        EXPECT_TRUE(e.copied.isEmpty());
        EXPECT_TRUE(e.panels.isEmpty());
        ASSERT_EQ(e.outcomes.size(), 1);
        EXPECT_EQ(e.outcomes[0].kind, c.reported);
        EXPECT_EQ(e.outcomes[0].text, c.reportedText);
        EXPECT_EQ(e.logger.lines().filter(c.logged).size(), 1) << e.logger.lines().join(u'\n').toStdString();
    }
}

// A new image, a cutout or the editor closing: the toast goes at once and the late answer
// changes nothing.
TEST(AnnotateStateTextExtraction, AReplacedImageOrAClosedEditorDropsTheResult)
{
    const struct { const char* name; std::function<void(Extraction&)> interrupt; bool toastDismissed; } cases[] = {
        {"new image", [](Extraction& e) { e.state->setSourceImage(AnnotateStateFixture::image(50, 50)); }, true},
        {"cutout applied", [](Extraction& e) {
             e.state->setCutoutImage(AnnotateStateFixture::image(320, 200, 1.0, Qt::transparent));
             e.state->setIsCutoutApplied(true);
         }, true},
        {"editor closed", [](Extraction& e) { e.state.reset(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Extraction e;
        e.state->extractText();
        c.interrupt(e);
        if (e.state)
            EXPECT_FALSE(e.state->isOCRProcessing());
        EXPECT_EQ(e.dismissed.size(), c.toastDismissed ? 1 : 0);
        e.answer(u"late text"_s);
        EXPECT_TRUE(e.copied.isEmpty());
        EXPECT_TRUE(e.outcomes.isEmpty());
        EXPECT_TRUE(e.panels.isEmpty());
        EXPECT_TRUE(e.logger.lines().filter(u"Annotate OCR text copied"_s).isEmpty());
    }
}

TEST(AnnotateStateTextExtraction, NothingOutsideTheAnnotateModeOrWhileCombining)
{
    const struct { const char* name; std::function<void(AnnotateState&)> set; } cases[] = {
        {"mockup", [](AnnotateState& s) { s.setEditorMode(AnnotateEditorMode::mockup); }},
        {"preview", [](AnnotateState& s) { s.setEditorMode(AnnotateEditorMode::preview); }},
        {"combining", [](AnnotateState& s) { s.setIsCombineMode(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Extraction e;
        c.set(*e.state);
        EXPECT_FALSE(e.state->canExtractText());
        e.state->extractText();
        EXPECT_TRUE(e.images.isEmpty());
        EXPECT_TRUE(e.toasts.isEmpty());
        EXPECT_FALSE(e.state->isOCRProcessing());
    }
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> empty = f.empty();
    EXPECT_FALSE(empty->canExtractText());
    empty->extractText();
    EXPECT_FALSE(empty->isOCRProcessing());
}

}  // namespace
