#include "Services/TextRecognition/OCRService.h"

#include "Platform/Text/TextRecognitionEngine.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Network/URLSessionProtocol.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "Services/TextRecognition/VisionOCRProfile.h"
#include "support/OCRStandIns.h"
#include "support/TestLogger.h"

#include <QColorSpace>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QMutex>
#include <QPainter>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Answer = std::expected<QList<TextRecognitionLine>, TextRecognitionFailure>;

// Which catalogue profile made these settings (each configures fresh settings differently).
QString profileFor(const TextRecognitionSettings& settings)
{
    QList<VisionOCRProfile> all {VisionOCRProfile::defaultInterface(), VisionOCRProfile::vietnameseInterface(),
        VisionOCRProfile::spanishInterface(), VisionOCRProfile::russianInterface(), VisionOCRProfile::frenchInterface(),
        VisionOCRProfile::germanInterface(), VisionOCRProfile::japaneseInterface(), VisionOCRProfile::koreanInterface(),
        VisionOCRProfile::simplifiedChineseInterface(), VisionOCRProfile::traditionalChineseInterface(), VisionOCRProfile::denseDocument(),
        VisionOCRProfile::cjkRecovery(), VisionOCRProfile::autoRecovery(),
        VisionOCRProfile::resolve(OCRRequest {QImage(), std::nullopt, OCRContentType::code})};
    for (const VisionOCRProfile& profile : all) {
        TextRecognitionSettings fresh;
        profile.configure(fresh);
        fresh.readsSingleLine = settings.readsSingleLine; // the cascade's, not the profile's
        if (fresh == settings)
            return profile.id;
    }
    return u"?"_s;
}

struct EngineRun {
    QString profile;
    QImage image;
    QThread* thread;
    bool readsSingleLine;
};

// Answers each run by the profile its settings come from.
class ScriptedEngine final : public TextRecognitionEngine {
public:
    std::function<Answer(const QString& profile, const QImage& image)> script
        = [](const QString&, const QImage&) { return Answer(QList<TextRecognitionLine> {}); };

    Answer recognize(const QImage& image, const TextRecognitionSettings& settings) const override
    {
        const QString profile = profileFor(settings);
        {
            QMutexLocker lock(&m_mutex);
            m_runs.append(EngineRun {profile, image, QThread::currentThread(), settings.readsSingleLine});
        }
        return script(profile, image);
    }

    QList<EngineRun> runs() const
    {
        QMutexLocker lock(&m_mutex);
        return m_runs;
    }

private:
    mutable QMutex m_mutex;
    mutable QList<EngineRun> m_runs;
};

TextRecognitionLine line(const QString& text, float confidence, QRectF box = QRectF(0.1, 0.4, 0.8, 0.2))
{
    return TextRecognitionLine {box, confidence, {TextRecognitionReading {text, confidence}}, {}};
}

Answer lines(std::initializer_list<TextRecognitionLine> l)
{
    return QList<TextRecognitionLine>(l);
}

Answer failure(const QString& description)
{
    return std::unexpected(TextRecognitionFailure {u"tesseract"_s, 7, description});
}

QImage plainImage()
{
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(20, 20, 160, 20, Qt::black);
    return image;
}

// A column of square glyph blocks, which the vertical normaliser rearranges into a row.
QImage verticalColumn(int width, int height, QSize glyph, int step, int count)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < count; ++i)
        painter.fillRect((width - glyph.width()) / 2, 10 + step * i, glyph.width(), glyph.height(), Qt::black);
    return image;
}

// The entries of one message: their details by key.
QList<QMap<QString, QString>> entries(const QStringList& log, const QString& message)
{
    QList<QMap<QString, QString>> out;
    const QString marker = u" "_s + message + u" {"_s;
    for (const QString& l : log) {
        const qsizetype at = l.indexOf(marker);
        if (at < 0)
            continue;
        QMap<QString, QString> details;
        const QString body = l.sliced(at + marker.size()).chopped(1);
        static const QRegularExpression pair(u"(?:^|, )([A-Za-z]+)=((?:(?!, [A-Za-z]+=).)*)"_s);
        for (auto it = pair.globalMatch(body); it.hasNext();) {
            const auto m = it.next();
            details.insert(m.captured(1), m.captured(2));
        }
        out.append(details);
    }
    return out;
}

