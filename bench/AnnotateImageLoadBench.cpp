#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Services/FileAccess/SandboxFileAccessing.h"

#include "BenchFixture.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Grants everything: the bench measures reading and decoding.
struct OpenFileAccess : SandboxFileAccessing {
    QString resolvedExportDirectoryURL() override { return {}; }
    ScopedAccess beginAccessingURL(const QString& path) override { return ScopedAccess(path, path, false); }
};

// The desktop fixture tiled 2 × 2 (3840 × 2160 from the 1080p capture), written at 144 dpi.
QString fourKPng(const QTemporaryDir& dir)
{
    const QImage tile(benchFixturePath());
    if (tile.isNull())
        return {};
    QImage image(tile.width() * 2, tile.height() * 2, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < 4; ++i)
        painter.drawImage(QPoint((i % 2) * tile.width(), (i / 2) * tile.height()), tile);
    painter.end();
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(5669);
    const QString path = dir.filePath(QStringLiteral("desktop-4k.png"));
    return QImageWriter(path, "png").write(image) ? path : QString();
}

void BM_Load4KPngAtItsDensity(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = fourKPng(dir);
    if (path.isEmpty()) {
        state.SkipWithError("no desktop fixture");
        return;
    }
    OpenFileAccess access;
    for (auto _ : state) {
        const QImage image = AnnotateImageLoading::loadImageWithCorrectScale(path, access, 1.0);
        if (image.devicePixelRatio() != 2)
            state.SkipWithError("density not read");
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_Load4KPngAtItsDensity)->Unit(benchmark::kMillisecond);

#include "OffscreenBenchMain.h"
