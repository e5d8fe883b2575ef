#pragma once

#include "Shared/Styles/SoftShadow.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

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