// "language:profile" for every run, from the log's start entries in order.
QStringList runsInLog(const QStringList& log)
{
    QStringList out;
    for (const QString& l : log) {
        if (!l.contains(u" OCR started {"_s) && !l.contains(u" OCR fallback started {"_s))
            continue;
        const auto details = entries({l}, l.contains(u"fallback"_s) ? u"OCR fallback started"_s : u"OCR started"_s);
        out.append(details.first().value(u"language"_s) + u':' + details.first().value(u"profile"_s));
    }
    return out;
}

class OCRServiceCascade : public testing::Test {
protected:
    TestLogger log;
    UserDefaults defaults {QString()};
    NoOCRKeychain keychain;
    NoNetworkSession network{[] { ADD_FAILURE() << "no network expected"; }};
    ScriptedEngine engine;
    OCRService service {OCRService::Dependencies {engine, log, defaults, keychain, network}};

    OCRService::Outcome recognize(const QImage& image, std::optional<QString> language, OCRContentType type = OCRContentType::interfaceText)
    {
        return service.recognizeWithVisionBlocking(OCRRequest {image, std::move(language), type});
    }
};

TEST_F(OCRServiceCascade, SeriesRunTheirProfilesInOrder)
{
    const QImage tall = verticalColumn(320, 16500, QSize(250, 450), 700, 3);
    const struct {
        const char* what;
        QImage image;
        std::optional<QString> language;
        OCRContentType type;
        QStringList runs;
        QString contrastProfiles; // "" when the contrast series does not start
        QString verticalProfiles; // "" when the vertical series does not start
    } cases[] = {
        {"interface text, no language", plainImage(), std::nullopt, OCRContentType::interfaceText,
            {u"auto:default-interface"_s, u"auto:cjk-recovery"_s, u"auto:auto-recovery"_s, u"auto+contrast:cjk-recovery"_s,
                u"auto+contrast:auto-recovery"_s},
            u"cjk-recovery,auto-recovery"_s, u""_s},
        {"vertical text, no language", verticalColumn(60, 128, QSize(30, 30), 40, 3), std::nullopt, OCRContentType::interfaceText,
            {u"auto:default-interface"_s, u"auto:cjk-recovery"_s, u"auto:auto-recovery"_s, u"auto+contrast:cjk-recovery"_s,
                u"auto+contrast:auto-recovery"_s, u"auto+vertical-cjk:default-interface"_s, u"auto+vertical-cjk:cjk-recovery"_s,
                u"auto+vertical-cjk:auto-recovery"_s},
            u"cjk-recovery,auto-recovery"_s, u"default-interface,cjk-recovery,auto-recovery"_s},
        {"interface text in vi", plainImage(), u"vi"_s, OCRContentType::interfaceText,
            {u"vi:vietnamese-interface"_s, u"vi:default-interface"_s, u"vi:auto-recovery"_s, u"vi:cjk-recovery"_s,
                u"vi+contrast:default-interface"_s, u"vi+contrast:auto-recovery"_s, u"vi+contrast:cjk-recovery"_s},
            u"default-interface,auto-recovery,cjk-recovery"_s, u""_s},
        {"code, even in a vertical column", verticalColumn(60, 128, QSize(30, 30), 40, 3), u"ja"_s, OCRContentType::code,
            {u"ja:code"_s, u"ja:default-interface"_s, u"ja:auto-recovery"_s}, u""_s, u""_s},
        {"an empty language stays empty", plainImage(), u""_s, OCRContentType::denseDocument,
            {u":dense-document"_s, u":cjk-recovery"_s, u":auto-recovery"_s, u"+contrast:auto-recovery"_s, u"+contrast:cjk-recovery"_s,
                u"+contrast:default-interface"_s},
            u"auto-recovery,cjk-recovery,default-interface"_s, u""_s},
        {"no contrast copy of a very tall image", tall, u"ko"_s, OCRContentType::interfaceText,
            {u"ko:korean-interface"_s, u"ko:cjk-recovery"_s, u"ko:auto-recovery"_s, u"ko+vertical-cjk:korean-interface"_s,
                u"ko+vertical-cjk:cjk-recovery"_s, u"ko+vertical-cjk:auto-recovery"_s, u"ko+vertical-cjk:default-interface"_s},
            u""_s, u"korean-interface,cjk-recovery,auto-recovery,default-interface"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLogger caseLog;
        ScriptedEngine caseEngine;
        OCRService caseService(OCRService::Dependencies {caseEngine, caseLog, defaults, keychain, network});
        const auto outcome = caseService.recognizeWithVisionBlocking(OCRRequest {c.image, c.language, c.type});
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.error(), OCRProviderError {OCRError::noTextFound()});

        const QStringList lines = caseLog.lines();
        EXPECT_EQ(runsInLog(lines), c.runs);
        QStringList engineRuns;
        QList<bool> singleLineRuns;
        for (const EngineRun& run : caseEngine.runs()) {
            engineRuns.append(run.profile);
            singleLineRuns.append(run.readsSingleLine);
        }
        QStringList logged;
        QList<bool> rearrangedRuns; // the rearranged column is read as one line
        for (const QString& r : c.runs) {
            logged.append(r.section(u':', 1));
            rearrangedRuns.append(r.contains(u"+vertical-cjk:"_s));
        }
        EXPECT_EQ(engineRuns, logged);
        EXPECT_EQ(singleLineRuns, rearrangedRuns);

        const auto contrast = entries(lines, u"OCR contrast-enhanced recovery started"_s);
        if (c.contrastProfiles.isEmpty()) {
            EXPECT_TRUE(contrast.isEmpty());
        } else {
            ASSERT_EQ(contrast.size(), 1);
            EXPECT_EQ(contrast[0].value(u"profiles"_s), c.contrastProfiles);
            EXPECT_EQ(contrast[0].value(u"sourceProfile"_s), c.runs.first().section(u':', 1));
        }
        const auto vertical = entries(lines, u"OCR vertical CJK recovery started"_s);
        if (c.verticalProfiles.isEmpty()) {
            EXPECT_TRUE(vertical.isEmpty());
        } else {
            ASSERT_EQ(vertical.size(), 1);
            EXPECT_EQ(vertical[0].value(u"profiles"_s), c.verticalProfiles);
            EXPECT_EQ(vertical[0].value(u"sourceSize"_s), u"%1x%2"_s.arg(c.image.width()).arg(c.image.height()));
            const QImage rearranged = caseEngine.runs().last().image;
            EXPECT_EQ(vertical[0].value(u"normalizedSize"_s), u"%1x%2"_s.arg(rearranged.width()).arg(rearranged.height()));
            EXPECT_GT(rearranged.width(), rearranged.height());
        }
        // Every run without lines is reported, and no first-run entry is missing its details.
        EXPECT_EQ(entries(lines, u"OCR completed: no text found"_s).size(), c.runs.size());
        const auto started = entries(lines, u"OCR started"_s);
        ASSERT_FALSE(started.isEmpty());
        EXPECT_EQ(started[0].value(u"contentType"_s), rawValue(c.type));
        EXPECT_EQ(started[0].value(u"width"_s), QString::number(c.image.width()));
        EXPECT_EQ(started[0].value(u"height"_s), QString::number(c.image.height()));
    }
}

