#pragma once

#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Core/UserDefaults.h"
#include "support/FakeMediaPlayer.h"
#include "support/TestLogger.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

struct ChromeRevealStandIn final : FileManagerReveal {
    QStringList revealed;
    void reveal(const QString& path, Completion done) override
    {
        revealed << path;
        if (done)
            done(true);
    }
};

struct ChromePlayers final : MediaPlayerFactory {
    std::unique_ptr<MediaPlayer> open(const QString& path) override { return std::make_unique<FakeMediaPlayer>(path); }
};

// An editor state over an empty file of the test's own (a name ending in .gif makes a GIF
// editor), with a fake player and fixed facts, in a temporary folder.
struct VideoEditorChromeRig {
    explicit VideoEditorChromeRig(const QString& name = u"Recording.mov"_s)
    {
        path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("frames");
        state = std::make_unique<VideoEditorState>(dependencies(), path, std::nullopt);
    }

    VideoEditorState::Dependencies dependencies()
    {
        return {
            .logger = logger,
            .defaults = defaults,
            .players = players,
            .reveal = reveal,
            .loadRecordingMetadata = [](const QString&) { return std::optional<RecordingMetadata>(); },
            .moveMetadataAssociation = {},
            .filePathMoved = {},
            .readFacts = [](const QString&) -> std::expected<VideoEditorAssetFacts, VideoEditorAssetError> {
                VideoEditorAssetFacts facts;
                facts.durationSeconds = 10;
                facts.naturalSize = QSizeF(1920, 1080);
                return facts;
            },
            .readFrames = {},
            .loadPreviewImage = [](const QString&, auto done) { done(std::nullopt); },
        };
    }

    QString filePath(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString path;
    TestLogger logger;
    UserDefaults defaults{dir.filePath(u"defaults.json"_s)};
    ChromePlayers players;
    ChromeRevealStandIn reveal;
    std::unique_ptr<VideoEditorState> state;
};
