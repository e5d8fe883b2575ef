#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

// A floating image window: frameless, above ordinary windows on every desktop, shown without
// taking the keyboard, the image drawn stretched over the whole window. With a compositor the
// corners are painted transparent; without one the window's shape is cut to the rounded rectangle.
// Subclasses add the input. GUI thread.
class PinnedImageWindow : public QWidget {
    Q_OBJECT
public:
    PinnedImageWindow(double cornerRadius, bool compositing, QWidget* parent = nullptr);

    void setImage(QImage image);
    const QImage& image() const { return m_image; }
    double cornerRadius() const { return m_cornerRadius; }

    // Maps the window above the others without activating the program.
    void showPinned();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool isCompositing() const { return m_compositing; }
    // Without a compositing manager: the window's shape (a mask), window coordinates. The rounded
    // rectangle; subclasses may cut it further.
    virtual QRegion shapeWithoutCompositor() const;
    // Applies shapeWithoutCompositor() when no compositing manager runs.
    void updateShape();

private:
    // The image, or a halved copy of it that still covers `target` device pixels: stretching a
    // large capture into a small window then reads no more than four source pixels per pixel.
    const QImage& imageCovering(const QSize& target);

    QImage m_image;
    std::vector<QImage> m_halvings;
    double m_cornerRadius;
    bool m_compositing;
};