TEST_F(OCRServiceCascade, AcceptedFirstRunEndsTheCascade)
{
    engine.script = [](const QString&, const QImage&) {
        return lines({line(u"second line of the window"_s, 0.8f, QRectF(0.1, 0.2, 0.8, 0.1)),
            line(u"Cafe\u0301 first line on top"_s, 0.9f, QRectF(0.1, 0.7, 0.8, 0.1))});
    };
    const auto outcome = recognize(plainImage(), u"en"_s);
    ASSERT_TRUE(outcome) << outcome.error().description().toStdString();
    EXPECT_EQ(outcome->engine, OCREngine::vision);
    EXPECT_EQ(outcome->profileID, u"default-interface"_s);
    ASSERT_EQ(outcome->lines.size(), 2);
    EXPECT_EQ(outcome->lines[0].text, u"Cafe\u0301 first line on top"_s); // reading order: top first
    EXPECT_EQ(outcome->lines[0].boundingBox, QRectF(0.1, 0.7, 0.8, 0.1));
    EXPECT_EQ(outcome->text, u"Cafe\u0301 first line on top\n\nsecond line of the window"_s);
    EXPECT_NEAR(outcome->averageConfidence, 0.85f, 1e-6);
    EXPECT_EQ(engine.runs().size(), 1);

    const QStringList log = this->log.lines();
    EXPECT_EQ(entries(log, u"OCR started"_s).size(), 1);
    EXPECT_TRUE(entries(log, u"OCR fallback started"_s).isEmpty());
    const auto completed = entries(log, u"OCR completed"_s);
    ASSERT_EQ(completed.size(), 1);
    EXPECT_EQ(completed[0],
        (QMap<QString, QString> {{u"profile"_s, u"default-interface"_s}, {u"lines"_s, u"2"_s},
            {u"chars"_s, QString::number(outcome->text.size() - 1)}, {u"confidence"_s, u"0.85"_s}}));
}

