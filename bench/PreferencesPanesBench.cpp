// The shortcuts and cloud panes on a real X server, over the process's services in a scratch home:
// from building either pane to its first frame on screen, after the process has shown another tab
// (target two 60 Hz frames, 33 ms); a recorded
// shortcut from the pane's answer to its hot key grabbed again (one frame, 16.7 ms); and Reset to
// Defaults with every section and one registration pass (100 ms). The cloud pane's sheets: the
// GUI thread's longest stall (the largest gap between turns of its event loop, seen by a 1 ms
// timer) while the settings password is verified and an archive is exported and imported, each
// at the full 300,000 iterations (one frame, 16.7 ms). Runs itself on an X server of its own when
// $DISPLAY is not set.

#include "PaintWatch.h"
#include "PrivateDisplayWidgetsBench.h"

#include "App/LivePreferencesPanes.h"
#include "App/Wiring/ProcessWiringInstall.h"
#include "Features/Preferences/Models/CloudCredentialExportSheetModel.h"
#include "Features/Preferences/Models/CloudCredentialImportSheetModel.h"
#include "Features/Preferences/Models/CloudPasswordGateModel.h"
#include "Features/Preferences/Models/PreferencesShortcutsSettingsModel.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudCredentialArchive.h"
#include "Services/Cloud/CloudKeychainPasswordHashStore.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "support/MemoryKeychain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The settings window shows a tab before the user picks another: the process has laid out text
// and shown a window. One General pane, shown once per process, pays those costs (the font
// database, the style) before any timing.
void showAnotherTabOnce()
{
    static bool shown = false;
    if (std::exchange(shown, true))
        return;
    std::unique_ptr<QWidget> pane = LivePreferencesPanes::make(PreferencesTab::general);
    pane->resize(760, 900);
    pane->show();
    settle(300);
}

// From building a tab's pane to its first frame.
void tabToFirstFrame(benchmark::State& state, PreferencesTab tab)
{
    showAnotherTabOnce();
    PaintWatch watch;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QWidget> pane = LivePreferencesPanes::make(tab);
        watch.watch(pane.get());
        pane->resize(760, 900);
        pane->show();
        if (!waitFor([&] { return watch.painted(); })) {
            state.SkipWithError("the pane was not painted");
            return;
        }
        xRoundTrip();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        watch.watch(nullptr);
        pane.reset();
        settle(20);
    }
}

void BM_ShortcutsTabFirstFrame(benchmark::State& state)
{
    tabToFirstFrame(state, PreferencesTab::shortcuts);
}
BENCHMARK(BM_ShortcutsTabFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CloudTabFirstFrame(benchmark::State& state)
{
    tabToFirstFrame(state, PreferencesTab::cloud);
}
BENCHMARK(BM_CloudTabFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// The shortcuts pane on screen with every row: the rows below its first frame come after it.
std::unique_ptr<QWidget> shownShortcutsPane()
{
    std::unique_ptr<QWidget> pane = LivePreferencesPanes::make(PreferencesTab::shortcuts);
    pane->resize(760, 900);
    pane->show();
    settle(300);
    return pane;
}

PreferencesShortcutsSettingsModel& modelOf(QWidget& pane)
{
    return *pane.findChild<PreferencesShortcutsSettingsModel*>();
}

void BM_RecordToReregistered(benchmark::State& state)
{
    const std::unique_ptr<QWidget> pane = shownShortcutsPane();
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
    const std::unique_ptr<QWidget> pane = shownShortcutsPane();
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

// The largest gap, in seconds, between turns of the GUI thread's event loop from `start` (its own
// time included) until `finished()`.
double longestStall(const std::function<void()>& start, const std::function<bool()>& finished)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    const auto turn = [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    };
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, turn);
    clock.start();
    tick.start();
    start();
    while (!finished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    turn();
    return double(worst) / 1e9;
}

// The password service over a keychain in memory, the archive and an archive file, in the
// scratch home.
struct CloudSheetParts {
    QTemporaryDir folder;
    UserDefaults defaults {folder.filePath(u"settings.json"_s)};
    MemoryKeychain keychain;
    CloudKeychainPasswordHashStore store {keychain};
    CloudPasswordService passwords {store, defaults, DiagnosticLogger::shared()};
    CloudCredentialArchive archive {DiagnosticLogger::shared()};
    const QString passphrase = u"correct horse battery"_s;
    const QString archivePath = folder.filePath(u"setup.vuroscreenshotcloud"_s);
    CloudCredentialTransferPayload payload {
        {CloudProviderType::awsS3, u"shots"_s, u"eu-west-1"_s, std::nullopt, QString(), CloudExpireTime::thirtyDays},
        u"AKIABENCH"_s, u"bench-secret"_s, {}, {}, {}};

    bool prepare()
    {
        bool saved = false;
        passwords.savePassword(passphrase, [&](CloudPasswordService::SaveResult result) { saved = result.has_value(); });
        return waitFor([&] { return saved; }, 30000)
               && CloudCredentialArchive::writeFile(payload, archivePath, passphrase, DiagnosticLogger::shared()).has_value();
    }
};

// `idle` waits as long as a derivation takes with no work at all: the stall the machine itself
// gives the event loop.
enum class CloudSheetWork { verify, exportArchive, importArchive, idle };

void BM_CloudSheetGuiStall(benchmark::State& state)
{
    const auto work = CloudSheetWork(state.range(0));
    CloudSheetParts parts;
    if (!parts.prepare()) {
        state.SkipWithError("the password or the archive could not be stored");
        return;
    }
    for (auto _ : state) {
        bool done = false;
        double stall = 0;
        switch (work) {
        case CloudSheetWork::verify: {
            CloudPasswordGateModel gate(parts.passwords, QString(), {[&] { done = true; }, {}, {}});
            gate.setPassword(parts.passphrase);
            stall = longestStall([&] { gate.verify(); }, [&] { return done || !gate.isVerifying(); });
            break;
        }
        case CloudSheetWork::exportArchive: {
            CloudCredentialExportSheetModel sheet(
                parts.archive, parts.payload, [&](const QString&) { return std::optional(parts.folder.filePath(u"out.vuroscreenshotcloud"_s)); },
                {[&](const QString&) { done = true; }, {}});
            sheet.setPassphrase(parts.passphrase);
            sheet.setConfirmPassphrase(parts.passphrase);
            stall = longestStall([&] { sheet.exportArchive(); }, [&] { return done || !sheet.isExporting(); });
            break;
        }
        case CloudSheetWork::idle: {
            stall = longestStall([&] { QTimer::singleShot(130, [&] { done = true; }); }, [&] { return done; });
            break;
        }
        case CloudSheetWork::importArchive: {
            CloudCredentialImportSheetModel sheet(parts.archive, parts.archivePath, {[&](const CloudCredentialTransferPayload&) { done = true; }, {}});
            sheet.setPassphrase(parts.passphrase);
            stall = longestStall([&] { sheet.importArchive(); }, [&] { return done || !sheet.isImporting(); });
            break;
        }
        }
        if (!done) {
            state.SkipWithError("the sheet did not finish its work");
            return;
        }
        state.SetIterationTime(stall);
    }
}
BENCHMARK(BM_CloudSheetGuiStall)
    ->ArgName("verify0_export1_import2_idle3")
    ->DenseRange(0, 3)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    installProcessWiring();
    return runWidgetsBenchOnDisplay(argc, argv, "PreferencesPanesBench", true);
}
