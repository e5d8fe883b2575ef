#include "Features/VideoEditor/VideoEditorFileType.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The content type from the bytes, then the name; none when the file cannot be read or neither
// tells anything.
std::optional<QMimeType> contentType(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return std::nullopt;
    const QMimeDatabase database;
    QMimeType type = database.mimeTypeForFile(path, QMimeDatabase::MatchContent);
    if (!type.isValid() || type.isDefault())
        type = database.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return std::nullopt;
    return type;
}

}  // namespace

bool isVideoEditorFile(const QString& path)
{
    if (const std::optional<QMimeType> type = contentType(path))
        return isVideoEditorMimeType(*type);
    return QFileInfo(path).suffix().compare(u"gif"_s, Qt::CaseInsensitive) == 0;
}

bool hasVideoEditorContentType(const QString& path)
{
    const std::optional<QMimeType> type = contentType(path);
    return type && isVideoEditorMimeType(*type);
}

bool isVideoEditorMimeType(const QMimeType& type)
{
    if (!type.isValid() || type.isDefault())
        return false;
    if (type.inherits(u"image/gif"_s) || type.name().startsWith(u"video/"_s))
        return true;
    for (const QString& parent : type.allAncestors()) {
        if (parent.startsWith(u"video/"_s))
            return true;
    }
    return false;
}
