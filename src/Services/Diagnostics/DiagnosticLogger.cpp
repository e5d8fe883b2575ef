#include "Services/Diagnostics/DiagnosticLogger.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/SerialQueue.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogEntry.h"
#include "Services/Diagnostics/DiagnosticSessionHeader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSysInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <limits>
#include <unordered_map>
#include <variant>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString& enabledSetting()
{
    static const QString key = DiagnosticsSettingKeys::enabled.name();
    return key;
}

// "yyyy-MM-dd", Gregorian, ASCII digits.
QString dateText(QDate day)
{
    return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

// Local date and time of instants, with the zone's offset worked out once a minute: asking the
// system for the local time costs microseconds, and zones change their offset only on whole minutes.
class LocalTime {
public:
    std::pair<QDate, QTime> of(const QDateTime& moment)
    {
        const qint64 ms = moment.toMSecsSinceEpoch();
        const qint64 minute = floorDiv(ms, 60'000);
        if (minute != m_minute) {
            m_minute = minute;
            m_offsetMs = qint64(moment.toLocalTime().offsetFromUtc()) * 1000;
        }
        const qint64 local = ms + m_offsetMs;
        const qint64 days = floorDiv(local, kDay);
        return {QDate(1970, 1, 1).addDays(days), QTime::fromMSecsSinceStartOfDay(int(local - days * kDay))};
    }

private:
    static constexpr qint64 kDay = 86'400'000;
    static qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

    qint64 m_minute = std::numeric_limits<qint64>::min();
    qint64 m_offsetMs = 0;
};

} // namespace

// The queue's side of the logger. Callers hand entries over through `pending`; one queued drain
// takes everything handed over until the list is empty, so a burst of entries costs the callers
// one queue hand-off. Everything else here is touched only on the queue.
struct DiagnosticLogger::Writer {
    struct PendingEntry {
        QDateTime timestamp;
        DiagnosticLogLevel level;
        DiagnosticLogCategory category;
        QString message;
        QMap<QString, QString> context;
        std::source_location where;
    };
    using Item = std::variant<PendingEntry, std::function<void(Writer&)>>;

    std::mutex pendingMutex;
    std::vector<Item> pending;
    bool drainQueued = false;
    std::vector<Item> batch;  // the queue's; swapped with `pending` so both keep their capacity

    QString directory;
    DiagnosticSystemSources sources;
    int fd = -1;
    QString currentDateString;
    LocalTime localTime;
    bool hasWrittenSessionHeader = false;
    // Call sites' texts by the compiler's (static) strings.
    std::unordered_map<const char*, QString> fileNames, functionNames;

    ~Writer() { close(); }

    // Adds an item; true when no drain is queued yet, so the caller must queue one.
    bool hand(Item item)
    {
        std::lock_guard lock(pendingMutex);
        pending.push_back(std::move(item));
        return !std::exchange(drainQueued, true);
    }

    void drain()
    {
        for (;;) {
            {
                std::lock_guard lock(pendingMutex);
                batch.swap(pending);
                if (batch.empty()) {
                    drainQueued = false;
                    return;
                }
            }
            for (Item& item : batch) {
                if (auto* entry = std::get_if<PendingEntry>(&item))
                    write(*entry);
                else
                    std::get<std::function<void(Writer&)>>(item)(*this);
            }
            batch.clear();
        }
    }

    void write(PendingEntry& p)
    {
        auto file = fileNames.find(p.where.file_name());
        if (file == fileNames.end())
            file = fileNames.emplace(p.where.file_name(), QString::fromUtf8(p.where.file_name())).first;
        auto function = functionNames.find(p.where.function_name());
        if (function == functionNames.end())
            function = functionNames.emplace(p.where.function_name(), diagnosticFunctionName(p.where.function_name())).first;
        write(DiagnosticLogEntry(p.level, p.category, std::move(p.message), std::move(p.context), file->second,
                                 function->second, p.where.line(), p.timestamp));
    }

    void close()
    {
        if (fd >= 0)
            ::close(fd);  // a failure to close changes nothing for us
        fd = -1;
    }

    // The open file of that local day, opened (and created) when needed; -1 when it cannot be.
    int fileFor(QDate day)
    {
        const QString date = dateText(day);
        if (fd >= 0 && date == currentDateString)
            return fd;
        close();
        if (!QFileInfo::exists(directory))
            QDir().mkpath(directory);
        const QString path = directory + u'/' + DiagnosticLogger::filePrefix + date + u'.' + DiagnosticLogger::fileExtension;
        const int opened = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        if (opened < 0)
            return -1;
        fd = opened;
        currentDateString = date;
        return fd;
    }

    static void writeAll(int fd, const QByteArray& bytes)
    {
        const char* data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, data, std::size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;  // the line is lost; the log cannot report about itself
            data += n;
            left -= n;
        }
    }

    void write(const DiagnosticLogEntry& entry)
    {
        const auto [day, time] = localTime.of(entry.timestamp);
        const int file = fileFor(day);
        if (file < 0)
            return;
        writeAll(file, entry.toLogLine(time).toUtf8());
    }

    void writeHeader(DiagnosticSessionInfo info)
    {
        if (hasWrittenSessionHeader)
            return;
        hasWrittenSessionHeader = true;  // one attempt per process
        const int file = fileFor(localTime.of(info.start).first);
        if (file < 0)
            return;
        info.operatingSystem = operatingSystemName(sources.osReleaseFiles);
        info.memoryGiB = physicalMemoryGiB();
        info.graphics = graphicsModel(sources.pciDevicesFolder, sources.pciIdsFiles);
        info.freeDisk = freeDiskSpace(sources.home.isEmpty() ? QDir::homePath() : sources.home);
        info.sandboxed = isSandboxed(sources);
        writeAll(file, composeSessionHeader(info).toUtf8());
    }
};