TEST_F(OCRServiceCascade, ColumnReadingsCompeteAcrossEverySeries)
{
    // Upright, the column gives two glyphs at a passing score; the rearranged copy all six, with
    // the canvas's gaps between them, and only under the CJK profile.
    engine.script = [](const QString& profile, const QImage& image) {
        if (image.width() < image.height())
            return lines({line(u"nto 列"_s, 0.49f)});
        return profile == u"cjk-recovery" ? lines({line(u"日 本 語  文字 列"_s, 0.90f)}) : lines({line(u"HA 6 X F Bl"_s, 0.58f)});
    };
    const auto outcome = recognize(verticalColumn(60, 248, QSize(30, 30), 40, 6), u"en"_s);
    ASSERT_TRUE(outcome) << outcome.error().description().toStdString();
    EXPECT_EQ(outcome->text, u"日本語文字列"_s);
    EXPECT_EQ(outcome->profileID, u"cjk-recovery"_s);
    EXPECT_EQ(engine.runs().size(), 8); // three upright, two on the contrast copy, three rearranged

    // The same upright reading of an image that is no column is accepted at once.
    ScriptedEngine plainEngine;
    plainEngine.script = [](const QString&, const QImage&) { return lines({line(u"nto 列"_s, 0.49f)}); };
    TestLogger plainLog;
    OCRService plainService(OCRService::Dependencies {plainEngine, plainLog, defaults, keychain, network});
    const auto plain = plainService.recognizeWithVisionBlocking(OCRRequest {plainImage(), u"en"_s});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->text, u"nto 列"_s);
    EXPECT_EQ(plainEngine.runs().size(), 1);
}

// Upright, a column of 3, 7 or 15 glyphs gives one glyph at a high confidence; the rearranged
// copy every glyph at a lower one. The reading that covers the column wins.
TEST_F(OCRServiceCascade, TheReadingThatCoversTheColumnWins)
{
    for (const QString& text : {u"縦書き"_s, u"日本語の縦書き"_s, u"日本語の縦書きを正しく読み取る"_s}) {
        SCOPED_TRACE(text.toStdString());
        QStringList spaced;
        for (const uint glyph : text.toUcs4())
            spaced.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&glyph), 1));
        engine.script = [&](const QString&, const QImage& image) {
            return image.width() < image.height() ? lines({line(u"ゴ"_s, 0.91f)}) : lines({line(spaced.join(u' '), 0.70f)});
        };
        const int glyphs = int(text.toUcs4().size());
        const auto outcome = recognize(verticalColumn(60, 20 + 40 * glyphs, QSize(30, 30), 40, glyphs), u"ja"_s);
        ASSERT_TRUE(outcome) << outcome.error().description().toStdString();
        EXPECT_EQ(outcome->text, text) << log.lines().join(u'\n').toStdString();
        const auto found = entries(log.lines(), u"OCR vertical CJK column found; no reading is accepted before all series ran"_s);
        ASSERT_FALSE(found.isEmpty());
        EXPECT_EQ(found.last().value(u"glyphs"_s), QString::number(glyphs));
    }
}

