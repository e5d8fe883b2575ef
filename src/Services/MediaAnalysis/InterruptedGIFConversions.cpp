#include "Services/MediaAnalysis/InterruptedGIFConversions.h"

#include "Platform/Core/AppPaths.h"
#include "Services/MediaAnalysis/GIFConverter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

InterruptedGIFConversions::InterruptedGIFConversions(QString folder) : m_journal(std::move(folder)) {}

InterruptedGIFConversions& InterruptedGIFConversions::shared()
{
    const QString support = AppPaths::shared().applicationSupport();
    static InterruptedGIFConversions conversions(support.isEmpty() ? QString()
                                                                   : QDir(support).filePath(u"Conversions in progress"_s));
    return conversions;
}

std::unique_ptr<RunJournal::Entry> InterruptedGIFConversions::begin(const QString& videoPath) const
{
    return m_journal.begin(QJsonDocument(QJsonObject{{u"video"_s, videoPath}}).toJson(QJsonDocument::Compact));
}

QStringList InterruptedGIFConversions::recover() const
{
    QStringList videos;
    for (const QByteArray& payload : m_journal.takeEnded()) {
        const QString video = QJsonDocument::fromJson(payload).object().value(u"video"_s).toString();
        if (video.isEmpty() || !QDir::isAbsolutePath(video))
            continue;
        GIFConverter::removeLeftPartialFiles(video);
        struct stat status {};
        if (::stat(QFile::encodeName(video).constData(), &status) == 0 && S_ISREG(status.st_mode) && !videos.contains(video))
            videos.append(video);
    }
    return videos;
}