DiagnosticLogger::DiagnosticLogger(QString logDirectory, UserDefaults& defaults, Clock& clock,
                                   const CrashSentinel& sentinel)
    : DiagnosticLogger(std::move(logDirectory), defaults, clock, sentinel, DiagnosticSystemSources{})
{
}

DiagnosticLogger::DiagnosticLogger(QString logDirectory, UserDefaults& defaults, Clock& clock,
                                   const CrashSentinel& sentinel, const DiagnosticSystemSources& sources)
    : m_directory(std::move(logDirectory)), m_defaults(defaults), m_clock(clock), m_sentinel(sentinel),
      m_systemClock(dynamic_cast<const SystemClock*>(&clock) != nullptr), m_writer(std::make_unique<Writer>()),
      m_queue(std::make_unique<SerialQueue>(u"com.vuro.dadevoviza.diagnosticlogger"_s))
{
    m_writer->directory = m_directory;
    m_writer->sources = sources;
}

DiagnosticLogger::~DiagnosticLogger()
{
    m_queue.reset();  // runs what is queued
}

DiagnosticLogger& DiagnosticLogger::shared()
{
    static DiagnosticLogger* logger = [] {
        DiagnosticSystemSources sources;
        sources.home = AppPaths::shared().home();
        auto* made = new DiagnosticLogger(AppPaths::shared().logs(), UserDefaults::shared(), Clock::system(),
                                          CrashSentinel::shared(), sources);
        // The process logger is never destroyed, so its writer could still be formatting while
        // static data is torn down at exit. Qt's locale and time-zone data are built first, so
        // the exit handler registered after them runs before they are destroyed.
        (void)QLocale().zeroDigit();
        (void)QDateTime::currentDateTime().toString(u"HH:mm:ss.zzz"_s);
        std::atexit([] { shared().closeForExit(); });
        return made;
    }();
    return *logger;
}

bool DiagnosticLogger::isEnabled() const
{
    return m_defaults.boolValue(enabledSetting()).value_or(DiagnosticsSettingKeys::enabled.defaultValue);
}

QString DiagnosticLogger::logFileName(QDate day)
{
    return filePrefix + dateText(day) + u'.' + fileExtension;
}

void DiagnosticLogger::startSession()
{
    if (!isEnabled())
        return;
    DiagnosticSessionInfo info;
    info.start = m_clock.now();
    if (const QString version = QCoreApplication::applicationVersion(); !version.isEmpty())
        info.applicationVersion = version;
    info.build = BuildInfo::build();
    info.architecture = QSysInfo::buildCpuArchitecture();
    info.screens = currentScreens();
    info.processId = QCoreApplication::applicationPid();
    info.locale = QLocale().name();
    info.previousCrash = m_sentinel.didCrashLastSession();
    post([info = std::move(info)](Writer& writer) mutable { writer.writeHeader(std::move(info)); });
}

void DiagnosticLogger::log(DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
                           const DiagnosticContext& context, std::source_location where)
{
    if (!isEnabled())
        return;
    enqueue(level, category, message, context.map(), where);
}

void DiagnosticLogger::logErrorInfo(DiagnosticLogCategory category, const DiagnosticErrorInfo& error,
                                    const QString& message, const DiagnosticContext& context,
                                    std::source_location where)
{
    QMap<QString, QString> details = context.map();
    details.insert(u"domain"_s, error.domain);
    details.insert(u"code"_s, QString::number(error.code));
    if (error.underlying)
        details.insert(u"underlying"_s, *error.underlying);
    const QString text = message + u": "_s + error.description;
    enqueue(DiagnosticLogLevel::error, category, text, std::move(details), where);
}

void DiagnosticLogger::enqueue(DiagnosticLogLevel level, DiagnosticLogCategory category, QString message,
                               QMap<QString, QString> context, std::source_location where)
{
    // The time is taken here, on the caller's thread; everything else happens on the queue. The
    // system clock answers local time, whose conversion is slow: its instant is read in UTC.
    if (m_closedForExit.load(std::memory_order_acquire))
        return;
    const QDateTime timestamp = m_systemClock ? QDateTime::currentDateTimeUtc() : m_clock.now();
    if (m_writer->hand(Writer::PendingEntry{timestamp, level, category, std::move(message), std::move(context), where}))
        m_queue->async([writer = m_writer.get()] { writer->drain(); });
}

void DiagnosticLogger::post(std::function<void(Writer&)> task)
{
    if (m_closedForExit.load(std::memory_order_acquire))
        return;
    if (m_writer->hand(std::move(task)))
        m_queue->async([writer = m_writer.get()] { writer->drain(); });
}

bool DiagnosticLogger::waitForQueue(std::chrono::milliseconds timeout, bool close)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    post([done, close](Writer& writer) {
        if (close)
            writer.close();
        done->set_value();
    });
    return finished.wait_for(timeout) == std::future_status::ready;
}

bool DiagnosticLogger::flush(std::chrono::milliseconds timeout)
{
    return waitForQueue(timeout, false);
}

bool DiagnosticLogger::shutdown(std::chrono::milliseconds timeout)
{
    return waitForQueue(timeout, true);
}

void DiagnosticLogger::closeForExit()
{
    const bool written = waitForQueue(std::chrono::seconds(1), true);
    m_closedForExit.store(true, std::memory_order_release);
    if (written)
        m_queue->stop();
}
