// The drag file a pinned 4K screenshot is dragged out as: the copy is encoded and written before the
// drag starts, so this is the delay a press on the handle sees. Target: under 150 ms.

#include "BenchFixture.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinDragHandle.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// The desktop screenshot scaled to 3840 × 2160, as a pinned 4K capture looks.
QImage desktop4K()
{
    const QImage desktop(benchFixturePath());
    QImage image(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    if (desktop.isNull())
        painter.fillRect(image.rect(), QLinearGradient(0, 0, 3840, 2160));
    else
        painter.drawImage(image.rect(), desktop);
    painter.end();
    image.setDevicePixelRatio(2);
    return image;
}

void BM_PinDragFile4K(benchmark::State& state, const char* pinnedName)
{
    QTemporaryDir dir;
    UserDefaults defaults{QString()};
    CrashSentinel sentinel{defaults};
    DiagnosticLogger logger{dir.filePath(QStringLiteral("logs")), defaults, Clock::system(), sentinel};
    const QImage image = desktop4K();
    const QString pinned = dir.filePath(QString::fromUtf8(pinnedName));
    for (auto _ : state) {
        const auto copy = PinDragFile::makeCurrentImageDragFile(dir.path(), pinned, image, logger);
        if (!copy) {
            state.SkipWithError("no drag file");
            break;
        }
        state.PauseTiming();
        QFile::remove(*copy);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_PinDragFile4K, png, "Shot.png")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PinDragFile4K, jpeg, "Shot.jpg")->Unit(benchmark::kMillisecond)->UseRealTime();

#include "OffscreenBenchMain.h"
