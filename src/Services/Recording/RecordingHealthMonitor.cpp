#include "Services/Recording/RecordingHealthMonitor.h"

#include "Platform/Core/SerialQueue.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QFileInfo>
#include <QPointer>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

std::optional<qint64> RecordingHealthMonitor::storageAvailableBytes(const QString& folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    const qint64 available = storage.bytesAvailable();
    return available >= 0 ? std::optional<qint64>(available) : std::nullopt;
}

RecordingHealthMonitor::RecordingHealthMonitor(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies))
{
}

RecordingHealthMonitor::~RecordingHealthMonitor()
{
    if (m_armed)
        m_dependencies.setOnWriterFailure({});
}

std::function<void(std::function<void(RecordingHealthMonitor&)>)> RecordingHealthMonitor::laterWhileArmed()
{
    return [monitor = QPointer(this), generation = m_generation](std::function<void(RecordingHealthMonitor&)> report) {
        runOnGuiThread([monitor, generation, report = std::move(report)] {
            if (monitor && monitor->m_armed && monitor->m_generation == generation)
                report(*monitor);
        });
    };
}

void RecordingHealthMonitor::arm(bool capturesMicrophone)
{
    ++m_generation;
    m_armed = true;
    m_didReportInterruption = false;
    m_healthCheckTick = 0;
    m_watchesMicrophone = capturesMicrophone;
    m_dependencies.setOnWriterFailure([later = laterWhileArmed()](const std::optional<RecordingSystemError>& error) {
        const RecordingInterruption kind = RecordingInterruption::forWriterError(error);
        later([kind](RecordingHealthMonitor& monitor) {
            monitor.reportInterruption(kind, RecordingInterruptionReason::writerFailure);
        });
    });
}

void RecordingHealthMonitor::disarm()
{
    if (!m_armed)
        return;
    m_dependencies.setOnWriterFailure({});
    ++m_generation;
    m_armed = false;
    m_watchesMicrophone = false;
}

void RecordingHealthMonitor::reportInterruption(RecordingInterruption interruption, QStringView reason)
{
    if (!m_dependencies.isRecordingOrPaused() || m_didReportInterruption)
        return;
    m_didReportInterruption = true;
    m_dependencies.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording, u"Recording interrupted"_s,
                              {{u"reason"_s, reason},
                               {u"interruption"_s, interruption.name()},
                               {u"elapsedSeconds"_s, m_dependencies.elapsedSeconds()}});
    if (m_onInterruption)
        m_onInterruption(interruption);
}

void RecordingHealthMonitor::checkRecordingHealth()
{
    if (++m_healthCheckTick % ticksPerHealthCheck != 0)
        return;
    if (const std::optional<WriterFailure> failure = m_dependencies.currentWriterFailure()) {
        reportInterruption(RecordingInterruption::forWriterError(failure->error), RecordingInterruptionReason::writerFailed);
        return;
    }
    const QString output = m_dependencies.outputFilePath();
    if (output.isEmpty())
        return;
    const std::optional<qint64> available = m_dependencies.availableBytes(QFileInfo(output).absolutePath());
    if (available && *available < lowDiskSpaceBytes)
        reportInterruption(RecordingInterruption::Kind::insufficientStorage, RecordingInterruptionReason::lowDiskSpace);
}

std::function<void()> RecordingHealthMonitor::microphoneDisconnectionObserver()
{
    return [monitor = QPointer(this)] {
        runOnGuiThread([monitor] {
            if (monitor && monitor->m_armed && monitor->m_watchesMicrophone)
                monitor->reportInterruption(RecordingInterruption::Kind::deviceFailure,
                                            RecordingInterruptionReason::microphoneDisconnected);
        });
    };
}

std::function<void(const RecordingSystemError&)> RecordingHealthMonitor::streamStopObserver()
{
    return [monitor = QPointer(this)](const RecordingSystemError& error) {
        const RecordingInterruption kind = RecordingInterruption::forStreamError(error);
        runOnGuiThread([monitor, kind] {
            if (monitor)
                monitor->reportInterruption(kind, RecordingInterruptionReason::streamStopped);
        });
    };
}
