// QR code reading on 20 desktop screenshots, side by side with zbarimg on the same PNG files.
// Each side reads the PNG from disk and decodes it; zbarimg also pays its process start, which is
// what a user running it pays. Every other code is made by another encoder (qrencode, where it is
// installed), the rest by ZXing's writer, so our reader is not fed only what our own writer makes.
// The sides' repetitions run interleaved in a random order; min, median and max are printed.
// Counters: "found" (codes read over the 20 files), "missed" (codes zbarimg read that we did not),
// "drawn" and "byQrencode".

#include "Platform/Text/ZXingBarcodeDetector.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/QRCodeService.h"

#include "BenchFixture.h"
#include "InterleavedBenchMain.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Screenshot {
    QString path;
    QSet<QString> payloads;  // what was drawn
    int byQrencode = 0;
};

// `payload` as qrencode draws it, `module` pixels a module with its quiet zone; none without it.
std::optional<QImage> qrencodeCode(const QString& folder, const QString& payload, int module)
{
    static const bool installed = !QStandardPaths::findExecutable(u"qrencode"_s).isEmpty();
    if (!installed)
        return std::nullopt;
    const QString path = folder + u"/qrencode.png"_s;
    QProcess process;
    process.start(u"qrencode"_s, {u"-s"_s, QString::number(module), u"-m"_s, u"4"_s, u"-o"_s, path, u"--"_s, payload});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return std::nullopt;
    QImage code(path);
    if (code.isNull())
        return std::nullopt;
    return code.convertToFormat(QImage::Format_RGB32);
}

// The fixture with 0 to 3 codes of varied sizes and texts pasted at varied places.
std::vector<Screenshot> makeScreenshots(const QString& folder)
{
    std::vector<Screenshot> shots;
    const QImage desktop(benchFixturePath());
    if (desktop.isNull())
        return shots;
    const ZXingBarcodeDetector writer;
    int drawnCodes = 0;
    for (int i = 0; i < 20; ++i) {
        QImage canvas = desktop.convertToFormat(QImage::Format_RGB32);
        Screenshot shot{.path = u"%1/shot-%2.png"_s.arg(folder).arg(i), .payloads = {}};
        QPainter painter(&canvas);
        const int count = i % 4;
        for (int c = 0; c < count; ++c) {
            const QString payload = c == 0 ? u"https://example.com/item/%1"_s.arg(i)
                                  : c == 1 ? u"WIFI:S:Office %1;T:WPA;P:secret%1;;"_s.arg(i)
                                           : u"Plain text number %1 with a longer tail to grow the symbol"_s.arg(i);
            const int module = 2 + (i + c) % 4;
            std::optional<QImage> code;
            if (drawnCodes++ % 2 == 1)
                code = qrencodeCode(folder, payload, module);
            const bool fromQrencode = code.has_value();
            if (!code)
                code = writer.makeQRCode(payload, module);
            if (!code)
                continue;
            shot.byQrencode += fromQrencode ? 1 : 0;
            const int x = 60 + ((i * 373 + c * 611) % (canvas.width() - code->width() - 120));
            const int y = 60 + ((i * 197 + c * 409) % (canvas.height() - code->height() - 120));
            painter.drawImage(QPoint(x, y), *code);
            shot.payloads.insert(payload);
        }
        painter.end();
        canvas.save(shot.path, "PNG");
        shots.push_back(std::move(shot));
    }
    return shots;
}

struct Corpus {
    QTemporaryDir folder;
    std::vector<Screenshot> shots;
    Corpus() { shots = makeScreenshots(folder.path()); }
};

Corpus& corpus()
{
    static Corpus instance;
    return instance;
}

QSet<QString> ours(const QRCodeService& service, const QString& path)
{
    QSet<QString> found;
    const auto outcome = service.detectBlocking(QImage(path));
    if (outcome)
        for (const QRCodeDetection& detection : outcome->detections)
            found.insert(detection.payload);
    return found;
}

QSet<QString> zbar(const QString& path)
{
    QProcess process;
    process.start(u"zbarimg"_s, {u"--quiet"_s, u"--raw"_s, u"-Sdisable"_s, u"-Sqrcode.enable"_s, path});
    process.waitForFinished(-1);
    QSet<QString> found;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        found.insert(line);
    return found;
}

void reportCounts(benchmark::State& state, const std::vector<QSet<QString>>& mine, const std::vector<QSet<QString>>& theirs)
{
    int found = 0;
    int missed = 0;
    for (size_t i = 0; i < mine.size(); ++i) {
        found += int(mine[i].size());
        if (i < theirs.size())
            for (const QString& payload : theirs[i])
                missed += mine[i].contains(payload) ? 0 : 1;
    }
    state.counters["found"] = found;
    state.counters["missed"] = missed;
}

void ZXingService(benchmark::State& state)
{
    Corpus& c = corpus();
    if (c.shots.empty()) {
        state.SkipWithError("no fixture");
        return;
    }
    const ZXingBarcodeDetector detector;
    DiagnosticLogger& logger = DiagnosticLogger::shared();
    const QRCodeService service(detector, logger);
    std::vector<QSet<QString>> found;
    for (auto _ : state) {
        found.clear();
        for (const Screenshot& shot : c.shots)
            found.push_back(ours(service, shot.path));
    }
    std::vector<QSet<QString>> theirs;
    if (!QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty())
        for (const Screenshot& shot : c.shots)
            theirs.push_back(zbar(shot.path));
    reportCounts(state, found, theirs);
    int drawn = 0;
    int byQrencode = 0;
    for (const Screenshot& shot : c.shots) {
        drawn += int(shot.payloads.size());
        byQrencode += shot.byQrencode;
    }
    state.counters["drawn"] = drawn;
    state.counters["byQrencode"] = byQrencode;
}

BENCHMARK(ZXingService)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ComputeStatistics("min", benchFewest)->ComputeStatistics("max", benchMost);

void Zbarimg(benchmark::State& state)
{
    Corpus& c = corpus();
    if (c.shots.empty() || QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty()) {
        state.SkipWithError("no fixture or no zbarimg");
        return;
    }
    std::vector<QSet<QString>> found;
    for (auto _ : state) {
        found.clear();
        for (const Screenshot& shot : c.shots)
            found.push_back(zbar(shot.path));
    }
    int total = 0;
    for (const QSet<QString>& f : found)
        total += int(f.size());
    state.counters["found"] = total;
}
BENCHMARK(Zbarimg)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ComputeStatistics("min", benchFewest)->ComputeStatistics("max", benchMost);

} // namespace
