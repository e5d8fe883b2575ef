#include "Services/Clipboard/ClipboardTempFiles.h"

#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/FeatureHooks/FeatureHooks.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/QuickAccess/QuickAccessItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcClipboardFiles, "dezavovuru.ClipboardHelper")

QString g_current;
ClipboardTempFiles::InUseCheck g_inUseCheck;

bool usedElsewhere(const QString& path)
{
    if (g_inUseCheck)
        return g_inUseCheck(path);
    if (const auto& cards = FeatureHooks::process().quickAccessItems) {
        for (const QuickAccessItem& item : cards())
            if (QFileInfo(item.url).absoluteFilePath() == path)
                return true;
    }
    return CaptureHistoryStore::shared().hasRecord(path);
}

QString temporaryCapturesFolder() { return TempCaptureManager::shared().tempCaptureDirectory(); }

} // namespace

std::expected<QString, QString> ClipboardTempFiles::write(const QByteArray& bytes, const QString& extension)
{
    const QString folder = temporaryCapturesFolder();
    if (!QDir().mkpath(folder))
        return std::unexpected(u"The folder \u201c%1\u201d could not be created."_s.arg(folder));
    const QString path = QDir(folder).filePath(namePrefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                                               + u'.' + extension);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return std::unexpected(file.errorString());
    return path;
}

void ClipboardTempFiles::adopt(const QString& path)
{
    const QString previous = std::exchange(g_current, QFileInfo(path).absoluteFilePath());
    if (previous.isEmpty() || previous == g_current)
        return;
    if (ClipboardHelper::isReferencedByGeneralPasteboard(QUrl::fromLocalFile(previous)) || usedElsewhere(previous))
        return;
    if (QFile::exists(previous) && !QFile::remove(previous))
        qCWarning(lcClipboardFiles, "ClipboardHelper: could not delete previous clipboard file %s",
                  qUtf8Printable(QFileInfo(previous).fileName()));
}

void ClipboardTempFiles::setInUseCheck(InUseCheck check) { g_inUseCheck = std::move(check); }
