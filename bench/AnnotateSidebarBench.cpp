#include "Features/Annotate/Components/AnnotateSidebarView.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// What a state change costs the background sidebar: a change the sidebar does not show (zoom,
// many per second while the user zooms or draws) is one snapshot copy and comparison; a padding
// preview (every move of a padding drag) brings the controls up to date.
namespace {

struct Editor {
    QTemporaryDir dir;
    UserDefaults defaults{QString()};
    CrashSentinel sentinel{defaults};
    DiagnosticLogger logger{dir.filePath(QStringLiteral("logs")), defaults, Clock::system(), sentinel};
    AnnotateCanvasPresetStore presets{defaults, [](const QString&) {}};
    SystemWallpaperManager wallpapers{defaults, dir.path()};
    AnnotateColorPaletteStore palette{defaults};
    std::unique_ptr<AnnotateState> state;
    std::unique_ptr<AnnotateSidebarView> sidebar;

    Editor()
    {
        defaults.set(DiagnosticLogger::enabledKey, false);
        QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        AnnotateState::Dependencies deps{.defaults = defaults, .standardDefaults = defaults, .canvasPresetStore = presets,
                                         .logger = logger};
        state = std::make_unique<AnnotateState>(deps, AnnotateState::OpeningImage{.image = image}, false);
        sidebar = std::make_unique<AnnotateSidebarView>(*state, AnnotateSidebarView::Dependencies{
                                                                    .wallpaperManager = wallpapers,
                                                                    .paletteStore = palette,
                                                                    .dialogs = QtAnnotateWindowDialogs::shared(),
                                                                });
        sidebar->resize(240, 900);
    }
};

void BM_SidebarIgnoresUnshownChange(benchmark::State& bench)
{
    Editor editor;
    double zoom = 1;
    for (auto _ : bench) {
        zoom = zoom == 1 ? 2 : 1;
        editor.state->setZoomLevel(zoom);
    }
}
BENCHMARK(BM_SidebarIgnoresUnshownChange)->Unit(benchmark::kMicrosecond);

void BM_SidebarFollowsPaddingPreview(benchmark::State& bench)
{
    Editor editor;
    double padding = 0;
    for (auto _ : bench) {
        padding = padding >= 300 ? 0 : padding + 1;
        editor.state->setPreviewPadding(padding);
    }
}
BENCHMARK(BM_SidebarFollowsPaddingPreview)->Unit(benchmark::kMicrosecond);

} // namespace

#include "OffscreenWidgetsBenchMain.h"
