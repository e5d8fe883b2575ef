#include "Features/VideoEditor/Services/VideoEditorExportJournal.h"

#include "Platform/Core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// An entry lists two paths or so; anything much larger is not one of ours.
constexpr qint64 kExportJournalEntryMaxBytes = 64 * 1024;

bool exportJournalWriteAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

QByteArray exportJournalRead(int fd)
{
    QByteArray bytes(kExportJournalEntryMaxBytes + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t count = ::pread(fd, bytes.data() + total, size_t(bytes.size() - total), total);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        total += count;
    }
    bytes.truncate(total);
    return total > kExportJournalEntryMaxBytes ? QByteArray() : bytes;
}

// Removes the listed file when it is still a partial export's regular file.
bool exportJournalRemovePartial(const QString& path)
{
    if (!QDir::isAbsolutePath(path) || !isVideoEditorPartialExportName(QFileInfo(path).fileName()))
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    return ::lstat(native.constData(), &status) == 0 && S_ISREG(status.st_mode) && ::unlink(native.constData()) == 0;
}

} // namespace

bool isVideoEditorPartialExportName(QStringView name)
{
    static const QRegularExpression pattern(
        u"^\\.(?:.+-export-)?[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}(?:\\.[^./]+)?$"_s,
        QRegularExpression::CaseInsensitiveOption);
    return !name.contains(u'/') && pattern.match(name.toString()).hasMatch();
}

VideoEditorExportJournal::Entry::~Entry()
{
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_descriptor);
}

VideoEditorExportJournal::VideoEditorExportJournal(QString folder) : m_folder(std::move(folder)) {}

VideoEditorExportJournal& VideoEditorExportJournal::shared()
{
    const QString support = AppPaths::shared().applicationSupport();
    static VideoEditorExportJournal journal(support.isEmpty() ? QString() : QDir(support).filePath(u"Exports in progress"_s));
    return journal;
}

std::unique_ptr<VideoEditorExportJournal::Entry> VideoEditorExportJournal::begin(const QStringList& partialFiles) const
{
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return nullptr;
    const QString path = QDir(m_folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".json"_s);
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return nullptr;
    auto entry = std::make_unique<Entry>(path, fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0
        || !exportJournalWriteAll(fd, QJsonDocument(QJsonArray::fromStringList(partialFiles)).toJson(QJsonDocument::Compact)))
        return nullptr;
    return entry;
}

int VideoEditorExportJournal::sweep() const
{
    if (m_folder.isEmpty())
        return 0;
    int removed = 0;
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList({u"*.json"_s}, QDir::Files | QDir::Hidden)) {
        const QByteArray native = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {  // a running export's
            ::close(fd);
            continue;
        }
        const QJsonDocument listed = QJsonDocument::fromJson(exportJournalRead(fd));
        for (const QJsonValue& value : listed.array())
            removed += exportJournalRemovePartial(value.toString()) ? 1 : 0;
        ::unlink(native.constData());
        ::close(fd);
    }
    return removed;
}
