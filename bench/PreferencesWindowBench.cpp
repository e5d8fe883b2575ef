// The preferences window on a real X server, with the program's own panes and update card (over
// the process's services, in a scratch home): from the call that
// opens it (the first time, and again after a close) and from a tab change to the first frame of
// the new pane on screen (its paint done and the X server through everything sent). Targets: two
// 60 Hz frames (33 ms) for each; the first open under 100 ms. Runs itself on an X server of its
// own when $DISPLAY is not set.

#include "PaintWatch.h"
#include "PrivateDisplayWidgetsBench.h"

#include "App/Wiring/ProcessWiringInstall.h"
#include "Features/Preferences/Models/PreferencesNavigationState.h"
#include "App/LivePreferencesPanes.h"
#include "App/Wiring/ProcessWiringInstall.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Rig {
    QTemporaryDir dir;
    UserDefaults defaults {QString()};
    CrashSentinel sentinel {defaults};
    DiagnosticLogger logger {dir.filePath(u"logs"_s), defaults, Clock::system(), sentinel};
    StoredActivation activation;
    PreferencesNavigationState navigation {defaults, PreferencesTab::general};
    std::unique_ptr<PreferencesWindowController> controller;
    PaintWatch watch;

    void make()
    {
        controller = std::make_unique<PreferencesWindowController>(PreferencesWindowController::Dependencies {
            .navigation = navigation, .activation = activation, .defaults = defaults, .logger = logger,
            .panes = &LivePreferencesPanes::make, .sidebarFooter = &LivePreferencesPanes::sidebarFooter});
    }
    double timeToFrame(const std::function<void()>& step)
    {
        return ::timeToFrame(watch, step, [this] { return controller->window(); });
    }
};

void BM_FirstOpen(benchmark::State& state)
{
    for (auto _ : state) {
        Rig rig;
        rig.make();
        reportFrameTime(state, rig.timeToFrame([&] { rig.controller->show(); }));
    }
}
BENCHMARK(BM_FirstOpen)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Reopen(benchmark::State& state)
{
    Rig rig;
    rig.make();
    rig.timeToFrame([&] { rig.controller->show(); });
    for (auto _ : state) {
        rig.controller->window()->close();
        settle(50);
        reportFrameTime(state, rig.timeToFrame([&] { rig.controller->show(); }));
    }
}
BENCHMARK(BM_Reopen)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PaneSwitch(benchmark::State& state)
{
    Rig rig;
    rig.make();
    rig.timeToFrame([&] { rig.controller->show(); });
    const auto tab = PreferencesTab(state.range(0));
    for (auto _ : state) {
        rig.navigation.select(PreferencesTab::about == tab ? PreferencesTab::general : PreferencesTab::about);
        settle(30);
        reportFrameTime(state, rig.timeToFrame([&] { rig.navigation.select(tab); }));
    }
    state.SetLabel(toRaw(tab).toString().toStdString());
}
BENCHMARK(BM_PaneSwitch)
    ->DenseRange(int(PreferencesTab::general), int(PreferencesTab::about))
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    installProcessWiring();
    return runWidgetsBenchOnDisplay(argc, argv, "PreferencesWindowBench", true);
}
