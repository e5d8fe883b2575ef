#include "Services/Clipboard/ClipboardTempFiles.h"

#include "Platform/Core/AtomicFileWriter.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcClipboardFiles, "dezavovuru.ClipboardHelper")

} // namespace

ClipboardTempFiles::ClipboardTempFiles(QString folder, InUseCheck inUse)
    : m_folder(std::move(folder)), m_inUse(std::move(inUse))
{
}

ClipboardTempFiles& ClipboardTempFiles::shared()
{
    return ProcessWiring<&ClipboardTempFiles::shared>::make();
}

std::expected<QString, QString> ClipboardTempFiles::write(const QByteArray& bytes, const QString& extension) const
{
    if (!QDir().mkpath(m_folder))
        return std::unexpected(u"The folder \u201c%1\u201d could not be created."_s.arg(m_folder));
    const QString path = QDir(m_folder).filePath(namePrefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                                                 + u'.' + extension);
    if (auto written = writeFileAtomically(path, bytes); !written)
        return std::unexpected(written.error().description());
    return path;
}

void ClipboardTempFiles::adopt(const QString& path)
{
    const QString previous = std::exchange(m_current, QFileInfo(path).absoluteFilePath());
    if (previous.isEmpty() || previous == m_current)
        return;
    if (ClipboardHelper::isReferencedByGeneralPasteboard(QUrl::fromLocalFile(previous)) || (m_inUse && m_inUse(previous)))
        return;
    if (QFile::exists(previous) && !QFile::remove(previous))
        qCWarning(lcClipboardFiles, "ClipboardHelper: could not delete previous clipboard file %s",
                  qUtf8Printable(QFileInfo(previous).fileName()));
}
