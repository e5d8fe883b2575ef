#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

// The camera bubble's picture: the newest camera frame filling a black panel with rounded corners
// (radius 18) and a 2-point white border at 0.85, cropped as needed; while the camera is away,
// the black panel with "Camera disconnected. Waiting to reconnect…" in its middle. GUI thread.
class RecordingCameraPreviewView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double cornerRadius = 18;
    static constexpr double borderWidth = 2;

    explicit RecordingCameraPreviewView(QWidget* parent = nullptr);

    // Shows the frame at once; no animation.
    void showFrame(const QImage& frame);
    // False hides the picture and shows the message, true the other way round.
    void setCameraAvailable(bool available);

    bool isPictureVisible() const { return m_pictureVisible; }
    const QLabel& unavailableLabel() const { return *m_unavailableLabel; }
    // Frames shown so far.
    int frameCount() const { return m_frames; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_frame;
    QLabel* m_unavailableLabel;
    bool m_pictureVisible = true;
    int m_frames = 0;
};
