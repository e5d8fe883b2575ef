#pragma once

#include <QRectF>
#include <QWidget>

#include <optional>

class RecordingResultModel;

// The seek bar under the result card's preview: a dark track, the played part in the brand blue
// at 35 %, and a 3-point playhead. A press anywhere on it, and every move while held (also
// outside it), seeks the model to the pointer's fraction of the bar's width. GUI thread only.
class RecordingScrubber : public QWidget {
    Q_OBJECT
public:
    static constexpr double playheadWidth = 3;

    explicit RecordingScrubber(RecordingResultModel& model, QWidget* parent = nullptr);

    // currentTime / duration, at most 1; 0 without a positive duration.
    static double progress(double currentTime, double duration);
    // The played part and the playhead in a bar `width` x `height` (bar coordinates). The playhead
    // is centred on the progress, but never starts left of the bar.
    static QRectF playedRect(double width, double height, double progress);
    static QRectF playheadRect(double width, double height, double progress);
    // The fraction a pointer at `x` asks for, unclamped; none for a bar without width.
    static std::optional<double> seekFraction(double x, double width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void seekTo(double x);

    RecordingResultModel& m_model;
};
