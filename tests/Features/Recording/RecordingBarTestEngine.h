#pragma once

// A recording engine whose steps all succeed at once, time moved by hand and a real level meter
// fed by the test. For the views and windows that show a running recording.

#include "Platform/Core/UserDefaults.h"
#include "Services/ScreenRecording/RecordingAudioLevelMeter.h"
#include "Services/ScreenRecording/RecordingEngineParts.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "support/ScriptedRecordingParts.h"
#include "support/TestLogger.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// An engine over scripted parts, recording once start() has run.
struct RunningRecorder {
    RunningRecorder()
    {
        auto owned = std::make_unique<ScriptedRecordingParts>(log);
        parts = owned.get();
        engine = std::make_unique<ScreenRecordingManager>(std::move(owned));
    }

    bool start()
    {
        RecordingRequest request;
        request.rect = QRectF(100, 100, 640, 360);
        request.saveDirectory = dir.path();
        request.fileName = QStringLiteral("clip");
        bool prepared = false, started = false;
        engine->prepareRecording(request, [&](auto result) { prepared = result.has_value(); });
        if (prepared)
            engine->startRecording([&](auto result) { started = result.has_value(); });
        return started && engine->state() == RecordingState::recording;
    }
    // Moves the recording clock on by whole seconds and lets the engine see it.
    void advance(int seconds)
    {
        parts->nowNs += int64_t(seconds) * 1'000'000'000;
        engine->updateElapsedTime();
    }
    // A loud block through the meter, measured; its level reaches the GUI thread later.
    void loudSound()
    {
        AudioBlock block;
        block.samples.assign(4800, 0.5f);
        parts->meter.ingest(block, AudioLevelSource::microphone);
        parts->meter.drain(std::chrono::seconds(5));
    }

    QTemporaryDir dir;
    TestLogger log;
    ScriptedRecordingParts* parts = nullptr;
    std::unique_ptr<ScreenRecordingManager> engine;
};
