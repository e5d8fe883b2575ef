#include "Services/Recording/RecordingFrameDiagnostics.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

using namespace Qt::StringLiterals;

QMap<QString, QString> recordingFrameDiagnosticsContext(int configuredFps, const RecordingSession::VideoWriteStats& stats,
                                                        const std::optional<QString>& outputPath,
                                                        const RecordingOutputFileFacts& file)
{
    const double dropRate =
        stats.videoFramesReceived >= 1
            ? double(stats.videoFramesDroppedBackpressure + stats.videoFramesFailedAppend) / double(stats.videoFramesReceived) * 100.0
            : 0.0;
    QMap<QString, QString> context{
        {u"configuredFPS"_s, QString::number(configuredFps)},
        {u"receivedFrames"_s, QString::number(stats.videoFramesReceived)},
        {u"appendedFrames"_s, QString::number(stats.videoFramesAppended)},
        {u"droppedBackpressure"_s, QString::number(stats.videoFramesDroppedBackpressure)},
        {u"failedAppend"_s, QString::number(stats.videoFramesFailedAppend)},
        {u"dropRatePercent"_s, QString::number(dropRate, 'f', 2)},
        {u"microphoneSamplesReceived"_s, QString::number(stats.microphoneSamplesReceived)},
        {u"microphoneSamplesAppended"_s, QString::number(stats.microphoneSamplesAppended)},
    };
    if (!outputPath)
        return context;
    context.insert(u"outputFile"_s, QFileInfo(*outputPath).fileName());
    context.insert(u"outputExists"_s, file.exists ? u"true"_s : u"false"_s);
    if (file.sizeBytes)
        context.insert(u"outputSizeBytes"_s, QString::number(*file.sizeBytes));
    if (file.movie) {
        if (file.movie->nominalFrameRate && *file.movie->nominalFrameRate > 0)
            context.insert(u"outputNominalFPS"_s, QString::number(*file.movie->nominalFrameRate, 'f', 2));
        if (file.movie->minFrameDurationSeconds && *file.movie->minFrameDurationSeconds > 0)
            context.insert(u"outputFrameDurationMs"_s, QString::number(*file.movie->minFrameDurationSeconds * 1000.0, 'f', 2));
        if (file.movie->audioTrackCount)
            context.insert(u"outputAudioTracks"_s, QString::number(*file.movie->audioTrackCount));
    }
    return context;
}

RecordingOutputFileFacts readRecordingOutputFacts(const QString& path, const MovieFileProbe& probe)
{
    RecordingOutputFileFacts facts;
    const QFileInfo info(path);
    facts.exists = info.exists();
    if (info.isFile())
        facts.sizeBytes = info.size();
    if (facts.exists)
        facts.movie = probe.probe(path);
    return facts;
}

void logRecordingFrameDiagnostics(DiagnosticLogger& logger, const MovieFileProbe& probe,
                                  std::optional<QString> outputPath, RecordingSession::VideoWriteStats stats,
                                  int configuredFps, QObject* context, std::function<void()> done)
{
    const auto deliver = [context, done = std::move(done)] {
        if (done)
            QMetaObject::invokeMethod(context, done, Qt::QueuedConnection);
    };
    if (stats.videoFramesReceived < 1 && !outputPath) {
        deliver();
        return;
    }
    QThreadPool::globalInstance()->start([&logger, &probe, outputPath = std::move(outputPath), stats, configuredFps, deliver] {
        const RecordingOutputFileFacts file = outputPath ? readRecordingOutputFacts(*outputPath, probe) : RecordingOutputFileFacts{};
        logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Recording frame diagnostics"_s,
                   recordingFrameDiagnosticsContext(configuredFps, stats, outputPath, file));
        deliver();
    });
}
