#include "Platform/Text/TesseractTextRecognitionEngine.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/TextRecognition/OCRService.h"

#include "BenchFixture.h"
#include "InterleavedBenchMain.h"
#include "support/OCRStandIns.h"

#include <benchmark/benchmark.h>
#include <tesseract/baseapi.h>

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

// The engine against the `tesseract` command on the same PNGs: time per image, and the character
// error rate (edit distance / reference length) of what each read. Rendered samples are drawn at
// 1× (UI text of 15 px), so the engine reads its 2× copy while the command reads the pixels as
// they are; the command is also given the engine's own pixels (that 2× grey copy, as a PNG), and
// the engine alone is set beside Tesseract's API, one recogniser loaded once, reading those same
// pixels. Texts are compared with whitespace runs made one space (removed for Chinese, where
// Tesseract may put spaces between words). The benchmarks' repetitions run interleaved in a random
// order; min, median and max are printed.

namespace {

struct Sample {
    const char* name;
    QString path;
    QString reference;
    QStringList languages; // the engine's identifiers
    QString packs; // the command's -l
    QString language; // the interface language the service is asked with
    bool ignoresSpaces = false;
    double devicePixelRatio = 1; // 2: a capture of a 2× screen
};

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString renderedSample(const QString& name, const QStringList& lines, const QString& family)
{
    QFont font(family);
    font.setPixelSize(15);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    QImage image(width + 24, int(lines.size()) * metrics.height() * 3 / 2 + 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    int y = 12 + metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(12, y, line);
        y += metrics.height() * 3 / 2;
    }
    painter.end();
    const QString path = folder().filePath(name + u".png"_s);
    image.save(path);
    return path;
}

// `lines` on a white 1920 × 1080 page, 19 px DejaVu Sans, 24 px apart.
QString renderedPage(const QString& name, const QStringList& lines)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(19);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = 40;
    for (const QString& line : lines) {
        painter.drawText(90, y, line);
        y += 24;
    }
    painter.end();
    const QString path = folder().filePath(name + u".png"_s);
    image.save(path);
    return path;
}

// The fixture's GPL window (xterm-like fixed text): its last paragraph.
const QRect kFixtureTextRect(700, 780, 630, 115);
const QString kFixtureReference = u"The GNU General Public License does not permit incorporating your program\n"
                                  u"into proprietary programs.  If your program is a subroutine library, you\n"
                                  u"may consider it more useful to permit linking proprietary applications with\n"
                                  u"the library.  If this is what you want to do, use the GNU Lesser General\n"
                                  u"Public License instead of this License.  But first, please read\n"
                                  u"<https://www.gnu.org/licenses/why-not-lgpl.html>."_s;

// A manual page as a terminal shows it: fixed-width text, dark on white, `scale` times 15 px type
// (a 2× screen draws it at twice the size).
const QStringList kManPage {u"LS(1)                          User Commands                          LS(1)"_s, QString(),
    u"NAME"_s, u"       ls - list directory contents"_s, QString(), u"SYNOPSIS"_s, u"       ls [OPTION]... [FILE]..."_s, QString(),
    u"DESCRIPTION"_s, u"       List information about the FILEs (the current directory by default)."_s,
    u"       Sort entries alphabetically if none of -cftuvSUX nor --sort is specified."_s, QString(),
    u"       All arguments to long options are mandatory for short options too."_s, QString(),
    u"       -a, --all"_s, u"              do not ignore entries starting with ."_s, QString(), u"       -A, --almost-all"_s,
    u"              do not list implied . and .."_s, QString(), u"       --author"_s,
    u"              with -l, print the author of each file"_s, QString(), u"       -b, --escape"_s,
    u"              print C-style escapes for nongraphic characters"_s, QString(), u"EXIT STATUS"_s,
    u"       0      if OK,"_s, u"       1      if minor problems (e.g., cannot access subdirectory),"_s,
    u"       2      if serious trouble (e.g., cannot access command-line argument)."_s, QString(), u"COPYRIGHT"_s,
    u"       All rights reserved.  This is free software: you are free to change and"_s,
    u"       redistribute it.  There is NO WARRANTY, to the extent permitted by law."_s};

