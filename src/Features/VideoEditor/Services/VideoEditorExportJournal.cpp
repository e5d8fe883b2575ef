#include "Features/VideoEditor/Services/VideoEditorExportJournal.h"

#include "Platform/Core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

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

VideoEditorExportJournal::VideoEditorExportJournal(QString folder) : m_journal(std::move(folder)) {}

VideoEditorExportJournal& VideoEditorExportJournal::shared()
{
    const QString support = AppPaths::shared().applicationSupport();
    static VideoEditorExportJournal journal(support.isEmpty() ? QString() : QDir(support).filePath(u"Exports in progress"_s));
    return journal;
}

std::unique_ptr<VideoEditorExportJournal::Entry> VideoEditorExportJournal::begin(const QStringList& partialFiles) const
{
    return m_journal.begin(QJsonDocument(QJsonArray::fromStringList(partialFiles)).toJson(QJsonDocument::Compact));
}

int VideoEditorExportJournal::sweep() const
{
    int removed = 0;
    for (const QByteArray& payload : m_journal.takeEnded())
        for (const QJsonValue& value : QJsonDocument::fromJson(payload).array())
            removed += exportJournalRemovePartial(value.toString()) ? 1 : 0;
    return removed;
}
