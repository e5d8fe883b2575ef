#include "Platform/Text/TesseractTextRecognitionEngine.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString tessdata = u"/usr/share/tesseract-ocr/5/tessdata"_s;

struct DrawnText {
    QImage image;
    QList<QRectF> rects; // where each line was drawn, in pixels
};

// Black lines of text on white, `pixelSize` high, `gap` pixels apart.
DrawnText draw(const QStringList& lines, const QString& family, int pixelSize, QSize size, qreal devicePixelRatio = 2)
{
    DrawnText drawn {QImage(size, QImage::Format_ARGB32_Premultiplied), {}};
    drawn.image.fill(Qt::white);
    QPainter painter(&drawn.image);
    QFont font(family);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = pixelSize;
    for (const QString& line : lines) {
        const QRect rect = painter.fontMetrics().boundingRect(line).translated(pixelSize, y + painter.fontMetrics().ascent());
        painter.drawText(pixelSize, y + painter.fontMetrics().ascent(), line);
        drawn.rects.append(rect);
        y += pixelSize * 2;
    }
    painter.end();
    drawn.image.setDevicePixelRatio(devicePixelRatio);
    return drawn;
}

QString folded(const QString& text)
{
    return text.toCaseFolded().simplified();
}

QString withoutMarks(const QString& text)
{
    QString decomposed = text.normalized(QString::NormalizationForm_D);
    decomposed.removeIf([](QChar c) { return c.isMark(); });
    return decomposed;
}

// A pixel rectangle of `image` in the normalised, y-up form of the engine's boxes.
QRectF normalizedRect(const QRectF& rect, const QImage& image)
{
    const double w = image.width(), h = image.height();
    return QRectF(rect.left() / w, 1.0 - rect.bottom() / h, rect.width() / w, rect.height() / h);
}

bool hasHan(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.script() == QChar::Script_Han; });
}

QString cjkFamily()
{
    for (const QString& family : {u"Noto Sans CJK SC"_s, u"Noto Serif CJK SC"_s})
        if (QFontDatabase::hasFamily(family))
            return family;
    return {};
}

// Settings with the fields `set` changes, the rest as default.
template <typename Set> TextRecognitionSettings settingsWith(Set set)
{
    TextRecognitionSettings settings;
    set(settings);
    return settings;
}

TextRecognitionSettings languages(const QStringList& identifiers)
{
    return settingsWith([&](TextRecognitionSettings& s) { s.recognitionLanguages = identifiers; });
}

class TesseractEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(tessdata + u"/eng.traineddata"_s)) << "tesseract-ocr-eng is needed (scripts/packages-build.txt)";
        ASSERT_TRUE(QFontDatabase::hasFamily(u"DejaVu Sans"_s)) << "fonts-dejavu-core is needed";
    }
    static const TesseractTextRecognitionEngine& engine()
    {
        // Never destroyed, like the process's engine: Tesseract's model cache is gone at exit.
        static const auto* instance = new TesseractTextRecognitionEngine();
        return *instance;
    }
};

} // namespace

TEST_F(TesseractEngineTest, EnglishLinesInOrderWithBoxesWhereDrawn)
{
    const QStringList texts {u"The quick brown fox"_s, u"jumps over the lazy dog"_s, u"Screen capture settings"_s};
    const DrawnText drawn = draw(texts, u"DejaVu Sans"_s, 32, QSize(900, 260));
    const auto lines = engine().recognize(drawn.image, {});
    ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
    ASSERT_EQ(lines->size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const TextRecognitionLine& line = lines->at(i);
        ASSERT_FALSE(line.readings.isEmpty());
        EXPECT_EQ(folded(line.readings.first().string), folded(texts[i]));
        EXPECT_GT(line.confidence, 0.5f);
        EXPECT_LE(line.confidence, 1.0f);
        EXPECT_EQ(line.readings.first().confidence, line.confidence);
        const QRectF expected = normalizedRect(drawn.rects[i], drawn.image);
        EXPECT_TRUE(line.boundingBox.contains(expected.center())) << i;
        EXPECT_NEAR(line.boundingBox.left(), expected.left(), 0.03) << i;
        EXPECT_NEAR(line.boundingBox.height(), expected.height(), 0.06) << i;
        // One box per character, left to right, inside the line.
        ASSERT_EQ(line.characterBoxes.size(), line.readings.first().string.size());
        for (qsizetype c = 1; c < line.characterBoxes.size(); ++c)
            EXPECT_GE(line.characterBoxes[c].left(), line.characterBoxes[c - 1].left() - 1e-6);
        for (const QRectF& box : line.characterBoxes)
            EXPECT_TRUE(line.boundingBox.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(box));
    }
    // y grows upwards: the first line drawn is the highest.
    EXPECT_GT(lines->at(0).boundingBox.top(), lines->at(2).boundingBox.top());
}

