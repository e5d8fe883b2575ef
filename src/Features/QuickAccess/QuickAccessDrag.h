#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QMimeData;
class QObject;

// Dragging a card's file into other programs. X11 has no file promises: the drag carries the
// file's URI as "text/uri-list" and, for GNOME-style file managers, "x-special/gnome-copied-files".
namespace QuickAccessDrag {

inline constexpr QSize imageSize{120, 75};
inline constexpr double imageOpacity = 0.8;

// The drag's data for a local file path (made absolute).
std::unique_ptr<QMimeData> fileMimeData(const QString& filePath);
// The thumbnail stretched over 120 × 75 at opacity 0.8 on transparency.
QImage dragImage(const QImage& thumbnail);
// Runs a copy-only drag from `source` with the image centred under the pointer; returns when the
// drop is over (Qt::IgnoreAction when refused or cancelled, the image then slides back).
Qt::DropAction runFileDrag(QObject* source, const QString& filePath, const QImage& thumbnail);

} // namespace QuickAccessDrag
