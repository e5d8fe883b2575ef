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
#include <QtConcurrent/QtConcurrentRun>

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
    return {double(kMiniatureInset), double(kMiniatureInset), double(MockupPresetThumbnails::width),
            double(MockupPresetThumbnails::height)};
}

} // namespace

// MockupPresetThumbnails -----------------------------------------------------------------------------

MockupPresetThumbnails::Key MockupPresetThumbnails::Key::of(const MockupPreset& preset, double ratio)
{
    return {preset.rotationX, preset.rotationY, preset.rotationZ, preset.perspective, ratio};
}

MockupPresetThumbnails& MockupPresetThumbnails::shared()
{
    static MockupPresetThumbnails thumbnails;
    return thumbnails;
}

std::optional<QImage> MockupPresetThumbnails::cached(const Key& key) const
{
    const auto found = m_images.find(key);
    if (found == m_images.end())
        return std::nullopt;
    return found->second;
}

void MockupPresetThumbnails::request(const Key& key)
{
    if (m_images.contains(key) || m_pending.contains(key))
        return;
    m_pending.insert(key);
    QPointer<MockupPresetThumbnails> self(this);
    // The future is not kept: the answer arrives as a queued call on this object's thread.
    (void)QtConcurrent::run([self, key] {
        QImage image = render(key);
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.get(),
            [self, key, image = std::move(image)] {
                if (!self)
                    return;
                self->m_pending.erase(key);
                self->m_images[key] = image;
                emit self->ready(key);
            },
            Qt::QueuedConnection);
    });
}

QImage MockupPresetThumbnails::render(const Key& key)
{
    const double ratio = key.ratio > 0 && std::isfinite(key.ratio) ? key.ratio : 1;
    QImage image(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(0, 0, width, height);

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
    values.rotationX = key.rotationX;
    values.rotationY = key.rotationY;
    values.rotationZ = key.rotationZ;
    values.perspective = key.perspective;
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

    // The shadow: the turned card moved by the offset, blurred, in device pixels.
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    QImage mask(image.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setTransform(QTransform::fromTranslate(kShadowOffset.x(), kShadowOffset.y()) * toDevice);
        maskPainter.fillPath(turned, Qt::black);
    }
    AnnotateExportPainting::blurMask(mask, kShadowRadius / 2 * ratio);
    mask.setDevicePixelRatio(ratio);
    painter.setOpacity(kShadowOpacity);
    painter.drawImage(QPointF(0, 0), mask);
    painter.setOpacity(1);

    painter.fillPath(turned, Qt::white);
    return image;
}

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

    MockupPresetThumbnails& thumbnails = MockupPresetThumbnails::shared();
    connect(&thumbnails, &MockupPresetThumbnails::ready, this, [this](const MockupPresetThumbnails::Key& key) {
        if (key == thumbnailKey())
            update();
    });
    thumbnails.request(thumbnailKey());
}

void MockupPresetButtonInline::setSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    update();
}

MockupPresetThumbnails::Key MockupPresetButtonInline::thumbnailKey() const
{
    return MockupPresetThumbnails::Key::of(m_preset, devicePixelRatioF());
}

std::optional<QImage> MockupPresetButtonInline::thumbnail() const
{
    return MockupPresetThumbnails::shared().cached(thumbnailKey());
}

QSize MockupPresetButtonInline::sizeHint() const
{
    const QFontMetrics metrics(nameFont());
    return {MockupPresetThumbnails::width + 2 * kMiniatureInset,
            MockupPresetThumbnails::height + 2 * kMiniatureInset + kNameSpacing + metrics.height()};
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
    if (const auto image = thumbnail()) {
        painter.save();
        painter.setClipPath(clip);
        painter.drawImage(frame, *image);
        painter.restore();
    } else {
        // Not rendered yet, or for another pixel ratio (the window moved to another screen).
        MockupPresetThumbnails::shared().request(thumbnailKey());
    }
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
