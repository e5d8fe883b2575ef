// The on-device cascade over the real Tesseract engine, on text drawn into screenshots.

#include "Services/TextRecognition/OCRService.h"

#include "Platform/Text/TextRecognitionEngine.h"
#include "Platform/Core/UserDefaults.h"

#include "support/OCRStandIns.h"
#include "support/TestLogger.h"

#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QFutureWatcher>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Dark text on a light window background, as a 2× capture of a settings window shows it.
QImage screenshot(const QStringList& lines, const QString& family)
{
    QImage image(1000, 90 * int(lines.size()) + 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf2, 0xf2, 0xf2));
    QPainter painter(&image);
    QFont font(family);
    font.setPixelSize(34);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    int y = 40;
    for (const QString& line : lines) {
        painter.drawText(40, y + painter.fontMetrics().ascent(), line);
        y += 90;
    }
    painter.end();
    image.setDevicePixelRatio(2);
    return image;
}

QString cjkFamily()
{
    for (const QString& family : {u"Noto Sans CJK SC"_s, u"Noto Serif CJK SC"_s})
        if (QFontDatabase::hasFamily(family))
            return family;
    return {};
}

// The text as a screen shows it at `scale`: one column of glyphs, one under the next, or one line.
QImage cjkTextImage(const QString& text, bool vertical, int pixelSize, qreal scale)
{
    const QList<uint> glyphs = text.toUcs4();
    const int margin = pixelSize / 2;
    const int step = pixelSize + pixelSize / 6;
    const int length = 2 * margin + step * int(glyphs.size());
    const int across = pixelSize + 2 * margin;
    QImage image(vertical ? across : length, vertical ? length : across, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf2, 0xf2, 0xf2));
    QPainter painter(&image);
    QFont font(u"Noto Sans CJK JP"_s);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const char32_t glyph = char32_t(glyphs[i]);
        const int along = margin + step * int(i);
        const QRect cell = vertical ? QRect(margin, along, pixelSize, step) : QRect(along, margin, step, pixelSize);
        painter.drawText(cell, Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
    }
    painter.end();
    image.setDevicePixelRatio(scale);
    return image;
}

QString collapsed(const QString& text)
{
    QString out = text.toCaseFolded();
    out.removeIf([](QChar c) { return c.isSpace(); });
    return out;
}

TEST(OCRServiceTesseractTest, ReadsDrawnScreenshotsWithTheLanguagesProfile)
{
    ASSERT_FALSE(cjkFamily().isEmpty()) << "fonts-noto-cjk is needed (scripts/packages-test.txt)";
    struct Case {
        const char* name;
        QStringList lines;
        QString family;
        std::optional<QString> language;
        QString profile;  // the first series' first profile, accepted at once
    } cases[] = {
        {"English", {u"Capture the selected area"_s, u"Copy text to the clipboard"_s}, u"DejaVu Sans"_s, u"en"_s,
         u"default-interface"_s},
        {"Vietnamese", {u"Cài đặt màn hình"_s, u"Sao chép văn bản"_s}, u"DejaVu Sans"_s, u"vi"_s, u"vietnamese-interface"_s},
        {"Simplified Chinese", {u"偏好设置"_s, u"屏幕截图工具"_s}, cjkFamily(), u"zh-Hans"_s,
         u"simplified-chinese-interface"_s},
    };
    const TextRecognitionEngine& engine = sharedTextRecognitionEngine();
    UserDefaults defaults{QString()};
    NoOCRKeychain keychain;
    NoNetworkSession network{[] { ADD_FAILURE() << "no network expected"; }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestLogger log;
        const OCRService service(OCRService::Dependencies{engine, log, defaults, keychain, network});
        const OCRService::Outcome outcome = service.recognizeWithVisionBlocking(
            OCRRequest{screenshot(c.lines, c.family), c.language, OCRContentType::interfaceText});
        ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
        EXPECT_EQ(outcome->profileID, c.profile) << log.lines().join(u'\n').toStdString();
        EXPECT_EQ(outcome->engine, OCREngine::vision);
        EXPECT_EQ(collapsed(outcome->text), collapsed(c.lines.join(u'\n')));
        ASSERT_EQ(outcome->lines.size(), c.lines.size());
        EXPECT_GT(outcome->lines.first().boundingBox.top(), outcome->lines.last().boundingBox.top()) << "y grows upwards";
        EXPECT_EQ(log.lines().filter(u"OCR started"_s).size(), 1) << log.lines().join(u'\n').toStdString();
    }
}

