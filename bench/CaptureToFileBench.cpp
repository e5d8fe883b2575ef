#include "Platform/Core/Clock.h"
#include "Platform/X11/XcbScreenCapture.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

// A capture as the user sees it: pixels from the X server written to a PNG file. Ours side by
// side with maim and scrot capturing the same display, full screen and a 800x600 area.
namespace {

const QRect kArea(200, 150, 800, 600);

// The root window in pixels: every display of the X screen together.
QRect rootRect(XcbScreenCapture& capture)
{
    QRect root;
    if (const auto topology = capture.currentTopology())
        for (const DisplayInfo& display : topology->displays())
            root |= display.pixelGeometry;
    return root;
}

void ours(benchmark::State& state, bool area)
{
    XcbScreenCapture capture(XcbScreenCapture::Options{});
    if (!capture.isConnected()) {
        state.SkipWithError("no X display");
        return;
    }
    QTemporaryDir dir;
    ImageSaver saver(Clock::system(), DiagnosticLogger::shared());
    const QRect rect = area ? kArea : rootRect(capture);
    if (rect.isEmpty()) {
        state.SkipWithError("no display on the X screen");
        return;
    }
    state.counters["width"] = rect.width();
    state.counters["height"] = rect.height();
    for (auto _ : state) {
        auto image = capture.grabArea(rect, {});
        if (!image) {
            state.SkipWithError("the grab failed");
            return;
        }
        auto saved = saver.saveImageNow(*image, dir.path(), std::nullopt, ImageFormat::png(), 1.0, {});
        if (!saved) {
            state.SkipWithError("the save failed");
            return;
        }
        QFile::remove(*saved);
    }
}

void tool(benchmark::State& state, const QString& program, bool area)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        state.SkipWithError("not installed");
        return;
    }
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("shot.png"));
    QStringList args;
    if (program == QLatin1String("maim")) {
        if (area)
            args << QStringLiteral("-g") << QStringLiteral("%1x%2+%3+%4").arg(kArea.width()).arg(kArea.height()).arg(kArea.x()).arg(kArea.y());
        args << out;
    } else {
        if (area)
            args << QStringLiteral("-a") << QStringLiteral("%1,%2,%3,%4").arg(kArea.x()).arg(kArea.y()).arg(kArea.width()).arg(kArea.height());
        args << QStringLiteral("-o") << out;
    }
    for (auto _ : state) {
        if (QProcess::execute(program, args) != 0) {
            state.SkipWithError("the tool failed");
            return;
        }
        QFile::remove(out);
    }
}

} // namespace

BENCHMARK_CAPTURE(ours, FullScreen, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tool, MaimFullScreen, QStringLiteral("maim"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tool, ScrotFullScreen, QStringLiteral("scrot"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ours, Area, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tool, MaimArea, QStringLiteral("maim"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tool, ScrotArea, QStringLiteral("scrot"), true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("CaptureToFileBench needs an X server (DISPLAY is not set); skipped.");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QRect fullScreen = QGuiApplication::primaryScreen()->virtualGeometry();
    // Something screenshot-like on screen, so the encoders have real work: gradients, text, noise.
    QImage content(fullScreen.size(), QImage::Format_RGB32);
    {
        QPainter p(&content);
        QLinearGradient g(0, 0, content.width(), content.height());
        g.setColorAt(0, QColor(30, 60, 120));
        g.setColorAt(1, QColor(220, 200, 160));
        p.fillRect(content.rect(), g);
        QRandomGenerator rng(7);
        for (int i = 0, n = int(400LL * content.width() * content.height() / (1920 * 1080)); i < n; ++i)
            p.fillRect(QRect(rng.bounded(content.width()), rng.bounded(content.height()), rng.bounded(300), rng.bounded(120)),
                       QColor::fromRgb(rng.generate()));
        p.setPen(Qt::black);
        for (int y = 20; y < content.height(); y += 18)
            p.drawText(10, y, QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ").repeated(1 + 8 * content.width() / 1920));
    }
    QLabel window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setPixmap(QPixmap::fromImage(content));
    window.setGeometry(fullScreen);
    window.show();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 500)
        app.processEvents();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