TEST_F(OCRServiceCascade, EveryRunFailingFailsWithTheLastError)
{
    // Japanese: the first series ends with "auto-recovery", the contrast series with "default-interface".
    engine.script = [](const QString& profile, const QImage&) { return failure(profile + u" broke"_s); };
    const auto outcome = recognize(plainImage(), u"ja"_s);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(
        outcome.error(), OCRProviderError {OCRError::recognitionFailed(OCREngineError {u"tesseract"_s, 7, u"default-interface broke"_s})});

    const QStringList log = this->log.lines();
    int errors = 0;
    for (const QString& l : log)
        if (l.contains(u"[ERR][OCR]"_s) && l.contains(u"OCR recognition failed: "_s))
            ++errors;
    EXPECT_EQ(errors, 6);
    const auto failed
        = std::ranges::find_if(log, [](const QString& l) { return l.contains(u"OCR recognition failed: japanese-interface broke"_s); });
    ASSERT_NE(failed, log.end());
    EXPECT_TRUE(failed->contains(u"profile=japanese-interface"_s)) << failed->toStdString();
    EXPECT_TRUE(failed->contains(u"domain=tesseract"_s)) << failed->toStdString();
    const auto retries = entries(log, u"OCR retrying with fallback profile after failure"_s);
    ASSERT_EQ(retries.size(), 4); // none after the last profile of each series
    EXPECT_EQ(retries[0],
        (QMap<QString, QString> {{u"failedProfile"_s, u"japanese-interface"_s}, {u"nextProfile"_s, u"cjk-recovery"_s},
            {u"reason"_s, OCRError::recognitionFailed(OCREngineError {u"tesseract"_s, 7, u"japanese-interface broke"_s}).description()}}));
    EXPECT_EQ(retries[1].value(u"failedProfile"_s), u"cjk-recovery"_s);
    EXPECT_EQ(retries[3].value(u"nextProfile"_s), u"default-interface"_s);
    EXPECT_TRUE(entries(log, u"OCR returning best available candidate after exhausting profiles"_s).isEmpty());
}

TEST_F(OCRServiceCascade, RunsWithoutReadableLinesFindNoText)
{
    engine.script = [](const QString&, const QImage&) { return lines({TextRecognitionLine {QRectF(0.1, 0.1, 0.5, 0.1), 0.9f, {}, {}}}); };
    const auto outcome = recognize(plainImage(), u"fr"_s);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), OCRProviderError {OCRError::noTextFound()});
    const auto noText = entries(log.lines(), u"OCR completed: no text found"_s);
    ASSERT_EQ(noText.size(), 7);
    EXPECT_EQ(noText[0], (QMap<QString, QString> {{u"profile"_s, u"french-interface"_s}}));
}

TEST_F(OCRServiceCascade, LowScoredRunIsReturnedWhenNothingIsAccepted)
{
    // Only the Vietnamese profile reads anything, and too little to be accepted.
    engine.script = [](const QString& profile, const QImage&) {
        return profile == u"vietnamese-interface" ? lines({line(u"ab"_s, 0.30f)}) : failure(u"nothing"_s);
    };
    const auto outcome = recognize(plainImage(), u"vi"_s);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->profileID, u"vietnamese-interface"_s);
    EXPECT_EQ(outcome->text, u"ab"_s);

    const QStringList log = this->log.lines();
    const auto best = entries(log, u"OCR returning best available candidate after exhausting profiles"_s);
    ASSERT_EQ(best.size(), 1);
    // 0.30 − 0.06 for fewer than four characters.
    EXPECT_EQ(best[0],
        (QMap<QString, QString> {{u"profile"_s, u"vietnamese-interface"_s}, {u"confidence"_s, u"0.30"_s}, {u"score"_s, u"0.24"_s}}));
    const auto low = entries(log, u"OCR retrying with fallback profile after low-confidence result"_s);
    ASSERT_EQ(low.size(), 1);
    EXPECT_EQ(low[0], best[0]);
}

TEST_F(OCRServiceCascade, LastProfileOfASeriesIsNotFollowedByARetryWarning)
{
    engine.script = [](const QString&, const QImage&) { return lines({line(u"ab"_s, 0.20f)}); };
    const auto outcome = recognize(plainImage(), std::nullopt);
    ASSERT_TRUE(outcome);
    // Equal scores keep the earliest run; the CJK profiles score lower without CJK text.
    EXPECT_EQ(outcome->profileID, u"default-interface"_s);
    const QStringList log = this->log.lines();
    const auto low = entries(log, u"OCR retrying with fallback profile after low-confidence result"_s);
    QStringList profiles;
    for (const auto& entry : low)
        profiles.append(entry.value(u"profile"_s));
    EXPECT_EQ(profiles, (QStringList {u"default-interface"_s, u"cjk-recovery"_s, u"cjk-recovery"_s}));
    EXPECT_EQ(low[1].value(u"score"_s), u"0.02"_s); // 0.20 − 0.06 − 0.12
}

