#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>

class QMimeData;

// Turns what was dropped on the upload pane into the upload service's three lists. Read inside
// the drop event, since the data lives only that long.
namespace ManualUploadDropLoader {

struct Result {
    QList<QUrl> urls;          // local files
    QList<QByteArray> images;  // image data
    QStringList errors;        // one message per item that cannot be used
    bool operator==(const Result&) const = default;
};

// Each URL is an item: a local file goes to `urls`, any other link gives the unsupported-type
// message. Without URLs the drop is one item: the data of its first "image/" format, or the
// unsupported-type message when it has none. Writes nothing to disk.
Result load(const QMimeData& data);

} // namespace ManualUploadDropLoader
