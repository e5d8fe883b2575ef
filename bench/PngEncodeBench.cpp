// PNG encoding of the desktop screenshot (../shared/fixtures/desktop-1080p.png, tiled 2x2 for 4K):
// Qt's writer against ours, in parallel and forced to one core. Each of ours reports its file size
// and time as a fraction of Qt's on the same image (qt_size_ratio, qt_time_ratio).
#include "BenchFixture.h"
#include "Services/PngEncoder/PngEncoder.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {


// The screenshot tiled over `tiles` x `tiles`, as the screen grabber gives it (Format_RGB32).
const QImage& desktop(int tiles)
{
    static std::map<int, QImage> images;
    QImage& image = images[tiles];
    if (image.isNull()) {
        const QImage tile = QImage(benchFixturePath()).convertToFormat(QImage::Format_RGB32);
        if (tile.isNull())
            return image;
        image = QImage(tile.width() * tiles, tile.height() * tiles, QImage::Format_RGB32);
        QPainter painter(&image);
        for (int y = 0; y < tiles; ++y)
            for (int x = 0; x < tiles; ++x)
                painter.drawImage(x * tile.width(), y * tile.height(), tile);
    }
    return image;
}

qint64 encodeQt(const QImage& source, QByteArray& data)
{
    QImage image = source;
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(5669);
    data.clear();
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return data.size();
}

struct QtFigures {
    double seconds = 0;
    qint64 bytes = 0;
};

// Qt's best of three on the image, measured once.
QtFigures qtFigures(int tiles)
{
    static std::map<int, QtFigures> figures;
    QtFigures& f = figures[tiles];
    if (f.bytes == 0) {
        QByteArray data;
        double best = 1e9;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer timer;
            timer.start();
            f.bytes = encodeQt(desktop(tiles), data);
            best = std::min(best, timer.nsecsElapsed() / 1e9);
        }
        f.seconds = best;
    }
    return f;
}

void BM_QtWriter(benchmark::State& state)
{
    const QImage& image = desktop(int(state.range(0)));
    if (image.isNull()) {
        state.SkipWithError("the desktop screenshot fixture is missing");
        return;
    }
    QByteArray data;
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeQt(image, data));
    state.counters["file_bytes"] = double(data.size());
    state.SetLabel(state.range(0) == 1 ? "1080p" : "4K");
}

void encodeOurs(benchmark::State& state, PngEncodeOptions::Deflate deflate)
{
    const int tiles = int(state.range(0));
    const QImage& image = desktop(tiles);
    if (image.isNull()) {
        state.SkipWithError("the desktop screenshot fixture is missing");
        return;
    }
    const QtFigures qt = qtFigures(tiles);
    static PngEncoder encoder(*QThreadPool::globalInstance());
    QByteArray data;
    QBuffer buffer(&data);
    double seconds = 0;
    for (auto _ : state) {
        data.clear();
        buffer.open(QIODevice::WriteOnly);
        QElapsedTimer timer;
        timer.start();
        const auto written = encoder.encode(image, {.dotsPerMeter = 5669, .deflate = deflate}, buffer);
        seconds += timer.nsecsElapsed() / 1e9;
        buffer.close();
        if (!written) {
            state.SkipWithError(written.error().description().toStdString().c_str());
            return;
        }
    }
    state.counters["file_bytes"] = double(data.size());
    state.counters["qt_size_ratio"] = double(data.size()) / double(qt.bytes);
    state.counters["qt_time_ratio"] = seconds / double(state.iterations()) / qt.seconds;
    state.SetLabel(tiles == 1 ? "1080p" : "4K");
}

void BM_Ours(benchmark::State& state)
{
    encodeOurs(state, PngEncodeOptions::Deflate::automatic);
}

void BM_OursSingleCore(benchmark::State& state)
{
    encodeOurs(state, PngEncodeOptions::Deflate::singleCore);
}

BENCHMARK(BM_QtWriter)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ours)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OursSingleCore)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
