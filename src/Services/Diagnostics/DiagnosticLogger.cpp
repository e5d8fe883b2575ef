#include "Services/Diagnostics/DiagnosticLogger.h"

#include "Platform/AppPaths.h"
#include "Platform/Clock.h"
#include "Platform/SerialQueue.h"
#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogEntry.h"
#include "Services/Diagnostics/DiagnosticSessionHeader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString& enabledSetting()
{
    static const QString key = DiagnosticLogger::enabledKey;
    return key;
}

// "yyyy-MM-dd", Gregorian, ASCII digits.
QString dateText(QDate day)
{
    return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

} // namespace

// The file state; touched only on the queue.
struct DiagnosticLogger::Writer {
    QString directory;
    DiagnosticSystemSources sources;
    int fd = -1;
    QString currentDateString;
    bool hasWrittenSessionHeader = false;

    ~Writer() { close(); }

    void close()
    {
        if (fd >= 0)
            ::close(fd);  // a failure to close changes nothing for us
        fd = -1;
    }

    // The open file of `localMoment`'s day, opened (and created) when needed; -1 when it cannot be.
    int fileFor(const QDateTime& localMoment)
    {
        const QString date = dateText(localMoment.date());
        if (fd >= 0 && date == currentDateString)
            return fd;
        close();
        if (!QFileInfo::exists(directory))
            QDir().mkpath(directory);
        const QString path = directory + u'/' + DiagnosticLogger::filePrefix + date + u'.' + DiagnosticLogger::fileExtension;
        const int opened = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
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
        const QDateTime local = entry.timestamp.toLocalTime();
        const int file = fileFor(local);
        if (file < 0)
            return;
        writeAll(file, entry.toLogLine(local).toUtf8());
    }

    void writeHeader(DiagnosticSessionInfo info)
    {
        if (hasWrittenSessionHeader)
            return;
        hasWrittenSessionHeader = true;  // one attempt per process
        const int file = fileFor(info.start.toLocalTime());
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
      m_writer(std::make_unique<Writer>()),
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
        return new DiagnosticLogger(AppPaths::shared().logs(), UserDefaults::shared(), Clock::system(),
                                    CrashSentinel::shared(), sources);
    }();
    return *logger;
}

bool DiagnosticLogger::isEnabled() const
{
    return m_defaults.boolValue(enabledSetting()).value_or(true);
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
    info.architecture = QSysInfo::buildCpuArchitecture();
    info.screens = currentScreens();
    info.processId = QCoreApplication::applicationPid();
    info.locale = QLocale().name();
    info.previousCrash = m_sentinel.didCrashLastSession();
    m_queue->async([writer = m_writer.get(), info = std::move(info)]() mutable { writer->writeHeader(std::move(info)); });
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
    const QString text = message.isEmpty() ? error.description : message + u": "_s + error.description;
    enqueue(DiagnosticLogLevel::error, category, text, std::move(details), where);
}

void DiagnosticLogger::enqueue(DiagnosticLogLevel level, DiagnosticLogCategory category, QString message,
                               QMap<QString, QString> context, std::source_location where)
{
    // The time is taken here, on the caller's thread; everything else happens on the queue.
    m_queue->async([writer = m_writer.get(), timestamp = m_clock.now(), level, category, message = std::move(message),
                    context = std::move(context), where]() mutable {
        writer->write(DiagnosticLogEntry(level, category, std::move(message), std::move(context),
                                         QString::fromUtf8(where.file_name()),
                                         diagnosticFunctionName(where.function_name()), where.line(), timestamp));
    });
}

bool DiagnosticLogger::waitForQueue(std::chrono::milliseconds timeout, bool close)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    m_queue->async([writer = m_writer.get(), done, close] {
        if (close)
            writer->close();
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
