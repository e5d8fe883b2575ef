#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

// The film strip at the back of the timeline's strip row: the thumbnails side by side in equal
// cells across its width, each scaled to fill its cell, or a loading notice (a spinner and
// "Extracting frames...") while frames are extracted or there are none. 50 points tall, clipped to
// a rounded rectangle; it takes no pointer input. A plain view of the two values it is given.
// GUI thread.
class VideoEditorVideoTimelineFrameStrip : public QWidget {
public:
    explicit VideoEditorVideoTimelineFrameStrip(QWidget* parent = nullptr);
    ~VideoEditorVideoTimelineFrameStrip() override;

    void setContent(const QList<QImage>& thumbnails, bool isLoading);
    const QList<QImage>& thumbnails() const { return m_thumbnails; }
    bool isLoading() const { return m_isLoading; }
    bool showsLoading() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void paintThumbnails(QPainter& painter);
    void paintLoading(QPainter& painter);
    void updateSpinner();

    QList<QImage> m_thumbnails;
    bool m_isLoading = false;
    // The thumbnails drawn at the widget's size and pixel ratio: a repaint of a small area (the
    // playhead moving over it) copies from it instead of scaling every picture again.
    QPixmap m_cache;
    QVariantAnimation* m_spinner = nullptr;
    double m_spinnerAngle = 0;
};