QString renderedManPage(const QString& name, int scale)
{
    QFont font(u"DejaVu Sans Mono"_s);
    font.setPixelSize(15 * scale);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : kManPage)
        width = std::max(width, metrics.horizontalAdvance(line));
    QImage image(width + 24 * scale, int(kManPage.size()) * metrics.height() + 24 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    int y = 12 * scale + metrics.ascent();
    for (const QString& line : kManPage) {
        painter.drawText(12 * scale, y, line);
        y += metrics.height();
    }
    painter.end();
    const QString path = folder().filePath(name + u".png"_s);
    image.save(path);
    return path;
}

const std::vector<Sample>& samples()
{
    static const std::vector<Sample> all = [] {
        std::vector<Sample> list;
        const QStringList english {u"Capture the whole screen or a selected area"_s, u"Copy the recognised text to the clipboard"_s,
            u"Preferences: General, Shortcuts, Export, Advanced"_s};
        list.push_back(
            {"english", renderedSample(u"english"_s, english, u"DejaVu Sans"_s), english.join(u'\n'), {u"en-US"_s}, u"eng"_s, u"en"_s});
        const QStringList vietnamese {
            u"Cài đặt màn hình và phím tắt"_s, u"Sao chép văn bản đã trích xuất"_s, u"Hướng dẫn chỉnh sửa thủ công"_s};
        list.push_back({"vietnamese", renderedSample(u"vietnamese"_s, vietnamese, u"DejaVu Sans"_s), vietnamese.join(u'\n'),
            {u"vi-VT"_s, u"en-US"_s}, u"vie+eng"_s, u"vi"_s});
        const QStringList chinese {u"偏好设置和快捷键"_s, u"导出屏幕截图到文件"_s, u"选区中的文字识别"_s};
        list.push_back({"chinese", renderedSample(u"chinese"_s, chinese, u"Noto Sans CJK SC"_s), chinese.join(u'\n'),
            {u"zh-Hans"_s, u"en-US"_s}, u"chi_sim+eng"_s, u"zh-Hans"_s, true});
        const QString fixture = benchFixturePath();
        if (!fixture.isEmpty()) {
            const QString path = folder().filePath(u"fixture-gpl.png"_s);
            QImage(fixture).copy(kFixtureTextRect).save(path);
            list.push_back({"fixture-gpl", path, kFixtureReference, {u"en-US"_s}, u"eng"_s, u"en"_s});
            // The same text as a 2× screen shows it: the crop drawn at twice the size.
            const QString doubled = folder().filePath(u"fixture-gpl-2x.png"_s);
            QImage(path).scaled(kFixtureTextRect.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(doubled);
            list.push_back({"fixture-gpl-2x", doubled, kFixtureReference, {u"en-US"_s}, u"eng"_s, u"en"_s, false, 2});
            // A full screen of running text in 19 px type, as a document window shows it.
            QStringList page;
            for (int i = 0; i < 7; ++i)
                page += kFixtureReference.split(u'\n');
            list.push_back({"page", renderedPage(u"page"_s, page), page.join(u'\n'), {u"en-US"_s}, u"eng"_s, u"en"_s});
            // The whole busy desktop, as a full-screen capture reads it (no reference text).
            list.push_back({"desktop", fixture, {}, {u"en-US"_s}, u"eng"_s, u"en"_s});
            // A small area of it (benchDesktopTextArea), as a text capture over a few windows reads it.
            const QString area = folder().filePath(u"desktop-area.png"_s);
            QImage(fixture).copy(benchDesktopTextArea()).save(area);
            list.push_back({"desktop-area", area, {}, {u"en-US"_s}, u"eng"_s, u"en"_s});
        }
        QStringList manText;
        for (const QString& line : kManPage)
            if (!line.isEmpty())
                manText.append(line);
        list.push_back({"man-page", renderedManPage(u"man-page"_s, 1), manText.join(u'\n'), {u"en-US"_s}, u"eng"_s, u"en"_s});
        list.push_back(
            {"man-page-2x", renderedManPage(u"man-page-2x"_s, 2), manText.join(u'\n'), {u"en-US"_s}, u"eng"_s, u"en"_s, false, 2});
        return list;
    }();
    return all;
}

QImage sampleImage(const Sample& sample)
{
    QImage image(sample.path);
    image.setDevicePixelRatio(sample.devicePixelRatio);
    return image;
}

// The pixels the accurate engine reads from a 1× image: a smooth 2× copy on white, in grey.
QImage enginePixels(const QImage& image)
{
    QImage flat(image.size() * 2, QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(flat.rect(), image);
    painter.end();
    return flat.convertToFormat(QImage::Format_Grayscale8);
}

// Those pixels of a sample as a PNG of their own, for the command.
QString enginePixelsPath(const Sample& sample)
{
    const QString path = folder().filePath(QString::fromLatin1(sample.name) + u"-engine-pixels.png"_s);
    if (!QFile::exists(path))
        enginePixels(QImage(sample.path)).save(path);
    return path;
}

// User and system seconds of this process's threads (RUSAGE_SELF) or of its finished children.
double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString comparable(const QString& text, bool ignoresSpaces)
{
    QString simplified = text.simplified();
    if (ignoresSpaces)
        simplified.remove(u' ');
    return simplified;
}

double characterErrorRate(const QString& read, const Sample& sample)
{
    const QString a = comparable(read, sample.ignoresSpaces), b = comparable(sample.reference, sample.ignoresSpaces);
    std::vector<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return b.isEmpty() ? 0.0 : double(row[b.size()]) / double(b.size());
}

// The character error rate as a counter; none for a sample without a reference text.
void countErrors(benchmark::State& state, const QString& read, const Sample& sample)
{
    if (!sample.reference.isEmpty())
        state.counters["cer"] = characterErrorRate(read, sample);
}

const Sample* sampleAt(benchmark::State& state)
{
    const auto index = size_t(state.range(0));
    if (index >= samples().size()) {
        state.SkipWithError("the desktop fixture is missing");
        return nullptr;
    }
    state.SetLabel(samples()[index].name);
    return &samples()[index];
}

void BM_Engine(benchmark::State& state)
{
    const Sample* sample = sampleAt(state);
    if (!sample)
        return;
    static const auto& engine = *new TesseractTextRecognitionEngine(); // never destroyed, as in the program
    const QImage image = sampleImage(*sample);
    TextRecognitionSettings settings;
    settings.recognitionLanguages = sample->languages;
    // The pool keeps a loaded recogniser per language set: load it before timing, as the
    // program's warm-up does.
    if (!engine.recognize(image, settings)) {
        state.SkipWithError("the engine could not start");
        return;
    }
    QString read;
    qsizetype count = 0;
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        const auto lines = engine.recognize(image, settings);
        if (!lines) {
            state.SkipWithError(lines.error().description.toUtf8().constData());
            return;
        }
        QStringList texts;
        for (const TextRecognitionLine& line : *lines)
            texts.append(line.readings.first().string);
        read = texts.join(u'\n');
        count = lines->size();
    }
    state.counters["lines"] = double(count);
    // All the readers' time, not only this thread's.
    state.counters["cpu_ms"] = benchmark::Counter((cpuSeconds(RUSAGE_SELF) - cpuBefore) * 1000, benchmark::Counter::kAvgIterations);
    countErrors(state, read, *sample);
}

// The whole on-device cascade as the program runs it: profiles chosen by the interface language,
// the first accepted run returned. "series" counts the runs it made.
void BM_Cascade(benchmark::State& state)
{
    const Sample* sample = sampleAt(state);
    if (!sample)
        return;
    static UserDefaults defaults {QString()};
    static NoOCRKeychain keychain;
    static NoNetworkSession network;
    static const OCRService service(
        OCRService::Dependencies {sharedTextRecognitionEngine(), DiagnosticLogger::shared(), defaults, keychain, network});
    const OCRRequest request {sampleImage(*sample), sample->language, OCRContentType::interfaceText};
    if (!service.recognizeWithVisionBlocking(request)) { // loads the recognisers the cascade uses
        state.SkipWithError("the cascade read nothing");
        return;
    }
    QString read;
    for (auto _ : state) {
        const OCRService::Outcome outcome = service.recognizeWithVisionBlocking(request);
        if (!outcome) {
            state.SkipWithError(outcome.error().description().toUtf8().constData());
            return;
        }
        read = outcome->text;
    }
    countErrors(state, read, *sample);
}

// range(1): 0 the sample's PNG as it is, 1 the engine's own pixels.
void BM_TesseractCommand(benchmark::State& state)
{
    const Sample* sample = sampleAt(state);
    if (!sample)
        return;
    const QString program = QStandardPaths::findExecutable(u"tesseract"_s);
    if (program.isEmpty()) {
        state.SkipWithError("the tesseract command is missing (tesseract-ocr)");
        return;
    }
    const bool enginesPixels = state.range(1) == 1;
    const QString path = enginesPixels ? enginePixelsPath(*sample) : sample->path;
    state.SetLabel(std::string(sample->name) + (enginesPixels ? " (engine's pixels)" : ""));
    QString read;
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        QProcess process;
        QStringList arguments {path, u"-"_s, u"-l"_s, sample->packs};
        if (enginesPixels)
            arguments << u"--dpi"_s << u"192"_s;
        process.start(program, arguments);
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("the tesseract command failed");
            return;
        }
        read = QString::fromUtf8(process.readAllStandardOutput());
    }
    state.counters["cpu_ms"] = benchmark::Counter((cpuSeconds(RUSAGE_CHILDREN) - cpuBefore) * 1000, benchmark::Counter::kAvgIterations);
    countErrors(state, read, *sample);
}

