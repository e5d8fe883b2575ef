#include "Services/Capture/ImageSaver.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Something like a desktop: a gradient wallpaper, windows with title bars, panels of flat colour,
// lines of text and a photo-like noisy area.
QImage screenshotLike(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient wallpaper(0, 0, width, height);
    wallpaper.setColorAt(0, QColor(30, 60, 120));
    wallpaper.setColorAt(1, QColor(200, 120, 60));
    p.fillRect(image.rect(), wallpaper);
    std::srand(42);
    for (int i = 0; i < 6; ++i) {
        const QRect window(width * i / 8, height * i / 10, width / 2, height / 2);
        p.fillRect(window, QColor(245, 245, 245));
        p.fillRect(window.adjusted(0, 0, 0, -window.height() + 28), QColor(220, 220, 225));
        for (int line = 0; line < window.height() / 20 - 2; ++line) {
            const int y = window.top() + 40 + line * 20;
            p.fillRect(window.left() + 12, y, (window.width() - 24) * (40 + std::rand() % 60) / 100, 8,
                       QColor(60, 60, 70));
        }
    }
    const QRect photo(width * 5 / 8, height / 8, width / 4, height / 3);
    for (int y = photo.top(); y < photo.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = photo.left(); x < photo.right(); ++x)
            row[x] = qRgb((x + std::rand() % 40) & 0xff, (y + std::rand() % 40) & 0xff, (x ^ y) & 0xff);
    }
    return image;
}

void BM_SaveImage(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const ImageFormat format = state.range(2) == 0 ? ImageFormat::png()
                             : state.range(2) == 1 ? ImageFormat::jpeg(0.9)
                                                   : ImageFormat::webp();
    const QImage image = screenshotLike(width, height);
    const ImageWriterProperties properties = ImageSaver::imageDestinationProperties(format, 2.0);
    QTemporaryDir dir;
    qint64 bytes = 0;
    for (auto _ : state) {
        const ImageSaver::Result saved =
            ImageSaver::writeImage(image, dir.path(), QStringLiteral("shot"), format, properties, DiagnosticLogger::shared());
        if (!saved) {
            state.SkipWithError(saved.error().description().toStdString().c_str());
            break;
        }
        bytes = QFileInfo(*saved).size();
        state.PauseTiming();
        QFile::remove(*saved);
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = double(bytes);
    state.SetLabel(format.fileExtension().toString().toStdString());
}
BENCHMARK(BM_SaveImage)
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2}})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->Args({3840, 2160, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("dezavovuru.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
