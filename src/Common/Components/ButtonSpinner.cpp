#include "Common/Components/ButtonSpinner.h"

#include "Common/Components/AppToastSpinnerView.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QPixmap>

ButtonSpinner::ButtonSpinner(QAbstractButton& button, int frame, qreal diameter)
    : QObject(&button), m_button(button), m_frame(frame), m_diameter(diameter)
{
    m_turn.setStartValue(0.0);
    m_turn.setEndValue(360.0);
    m_turn.setDuration(900);
    m_turn.setLoopCount(-1);
    connect(&m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& angle) { draw(angle.toReal()); });
    button.installEventFilter(this);
}

void ButtonSpinner::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (running)
        draw(0);
    follow();
}

bool ButtonSpinner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_button && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        follow();
    return QObject::eventFilter(watched, event);
}

// Turning while running on a shown button, resting otherwise.
void ButtonSpinner::follow()
{
    const bool turns = m_running && m_button.isVisible();
    if (turns && m_turn.state() != QAbstractAnimation::Running)
        m_turn.start();
    else if (!turns)
        m_turn.stop();
}

void ButtonSpinner::draw(qreal angle)
{
    const qreal ratio = m_button.devicePixelRatioF();
    QPixmap ring(QSize(m_frame, m_frame) * ratio);
    ring.setDevicePixelRatio(ratio);
    ring.fill(Qt::transparent);
    QPainter painter(&ring);
    AppToastSpinnerView::paintRing(painter, QPointF(m_frame / 2.0, m_frame / 2.0), m_diameter, angle,
                                   {m_button.palette().color(QPalette::ButtonText)});
    painter.end();
    m_button.setIconSize(QSize(m_frame, m_frame));
    m_button.setIcon(QIcon(ring));
}
