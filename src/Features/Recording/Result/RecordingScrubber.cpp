#include "Features/Recording/Result/RecordingScrubber.h"

#include "Features/Recording/Result/RecordingResultModel.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The same in light and dark mode.
const QColor kTrack(31, 35, 41);

}  // namespace

RecordingScrubber::RecordingScrubber(RecordingResultModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setFocusPolicy(Qt::NoFocus);
    connect(&model, &RecordingResultModel::currentTimeChanged, this, qOverload<>(&QWidget::update));
    connect(&model, &RecordingResultModel::durationChanged, this, qOverload<>(&QWidget::update));
}

double RecordingScrubber::progress(double currentTime, double duration)
{
    if (!(duration > 0))
        return 0;
    const double p = std::min(currentTime / duration, 1.0);
    return p == p ? p : 0;
}

QRectF RecordingScrubber::playedRect(double width, double height, double progress)
{
    return {0, 0, width * progress, height};
}

QRectF RecordingScrubber::playheadRect(double width, double height, double progress)
{
    return {std::max(width * progress - playheadWidth / 2, 0.0), 0, playheadWidth, height};
}

std::optional<double> RecordingScrubber::seekFraction(double x, double width)
{
    if (!(width > 0))
        return std::nullopt;
    return x / width;
}

void RecordingScrubber::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double w = width(), h = height();
    const double p = progress(m_model.currentTime(), m_model.duration());
    painter.fillRect(rect(), kTrack);
    QColor played = OvetDadevovizaTheme::brandBlue();
    played.setAlphaF(0.35f);
    painter.fillRect(playedRect(w, h, p), played);
    painter.fillRect(playheadRect(w, h, p), OvetDadevovizaTheme::brandBlue());
}

void RecordingScrubber::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        seekTo(event->position().x());
}

void RecordingScrubber::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        seekTo(event->position().x());
}

void RecordingScrubber::seekTo(double x)
{
    if (const std::optional<double> fraction = seekFraction(x, width()))
        m_model.seek(*fraction);
}