// Tesseract's API with one recogniser of the sample's packs, loaded before timing, reading the
// engine's pixels: what the engine adds around the library.
void BM_TesseractAPI(benchmark::State& state)
{
    const Sample* sample = sampleAt(state);
    if (!sample)
        return;
    tesseract::TessBaseAPI api;
    if (api.Init(nullptr, sample->packs.toUtf8().constData(), tesseract::OEM_LSTM_ONLY) != 0) {
        state.SkipWithError("Tesseract could not load the sample's languages");
        return;
    }
    api.SetPageSegMode(tesseract::PSM_AUTO);
    const QImage pixels = enginePixels(QImage(sample->path));
    QString read;
    for (auto _ : state) {
        api.SetImage(pixels.constBits(), pixels.width(), pixels.height(), 1, int(pixels.bytesPerLine()));
        api.SetSourceResolution(192);
        const std::unique_ptr<char[]> text(api.GetUTF8Text());
        if (!text) {
            state.SkipWithError("Tesseract read nothing");
            return;
        }
        read = QString::fromUtf8(text.get());
    }
    api.End();
    countErrors(state, read, *sample);
}

// A fresh engine's first language list, the first step of the warm-up: finding the data folder
// and its packs. Beside it, loading an English recogniser, which the first step does not need.
void BM_EngineFirstLanguageList(benchmark::State& state)
{
    QString languages;
    for (auto _ : state) {
        const TesseractTextRecognitionEngine engine;
        languages = engine.tesseractLanguages({u"vi-VT"_s, u"en-US"_s});
    }
    state.SetLabel(languages.toStdString());
}

