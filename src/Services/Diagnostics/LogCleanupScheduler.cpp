#include "Services/Diagnostics/LogCleanupScheduler.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

LogCleanupScheduler::LogCleanupScheduler(QString logDirectory, UserDefaults& defaults, Clock& clock, QObject* parent)
    : QObject(parent), m_directory(std::move(logDirectory)), m_defaults(defaults), m_clock(clock),
      m_pool(std::make_unique<QThreadPool>())
{
    m_pool->setMaxThreadCount(2);
    m_pool->setThreadPriority(QThread::LowPriority);
    // A pass is rare: its threads end once it is done rather than idle on.
    m_pool->setExpiryTimeout(1000);
}

LogCleanupScheduler::~LogCleanupScheduler()
{
    waitForCleanups();
}

LogCleanupScheduler& LogCleanupScheduler::shared()
{
    static auto* instance
        = new LogCleanupScheduler(DiagnosticLogger::shared().logDirectory(), UserDefaults::shared(), Clock::system());
    return *instance;
}

void LogCleanupScheduler::start()
{
    performCleanup();
    QMetaObject::invokeMethod(
        this,
        [this] {
            delete m_timer;
            m_timer = new QTimer(this);
            m_timer->setInterval(cleanupInterval);
            connect(m_timer, &QTimer::timeout, this, &LogCleanupScheduler::performCleanup);
            m_timer->start();
        },
        Qt::QueuedConnection);
}

void LogCleanupScheduler::stop()
{
    delete m_timer;
    m_timer = nullptr;
}

void LogCleanupScheduler::performCleanupNow()
{
    performCleanup();
}

void LogCleanupScheduler::waitForCleanups()
{
    m_pool->waitForDone();
}

int LogCleanupScheduler::retentionDays() const
{
    const SettingRange range = DiagnosticsSettingKeys::retentionDays.range;
    return int(std::clamp<qint64>(m_defaults.get(DiagnosticsSettingKeys::retentionDays), qint64(range.lower), qint64(range.upper)));
}

void LogCleanupScheduler::performCleanup()
{
    // The setting and the day are read when the cleanup is queued, on the GUI thread.
    const QDate today = m_clock.now().date();
    const int retention = retentionDays();
    m_pool->start([directory = m_directory, today, retention] { deleteOldFiles(directory, today, retention); });
}

std::optional<QDate> LogCleanupScheduler::dateFromLogFileName(const QString& name)
{
    const QString prefix = DiagnosticLogger::filePrefix;
    const QString suffix = u"."_s + DiagnosticLogger::fileExtension;
    if (!name.startsWith(prefix) || !name.endsWith(suffix) || name.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    const QString text = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Qt's parser accepts one-digit fields; the logger writes two.
    static const QRegularExpression pattern(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}$"_s);
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!day.isValid())
        return std::nullopt;
    return day;
}

void LogCleanupScheduler::deleteOldFiles(const QString& directory, QDate today, int retentionDays)
{
    const QDir dir(directory);
    if (!dir.exists())
        return;
    // Calendar days, so a daylight-saving change moves nothing.
    const QDate cutoff = today.addDays(1 - qint64(retentionDays));
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const std::optional<QDate> day = dateFromLogFileName(name);
        if (day && *day < cutoff)
            QFile::remove(dir.filePath(name));
    }
}
