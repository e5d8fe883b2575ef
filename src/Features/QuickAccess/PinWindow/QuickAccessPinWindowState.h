#pragma once

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <vector>

// The model of one pinned card's window, shared by its controller, panel and view: the image and
// its file, the lock and hover flags, and the zoom factor with its allowed range. GUI thread.
// `changed` is emitted on every write of a shown field, also when the value stays the same.
class QuickAccessPinWindowState final : public QObject {
    Q_OBJECT
public:
    static constexpr double absoluteMinimumZoomFactor = 0.4;

    QuickAccessPinWindowState(QUuid id, QString url, QImage image, QImage thumbnail, QSizeF baseSize, QSizeF maxSize,
                              QObject* parent = nullptr);

    const QUuid& id() const { return m_id; }
    const QString& url() const { return m_url; }
    const QImage& image() const { return m_image; }
    const QImage& thumbnail() const { return m_thumbnail; }
    bool isLocked() const { return m_isLocked; }
    bool isMouseInside() const { return m_isMouseInside; }
    double zoomFactor() const { return m_zoomFactor; }
    QSizeF baseSize() const { return m_baseSize; }
    QSizeF maxSize() const { return m_maxSize; }

    QSizeF displaySize() const;
    // The zoom factor as a whole percent (halves away from zero): 100 is the fitted window.
    int zoomPercent() const;
    // At zoom factor 1, the size the window was fitted to.
    bool isAtFittedSize() const;
    double maximumZoomFactor() const;
    double minimumZoomFactor() const;
    // The zoom menu's rows (percents of the picture's own size), ascending; always holds the current percent.
    std::vector<int> zoomMenuPercents() const;

    void setLocked(bool locked);
    void setMouseInside(bool inside);

    // Shows the picture at `percent` of its own size, within the allowed zoom range.
    QSizeF setZoomPercent(int percent);
    QSizeF resetZoom();
    QSizeF update(QString url, QImage image, QImage thumbnail, QSizeF baseSize, QSizeF maxSize);
    QSizeF updateSizing(QSizeF baseSize, QSizeF maxSize);
    void updateZoomFactor(double factor);
    double clampedZoomFactor(double factor) const;

signals:
    void changed();

private:
    QSizeF setZoomFactor(double factor);
    bool hasPositiveBase() const;

    const QUuid m_id;
    QString m_url;
    QImage m_image;
    QImage m_thumbnail;
    bool m_isLocked = false;
    bool m_isMouseInside = false;
    double m_zoomFactor = 1.0;
    QSizeF m_baseSize;
    QSizeF m_maxSize;
};
