#include "Features/Preferences/Components/PreferencesPreviewText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <limits>

PreferencesPreviewText::PreferencesPreviewText(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void PreferencesPreviewText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The height it was given is the one its old text needed at this width.
    if (width() == 0 || heightForWidth(width()) != height())
        updateGeometry();
    update();
}

int PreferencesPreviewText::heightForWidth(int width) const
{
    const QFontMetrics metrics(font());
    if (m_text.isEmpty() || width <= 0)
        return metrics.height();
    return std::max(metrics.height(),
                    metrics.boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2), kFlags, m_text).height());
}

QSize PreferencesPreviewText::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

QSize PreferencesPreviewText::minimumSizeHint() const
{
    return {0, QFontMetrics(font()).height()};
}

void PreferencesPreviewText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), kFlags, m_text);
}

void PreferencesPreviewText::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}
