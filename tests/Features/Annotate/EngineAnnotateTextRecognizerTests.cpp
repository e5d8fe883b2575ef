#include "Features/Annotate/Services/AnnotateTextSnapDetector.h"
#include "Features/Annotate/Services/EngineAnnotateTextRecognizer.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Text/TesseractTextRecognitionEngine.h"
#include "Platform/Core/UserDefaults.h"

#include "DrawnTextPage.h"
#include "support/TestLogger.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

const TextRecognitionEngine& tesseract()
{
    static const auto* engine = new TesseractTextRecognitionEngine();  // like the process's, never destroyed
    return *engine;
}

// An engine that answers fixed lines and keeps the settings it was asked with.
class RecordingEngine final : public TextRecognitionEngine {
public:
    explicit RecordingEngine(QList<TextRecognitionLine> lines) : m_lines(std::move(lines)) {}
    std::expected<QList<TextRecognitionLine>, TextRecognitionFailure>
    recognize(const QImage&, const TextRecognitionSettings& settings) const override
    {
        std::lock_guard lock(m_mutex);
        m_settings = settings;
        return m_lines;
    }
    TextRecognitionSettings settings() const
    {
        std::lock_guard lock(m_mutex);
        return m_settings;
    }

private:
    QList<TextRecognitionLine> m_lines;
    mutable std::mutex m_mutex;
    mutable TextRecognitionSettings m_settings;
};

}  // namespace

TEST(EngineAnnotateTextRecognizer, TheEditorReadsLinesAndWordsWithTesseract)
{
    const struct {
        const char* name;
        double density;
    } cases[] = {{"2x", 2.0}, {"1x", 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawnTextPage page({420, 160}, c.density, {{u"Quick brown fox"_s, {20, 30}}, {u"jumps over the dog"_s, {30, 90}}});
        const EngineAnnotateTextRecognizer recognizer(tesseract());
        const AnnotateTextLineProfile read = AnnotateTextSnapDetector::detectLines(page.image, page.image.deviceIndependentSize(), recognizer);
        const ScriptedTextRecognizer exact(page.observations);
        const AnnotateTextLineProfile drawn = AnnotateTextSnapDetector::detectLines(page.image, page.image.deviceIndependentSize(), exact);
        ASSERT_EQ(read.lines.size(), drawn.lines.size());
        for (qsizetype i = 0; i < drawn.lines.size(); ++i) {
            SCOPED_TRACE(i);
            const AnnotateTextLine& got = read.lines[i];
            const AnnotateTextLine& want = drawn.lines[i];
            // Tesseract boxes the ink, the page the font's full line height: same place, a few points apart.
            EXPECT_NEAR(got.bounds.left(), want.bounds.left(), 3);
            EXPECT_NEAR(got.bounds.right(), want.bounds.right(), 3);
            EXPECT_NEAR(got.bounds.center().y(), want.bounds.center().y(), 4);
            ASSERT_EQ(got.wordEdges.size(), want.wordEdges.size());
            for (qsizetype e = 0; e < want.wordEdges.size(); ++e)
                EXPECT_NEAR(got.wordEdges[e], want.wordEdges[e], 3) << e;
        }
    }
}

TEST(EngineAnnotateTextRecognizer, RequestMapsToSettingsAndRangesToCharacterBoxes)
{
    TextRecognitionLine line;
    line.boundingBox = QRectF(0.1, 0.5, 0.4, 0.1);
    line.confidence = 0.8f;
    line.readings = {{u"ab cd"_s, 0.8f}, {u"áb cd"_s, 0.5f}};
    line.characterBoxes = {QRectF(0.1, 0.5, 0.1, 0.1), QRectF(0.2, 0.52, 0.1, 0.08), QRectF(0.3, 0.5, 0.02, 0.1),
                           QRectF(0.32, 0.5, 0.08, 0.1), QRectF(0.4, 0.5, 0.1, 0.1)};
    TextRecognitionLine unread;
    unread.boundingBox = QRectF(0.1, 0.1, 0.2, 0.1);
    const RecordingEngine engine({line, unread});
    const EngineAnnotateTextRecognizer recognizer(engine);

    const auto observations = recognizer.recognize(QImage(8, 8, QImage::Format_RGB32),
                                                   {.accurate = false, .usesLanguageCorrection = true, .minimumTextHeight = 0.02});
    ASSERT_TRUE(observations.has_value());
    const TextRecognitionSettings settings = engine.settings();
    EXPECT_FALSE(settings.accurate);
    EXPECT_TRUE(settings.usesLanguageCorrection);
    EXPECT_EQ(settings.minimumTextHeight, 0.02f);
    EXPECT_TRUE(settings.recognitionLanguages.isEmpty());
    EXPECT_FALSE(settings.automaticallyDetectsLanguage);

    ASSERT_EQ(observations->size(), 2);
    const RecognizedTextObservation& first = observations->first();
    EXPECT_EQ(first.boundingBox, line.boundingBox);
    EXPECT_DOUBLE_EQ(first.confidence, 0.8f);
    ASSERT_TRUE(first.topCandidate.has_value());
    EXPECT_EQ(first.topCandidate->string, u"ab cd"_s);
    EXPECT_FALSE(observations->at(1).topCandidate.has_value());

    const struct {
        qsizetype from, length;
        std::optional<QRectF> box;
    } ranges[] = {
        {0, 2, QRectF(0.1, 0.5, 0.2, 0.1)},
        {3, 2, QRectF(0.32, 0.5, 0.18, 0.1)},
        {0, 5, QRectF(0.1, 0.5, 0.4, 0.1)},
        {1, 1, QRectF(0.2, 0.52, 0.1, 0.08)},
        {4, 2, std::nullopt},
        {-1, 2, std::nullopt},
        {2, 0, std::nullopt},
        {5, 1, std::nullopt},
    };
    for (const auto& r : ranges) {
        const std::optional<QRectF> box = first.topCandidate->boundingBox(r.from, r.length);
        ASSERT_EQ(box.has_value(), r.box.has_value()) << r.from << "+" << r.length;
        if (box) {
            EXPECT_NEAR(box->left(), r.box->left(), 1e-9);
            EXPECT_NEAR(box->top(), r.box->top(), 1e-9);
            EXPECT_NEAR(box->width(), r.box->width(), 1e-9);
            EXPECT_NEAR(box->height(), r.box->height(), 1e-9);
        }
    }
}

TEST(EngineAnnotateTextRecognizer, AnEngineFailureIsLoggedAndAnsweredAsFailed)
{
    QTemporaryDir noData;
    const TesseractTextRecognitionEngine engine(noData.path());
    TestLogger logger;
    const EngineAnnotateTextRecognizer recognizer(engine, &logger.logger());
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto observations = recognizer.recognize(image, {});
    ASSERT_FALSE(observations.has_value());
    EXPECT_EQ(observations.error(), AnnotateTextRecognitionError::failed);
    const QStringList lines = logger.lines().filter(u"Text recognition failed"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(u"tesseract-ocr-eng"_s)) << lines[0].toStdString();
}

TEST(EngineAnnotateTextRecognizer, TheEditorsDefaultRecognizerIsTheEngine)
{
    UserDefaults defaults{QString()};
    const AnnotateState::Dependencies dependencies = AnnotateState::defaultDependencies(defaults);
    ASSERT_TRUE(dependencies.textRecognizer);
    EXPECT_NE(dynamic_cast<const EngineAnnotateTextRecognizer*>(dependencies.textRecognizer.get()), nullptr);
}
