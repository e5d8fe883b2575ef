#include "Services/ScreenRecording/RecordingProcessingLock.h"

#include <QFile>

#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::optional<RecordingProcessingLock> RecordingProcessingLock::take(const QString& folder, Mode mode)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    if (::flock(descriptor, (mode == Mode::shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    return RecordingProcessingLock(descriptor);
}

RecordingProcessingLock::RecordingProcessingLock(RecordingProcessingLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

RecordingProcessingLock& RecordingProcessingLock::operator=(RecordingProcessingLock&& other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

RecordingProcessingLock::~RecordingProcessingLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}
