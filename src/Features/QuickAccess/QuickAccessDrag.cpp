#include "Features/QuickAccess/QuickAccessDrag.h"

#include "Shared/Components/PointerHover.h"

#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace QuickAccessDrag {

std::unique_ptr<QMimeData> fileMimeData(const QString& filePath)
{
    auto data = std::make_unique<QMimeData>();
    const QUrl url = QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath());
    data->setUrls({url});
    data->setData(u"x-special/gnome-copied-files"_s, "copy\n" + url.toEncoded());
    return data;
}

QImage dragImage(const QImage& thumbnail)
{
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!thumbnail.isNull()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(imageOpacity);
        painter.drawImage(QRect(QPoint(0, 0), imageSize), thumbnail);
    }
    return image;
}

Qt::DropAction runFileDrag(QObject* source, const QString& filePath, const QImage& thumbnail)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(fileMimeData(filePath).release());
    drag->setPixmap(QPixmap::fromImage(dragImage(thumbnail)));
    drag->setHotSpot(QPoint(imageSize.width() / 2, imageSize.height() / 2));
    const Qt::DropAction action = drag->exec(Qt::CopyAction, Qt::CopyAction);
    // The drag held the pointer: the cards heard none of its moves.
    PointerHover::resyncAll();
    return action;
}

} // namespace QuickAccessDrag
