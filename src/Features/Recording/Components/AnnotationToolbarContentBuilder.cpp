#include "Features/Recording/Components/AnnotationToolbarContentBuilder.h"

#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

FirstMouseVisualEffectView::FirstMouseVisualEffectView(ColorScheme scheme, bool compositing, QWidget* parent)
    : QWidget(parent), m_scheme(scheme), m_compositing(compositing)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void FirstMouseVisualEffectView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    body.addRoundedRect(frame, cornerRadius, cornerRadius);
    QColor background = OvetDadevovizaTheme::panelBackground(m_scheme);
    // A heads-up panel lets what lies behind it show a little where windows can be translucent.
    if (m_compositing)
        background.setAlphaF(0.94f);
    p.fillPath(body, background);
    p.setPen(QPen(OvetDadevovizaTheme::panelBorder(m_scheme), 1));
    p.drawPath(body);
}

AnnotationToolbarContent AnnotationToolbarContentBuilder::build(RecordingAnnotationState& state, AnnotationToolbarDirection direction,
                                                                const Environment& environment)
{
    auto* container = new FirstMouseVisualEffectView(environment.colorScheme, environment.compositing);
    auto* view = new RecordingAnnotationToolbarView(state, direction, environment.shortcutManager, environment.colorScheme, container);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);
    const QSize size = view->sizeHint();
    container->setFixedSize(size);
    container->move(0, 0);
    return {.container = container, .hostingView = view, .size = size};
}