TEST_F(OCRServiceCascade, ContrastSeriesCanAcceptOnItsGreyCopy)
{
    // Accepted only on the grey copy: a colour image in, grey pixels on the second series.
    QImage colour(64, 64, QImage::Format_RGB32);
    colour.fill(QColor(100, 150, 200));
    engine.script = [](const QString&, const QImage& image) {
        const QColor centre = image.pixelColor(32, 32);
        return centre.red() == centre.blue() ? lines({line(u"Preferences and shortcuts"_s, 0.9f)}) : lines({line(u"x"_s, 0.1f)});
    };
    const auto outcome = recognize(colour, std::nullopt);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->profileID, u"cjk-recovery"_s);
    const QList<EngineRun> runs = engine.runs();
    ASSERT_EQ(runs.size(), 4);
    for (const EngineRun& run : runs) {
        EXPECT_EQ(run.image.size(), colour.size());
        EXPECT_EQ(run.image.format(), QImage::Format_RGBA8888_Premultiplied);
        EXPECT_EQ(run.image.colorSpace(), QColorSpace(QColorSpace::SRgb));
    }
    EXPECT_EQ(runs[0].image.pixelColor(32, 32), QColor(100, 150, 200));
    // Luma 0.561 → (0.561 − 0.5) × 1.32 + 0.52 = 0.600; a flat field is not sharpened.
    const QColor grey = runs[3].image.pixelColor(32, 32);
    EXPECT_NEAR(grey.red(), 153, 1);
    EXPECT_EQ(grey.green(), grey.red());
    EXPECT_EQ(grey.blue(), grey.red());
    EXPECT_EQ(entries(log.lines(), u"OCR returning best available candidate after exhausting profiles"_s).size(), 0);
}

TEST_F(OCRServiceCascade, NormalisedCopyConvertsColourSpaceAndFormat)
{
    QImage wide(30, 20, QImage::Format_RGB32);
    wide.fill(QColor(0, 200, 0));
    wide.setColorSpace(QColorSpace::DisplayP3);
    QImage indexed = plainImage().convertToFormat(QImage::Format_Indexed8);
    for (const QImage& image : {wide, indexed}) {
        ScriptedEngine caseEngine;
        TestLogger caseLog;
        OCRService caseService(OCRService::Dependencies {caseEngine, caseLog, defaults, keychain, network});
        caseService.recognizeWithVisionBlocking(OCRRequest {image, u"en"_s});
        ASSERT_FALSE(caseEngine.runs().isEmpty());
        const QImage seen = caseEngine.runs()[0].image;
        EXPECT_EQ(seen.size(), image.size());
        EXPECT_EQ(seen.format(), QImage::Format_RGBA8888_Premultiplied);
        EXPECT_EQ(seen.colorSpace(), QColorSpace(QColorSpace::SRgb));
        const QColor expected
            = image.colorSpace().isValid() ? image.convertedToColorSpace(QColorSpace::SRgb).pixelColor(5, 5) : image.pixelColor(5, 5);
        EXPECT_EQ(seen.pixelColor(5, 5).rgb(), expected.rgb());
        EXPECT_TRUE(entries(caseLog.lines(), u"OCR image normalization failed; using original image"_s).isEmpty());
    }
    // Display P3 green is outside sRGB: the copy holds the converted pixels, not the stored ones.
    EXPECT_NE(QColor(0, 200, 0).rgb(), wide.convertedToColorSpace(QColorSpace::SRgb).pixelColor(5, 5).rgb());
}

TEST_F(OCRServiceCascade, AnImageWithoutPixelsIsPassedOnWithAWarning)
{
    const auto outcome = recognize(QImage(), std::nullopt);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), OCRProviderError {OCRError::noTextFound()});
    const auto warnings = entries(log.lines(), u"OCR image normalization failed; using original image"_s);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], (QMap<QString, QString> {{u"width"_s, u"0"_s}, {u"height"_s, u"0"_s}}));
    ASSERT_EQ(engine.runs().size(), 3); // no copies, so the first series alone
    EXPECT_TRUE(engine.runs()[0].image.isNull());
}

TEST_F(OCRServiceCascade, ContrastCopySharpensEdges)
{
    QImage edge(40, 40, QImage::Format_RGB32);
    edge.fill(QColor(64, 64, 64));
    QPainter(&edge).fillRect(20, 0, 20, 40, QColor(192, 192, 192));
    recognize(edge, std::nullopt);
    const QList<EngineRun> runs = engine.runs();
    ASSERT_EQ(runs.size(), 5);
    const QImage& enhanced = runs[3].image;
    const auto at = [&](int x) { return enhanced.pixelColor(x, 20).red(); };
    const int darkFlat = at(5);
    const int lightFlat = at(35);
    EXPECT_LT(at(19), darkFlat); // undershoot beside the edge
    EXPECT_GT(at(20), lightFlat); // overshoot beside the edge
    EXPECT_LT(darkFlat, 64); // contrast spreads the levels
    EXPECT_GT(lightFlat, 192);
}

