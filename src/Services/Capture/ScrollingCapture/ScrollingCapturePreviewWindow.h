#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <cstdint>

// The floating panel beside a scrolling-capture selection that shows the stitched result so far,
// stretched to its frame, on white with a faint border. Frameless Qt::Tool window, above others
// and on every desktop; it never takes the focus and the pointer passes through it (empty input
// shape). Opaque, so it looks the same with and without a compositing manager. Its id goes to the
// live frame source's exclusions (ScrollingCaptureFrameSource::setExcludedWindows); X11 leaves it
// out of those frames only while a compositing manager runs. GUI thread.
class ScrollingCapturePreviewWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QRgb borderColor = qRgba(31, 35, 41, 31);  // alpha 0.12

    ScrollingCapturePreviewWindow();
    ~ScrollingCapturePreviewWindow() override;

    using QWidget::show;
    // Shows `image` in `frame` (bottom-left global points): moves the window only when the frame
    // changed, replaces the picture without any transition and shows the window when hidden.
    void show(const QImage& image, const QRectF& frame);
    void orderOut() { hide(); }

    const QImage& image() const { return m_image; }
    // The X window, created when first asked.
    uint32_t windowID();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareNativeWindow();

    QImage m_image;
    bool m_nativePrepared = false;
};