// A default terminal's small fixed-width type, light on dark, words standing in columns from line
// to line: every line comes whole, in order (the font's dotted zeros of the leading numbers
// aside, which the recogniser reads as other digits at this size).
TEST(OCRServiceTesseractTest, ReadsEveryWordOfASmallTerminal)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(u"DejaVu Sans Mono"_s)) << "fonts-dejavu-core is needed";
    QFont font(u"DejaVu Sans Mono"_s);
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    QStringList texts;
    for (int i = 1; i <= 10; ++i)
        texts << u"%1 The quick brown fox jumps over the lazy dog %2"_s.arg(i, 4, 10, QChar(u'0')).arg(i);
    QImage image(metrics.horizontalAdvance(texts.last()) + 60, int(texts.size()) * metrics.height() + 20, QImage::Format_RGB32);
    image.fill(QColor(0x11, 0x11, 0x11));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0xdc, 0xdc, 0xcc));
    for (qsizetype i = 0; i < texts.size(); ++i)
        painter.drawText(10, 10 + metrics.ascent() + int(i) * metrics.height(), texts[i]);
    painter.end();

    UserDefaults defaults{QString()};
    NoOCRKeychain keychain;
    NoNetworkSession network{[] { ADD_FAILURE() << "no network expected"; }};
    TestLogger log;
    const OCRService service(OCRService::Dependencies{sharedTextRecognitionEngine(), log, defaults, keychain, network});
    const OCRService::Outcome outcome =
        service.recognizeWithVisionBlocking(OCRRequest{image, u"en"_s, OCRContentType::interfaceText});
    ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
    ASSERT_EQ(outcome->lines.size(), texts.size()) << outcome->text.toStdString();
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(outcome->lines[i].text.toCaseFolded().simplified().section(u' ', 1), texts[i].toCaseFolded().section(u' ', 1)) << i;
}

// How a reading scores against the text shown: the words it has right, in order (the longest
// common run of words, line breaks aside), and the words it has beyond them.
struct WordScore {
    int right = 0;
    int extra = 0;
};

WordScore wordScore(const QString& read, const QString& shown)
{
    const QStringList a = read.simplified().split(u' ', Qt::SkipEmptyParts);
    const QStringList b = shown.simplified().split(u' ', Qt::SkipEmptyParts);
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1));
    for (qsizetype i = 1; i <= a.size(); ++i)
        for (qsizetype j = 1; j <= b.size(); ++j)
            common[i][j] = a[i - 1] == b[j - 1] ? common[i - 1][j - 1] + 1 : std::max(common[i - 1][j], common[i][j - 1]);
    const int right = common[a.size()][b.size()];
    return {right, int(a.size()) - right};
}

// Screens grabbed from an X server under openbox (tests/fixtures/text-recognition/make-screens.sh):
// windows with their title bars, xterm's 6x13 bitmap font, the in-place text tool's red on a
// wallpaper and on grey, lines 50 px apart. Each reads as the text shown, laid out in lines and
// paragraphs by their gaps and widths, with nothing of a title bar's icon and buttons, and at
// least as well as the tesseract command reads the same pixels.
TEST(OCRServiceTesseractTest, ScreensOfAnXServerReadAtLeastAsWellAsTheTesseractCommand)
{
    const QString tesseract = QStandardPaths::findExecutable(u"tesseract"_s);
    ASSERT_FALSE(tesseract.isEmpty()) << "the tesseract command is needed (tesseract-ocr, scripts/packages-test.txt)";
    const QString three = u"Screen capture keeps the whole window in view Text recognition copies what the window shows "
                          u"Three lines of plain black text on a white page"_s;
    const struct {
        const char* file;
        QString shown; // as the layout joins and parts its lines
    } cases[] = {
        {"title-bar-small-type.png", three},
        {"title-bar-large-type.png", three},
        {"years-6x13.png", u"1972 1973 1974 1975"_s},
        {"in-place-text-on-wallpaper.png", u"Check this part again"_s},
        {"red-on-grey.png", u"Check the numbers on this page again before the report goes out"_s},
        {"lines-50px-apart.png",
         u"Open the capture history\n\nCopy the last screenshot\n\nRecord the whole screen\n\nShow the preferences"_s},
    };
    UserDefaults defaults{QString()};
    NoOCRKeychain keychain;
    NoNetworkSession network{[] { ADD_FAILURE() << "no network expected"; }};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = u"" DZ_SOURCE_DIR "/tests/fixtures/text-recognition/"_s + QString::fromLatin1(c.file);
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        TestLogger log;
        const OCRService service(OCRService::Dependencies{sharedTextRecognitionEngine(), log, defaults, keychain, network});
        const OCRService::Outcome outcome = service.recognizeWithVisionBlocking(OCRRequest{image, u"en"_s, OCRContentType::interfaceText});
        if (!outcome) {
            ADD_FAILURE() << outcome.error().description().toStdString();
            continue;
        }

        QProcess command;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"OMP_THREAD_LIMIT"_s, u"1"_s);
        command.setProcessEnvironment(environment);
        command.start(tesseract, {path, u"-"_s, u"-l"_s, u"eng"_s});
        ASSERT_TRUE(command.waitForFinished(60000));
        ASSERT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
        const QString theirs = QString::fromUtf8(command.readAllStandardOutput());

        const WordScore ours = wordScore(outcome->text, c.shown), commands = wordScore(theirs, c.shown);
        EXPECT_EQ(outcome->text, c.shown);
        EXPECT_GE(ours.right, commands.right) << "ours:\n" << outcome->text.toStdString() << "\nthe command's:\n" << theirs.toStdString();
        EXPECT_LE(ours.extra, commands.extra) << "ours:\n" << outcome->text.toStdString() << "\nthe command's:\n" << theirs.toStdString();
    }
}