TEST_F(OCRServiceCascade, RecognizeWithVisionRunsOffTheCallingThread)
{
    engine.script = [](const QString&, const QImage&) { return lines({line(u"Quick Access and Annotate"_s, 0.9f)}); };
    QFuture<OCRService::Outcome> future = service.recognizeWithVision(OCRRequest {plainImage(), u"en"_s});
    // Waiting on the future itself may run a task that has not started on the waiting thread.
    QFutureWatcher<OCRService::Outcome> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
    const OCRService::Outcome outcome = future.result();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text, u"Quick Access and Annotate"_s);
    ASSERT_EQ(engine.runs().size(), 1);
    EXPECT_NE(engine.runs()[0].thread, QThread::currentThread());
}

TEST_F(OCRServiceCascade, ReadingWithAccentsIsChosenForFrench)
{
    engine.script = [](const QString&, const QImage&) {
        return lines({TextRecognitionLine {
            QRectF(0.1, 0.4, 0.8, 0.2), 0.9f, {{u"Preferences de lecran"_s, 0.90f}, {u"Préférences de lécran"_s, 0.88f}}, {}}});
    };
    const auto outcome = recognize(plainImage(), u"fr"_s);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text, u"Préférences de lécran"_s);
    EXPECT_FLOAT_EQ(outcome->averageConfidence, 0.88f);
}

TEST_F(OCRServiceCascade, WarmUpRunsTheSampleWithTheLanguagesProfile)
{
    const struct {
        std::optional<QString> language;
        QString profile;
    } cases[] = {{std::nullopt, u"default-interface"_s}, {u"ja"_s, u"japanese-interface"_s}};
    for (const auto& c : cases) {
        TestLogger caseLog;
        ScriptedEngine caseEngine;
        caseEngine.script = [](const QString&, const QImage&) { return lines({line(u"Dezavovuru V"_s, 0.9f)}); };
        OCRService caseService(OCRService::Dependencies {caseEngine, caseLog, defaults, keychain, network});
        const OCRService::WarmUpOutcome outcome = caseService.warmUp(c.language);
        ASSERT_TRUE(outcome);
        ASSERT_EQ(caseEngine.runs().size(), 1);
        EXPECT_EQ(caseEngine.runs()[0].profile, c.profile);
        const QImage sample = caseEngine.runs()[0].image;
        EXPECT_EQ(sample.size(), QSize(320, 64));
        EXPECT_EQ(sample.pixelColor(2, 2), QColor(Qt::white));
        // Black text on a baseline 20 px above the bottom: ink above it, none at the very bottom.
        int inkTop = 64, inkBottom = -1, inkLeft = 320;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 320; ++x)
                if (qGray(sample.pixel(x, y)) < 96) {
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                    inkLeft = std::min(inkLeft, x);
                }
        EXPECT_GE(inkLeft, 12);
        EXPECT_LE(inkLeft, 20);
        EXPECT_LT(inkTop, 30);
        EXPECT_GE(inkBottom, 40);
        EXPECT_LT(inkBottom, 56);

        const QStringList lines = caseLog.lines();
        const auto warmed = entries(lines, u"OCR models warmed up"_s);
        ASSERT_EQ(warmed.size(), 1);
        EXPECT_EQ(warmed[0].value(u"profile"_s), c.profile);
        EXPECT_EQ(warmed[0].value(u"lines"_s), u"1"_s);
        EXPECT_TRUE(QRegularExpression(u"^[0-9]+$"_s).match(warmed[0].value(u"durationMs"_s)).hasMatch());
    }
}

TEST_F(OCRServiceCascade, WarmUpPassesTheEnginesFailureOn)
{
    engine.script = [](const QString&, const QImage&) { return failure(u"no models"_s); };
    const OCRService::WarmUpOutcome outcome = service.warmUp(u"en"_s);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), OCRProviderError {(OCREngineError {u"tesseract"_s, 7, u"no models"_s})});
    EXPECT_TRUE(entries(log.lines(), u"OCR models warmed up"_s).isEmpty());
}

} // namespace
