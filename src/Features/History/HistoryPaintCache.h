#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

// Puts a small image down unscaled at `at` (painter units, translation only) in bands of at most
// 64 rows. Qt's raster engine hands a taller blend to its thread pool and waits for it, which
// costs more than the blend of a card's few thousand pixels, most of all on a busy machine.
inline void drawImageInBands(QPainter& painter, QPointF at, const QImage& image)
{
    constexpr int kBand = 64;
    for (int top = 0; top < image.height(); top += kBand) {
        const int rows = std::min(kBand, image.height() - top);
        painter.drawImage(at + QPointF(0, top), image, QRect(0, top, image.width(), rows));
    }
}

// A widget's own drawing kept as a pixmap of its pixels: made again only when the widget's size,
// pixel ratio or the caller's key (everything else the drawing depends on) changes, and otherwise
// put down as it is. GUI thread.
template <typename Key> class HistoryPaintCache {
public:
    // Draws through `paint` (a painter on a transparent pixmap, in widget coordinates) when the
    // kept pixmap is not for `key`, then puts the pixmap at the widget's origin.
    template <typename Paint> void draw(QPainter& painter, const QWidget& widget, const Key& key, Paint&& paint)
    {
        const qreal ratio = widget.devicePixelRatioF();
        const QSize pixels = (QSizeF(widget.size()) * ratio).toSize();
        if (pixels.isEmpty())
            return;
        if (!m_key || !(*m_key == key) || m_pixmap.size() != pixels || m_pixmap.devicePixelRatio() != ratio) {
            m_pixmap = QPixmap(pixels);
            m_pixmap.setDevicePixelRatio(ratio);
            m_pixmap.fill(Qt::transparent);
            QPainter p(&m_pixmap);
            std::forward<Paint>(paint)(p);
            m_key = key;
        }
        painter.drawPixmap(QPointF(0, 0), m_pixmap);
    }
    void clear()
    {
        m_key.reset();
        m_pixmap = QPixmap();
    }

private:
    std::optional<Key> m_key;
    QPixmap m_pixmap;
};
