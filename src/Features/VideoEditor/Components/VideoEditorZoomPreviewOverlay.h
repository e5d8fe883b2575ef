#pragma once

#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

// The zoom read-out in the preview picture's top-right corner: a magnifier symbol and the level
// ("2.0x") in white on a purple capsule, 8 points in from the corner. It appears above level 1.01
// and leaves at or below it, scaling from 0.8 and fading. Takes no pointer input. Place it with
// setAnchor (the picture's rectangle in the parent's points). GUI thread.
class VideoEditorZoomPreviewOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int transitionMilliseconds = 200;

    explicit VideoEditorZoomPreviewOverlay(QWidget* parent = nullptr);

    // The camera level shown now.
    void setZoomLevel(double level);
    // The text shown, none while hidden or leaving.
    const std::optional<QString>& text() const { return m_text; }
    // The rectangle whose top-right corner the read-out keeps to.
    void setAnchor(const QRectF& pictureRect);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reposition();

    std::optional<QString> m_text;
    QString m_shownText;  // kept while leaving
    QRectF m_anchor;
    double m_presence = 0;  // 0 gone … 1 shown
    QVariantAnimation m_animation;
};
