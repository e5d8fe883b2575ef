#include "Services/Capture/ScreenRecordingManager.h"

#include "Shared/Extensions/RawValueTable.h"

#include <QCoreApplication>

std::optional<RecordingState> recordingStateFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kRecordingStates, &RecordingStateInfo::state, raw);
}

ScreenRecordingManager::ScreenRecordingManager(QObject* parent) : QObject(parent) {}

ScreenRecordingManager& ScreenRecordingManager::shared()
{
    static ScreenRecordingManager* manager = new ScreenRecordingManager(qApp);
    return *manager;
}

QString ScreenRecordingManager::formattedDuration() const
{
    return QStringLiteral("%1:%2").arg(m_elapsedSeconds / 60, 2, 10, QLatin1Char('0')).arg(m_elapsedSeconds % 60, 2, 10, QLatin1Char('0'));
}

void ScreenRecordingManager::togglePause()
{
    // Only a recording or paused engine toggles; this one is always idle.
}

void ScreenRecordingManager::addRuntimeExcludedWindow(uint32_t)
{
    // Ignored while idle.
}

void ScreenRecordingManager::removeRuntimeExcludedWindow(uint32_t)
{
    // Nothing is excluded while idle.
}
