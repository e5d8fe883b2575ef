// The Capture pane on a real X server, over a settings file in a scratch home: from a sub-pane
// switch to the first frame of the new sub-pane on screen; from a keystroke in the screenshot
// template to the repainted preview (the settings file is written a frame after a repaint: with
// keys about 6 ms apart, among the later keys, at times inside one's time); from a slider
// step to its repainted value text. Each to its paint done and the X server through everything
// sent. Targets: two 60 Hz frames (33 ms) for a sub-pane, one frame (16.7 ms) for the keystroke
// and the step. Runs itself on an X server of its own when $DISPLAY is not set.

#include "PaintWatch.h"
#include "PrivateDisplayWidgetsBench.h"

#include "Features/Preferences/Components/CaptureSettingsView.h"
#include "Features/Preferences/Components/PreferencesPreviewText.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Rig {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(u"defaults.json"_s)};
    CrashSentinel sentinel{defaults};
    DiagnosticLogger logger{dir.filePath(u"logs"_s), defaults, Clock::system(), sentinel};
    PreferencesManager manager{defaults, logger};
    CaptureSettingsModel model{CaptureSettingsModel::Dependencies{
        .defaults = defaults,
        .afterCapture = manager,
        .accessibilityTrust = {},
        .openAccessibilitySettings = {},
        .notificationAuthorization = {},
        .requestNotificationAuthorization = {},
        .openNotificationSettings = {},
        .microphoneAuthorization = {},
        .requestMicrophoneAccess = {},
        .openMicrophoneSettings = {},
        .listMicrophones = {},
        .now = [] { return QDateTime::currentDateTime(); },
    }};
    CaptureSettingsView view{model};
    PaintWatch watch;

    Rig()
    {
        // Tall enough that the preview and the sliders are on screen, as a pane scrolled to them.
        view.resize(720, 1300);
        view.show();
        waitFor([&] { return view.isVisible(); });
        settle(100);
    }

    // Runs `step` and answers the milliseconds to the first paint of `target` (the view when
    // none); negative when nothing was painted within 5 s.
    double timeToFrame(const std::function<void()>& step, const std::function<QWidget*()>& target = {})
    {
        QElapsedTimer timer;
        watch.watch(&view);
        timer.start();
        step();
        if (target)
            watch.watch(target());
        if (!waitFor([&] { return watch.painted(); }))
            return -1;
        xRoundTrip();
        return double(timer.nsecsElapsed()) / 1e6;
    }
    void select(CaptureSettingsPane pane) { view.paneSwitch()->setCurrentIndex(int(CaptureSettingsModel::panes().indexOf(pane))); }
};

void report(benchmark::State& state, double ms, std::vector<double>* samples = nullptr)
{
    if (ms < 0) {
        state.SkipWithError("the pane was not painted");
        return;
    }
    state.SetIterationTime(ms / 1000);
    if (samples)
        samples->push_back(ms);
}

// The 99th percentile of the iterations, as a counter beside the mean.
void reportP99(benchmark::State& state, std::vector<double> samples)
{
    if (samples.empty())
        return;
    std::ranges::sort(samples);
    state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

void BM_SubPaneToFrame(benchmark::State& state)
{
    Rig rig;
    const auto pane = CaptureSettingsPane(state.range(0));
    const auto other = pane == CaptureSettingsPane::general ? CaptureSettingsPane::ocr : CaptureSettingsPane::general;
    for (auto _ : state) {
        rig.select(other);
        settle(30);
        report(state, rig.timeToFrame([&] { rig.select(pane); }));
    }
    state.SetLabel(CaptureSettingsModel::title(pane).toStdString());
}
BENCHMARK(BM_SubPaneToFrame)->DenseRange(0, 3)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TemplateKeystrokeToPreview(benchmark::State& state)
{
    Rig rig;
    auto* field = rig.view.findChild<QLineEdit*>(u"dadevoviza.fileNameTemplate"_s);
    auto* preview = rig.view.findChild<PreferencesPreviewText*>(u"dadevovizaPreview"_s);
    field->setFocus();
    field->end(false);
    settle(50);
    int n = 0;
    std::vector<double> samples;
    for (auto _ : state) {
        const QChar letter = QChar(u'a' + (n++ % 26));
        report(state, rig.timeToFrame(
                          [&] {
                              QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(letter));
                              QCoreApplication::sendEvent(field, &press);
                              QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(letter));
                              QCoreApplication::sendEvent(field, &release);
                          },
                          [&] { return preview; }),
               &samples);
        if (n % 20 == 0)
            rig.model.resetOutputNamingDefaults();
        settle(5);
    }
    reportP99(state, std::move(samples));
}
BENCHMARK(BM_TemplateKeystrokeToPreview)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SliderStepToValueText(benchmark::State& state)
{
    Rig rig;
    rig.select(CaptureSettingsPane::recording);
    settle(50);
    int n = 0;
    std::vector<double> samples;
    for (auto _ : state) {
        // Looked up each time: a write rebuilds nothing, but the lookup is not what is timed.
        auto* slider = rig.view.findChild<QSlider*>(u"recording.mouseHighlight.size"_s);
        QLabel* text = slider->parentWidget()->findChild<QLabel*>(u"settingRowDescription"_s);
        const int position = (n++ % 2) ? 200 : 600;
        report(state, rig.timeToFrame([&] { slider->setValue(position); }, [&] { return text; }), &samples);
        settle(5);
    }
    reportP99(state, std::move(samples));
}
BENCHMARK(BM_SliderStepToValueText)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetsBenchOnDisplay(argc, argv, "PreferencesCapturePaneBench", false);
}