TEST_F(TesseractEngineTest, SmallTextOfAOneTimesCaptureIsRead)
{
    const QStringList texts {u"Preferences and Shortcuts"_s, u"Export the capture to a file"_s};
    const DrawnText drawn = draw(texts, u"DejaVu Sans"_s, 13, QSize(320, 90), 1);
    const auto lines = engine().recognize(drawn.image, {});
    ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
    ASSERT_EQ(lines->size(), 2);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(folded(lines->at(i).readings.first().string), folded(texts[i]));
        // Normalised to the image the caller gave, whatever size the engine read.
        EXPECT_TRUE(lines->at(i).boundingBox.contains(normalizedRect(drawn.rects[i], drawn.image).center())) << i;
    }
}

TEST_F(TesseractEngineTest, LanguagesReadTheirScripts)
{
    const struct {
        const char* name;
        QStringList texts;
        QString family;
        QStringList languages;
        bool accentAlternates; // other accents offered as further readings
    } cases[] = {
        {"Vietnamese", {u"Cài đặt màn hình"_s, u"Sao chép văn bản"_s, u"Phím tắt"_s}, u"DejaVu Sans"_s, {u"vi-VT"_s, u"en-US"_s}, true},
        {"Simplified Chinese", {u"偏好设置"_s, u"屏幕截图工具"_s}, cjkFamily(), {u"zh-Hans"_s, u"en-US"_s}, false},
        {"Russian", {u"Настройки экрана"_s}, u"DejaVu Sans"_s, {u"ru-RU"_s, u"en-US"_s}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.family.isEmpty()) << "fonts-noto-cjk is needed (scripts/packages-test.txt)";
        const DrawnText drawn = draw(c.texts, c.family, 40, QSize(800, 80 * c.texts.size() + 40));
        const auto lines = engine().recognize(drawn.image, languages(c.languages));
        ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
        ASSERT_EQ(lines->size(), c.texts.size());
        for (qsizetype i = 0; i < c.texts.size(); ++i) {
            const TextRecognitionLine& line = lines->at(i);
            EXPECT_EQ(folded(line.readings.first().string), folded(c.texts[i]));
            ASSERT_LE(line.readings.size(), 5);
            if (c.accentAlternates) {
                EXPECT_GT(line.readings.size(), 1);
            }
            // Further readings change accents only.
            for (const TextRecognitionReading& reading : line.readings.mid(1)) {
                EXPECT_NE(reading.string, line.readings.first().string);
                EXPECT_EQ(withoutMarks(reading.string), withoutMarks(line.readings.first().string));
                EXPECT_LE(reading.confidence, line.readings.first().confidence);
            }
        }
    }
}

TEST_F(TesseractEngineTest, MinimumTextHeightDropsLowLines)
{
    DrawnText drawn {QImage(900, 600, QImage::Format_RGB32), {}};
    drawn.image.fill(Qt::white);
    {
        QPainter painter(&drawn.image);
        painter.setPen(Qt::black);
        QFont big(u"DejaVu Sans"_s);
        big.setPixelSize(48);
        painter.setFont(big);
        painter.drawText(40, 100, u"Large heading"_s);
        QFont small(u"DejaVu Sans"_s);
        small.setPixelSize(16);
        painter.setFont(small);
        painter.drawText(40, 400, u"small footnote text here"_s);
    }
    drawn.image.setDevicePixelRatio(2);
    const struct {
        std::optional<float> minimumTextHeight;
        QStringList expected;
    } cases[] = {
        {std::nullopt, {u"large heading"_s, u"small footnote text here"_s}},
        {0.01f, {u"large heading"_s, u"small footnote text here"_s}},
        {0.05f, {u"large heading"_s}},
        {0.5f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minimumTextHeight.value_or(-1));
        const auto lines
            = engine().recognize(drawn.image, settingsWith([&](TextRecognitionSettings& s) { s.minimumTextHeight = c.minimumTextHeight; }));
        ASSERT_TRUE(lines.has_value());
        QStringList texts;
        for (const TextRecognitionLine& line : *lines)
            texts.append(folded(line.readings.first().string));
        EXPECT_EQ(texts, c.expected);
    }
}

