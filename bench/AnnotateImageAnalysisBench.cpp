#include "Features/Annotate/Services/AnnotateImageRotation.h"
#include "Features/Annotate/Services/CropContentAnalyzer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// A desktop-like 2880 × 1800 pixel dadevoviza at 2 pixels per point: a few windows and panels.
const QImage& screenshot()
{
    static const QImage image = [] {
        QImage desktop(2880, 1800, QImage::Format_ARGB32_Premultiplied);
        desktop.fill(QColor(40, 60, 90));
        QPainter painter(&desktop);
        painter.fillRect(0, 0, 2880, 56, QColor(230, 230, 230));
        painter.fillRect(300, 200, 1400, 1000, Qt::white);
        painter.fillRect(300, 200, 1400, 70, QColor(210, 210, 215));
        painter.fillRect(1200, 700, 1300, 900, QColor(250, 250, 245));
        painter.end();
        desktop.setDevicePixelRatio(2);
        return desktop;
    }();
    return image;
}

void BM_EdgeProfile(benchmark::State& state)
{
    const QSizeF points = screenshot().deviceIndependentSize();
    for (auto _ : state)
        benchmark::DoNotOptimize(CropContentAnalyzer::edgeProfile(screenshot(), points, 1024));
}

void BM_QuarterTurn(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rotated90(screenshot(), true));
}

}  // namespace

BENCHMARK(BM_EdgeProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuarterTurn)->Unit(benchmark::kMillisecond);

#include "OffscreenBenchMain.h"
