#include "Features/QuickAccess/QuickAccessLogging.h"

#include <QFileInfo>

Q_LOGGING_CATEGORY(lcQuickAccessManager, "dezavovuru.QuickAccessManager")

namespace QuickAccessLog {

QString itemId(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace QuickAccessLog