TEST(OCRServiceTesseractTest, BlankImageFailsWithNoTextAfterEverySeries)
{
    QImage blank(400, 120, QImage::Format_RGB32);
    blank.fill(Qt::white);
    UserDefaults defaults{QString()};
    NoOCRKeychain keychain;
    NoNetworkSession network{[] { ADD_FAILURE() << "no network expected"; }};
    TestLogger log;
    const OCRService service(OCRService::Dependencies{sharedTextRecognitionEngine(), log, defaults, keychain, network});
    const OCRService::Outcome outcome =
        service.recognizeWithVisionBlocking(OCRRequest{blank, std::nullopt, OCRContentType::interfaceText});
    ASSERT_FALSE(outcome.has_value());
    EXPECT_EQ(outcome.error(), OCRProviderError{OCRError::noTextFound()});
}

TEST(OCRServiceTesseractTest, WarmUpReadsItsSample)
{
    UserDefaults defaults{QString()};
    NoOCRKeychain keychain;
    NoNetworkSession network{[] { ADD_FAILURE() << "no network expected"; }};
    TestLogger log;
    const OCRService service(OCRService::Dependencies{sharedTextRecognitionEngine(), log, defaults, keychain, network});
    ASSERT_TRUE(service.warmUp(u"en"_s).has_value());
    const QStringList warmed = log.lines().filter(u"OCR models warmed up"_s);
    ASSERT_EQ(warmed.size(), 1);
    EXPECT_FALSE(warmed.first().contains(u"lines=0"_s)) << warmed.first().toStdString();
}

TEST(OCRServiceTesseractTest, ReadsVerticalCJKColumnsThroughTheRecognitionEntry)
{
    ASSERT_TRUE(QFontDatabase::hasFamily(u"Noto Sans CJK JP"_s)) << "fonts-noto-cjk is needed (scripts/packages-test.txt)";
    struct Case {
        const char* name;
        QString text;
        bool vertical;
        int pixelSize;
        qreal scale;
        std::optional<QString> language;  // the interface language, as Image to Text passes it
    } cases[] = {
        {"Japanese column, English interface", u"日本語文字列"_s, true, 24, 1, u"en"_s},
        {"Japanese column at 2x, Japanese interface", u"日本語文字列"_s, true, 48, 2, u"ja"_s},
        {"three glyphs", u"日本語"_s, true, 24, 1, u"ja"_s},
        {"seven glyphs at 48 px", u"日本語の縦書き"_s, true, 48, 1, u"ja"_s},
        {"fifteen glyphs", u"縦書きの日本語の文を正しく読む"_s, true, 24, 1, u"ja"_s},
        {"fifteen glyphs at 48 px", u"縦書きの日本語の文を正しく読む"_s, true, 48, 1, u"ja"_s},
        {"fifteen glyphs at 2x", u"縦書きの日本語の文を正しく読む"_s, true, 48, 2, u"en"_s},
        {"Chinese column", u"简体中文文字"_s, true, 24, 1, u"zh-Hans"_s},
        {"Korean column", u"한국어문자열"_s, true, 24, 1, u"ko"_s},
        {"Japanese line", u"日本語文字列"_s, false, 24, 1, u"ja"_s},
    };
    UserDefaults defaults{QString()};
    NoOCRKeychain keychain;
    NoNetworkSession network{[] { ADD_FAILURE() << "no network expected"; }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestLogger log;
        OCRService service(OCRService::Dependencies{sharedTextRecognitionEngine(), log, defaults, keychain, network});
        const QFuture<OCRService::TextOutcome> future =
            service.recognizeText(cjkTextImage(c.text, c.vertical, c.pixelSize, c.scale), c.language, OCRContentType::interfaceText);
        QFutureWatcher<OCRService::TextOutcome> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!future.isFinished())
            loop.exec();
        const OCRService::TextOutcome outcome = future.result();
        const QStringList lines = log.lines();
        ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
        EXPECT_EQ(*outcome, c.text) << lines.join(u'\n').toStdString();
        // A line is read upright and accepted at once; a column only through its rearranged copy.
        EXPECT_EQ(lines.filter(u"OCR vertical CJK recovery started"_s).size(), c.vertical ? 1 : 0);
        if (!c.vertical) {
            EXPECT_EQ(lines.filter(u"OCR started"_s).size(), 1) << lines.join(u'\n').toStdString();
        }
    }
}

} // namespace
