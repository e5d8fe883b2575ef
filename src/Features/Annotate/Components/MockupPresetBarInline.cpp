#include "Features/Annotate/Components/MockupPresetBarInline.h"

#include "Features/Annotate/Components/AnnotateMockupTransformModifier.h"
#include "Features/Annotate/Services/AnnotateExportPainting.h"
#include "Features/Annotate/Services/DefaultPresets.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTransform>
#include <QVariantAnimation>

#include <cmath>

namespace {

constexpr QSizeF kCardSize {30, 20};
constexpr double kCardCornerRadius = 2;
constexpr double kMiniatureCornerRadius = 4;
constexpr double kShadowOpacity = 0.33;
constexpr double kShadowRadius = 1;
constexpr QPointF kShadowOffset {0.5, 0.5};

constexpr int kButtonSpacing = 10;
constexpr int kRowHorizontalPadding = 12;
constexpr int kRowVerticalPadding = 8;
constexpr int kNameSpacing = 4;
// Room around the miniature for its hover growth.
constexpr int kMiniatureInset = 2;

QFont nameFont()
{
    QFont font;
    font.setPixelSize(9);
    return font;
}

QRectF miniatureFrame()
{
    return {double(kMiniatureInset), double(kMiniatureInset), double(MockupPresetButtonInline::miniatureWidth),
            double(MockupPresetButtonInline::miniatureHeight)};
}

} // namespace

// MockupPresetButtonInline ---------------------------------------------------------------------------

MockupPresetButtonInline::MockupPresetButtonInline(MockupPreset preset, bool isSelected, std::function<void()> action,
                                                   QWidget* parent)
    : QAbstractButton(parent), m_preset(std::move(preset)), m_isSelected(isSelected)
{
    setText(m_preset.name);
    setToolTip(QString());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_scaleAnimation = new QVariantAnimation(this);
    m_scaleAnimation->setDuration(hoverAnimationMilliseconds);
    m_scaleAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_scaleAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_scale = value.toDouble();
        update();
    });

    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });

}

void MockupPresetButtonInline::setSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    update();
}

void MockupPresetButtonInline::paintMiniature(QPainter& painter, const QRectF& frame, const MockupPreset& preset,
                                              double devicePixelRatio)
{
    const double ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient wash(frame.topLeft(), frame.bottomRight());
    QColor blue(0, 122, 255), purple(175, 82, 222);
    blue.setAlphaF(0.2f);
    purple.setAlphaF(0.2f);
    wash.setColorAt(0, blue);
    wash.setColorAt(1, purple);
    painter.fillRect(frame, wash);

    // The card turned about its centre: vertical axis, then horizontal (both with the preset's
    // perspective), then in the plane. A tilt that cannot be projected shows the card flat.
    const QRectF card(QPointF(frame.center().x() - kCardSize.width() / 2, frame.center().y() - kCardSize.height() / 2),
                      kCardSize);
    AnnotateMockupTransformModifier::Values values;
    values.rotationX = preset.rotationX;
    values.rotationY = preset.rotationY;
    values.rotationZ = preset.rotationZ;
    values.perspective = preset.perspective;
    const QRectF local(QPointF(0, 0), card.size());
    QTransform tilt = QTransform::fromTranslate(card.left(), card.top());
    if (const auto corners = AnnotateMockupTransformModifier::projectedCorners(values, card)) {
        QTransform projected;
        if (QTransform::quadToQuad(QPolygonF({local.topLeft(), local.topRight(), local.bottomRight(), local.bottomLeft()}),
                                   *corners, projected))
            tilt = projected;
    }
    QPainterPath outline;
    outline.addRoundedRect(local, kCardCornerRadius, kCardCornerRadius);
    const QPainterPath turned = tilt.map(outline);

    // The shadow: the turned card moved by the offset and blurred, in a mask of the frame's device pixels.
    QImage mask(int(std::ceil(frame.width() * ratio)), int(std::ceil(frame.height() * ratio)), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setTransform(QTransform::fromTranslate(kShadowOffset.x() - frame.left(), kShadowOffset.y() - frame.top())
                                 * QTransform::fromScale(ratio, ratio));
        maskPainter.fillPath(turned, Qt::black);
    }
    AnnotateExportPainting::blurMask(mask, kShadowRadius / 2 * ratio);
    mask.setDevicePixelRatio(ratio);
    const double opacity = painter.opacity();
    painter.setOpacity(opacity * kShadowOpacity);
    painter.drawImage(frame.topLeft(), mask);
    painter.setOpacity(opacity);

    painter.fillPath(turned, Qt::white);
    painter.restore();
}

