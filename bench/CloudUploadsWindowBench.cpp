// The cloud uploads window on a real X server over 1,000 records of the real upload history
// database (in a scratch home), each with its preview file: from the toggle that opens it to its
// first frame on screen (the first opening, with preview files the process has not read yet, and
// a reopening after a close), and from a key typed into the search field to the repainted list.
// Targets: the opening under 100 ms, the keystroke within two 60 Hz frames (33.3 ms). Runs itself
// on an X server of its own when $DISPLAY is not set.

#include "PaintWatch.h"
#include "PrivateDisplayWidgetsBench.h"

#include "App/Wiring/ProcessWiringInstall.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/Preferences/Components/PreferencesCloudUploadHistoryView.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/Clock.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRecords = 1000;

struct Rig {
    CloudUploadThumbnails thumbnails{CloudUploadThumbnails::defaultThumbnailsDirectory(AppPaths::shared()), DiagnosticLogger::shared(), nullptr};
    std::unique_ptr<CloudUploadHistoryWindowController> controller;
    PaintWatch watch;

    Rig()
    {
        CloudUploadHistoryStore& store = CloudUploadHistoryStore::shared();
        if (store.records().size() < kRecords) {
            QDir().mkpath(thumbnails.thumbnailsDirectory());
            const QDateTime now = QDateTime::currentDateTimeUtc();
            for (int i = 0; i < kRecords; ++i) {
                const QString name = u"dadevoviza-%1.png"_s.arg(i, 4, 10, QChar(u'0'));
                const CloudUploadRecord record{QUuid::createUuid(), name, QUrl(u"https://share.example/u/"_s + name), u"u/"_s + name,
                                               100'000 + i, now.addSecs(-60 * i), CloudProviderType::awsS3,
                                               i % 3 ? CloudExpireTime::sevenDays : CloudExpireTime::oneDay, u"image/png"_s};
                QImage image(400, 250, QImage::Format_RGB32);
                image.fill(QColor::fromHsv(i % 360, 160, 220));
                image.save(thumbnails.thumbnailPath(record.id), "JPEG", 70);
                store.add(record);
            }
            waitFor([&] { return store.records().size() >= kRecords; }, 60000);
        }
        // The program makes its cloud manager at start-up.
        CloudManager::shared();
        controller = std::make_unique<CloudUploadHistoryWindowController>(CloudUploadHistoryWindowController::Dependencies{
            .makeContent = [this](CloudUploadHistoryWindowController& owner) -> QWidget* {
                return new PreferencesCloudUploadHistoryView({
                    .model = {.store = CloudUploadHistoryStore::shared(), .cloud = CloudManager::shared(), .thumbnails = thumbnails,
                              .clock = Clock::system()},
                    .close = [&owner] { owner.closeWindow(); },
                });
            },
        });
    }
    ~Rig() { controller->closeWindow(); }

    PreferencesCloudUploadHistoryView* view()
    {
        return controller->panel() ? static_cast<PreferencesCloudUploadHistoryView*>(controller->panel()->contentView()) : nullptr;
    }
    double timeToFrame(const std::function<void()>& step, const std::function<QWidget*()>& target)
    {
        return ::timeToFrame(watch, step, target);
    }
    double toggleOpen()
    {
        return timeToFrame([&] { controller->toggleWindow(); }, [&]() -> QWidget* { return controller->panel(); });
    }
};

void BM_FirstOpenColdPreviews(benchmark::State& state)
{
    for (auto _ : state) {
        Rig rig;
        reportFrameTime(state, rig.toggleOpen());
    }
}
BENCHMARK(BM_FirstOpenColdPreviews)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReopenWarmPreviews(benchmark::State& state)
{
    Rig rig;
    rig.toggleOpen();
    // Every preview in view decoded once, so their files are warm.
    waitFor([&] { return rig.view() && rig.view()->grid().cards().size() > 0; });
    settle(300);
    for (auto _ : state) {
        rig.controller->closeWindow();
        settle(50);
        reportFrameTime(state, rig.toggleOpen());
    }
}
BENCHMARK(BM_ReopenWarmPreviews)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The part of an opening spent making the list view (no window shown).
void BM_MakeListView(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        PreferencesCloudUploadHistoryView view({.model = {.store = CloudUploadHistoryStore::shared(), .cloud = CloudManager::shared(),
                                                          .thumbnails = rig.thumbnails, .clock = Clock::system()}});
        benchmark::DoNotOptimize(view.grid().records().size());
    }
}
BENCHMARK(BM_MakeListView)->Iterations(20)->Unit(benchmark::kMillisecond);

// One full paint of the shown window's list (its previews decoded).
void BM_PaintListView(benchmark::State& state)
{
    Rig rig;
    rig.toggleOpen();
    settle(500);
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.view()->grab());
}
BENCHMARK(BM_PaintListView)->Iterations(20)->Unit(benchmark::kMillisecond);


void BM_SearchKeystroke(benchmark::State& state)
{
    Rig rig;
    rig.toggleOpen();
    settle(300);
    QLineEdit& field = rig.view()->searchField();
    field.setFocus();
    const QString keys = u"dadevoviza-0"_s;
    int next = 0;
    for (auto _ : state) {
        if (next == keys.size()) {
            field.clear();
            rig.view()->model().setSearchText(QString());
            settle(30);
            next = 0;
        }
        const QChar c = keys[next++];
        reportFrameTime(state, rig.timeToFrame(
                          [&] {
                              QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                              QApplication::sendEvent(&field, &press);
                          },
                          [&]() -> QWidget* { return rig.view(); }));
        settle(10);
    }
}
BENCHMARK(BM_SearchKeystroke)->Iterations(36)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    installProcessWiring();
    return runWidgetsBenchOnDisplay(argc, argv, "CloudUploadsWindowBench", true);
}
