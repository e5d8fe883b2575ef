#include "Features/History/HistoryFloatingContainerView.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Styles/ThemeManager.h"
#include "Shared/Styles/WindowSurfacePalette.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

HistoryFloatingContainerView::HistoryFloatingContainerView(UserDefaults& defaults, ThemeManager* theme, bool translucent, QWidget* parent)
    : QWidget(parent)
    , m_defaults(defaults)
    , m_theme(theme)
    , m_translucent(translucent)
{
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    connect(&m_defaults, &UserDefaults::changed, this, [this] { scheduleApplyStyle(); });
    if (m_theme)
        connect(m_theme, &ThemeManager::systemAppearanceChanged, this, [this] { applyStyle(); });
    applyStyle();
}

void HistoryFloatingContainerView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    applyStyle();
}

void HistoryFloatingContainerView::setContent(QWidget* content)
{
    if (m_content != content)
        takeContent();
    m_content = content;
    if (!m_content)
        return;
    layout()->addWidget(m_content);
    m_content->show();
}

QWidget* HistoryFloatingContainerView::takeContent()
{
    QWidget* content = m_content;
    m_content = nullptr;
    if (content) {
        content->hide();
        content->setParent(nullptr);
    }
    return content;
}

QColor HistoryFloatingContainerView::hudTint(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor::fromRgbF(0.07f, 0.08f, 0.11f, 0.12f) : QColor::fromRgbF(1, 1, 1, 0.14f);
}

QColor HistoryFloatingContainerView::hudMaterial(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor::fromRgbF(0.12f, 0.12f, 0.13f, 0.82f) : QColor::fromRgbF(0.93f, 0.93f, 0.94f, 0.82f);
}

void HistoryFloatingContainerView::scheduleApplyStyle()
{
    if (m_isApplyStyleScheduled)
        return;
    m_isApplyStyleScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_isApplyStyleScheduled = false;
        applyStyle();
    });
}

void HistoryFloatingContainerView::applyStyle()
{
    m_style = currentStoredHistoryBackgroundStyle(m_defaults);
    m_scheme = m_theme ? m_theme->systemAppearance() : ColorScheme::light;
    if (m_style == HistoryBackgroundStyle::hud && m_translucent) {
        m_background = hudTint(m_scheme);
    } else {
        m_background = WindowSurfacePalette::backgroundColor(std::optional(m_scheme));
    }
    update();
    emit styleApplied();
}

void HistoryFloatingContainerView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    // Clear of the rounded corners the shape covers whole pixels: a plain fill gives the same
    // pixels without rasterising the outline (the repaint of a card or of the grid lies there).
    const int corner = std::max(int(std::ceil(m_cornerRadius)), 0);
    const QRect dirty = event->rect();
    const bool clearOfCorners = QRect(corner, 0, width() - 2 * corner, height()).contains(dirty)
        || QRect(0, corner, width(), height() - 2 * corner).contains(dirty);
    const auto fill = [&](const QColor& colour) {
        if (clearOfCorners)
            painter.fillRect(dirty, colour);
        else
            painter.fillPath(shape, colour);
    };
    if (m_style == HistoryBackgroundStyle::hud && m_translucent)
        fill(hudMaterial(m_scheme));
    fill(m_background);
}
