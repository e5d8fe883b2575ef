#include "Services/FileAccess/FilePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace FilePaths {

QString standardized(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

QString resolvingSymlinks(const QString& path)
{
    const QString clean = standardized(path);
    QString existing = clean;
    QStringList rest;
    for (;;) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty()) {
            QString result = canonical;
            for (auto it = rest.crbegin(); it != rest.crend(); ++it)
                result = QDir::cleanPath(result + u'/' + *it);
            return result;
        }
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return clean;
        rest.append(existing.mid(slash + 1));
        existing = existing.left(slash);
    }
}

bool liesInside(const QString& path, const QString& folder)
{
    return path.startsWith(folder == u"/"_s ? folder : folder + u'/') && path.size() > folder.size() + (folder == u"/"_s ? 0 : 1);
}

} // namespace FilePaths
