#pragma once

#include "App/Wiring/VideoEditorWiring.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/PlatformServices.h"

#include <QTest>

#include <memory>

// An editor state as App wires it, over a clip of the test's own: its player ready and its facts
// loaded; none when either failed within the wait.
inline std::unique_ptr<VideoEditorState> loadedVideoEditorState(const QString& path, int timeoutMs = 20000,
                                                                const std::optional<QString>& originalPath = std::nullopt)
{
    auto state = makeVideoEditorState(PlatformServices::shared(), path, originalPath);
    if (!QTest::qWaitFor([&] { return state->player().status() != MediaPlayer::Status::loading; }, timeoutMs)
        || state->player().status() != MediaPlayer::Status::ready)
        return nullptr;
    bool loaded = false;
    state->loadMetadata([&loaded] { loaded = true; });
    if (!QTest::qWaitFor([&loaded] { return loaded; }, timeoutMs))
        return nullptr;
    return state;
}

inline MediaTime editorSeconds(double seconds) { return MediaTime::fromSeconds(seconds, 600); }