TEST_F(TesseractEngineTest, CustomWordsAndCorrectionSwitch)
{
    const DrawnText drawn = draw({u"Dezavovuru V Quick Access"_s}, u"DejaVu Sans"_s, 36, QSize(800, 110));
    const struct {
        const char* name;
        TextRecognitionSettings settings;
    } cases[] = {
        {"custom words", settingsWith([](TextRecognitionSettings& s) {
             s.customWords = {u"Dezavovuru V"_s, u"Quick Access"_s, u"Dezavovuru"_s};
         })},
        {"custom words without correction", settingsWith([](TextRecognitionSettings& s) {
             s.customWords = {u"Dezavovuru V"_s};
             s.usesLanguageCorrection = false;
         })},
        {"no correction", settingsWith([](TextRecognitionSettings& s) { s.usesLanguageCorrection = false; })},
        {"fast", settingsWith([](TextRecognitionSettings& s) { s.accurate = false; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = engine().recognize(drawn.image, c.settings);
        ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
        ASSERT_EQ(lines->size(), 1);
        EXPECT_EQ(folded(lines->first().readings.first().string), u"dezavovuru v quick access"_s);
    }
}

// The custom words reach Tesseract through a file that lives only while a recogniser loads: none
// is left in the temporary folder while the engine and its pool of recognisers live on.
TEST_F(TesseractEngineTest, CustomWordsLeaveNoFileBehind)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QByteArray previous = qgetenv("TMPDIR");
    const bool hadPrevious = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const auto restore = qScopeGuard([&] {
        if (hadPrevious)
            qputenv("TMPDIR", previous);
        else
            qunsetenv("TMPDIR");
    });
    ASSERT_EQ(QFileInfo(QDir::tempPath()).canonicalFilePath(), QFileInfo(temporary.path()).canonicalFilePath());

    const TesseractTextRecognitionEngine own(tessdata, 2);
    const DrawnText drawn = draw({u"Dezavovuru V Quick Access"_s}, u"DejaVu Sans"_s, 36, QSize(800, 110));
    const TextRecognitionSettings settings = settingsWith([](TextRecognitionSettings& s) {
        s.customWords = {u"Dezavovuru V"_s, u"Quick Access"_s};
    });
    // Two at once make the pool load a second recogniser of the same words.
    auto first = std::async(std::launch::async, [&] { return own.recognize(drawn.image, settings); });
    auto second = std::async(std::launch::async, [&] { return own.recognize(drawn.image, settings); });
    for (auto* result : {&first, &second}) {
        const auto lines = result->get();
        ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
        ASSERT_EQ(lines->size(), 1);
        EXPECT_EQ(folded(lines->first().readings.first().string), u"dezavovuru v quick access"_s);
    }
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(TesseractEngineTest, ImagesWithoutTextGiveNoLines)
{
    QImage white(400, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage transparent(400, 200, QImage::Format_ARGB32_Premultiplied);
    transparent.fill(Qt::transparent);
    for (const QImage& image : {white, transparent}) {
        const auto lines = engine().recognize(image, settingsWith([](TextRecognitionSettings& s) {
            s.recognitionLanguages = {u"vi-VT"_s};
            s.automaticallyDetectsLanguage = true;
        }));
        ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
        EXPECT_TRUE(lines->isEmpty());
    }
}

TEST_F(TesseractEngineTest, ANullImageIsAFailure)
{
    const auto lines = engine().recognize(QImage(), {});
    ASSERT_FALSE(lines.has_value());
    EXPECT_EQ(lines.error().domain, u"tesseract"_s);
    EXPECT_FALSE(lines.error().description.isEmpty());
}

TEST_F(TesseractEngineTest, LanguageIdentifiersToPacks)
{
    const struct {
        QStringList identifiers;
        QString expected;
    } cases[] = {
        {{}, u"eng"_s},
        {{u"en-US"_s}, u"eng"_s},
        {{u"vi-VT"_s, u"en-US"_s}, u"vie+eng"_s},
        {{u"en-US"_s, u"en"_s, u"vi-VT"_s, u"vi"_s}, u"eng+vie"_s},
        {{u"es-ES"_s, u"ru-RU"_s, u"fr-FR"_s, u"de-DE"_s}, u"spa+rus+fra+deu+eng"_s},
        {{u"zh-Hans"_s, u"zh-Hant"_s, u"ja-JP"_s, u"ko-KR"_s, u"en-US"_s}, u"chi_sim+chi_tra+jpn+kor+eng"_s},
        {{u"pt-BR"_s, u"xx"_s}, u"eng"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine().tesseractLanguages(c.identifiers), c.expected) << c.identifiers.join(u',').toStdString();
}

TEST_F(TesseractEngineTest, MissingPacksAreSkippedAndNoEnglishIsAFailure)
{
    QTemporaryDir englishOnly;
    ASSERT_TRUE(QFile::link(tessdata + u"/eng.traineddata"_s, englishOnly.filePath(u"eng.traineddata"_s)));
    const TesseractTextRecognitionEngine english(englishOnly.path());
    EXPECT_EQ(english.tesseractLanguages({u"vi-VT"_s, u"zh-Hans"_s, u"en-US"_s}), u"eng"_s);
    const DrawnText drawn = draw({u"Capture settings"_s}, u"DejaVu Sans"_s, 36, QSize(600, 110));
    const auto lines = english.recognize(drawn.image, settingsWith([](TextRecognitionSettings& s) {
        s.recognitionLanguages = {u"vi-VT"_s, u"zh-Hans"_s};
        s.automaticallyDetectsLanguage = true;
    }));
    ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
    ASSERT_EQ(lines->size(), 1);
    EXPECT_EQ(folded(lines->first().readings.first().string), u"capture settings"_s);

    QTemporaryDir empty;
    const TesseractTextRecognitionEngine none(empty.path());
    for (int attempt = 0; attempt < 2; ++attempt) { // stays a failure, never a crash
        const auto failed = none.recognize(drawn.image, {});
        ASSERT_FALSE(failed.has_value());
        EXPECT_EQ(failed.error().domain, u"tesseract"_s);
        EXPECT_NE(failed.error().code, 0);
        EXPECT_TRUE(failed.error().description.contains(u"tesseract-ocr-eng"_s));
    }
}

// An engine given no folder reads from Tesseract's own: TESSDATA_PREFIX where it is set (with or
// without a trailing slash), else the installed folder; its packs are the ones listed there.
TEST_F(TesseractEngineTest, WithoutAFolderTheEnvironmentsFolderDecides)
{
    QTemporaryDir some, empty;
    for (const QString& pack : {u"eng"_s, u"vie"_s})
        ASSERT_TRUE(QFile::link(tessdata + u"/"_s + pack + u".traineddata"_s, some.filePath(pack + u".traineddata"_s)));
    const QByteArray previous = qgetenv("TESSDATA_PREFIX");
    const bool hadPrevious = qEnvironmentVariableIsSet("TESSDATA_PREFIX");
    const auto restore = qScopeGuard([&] {
        if (hadPrevious)
            qputenv("TESSDATA_PREFIX", previous);
        else
            qunsetenv("TESSDATA_PREFIX");
    });
    const DrawnText drawn = draw({u"Capture settings"_s}, u"DejaVu Sans"_s, 36, QSize(600, 110));
    const QStringList asked {u"zh-Hans"_s, u"vi-VT"_s, u"en-US"_s};
    const struct {
        std::optional<QString> prefix; // none: unset
        QString languages; // for `asked`; empty: English is missing
    } cases[] = {
        {some.path(), u"vie+eng"_s},
        {some.path() + u"/"_s, u"vie+eng"_s},
        {empty.path(), QString()},
        {std::nullopt, u"chi_sim+vie+eng"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix.value_or(u"(unset)"_s).toStdString());
        if (c.prefix)
            qputenv("TESSDATA_PREFIX", QFile::encodeName(*c.prefix));
        else
            qunsetenv("TESSDATA_PREFIX");
        const TesseractTextRecognitionEngine tested;
        const auto lines = tested.recognize(drawn.image, languages({u"en-US"_s}));
        if (c.languages.isEmpty()) {
            ASSERT_FALSE(lines.has_value());
            EXPECT_EQ(lines.error().domain, u"tesseract"_s);
            EXPECT_TRUE(lines.error().description.contains(u"tesseract-ocr-eng"_s));
            EXPECT_EQ(tested.tesseractLanguages(asked), u"eng"_s);
            continue;
        }
        EXPECT_EQ(tested.tesseractLanguages(asked), c.languages);
        ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
        ASSERT_EQ(lines->size(), 1);
        EXPECT_EQ(folded(lines->first().readings.first().string), u"capture settings"_s);
    }
}

// A tall page is read in bands by several recognisers at once: every line comes once, in order,
// with its box where it was drawn on the whole page; with one recogniser a key it reads the same.
TEST_F(TesseractEngineTest, ATallPageReadInBandsKeepsEveryLineInPlace)
{
    QStringList texts;
    for (int i = 0; i < 24; ++i)
        texts << u"Line %1 of the settings page reads here"_s.arg(i + 1);
    const DrawnText drawn = draw(texts, u"DejaVu Sans"_s, 30, QSize(900, 24 * 60 + 60));
    const auto lines = engine().recognize(drawn.image, languages({u"en-US"_s}));
    ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
    ASSERT_EQ(lines->size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(folded(lines->at(i).readings.first().string), folded(texts[i])) << i;
        const QRectF expected = normalizedRect(drawn.rects[i], drawn.image);
        EXPECT_TRUE(lines->at(i).boundingBox.contains(expected.center())) << i;
        EXPECT_NEAR(lines->at(i).boundingBox.height(), expected.height(), 0.01) << i;
        for (const QRectF& box : lines->at(i).characterBoxes)
            EXPECT_TRUE(lines->at(i).boundingBox.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(box)) << i;
    }
    QTemporaryDir data;
    ASSERT_TRUE(QFile::link(tessdata + u"/eng.traineddata"_s, data.filePath(u"eng.traineddata"_s)));
    const TesseractTextRecognitionEngine single(data.path(), 1);
    const auto whole = single.recognize(drawn.image, languages({u"en-US"_s}));
    ASSERT_TRUE(whole.has_value());
    ASSERT_EQ(whole->size(), lines->size());
    for (qsizetype i = 0; i < lines->size(); ++i)
        EXPECT_EQ(whole->at(i).readings.first().string, lines->at(i).readings.first().string) << i;
}

// A page read on several cores loads a recogniser per reader, and automatic detection adds the
// script detector; once the engine has been quiet for its keep, one recogniser of the languages
// last read stays, the rest are released, and the next read loads what it needs again and reads
// the same.
TEST_F(TesseractEngineTest, AQuietEngineKeepsOneRecognizerOfTheLastLanguages)
{
    QStringList texts;
    for (int i = 0; i < 12; ++i)
        texts << u"Entry %1 of the shortcuts list"_s.arg(i + 1);
    const DrawnText drawn = draw(texts, u"DejaVu Sans"_s, 30, QSize(800, 12 * 60 + 60));
    QTemporaryDir data;
    for (const QString& pack : {u"eng"_s, u"vie"_s, u"osd"_s})
        ASSERT_TRUE(QFile::link(tessdata + u"/"_s + pack + u".traineddata"_s, data.filePath(pack + u".traineddata"_s)));
    const TesseractTextRecognitionEngine tested(data.path(), 4, std::chrono::milliseconds(2000));
    const auto settle = [&] {
        QDeadlineTimer deadline(60000);
        while (tested.loadedRecognizers() > 1 && !deadline.hasExpired())
            QThread::msleep(20);
        return tested.loadedRecognizers();
    };
    const struct {
        const char* name;
        TextRecognitionSettings settings;
    } cases[] = {
        {"several readers", languages({u"en-US"_s})},
        {"another language set", languages({u"vi-VT"_s, u"en-US"_s})},
        {"with the script detector", settingsWith([](TextRecognitionSettings& s) { s.automaticallyDetectsLanguage = true; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = tested.recognize(drawn.image, c.settings);
        EXPECT_GT(tested.loadedRecognizers(), 1);
        ASSERT_TRUE(first.has_value());
        ASSERT_EQ(first->size(), texts.size());
        EXPECT_EQ(settle(), 1);
        const auto again = tested.recognize(drawn.image, c.settings);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(*again, *first);
        EXPECT_EQ(settle(), 1);
    }
}

// Two windows side by side, each with its own lines, as a busy screen shows them: the page is cut
// into lines that several recognisers read, and every line is read once, neither lost nor read
// again by a neighbour's unit; small 1× text and 2× text alike.
TEST_F(TesseractEngineTest, LinesOfWindowsSideBySideAreEachReadOnce)
{
    const QStringList left {u"Capture the whole screen"_s, u"Record a short video"_s, u"Open the history panel"_s,
        u"Annotate the last capture"_s, u"Upload to the cloud"_s, u"Show the preferences"_s};
    const QStringList right {u"Scrolling capture is ready"_s, u"Text was copied to the clipboard"_s, u"The recording has ended"_s,
        u"Pinned images stay on top"_s, u"Shortcuts can be changed"_s};
    const struct {
        const char* name;
        int pixelSize;
        qreal devicePixelRatio;
    } cases[] = {{"small text at 1x", 14, 1}, {"2x text", 28, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int p = c.pixelSize;
        QImage image(p * 44, p * 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xe8, 0xe8, 0xe8));
        QPainter painter(&image);
        // Two windows with a border each.
        const QRect windows[] = {QRect(p, p, p * 19, p * 14), QRect(p * 23, p * 2, p * 20, p * 12)};
        for (const QRect& window : windows) {
            painter.fillRect(window, Qt::white);
            painter.setPen(QColor(0x80, 0x80, 0x80));
            painter.drawRect(window);
        }
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(p);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (qsizetype i = 0; i < left.size(); ++i)
            painter.drawText(windows[0].left() + p, windows[0].top() + p * 2 + int(i) * p * 2, left[i]);
        for (qsizetype i = 0; i < right.size(); ++i)
            painter.drawText(windows[1].left() + p, windows[1].top() + p * 2 + int(i) * p * 2 + p / 2, right[i]);
        painter.end();
        image.setDevicePixelRatio(c.devicePixelRatio);

        const auto lines = engine().recognize(image, languages({u"en-US"_s}));
        ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
        QStringList read;
        for (const TextRecognitionLine& line : *lines)
            read.append(folded(line.readings.first().string));
        const QString all = read.join(u'\n');
        for (const QString& expected : left + right)
            EXPECT_EQ(all.count(folded(expected)), 1) << expected.toStdString() << " in\n" << all.toStdString();
        for (const TextRecognitionLine& line : *lines) {
            EXPECT_TRUE(QRectF(0, 0, 1, 1).contains(line.boundingBox)) << line.readings.first().string.toStdString();
            for (const QRectF& box : line.characterBoxes)
                EXPECT_TRUE(line.boundingBox.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(box));
        }
    }
}

// Text on a mid-dark panel (a button's, a banner's) of a light page, under a line on the page itself
// or alone. Thresholded with the page, the panel falls on the ink's side, and dark text on it made
// one solid shape with it that the layout took for a picture, or for nothing: none of it was read.
TEST_F(TesseractEngineTest, TextOnAMidDarkPanelOfALightPageIsRead)
{
    const QString onPage = u"Settings of the capture"_s, onPanel = u"Hello World 12345"_s;
    const QColor blue(0x30, 0x60, 0xc0), green(0x2e, 0x8b, 0x3e), grey(0x80, 0x80, 0x80), darkGrey(0x60, 0x60, 0x60);
    const struct {
        const char* name;
        QColor panel;
        QColor ink;
        int pixelSize;
        bool lineOnPage; // a line of black text on the page above the panel
    } cases[] = {
        {"black on blue", blue, Qt::black, 40, true},
        {"black on green", green, Qt::black, 40, true},
        {"black on grey", grey, Qt::black, 40, true},
        {"black on dark grey", darkGrey, Qt::black, 40, true},
        {"white on blue", blue, Qt::white, 40, true},
        {"white on green", green, Qt::white, 40, true},
        {"white on grey", grey, Qt::white, 40, true},
        {"a button alone, black on blue", blue, Qt::black, 18, false},
        {"a button alone, black on grey", grey, Qt::black, 18, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int p = c.pixelSize;
        QImage image(p * 20, p * 9, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(p);
        painter.setFont(font);
        painter.setPen(Qt::black);
        if (c.lineOnPage)
            painter.drawText(QRect(p, p / 2, p * 18, p * 3 / 2), Qt::AlignLeft | Qt::AlignVCenter, onPage);
        const QRect panel(p, p * 3, p * 18, p * 9 / 2);
        painter.fillRect(panel, c.panel);
        painter.setPen(c.ink);
        painter.drawText(panel.adjusted(p, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, onPanel);
        painter.end();

        const auto lines = engine().recognize(image, languages({u"en-US"_s}));
        ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
        QStringList read;
        for (const TextRecognitionLine& line : *lines)
            read.append(folded(line.readings.first().string));
        const QStringList expected = c.lineOnPage ? QStringList {folded(onPage), folded(onPanel)} : QStringList {folded(onPanel)};
        EXPECT_EQ(read, expected) << read.join(u'\n').toStdString();
    }
}

// Two buttons side by side, dark text on a mid-blue and on a mid-grey ground, under two lines on
// the light page: the layout keeps the page's lines and, thresholding the buttons with the page,
// drops them without a picture block of their own, so their text was not read beside the page's.
// The whole page, a strip of the buttons with the line above and the buttons alone each read all.
TEST_F(TesseractEngineTest, DarkTextOnMidDarkButtonsBesideTextOnThePageIsRead)
{
    const QString first = u"Visit the documents and the project today"_s, second = u"Mail me at once or see the page"_s;
    const QString submit = u"Submit Order"_s, cancel = u"Cancel Changes"_s;
    QImage page(900, 560, QImage::Format_RGB32);
    page.fill(QColor(0xf0, 0xf0, 0xf0));
    {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(21);
        painter.setFont(font);
        painter.setPen(QColor(0x22, 0x22, 0x22));
        painter.drawText(QRect(30, 20, 840, 36), Qt::AlignLeft | Qt::AlignVCenter, first);
        painter.drawText(QRect(30, 60, 840, 36), Qt::AlignLeft | Qt::AlignVCenter, second);
        font.setPixelSize(24);
        painter.setFont(font);
        const struct {
            QRect rect;
            QColor ground, ink;
            QString text;
        } buttons[] = {{QRect(30, 110, 300, 60), QColor(0x3d, 0x6f, 0xa8), QColor(0x11, 0x11, 0x11), submit},
            {QRect(360, 110, 340, 60), QColor(0x6b, 0x6b, 0x6b), QColor(0x0a, 0x0a, 0x0a), cancel}};
        for (const auto& button : buttons) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(button.ground);
            painter.drawRoundedRect(button.rect, 8, 8);
            painter.setPen(button.ink);
            painter.drawText(button.rect.adjusted(36, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, button.text);
        }
    }
    const struct {
        const char* name;
        QRect area;
        QStringList expected; // in any order, each once
    } cases[] = {
        {"the whole page", QRect(5, 6, 890, 548), {first, second, submit, cancel}},
        {"the buttons and the line above", QRect(10, 60, 725, 120), {second, submit, cancel}},
        {"the buttons alone", QRect(10, 105, 708, 69), {submit, cancel}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = engine().recognize(page.copy(c.area), languages({u"en-US"_s}));
        ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
        QStringList read;
        for (const TextRecognitionLine& line : *lines)
            read.append(folded(line.readings.first().string));
        const QString all = read.join(u'\n');
        for (const QString& expected : c.expected)
            EXPECT_EQ(all.count(folded(expected)), 1) << expected.toStdString() << " in\n" << all.toStdString();
    }
}

// A terminal's paragraph as a 2× screen shows it (the desktop fixture's text, drawn at twice its
// size): its lines sit close, the descenders of one just above the ascenders of the next, and
// each reads as printed, neither "Linking" for "linking" nor a garbled link.
TEST_F(TesseractEngineTest, CloseLinesOfATwoTimesTerminalReadAsPrinted)
{
    QImage desktop;
    for (const QString& path :
        {u"" DZ_SOURCE_DIR "/../shared/fixtures/desktop-1080p.png"_s, u"" DZ_SOURCE_DIR "/../../shared/fixtures/desktop-1080p.png"_s})
        if (QFile::exists(path) && desktop.load(path))
            break;
    if (desktop.isNull())
        GTEST_SKIP() << "The desktop screenshot fixture is missing";
    const QRect paragraph(700, 780, 630, 115);
    QImage image = desktop.copy(paragraph).scaled(paragraph.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(2);
    const QStringList expected {u"The GNU General Public License does not permit incorporating your program"_s,
        u"into proprietary programs.  If your program is a subroutine library, you"_s,
        u"may consider it more useful to permit linking proprietary applications with"_s,
        u"the library.  If this is what you want to do, use the GNU Lesser General"_s,
        u"Public License instead of this License.  But first, please read"_s, u"<https://www.gnu.org/licenses/why-not-lgpl.html>."_s};

    const auto lines = engine().recognize(image, languages({u"en-US"_s}));
    ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
    QStringList read;
    for (const TextRecognitionLine& line : *lines)
        read.append(line.readings.first().string.simplified());
    QStringList simplified;
    for (const QString& line : expected)
        simplified.append(line.simplified());
    EXPECT_EQ(read, simplified);
}

// A manual page as a terminal on a 2× screen shows it, in fixed-width type whose l has a foot:
// the letter case reads as printed, "All" not "ALL", and the capital L's stay capitals.
TEST_F(TesseractEngineTest, FixedWidthLettersKeepTheirCase)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(u"DejaVu Sans Mono"_s)) << "fonts-dejavu-core is needed";
    const QStringList texts {u"LS(1)        User Commands        LS(1)"_s,
        u"       All arguments to long options are mandatory for short options too."_s,
        u"       Lesser General Public License, Version 3 or Later."_s,
        u"       There is NO WARRANTY, to the extent that ALL LAWS allow it."_s};
    QFont font(u"DejaVu Sans Mono"_s);
    font.setPixelSize(30);
    const QFontMetrics metrics(font);
    QImage image(1500, int(texts.size()) * metrics.height() + 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    for (qsizetype i = 0; i < texts.size(); ++i)
        painter.drawText(24, 24 + metrics.ascent() + int(i) * metrics.height(), texts[i]);
    painter.end();
    image.setDevicePixelRatio(2);

    const auto lines = engine().recognize(image, languages({u"en-US"_s}));
    ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
    QStringList read;
    for (const TextRecognitionLine& line : *lines)
        read.append(line.readings.first().string.simplified());
    QStringList expected;
    for (const QString& text : texts)
        expected.append(text.simplified());
    EXPECT_EQ(read, expected);
}

TEST_F(TesseractEngineTest, ConcurrentCallsShareThePool)
{
    const DrawnText drawn = draw({u"Annotate and export"_s, u"Copy to clipboard"_s}, u"DejaVu Sans"_s, 32, QSize(600, 170));
    const auto expected = engine().recognize(drawn.image, languages({u"en-US"_s}));
    ASSERT_TRUE(expected.has_value());
    ASSERT_EQ(expected->size(), 2);
    // One recogniser a key: the calls wait for each other. Several: they run side by side.
    QTemporaryDir data;
    for (const QString& pack : {u"eng"_s, u"vie"_s})
        ASSERT_TRUE(QFile::link(tessdata + u"/"_s + pack + u".traineddata"_s, data.filePath(pack + u".traineddata"_s)));
    const struct {
        const char* name;
        const TextRecognitionEngine* engine;
        int recognizersPerKey;
    } cases[] = {{"one a key", nullptr, 1}, {"one per core", &engine(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TesseractTextRecognitionEngine> own;
        if (!c.engine)
            own = std::make_unique<TesseractTextRecognitionEngine>(data.path(), c.recognizersPerKey);
        const TextRecognitionEngine& tested = c.engine ? *c.engine : *own;
        constexpr int threads = 6;
        std::vector<std::expected<QList<TextRecognitionLine>, TextRecognitionFailure>> english(threads), mixed(threads);
        {
            std::vector<std::jthread> workers;
            for (int i = 0; i < threads; ++i)
                workers.emplace_back([&, i] {
                    for (int round = 0; round < 2; ++round) {
                        english[i] = tested.recognize(drawn.image, languages({u"en-US"_s}));
                        mixed[i] = tested.recognize(drawn.image, languages({u"vi-VT"_s, u"en-US"_s}));
                    }
                });
        }
        for (int i = 0; i < threads; ++i) {
            ASSERT_TRUE(english[i].has_value());
            EXPECT_EQ(*english[i], *expected);
            ASSERT_TRUE(mixed[i].has_value());
            EXPECT_EQ(*mixed[i], *mixed[0]);
            ASSERT_EQ(mixed[i]->size(), 2);
        }
    }
}

TEST_F(TesseractEngineTest, AutomaticDetectionAddsTheDetectedScript)
{
    ASSERT_FALSE(cjkFamily().isEmpty()) << "fonts-noto-cjk is needed (scripts/packages-test.txt)";
    const QStringList texts {u"偏好设置和快捷键"_s, u"导出屏幕截图到文件"_s, u"选区中的文字识别"_s};
    const DrawnText drawn = draw(texts, cjkFamily(), 40, QSize(700, 300));
    const struct {
        bool automaticallyDetectsLanguage;
        bool readsHan;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.automaticallyDetectsLanguage);
        const auto lines = engine().recognize(drawn.image,
            settingsWith([&](TextRecognitionSettings& s) { s.automaticallyDetectsLanguage = c.automaticallyDetectsLanguage; }));
        ASSERT_TRUE(lines.has_value());
        QString all;
        for (const TextRecognitionLine& line : *lines)
            all += line.readings.first().string;
        EXPECT_EQ(hasHan(all), c.readsHan) << all.toStdString();
        if (c.readsHan) {
            EXPECT_EQ(all, texts.join(QString()));
        }
    }
}

TEST_F(TesseractEngineTest, ASingleLineOfSpacedGlyphsIsReadAsOneLine)
{
    // Glyphs pasted side by side with wide gaps, as a column rearranged into a row.
    const struct {
        QString text;
        int pixelSize;
    } cases[] = {
        {u"日本語文字列"_s, 24},
        {u"縦書きの日本語の文を正しく読む"_s, 46},   // a line taller than the recogniser reads best
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelSize);
        const int cell = c.pixelSize + 4;
        QImage image(10 + (cell + 10) * int(c.text.size()), c.pixelSize + 26, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xf2, 0xf2, 0xf2));
        QPainter painter(&image);
        QFont font(u"Noto Sans CJK JP"_s);
        font.setPixelSize(c.pixelSize);
        painter.setFont(font);
        painter.setPen(QColor(0x20, 0x20, 0x20));
        for (qsizetype i = 0; i < c.text.size(); ++i)
            painter.drawText(QRect(10 + (cell + 10) * int(i), 10, cell, c.pixelSize + 6), Qt::AlignCenter, c.text.at(i));
        painter.end();
        image.setDevicePixelRatio(1);

        TextRecognitionSettings settings = languages({u"ja-JP"_s, u"en-US"_s});
        settings.readsSingleLine = true;
        const auto lines = engine().recognize(image, settings);
        ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
        ASSERT_EQ(lines->size(), 1);
        QString reading = lines->first().readings.first().string;
        reading.removeIf([](QChar ch) { return ch.isSpace(); });
        EXPECT_EQ(reading, c.text);
    }
}

// A terminal of small fixed-width type, light on dark as terminals draw it: its words stand in
// columns from line to line, which the page layout takes for columns of a table and reads in
// pieces, some of them not at all. Every line comes whole, once, in order, with its box around
// all of its text in the image given. Below 12 px the line recogniser does not tell this font's
// dotted zero from an 8: there the leading numbers are left unchecked.
TEST_F(TesseractEngineTest, SmallFixedWidthTerminalLinesReadWhole)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(u"DejaVu Sans Mono"_s)) << "fonts-dejavu-core is needed";
    const struct {
        const char* name;
        int pixelSize;
        qreal devicePixelRatio;
        bool numbersChecked;
    } cases[] = {
        {"8 px", 8, 1, false},
        {"a default terminal's 8 pt at 96 dpi", 11, 1, false},
        {"12 px", 12, 1, true},
        {"2x", 24, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font(u"DejaVu Sans Mono"_s);
        font.setPixelSize(c.pixelSize);
        const QFontMetrics metrics(font);
        QStringList texts;
        for (int i = 1; i <= 10; ++i)
            texts << u"%1 The quick brown fox jumps over the lazy dog %2"_s.arg(i, 4, 10, QChar(u'0')).arg(i);
        const int margin = c.pixelSize;
        QImage image(metrics.horizontalAdvance(texts.last()) + 2 * margin + 40, int(texts.size()) * metrics.height() + 2 * margin,
            QImage::Format_RGB32);
        image.fill(QColor(0x11, 0x11, 0x11));
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(0xdc, 0xdc, 0xcc));
        QList<QRectF> drawn;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QPoint at(margin, margin + metrics.ascent() + int(i) * metrics.height());
            painter.drawText(at, texts[i]);
            drawn.append(metrics.tightBoundingRect(texts[i]).translated(at));
        }
        painter.end();
        image.setDevicePixelRatio(c.devicePixelRatio);

        const auto lines = engine().recognize(image, languages({u"en-US"_s}));
        ASSERT_TRUE(lines.has_value()) << lines.error().description.toStdString();
        QStringList read;
        for (const TextRecognitionLine& line : *lines)
            read.append(folded(line.readings.first().string));
        ASSERT_EQ(read.size(), texts.size()) << read.join(u'\n').toStdString();
        const double characterWidth = double(metrics.horizontalAdvance(u'0')) / image.width();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(i);
            if (c.numbersChecked) {
                EXPECT_EQ(read[i], folded(texts[i]));
            } else {
                EXPECT_EQ(read[i].section(u' ', 1), folded(texts[i]).section(u' ', 1));
            }
            const QRectF expected = normalizedRect(drawn[i], image);
            const QRectF box = lines->at(i).boundingBox;
            EXPECT_TRUE(box.contains(expected.center()));
            EXPECT_NEAR(box.left(), expected.left(), characterWidth);
            EXPECT_NEAR(box.right(), expected.right(), characterWidth);
            for (const QRectF& character : lines->at(i).characterBoxes)
                EXPECT_TRUE(box.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(character));
        }
    }
}