void BM_EnglishRecognizerLoad(benchmark::State& state)
{
    for (auto _ : state) {
        tesseract::TessBaseAPI api;
        const std::vector<std::string> names {"debug_file"}, values {"/dev/null"};
        if (api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) != 0) {
            state.SkipWithError("Tesseract could not load English");
            return;
        }
    }
}

// Milliseconds of real time over three repetitions, with their min and max.
void threeTimedRepetitions(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ComputeStatistics("min", benchFewest)->ComputeStatistics(
        "max", benchMost);
}

} // namespace

// 0 english, 1 vietnamese, 2 chinese, 3 the desktop fixture's text, 4 that text at 2×, 5 a full
// screen of text, 6 the whole desktop fixture, 7 a small area of it, 8 a manual page in fixed-width
// type, 9 that page on a 2× screen.
BENCHMARK(BM_Engine)
    ->DenseRange(0, 9)
    ->Apply(threeTimedRepetitions);
BENCHMARK(BM_Cascade)
    ->DenseRange(0, 9)
    ->Apply(threeTimedRepetitions);
BENCHMARK(BM_TesseractCommand)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1}})
    ->Apply(threeTimedRepetitions);
BENCHMARK(BM_TesseractAPI)
    ->DenseRange(0, 9)
    ->Apply(threeTimedRepetitions);
BENCHMARK(BM_EngineFirstLanguageList)->Iterations(20)->Apply(threeTimedRepetitions);
BENCHMARK(BM_EnglishRecognizerLoad)->Iterations(20)->Apply(threeTimedRepetitions);