QRectF MockupPresetButtonInline::miniatureRect() const
{
    return miniatureFrame();
}

QSize MockupPresetButtonInline::sizeHint() const
{
    const QFontMetrics metrics(nameFont());
    return {miniatureWidth + 2 * kMiniatureInset,
            miniatureHeight + 2 * kMiniatureInset + kNameSpacing + metrics.height()};
}

void MockupPresetButtonInline::setHovered(bool hovered)
{
    if (m_isHovered == hovered)
        return;
    m_isHovered = hovered;
    m_scaleAnimation->stop();
    m_scaleAnimation->setStartValue(m_scale);
    m_scaleAnimation->setEndValue(hovered ? hoverScale : 1.0);
    m_scaleAnimation->start();
}

void MockupPresetButtonInline::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void MockupPresetButtonInline::leaveEvent(QEvent* event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void MockupPresetButtonInline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = miniatureFrame();

    // The miniature and its outline grow about their centre; the name does not.
    painter.save();
    painter.translate(frame.center());
    painter.scale(m_scale, m_scale);
    painter.translate(-frame.center());
    QPainterPath clip;
    clip.addRoundedRect(frame, kMiniatureCornerRadius, kMiniatureCornerRadius);
    painter.save();
    painter.setClipPath(clip);
    paintMiniature(painter, frame, m_preset, devicePixelRatioF());
    painter.restore();
    QColor outline = m_isSelected ? ColorToken {ColorToken::Source::accent, 1}.resolve(palette()) : QColor(Qt::gray);
    if (!m_isSelected)
        outline.setAlphaF(0.3f);
    const double lineWidth = m_isSelected ? 2 : 1;
    painter.setPen(QPen(outline, lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(clip);
    painter.restore();

    const QFont font = nameFont();
    const QFontMetrics metrics(font);
    const QRect nameArea(0, int(frame.bottom()) + kMiniatureInset + kNameSpacing, width(), metrics.height());
    painter.setFont(font);
    painter.setPen((m_isSelected ? SidebarColors::labelPrimary : SidebarColors::labelSecondary).resolve(palette()));
    painter.drawText(nameArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     metrics.elidedText(m_preset.name, Qt::ElideRight, nameArea.width()));
}

// MockupPresetBarInline ------------------------------------------------------------------------------

MockupPresetBarInline::MockupPresetBarInline(AnnotateState& state, QWidget* parent)
    : MockupPresetBarInline(state, DefaultPresets::all(), parent)
{
}

MockupPresetBarInline::MockupPresetBarInline(AnnotateState& state, QList<MockupPreset> presets, QWidget* parent)
    : QScrollArea(parent), m_state(&state)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(kRowHorizontalPadding, kRowVerticalPadding, kRowHorizontalPadding, kRowVerticalPadding);
    row->setSpacing(kButtonSpacing);
    for (const MockupPreset& preset : presets) {
        const bool selected = state.selectedMockupPresetId() && *state.selectedMockupPresetId() == preset.id;
        auto* button = new MockupPresetButtonInline(preset, selected, [this, preset] {
            if (m_state)
                m_state->applyMockupPreset(preset);
        }, content);
        row->addWidget(button, 0, Qt::AlignVCenter);
        m_buttons.append(button);
    }
    row->addStretch(1);
    setWidget(content);

    connect(&state, &AnnotateState::selectedMockupPresetIdChanged, this, &MockupPresetBarInline::refreshSelection);
}

void MockupPresetBarInline::refreshSelection()
{
    if (!m_state)
        return;
    const std::optional<QUuid> selected = m_state->selectedMockupPresetId();
    for (MockupPresetButtonInline* button : m_buttons)
        button->setSelected(selected && *selected == button->preset().id);
}
