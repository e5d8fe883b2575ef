#pragma once

// A result controller over real parts in a temporary home: the after-capture handler with a real
// history store, the GIF converter on ffmpeg-made clips, the recording metadata store, the
// clipboard helper and the real card window. The destination chooser is scripted, the preview
// player a fake.

#include "Features/Recording/Result/RecordingResultController.h"
#include "Features/Recording/Result/RecordingResultModel.h"
#include "Features/Recording/Result/RecordingResultView.h"
#include "Features/Recording/Result/RecordingResultWindow.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/MediaAnalysis/GIFConverter.h"
#include "Services/MediaAnalysis/InterruptedGIFConversions.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "Services/PostCapture/PostCaptureTestSupport.h"
#include "Services/Recording/RecordingMetadata.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "support/CountingFileAccess.h"
#include "support/FakeResultMediaPlayer.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

struct RecordingResultRig {
    // Each reading a millisecond later, so history records keep their order.
    struct TickingClock final : Clock {
        mutable QDateTime t{QDate(2026, 3, 2), QTime(10, 0)};
        QDateTime now() const override { return t = t.addMSecs(1); }
    };
    struct Choice {
        QString baseName;
        QString extension;
        QList<CaptureFileType> types;
        std::function<void(std::optional<QString>)> done;
    };

    TempHome home;
    TestLogger log;
    TickingClock clock;
    UserDefaults defaults{home.path() + QStringLiteral("/defaults.json")};
    DatabaseRegistry registry{home.paths().applicationSupport(), clock};
    CaptureHistoryStore history{registry, defaults, clock, log.logger(), CaptureHistoryStore::Delivery::immediate};
    MatrixPreferences preferences;
    RecordingQuickAccess quickAccess;
    CountingFileAccess fileAccess;
    ClipboardTempFiles clipboardFiles{home.path() + QStringLiteral("/Clipboard"), {}};
    ClipboardHelper clipboard{log.logger(), defaults, fileAccess, clipboardFiles};
    std::unique_ptr<PostCaptureActionHandler> afterCapture;
    GIFConverter converter{{.reader = &VideoFrameReader::ffmpeg(), .logger = &log.logger()}};
    RecordingMetadataStore metadata{{.applicationSupport = home.paths().applicationSupport(), .searchRoots = {home.path()}}};
    FakeResultMediaPlayerFactory players;
    FeatureAvailability availability{log.logger(), [](const QString&) {}};
    InterruptedGIFConversions conversions{home.path() + QStringLiteral("/Conversions in progress")};

    std::vector<Choice> choices;  // the chooser's questions; answered by the test through `done`
    // Set: asked in place of the scripted chooser above.
    RecordingResultController::DestinationChooser chooser;
    std::expected<void, QString> editorAnswer;
    QStringList editorOpened;
    QStringList toasts;
    RecordingResultController::CopyBytes copyBytes;
    int finished = 0;

    RecordingResultRig()
    {
        PostCaptureServices services;
        services.isTempFile = [](const QString&) { return false; };
        services.history = &history;
        services.clipboard = &clipboard;
        services.logger = &log.logger();
        services.availability = &availability;
        afterCapture = std::make_unique<PostCaptureActionHandler>(preferences, quickAccess, fileAccess, services);
    }

    std::unique_ptr<RecordingResultController> make(const QString& video, RecordingOutputMode mode)
    {
        RecordingResultController::Dependencies d{
            .handleCapture = [this](const QString& path) { afterCapture->handleVideoCapture(QUrl::fromLocalFile(path), true); },
            .gifConverter = converter,
            .chooseDestination =
                [this](const QString& base, const QString& extension, const QList<CaptureFileType>& types,
                       std::function<void(std::optional<QString>)> done) {
                    if (chooser)
                        return chooser(base, extension, types, std::move(done));
                    choices.push_back({base, extension, types, std::move(done)});
                },
            .copyMediaFile = [this](const QString& path) { clipboard.copyMediaFile(QUrl::fromLocalFile(path)); },
            .openEditor =
                [this](const QString& path) {
                    editorOpened << path;
                    return editorAnswer;
                },
            .metadata = metadata,
            .showToast = [this](const QString& message, AppToastStyle, double) { toasts << message; },
            .logger = log.logger(),
            .players = players,
            .makeWindow =
                [](RecordingResultModel& model, const QRectF& anchor, RecordingResultActions actions) {
                    return std::make_unique<RecordingResultWindow>(model, anchor, std::move(actions),
                                                                   RecordingResultWindow::Dependencies{.compositing = true});
                },
            .copyBytes = copyBytes,
            .conversions = &conversions,
        };
        return std::make_unique<RecordingResultController>(std::move(d), video, mode, QRectF(100, 100, 320, 240), [this] { ++finished; });
    }

    // An ffmpeg-made clip in the home, with a recording metadata record.
    QString video(const QString& name, int frames = 10)
    {
        const QString path = home.path() + QStringLiteral("/Recordings/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!TestVideos::writeSplitColourVideo(path, 64, 48, frames))
            return {};
        saveMetadata(path);
        return path;
    }
    void saveMetadata(const QString& path)
    {
        RecordingMetadata record;
        record.captureSize = QSizeF(64, 48);
        record.samplesPerSecond = 60;
        record.mouseSamples.push_back({0, 0.5, 0.5, false});
        ASSERT_TRUE(metadata.save(record, path).has_value());
    }
    bool hasMetadata(const QString& path) { return metadata.load(path).has_value(); }

    // The history's records, oldest first, as "type:name".
    QStringList records()
    {
        history.refreshRecords();
        QStringList out;
        const QList<CaptureHistoryRecord> list = history.records();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            out << toRaw(it->captureType).toString() + QStringLiteral(":") + it->fileName;
        return out;
    }
    // Clicks one of the card's buttons, as the user does; a disabled one does nothing.
    static void press(RecordingResultController& result, QAbstractButton* (RecordingResultView::*button)() const)
    {
        ASSERT_NE(result.window(), nullptr);
        (result.window()->resultView()->*button)()->click();
    }
    bool waitForRecords(qsizetype count) { return QTest::qWaitFor([&] { return records().size() >= count; }, 10000); }
};
