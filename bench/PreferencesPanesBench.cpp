// The shortcuts pane on a real X server, over the process's services in a scratch home: from
// building the pane to its first frame on screen (target two 60 Hz frames, 33 ms); a recorded
// shortcut from the pane's answer to its hot key grabbed again (one frame, 16.7 ms); and Reset to
// Defaults with every section and one registration pass (100 ms). Runs itself on an X server of
// its own when $DISPLAY is not set.

#include "PrivateDisplayWidgetsBench.h"

#include "App/LivePreferencesPanes.h"
#include "Features/Preferences/Models/PreferencesShortcutsSettingsModel.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Notes when a widget of the pane was painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget*& pane) : m_pane(pane) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void reset() { m_painted = false; }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_pane && watched->isWidgetType()
            && (watched == m_pane || m_pane->isAncestorOf(static_cast<QWidget*>(watched))))
            m_painted = true;
        return false;
    }

private:
    QWidget*& m_pane;
    bool m_painted = false;
};

void BM_ShortcutsTabFirstFrame(benchmark::State& state)
{
    QWidget* shown = nullptr;
    PaintWatch watch(shown);
    for (auto _ : state) {
        watch.reset();
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QWidget> pane = LivePreferencesPanes::make(PreferencesTab::shortcuts);
        shown = pane.get();
        pane->resize(760, 900);
        pane->show();
        if (!waitFor([&] { return watch.painted(); })) {
            state.SkipWithError("the pane was not painted");
            return;
        }
        xRoundTrip();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        shown = nullptr;
        pane.reset();
        settle(20);
    }
}
BENCHMARK(BM_ShortcutsTabFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

PreferencesShortcutsSettingsModel& modelOf(QWidget& pane)
{
    return *pane.findChild<PreferencesShortcutsSettingsModel*>();
}

void BM_RecordToReregistered(benchmark::State& state)
{
    const std::unique_ptr<QWidget> pane = LivePreferencesPanes::make(PreferencesTab::shortcuts);
    auto& model = modelOf(*pane);
    KeyboardShortcutManager& manager = KeyboardShortcutManager::shared();
    const ShortcutConfig keys[] = {{38, ShortcutConfig::commandMask | ShortcutConfig::optionMask},
                                   {40, ShortcutConfig::commandMask | ShortcutConfig::optionMask}};
    int next = 0;
    for (auto _ : state) {
        const ShortcutConfig key = keys[next++ % 2];
        QElapsedTimer timer;
        timer.start();
        const bool accepted = model.handleGlobalShortcutChange(key, GlobalShortcutKind::videoEditor);
        xRoundTrip();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        const auto held = manager.registeredHotkeyIDs();
        if (!accepted || std::ranges::find(held, KeyboardShortcutManager::videoEditorHotkeyID) == held.end()) {
            state.SkipWithError("the recorded shortcut was not grabbed");
            return;
        }
    }
}
BENCHMARK(BM_RecordToReregistered)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ResetToDefaults(benchmark::State& state)
{
    const std::unique_ptr<QWidget> pane = LivePreferencesPanes::make(PreferencesTab::shortcuts);
    auto& model = modelOf(*pane);
    for (auto _ : state) {
        model.handleGlobalShortcutChange(ShortcutConfig{38, ShortcutConfig::commandMask | ShortcutConfig::optionMask},
                                         GlobalShortcutKind::history);
        QElapsedTimer timer;
        timer.start();
        model.resetToDefaults();
        xRoundTrip();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_ResetToDefaults)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetsBenchOnDisplay(argc, argv, "PreferencesPanesBench", true);
}
