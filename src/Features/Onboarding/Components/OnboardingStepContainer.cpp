#include "Features/Onboarding/Components/OnboardingStepContainer.h"

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Shared/Components/TransparentScrollArea.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

using namespace Qt::StringLiterals;

int OnboardingStepGeometry::columnWidth(int availableWidth)
{
    return std::clamp(availableWidth - 2 * sideMargin, 0, maximumColumnWidth);
}

int OnboardingStepGeometry::minimumColumnHeight(int availableHeight)
{
    return std::max(0, availableHeight - bottomMargin);
}

QRect OnboardingStepGeometry::backButtonFrame(QSize available)
{
    const int area = std::max(0, available.height() - backButtonBottomInset);
    return {backButtonLeading, (area - backButtonSize) / 2, backButtonSize, backButtonSize};
}

OnboardingStepContainer::OnboardingStepContainer(QWidget* content, std::function<void()> onBack, QWidget* parent)
    : QWidget(parent), m_content(content)
{
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->installEventFilter(this);

    auto* scrolled = new QWidget;
    // Its width is the viewport's; the column's width is set from it.
    scrolled->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* outer = new QVBoxLayout(scrolled);
    outer->setContentsMargins(OnboardingStepGeometry::sideMargin, 0, OnboardingStepGeometry::sideMargin,
                              OnboardingStepGeometry::bottomMargin);
    outer->setSpacing(0);
    m_column = new QWidget;
    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    content->setParent(m_column);
    content->installEventFilter(this);
    content->setMaximumWidth(OnboardingStepGeometry::maximumColumnWidth);
    column->addWidget(content, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // A strut beside the column holds the visible height without capping the column's own.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_strut = new QWidget;
    m_strut->setFixedWidth(0);
    row->addWidget(m_strut);
    row->addWidget(m_column, 1);
    outer->addLayout(row);
    // The steps lie on the window's backdrop.
    setTransparentScrollContent(m_scroll, scrolled);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    if (onBack) {
        m_back = new OnboardingBackButton(this);
        connect(m_back, &QAbstractButton::clicked, this, [onBack = std::move(onBack)] { onBack(); });
        m_back->raise();
    }
}

void OnboardingStepContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_back)
        m_back->setGeometry(OnboardingStepGeometry::backButtonFrame(size()));
    layoutColumn();
}

bool OnboardingStepContainer::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        || (watched == m_content && event->type() == QEvent::LayoutRequest))
        layoutColumn();
    return QWidget::eventFilter(watched, event);
}

void OnboardingStepContainer::layoutColumn()
{
    const QSize viewport = m_scroll->viewport()->size();
    m_strut->setMinimumHeight(OnboardingStepGeometry::minimumColumnHeight(viewport.height()));
    const int width = OnboardingStepGeometry::columnWidth(viewport.width());
    m_content->setFixedWidth(width);
    // Wrapped texts need the height they take at this width, which the size hint does not know.
    if (m_content->hasHeightForWidth())
        m_content->setMinimumHeight(m_content->heightForWidth(width));
}

OnboardingBackButton::OnboardingBackButton(QWidget* parent) : QAbstractButton(parent), m_fade(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_Hover);
    m_fade->setDuration(150);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_hoverProgress = v.toDouble();
        update();
    });
}

QSize OnboardingBackButton::sizeHint() const
{
    return {OnboardingStepGeometry::backButtonSize, OnboardingStepGeometry::backButtonSize};
}

void OnboardingBackButton::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    m_fade->stop();
    m_fade->setStartValue(m_hoverProgress);
    m_fade->setEndValue(hovered ? 1.0 : 0.0);
    m_fade->start();
}

void OnboardingBackButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void OnboardingBackButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

bool OnboardingBackButton::hitButton(const QPoint& pos) const
{
    const QPointF centre = QRectF(rect()).center();
    const QPointF d = QPointF(pos) - centre;
    const double r = width() / 2.0;
    return d.x() * d.x() + d.y() * d.y() <= r * r;
}

void OnboardingBackButton::paintEvent(QPaintEvent*)
{
    using namespace VSDesignSystem;
    const ColorScheme scheme = schemeOf(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_hoverProgress > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(Colors::cardFill.resolve(scheme), m_hoverProgress));
        p.drawEllipse(circle);
    }
    drawCentred(p, tintedSymbol(u"arrow.left"_s, 14, Colors::tertiary.resolve(scheme), devicePixelRatioF()), QRectF(rect()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Colors::cardStroke.resolve(scheme), 1));
    p.drawEllipse(circle);
}

OnboardingSurfaceBackground::OnboardingSurfaceBackground(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

std::vector<OnboardingNoiseSquare> OnboardingSurfaceBackground::noiseSquares(QSize size)
{
    std::vector<OnboardingNoiseSquare> squares;
    if (size.width() <= 0 || size.height() <= 0)
        return squares;
    squares.reserve(std::size_t((size.width() + noiseStep - 1) / noiseStep) * std::size_t((size.height() + noiseStep - 1) / noiseStep));
    std::uint64_t state = 42;
    for (int x = 0; x < size.width(); x += noiseStep) {
        for (int y = 0; y < size.height(); y += noiseStep) {
            state ^= state << 13;
            state ^= state >> 7;
            squares.push_back({x, y, std::uint8_t(state & 0xff)});
            state ^= state << 17;
        }
    }
    return squares;
}

QImage OnboardingSurfaceBackground::renderNoise(QSize size, qreal ratio)
{
    if (size.isEmpty())
        return {};
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (const OnboardingNoiseSquare& square : noiseSquares(size))
        p.fillRect(QRectF(square.x, square.y, noiseStep, noiseStep), QColor::fromRgbF(1, 1, 1, float(square.opacity())));
    return image;
}

QColor OnboardingSurfaceBackground::baseColor(bool dark)
{
    return dark ? QColor(28, 28, 30) : QColor(242, 242, 247);
}

QColor OnboardingSurfaceBackground::glowColor(bool dark)
{
    return dark ? QColor::fromRgbF(1, 1, 1, 0.04f) : QColor::fromRgbF(0, 0, 0, 0.02f);
}

void OnboardingSurfaceBackground::paintEvent(QPaintEvent*)
{
    const bool dark = VSDesignSystem::schemeOf(*this) == ColorScheme::dark;
    QPainter p(this);
    p.fillRect(rect(), baseColor(dark));
    QRadialGradient glow(QPointF(width() / 2.0, 0), glowRadius);
    glow.setColorAt(0, glowColor(dark));
    QColor clear = glowColor(dark);
    clear.setAlpha(0);
    glow.setColorAt(1, clear);
    p.fillRect(rect(), glow);

    const qreal ratio = devicePixelRatioF();
    if (m_noiseSize != size() || m_noiseRatio != ratio) {
        m_noise = renderNoise(size(), ratio);
        m_noiseSize = size();
        m_noiseRatio = ratio;
        ++m_noiseRenders;
    }
    if (!m_noise.isNull()) {
        p.setCompositionMode(QPainter::CompositionMode_Overlay);
        p.drawImage(QPointF(0, 0), m_noise);
    }
}
