#include "Shared/Components/AppearanceModePicker.h"

#include "Shared/Styles/DesignTokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {

QColor grey(double white)
{
    return QColor::fromRgbF(static_cast<float>(white), static_cast<float>(white), static_cast<float>(white));
}

QColor blend(const QColor& from, const QColor& to, double t)
{
    const auto mix = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

// A rectangle with the given corners rounded.
QPainterPath roundedPath(const QRectF& r, double radius, bool left, bool right)
{
    QPainterPath path;
    const double d = 2 * radius;
    path.moveTo(r.left() + (left ? radius : 0), r.top());
    if (right) {
        path.lineTo(r.right() - radius, r.top());
        path.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
        path.lineTo(r.right(), r.bottom() - radius);
        path.arcTo(QRectF(r.right() - d, r.bottom() - d, d, d), 0, -90);
    } else {
        path.lineTo(r.topRight());
        path.lineTo(r.bottomRight());
    }
    if (left) {
        path.lineTo(r.left() + radius, r.bottom());
        path.arcTo(QRectF(r.left(), r.bottom() - d, d, d), 270, -90);
        path.lineTo(r.left(), r.top() + radius);
        path.arcTo(QRectF(r.left(), r.top(), d, d), 180, -90);
    } else {
        path.lineTo(r.bottomLeft());
        path.lineTo(r.topLeft());
    }
    path.closeSubpath();
    return path;
}

void fillBar(QPainter& painter, const QRectF& bar, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(bar, 2, 2);
}

} // namespace

AppearanceThumbnailView::AppearanceThumbnailView(AppearanceMode mode, bool isSelected, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent)
    , m_mode(mode)
    , m_selected(isSelected)
    , m_selection(isSelected ? 1 : 0)
    , m_animation(new QVariantAnimation(this))
{
    setText(displayName(mode));
    setAccessibleName(displayName(mode));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_animation->setDuration(150);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_selection = value.toDouble();
        update();
    });
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

void AppearanceThumbnailView::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    m_animation->stop();
    m_animation->setStartValue(m_selection);
    m_animation->setEndValue(selected ? 1.0 : 0.0);
    m_animation->start();
}

QColor AppearanceThumbnailView::outlineColor() const
{
    return m_selected ? palette().color(QPalette::Highlight) : QColor(Qt::transparent);
}

QColor AppearanceThumbnailView::labelColor() const
{
    return palette().color(m_selected ? QPalette::Highlight : QPalette::WindowText);
}

QFont AppearanceThumbnailView::labelFont()
{
    QFont font;
    font.setPixelSize(10);
    return font;
}

QSize AppearanceThumbnailView::sizeHint() const
{
    const QFontMetrics metrics(labelFont());
    const int width = std::max(thumbnailWidth, metrics.horizontalAdvance(text())) + 2 * margin;
    // The text's own line: a script drawn in a fallback font (Chinese, Japanese) stands taller than
    // the label font's line.
    const int line = std::max(metrics.height(), metrics.boundingRect(text()).height());
    return {width, margin + thumbnailHeight + labelSpacing + line + margin};
}

QRectF AppearanceThumbnailView::thumbnailFrame() const
{
    return {(width() - thumbnailWidth) / 2.0, double(margin), double(thumbnailWidth), double(thumbnailHeight)};
}

void AppearanceThumbnailView::paintWindowPreview(QPainter& painter, const QRectF& frame, bool isDark)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(frame, isDark ? grey(0.14) : QColor(Qt::white));

    // Title bar: three 6 point dots, padded 6 horizontally and 5 vertically.
    const QRectF titleBar(frame.left(), frame.top(), frame.width(), 16);
    painter.fillRect(titleBar, isDark ? grey(0.22) : grey(0.92));
    const QColor dots[] = {QColor(255, 59, 48), QColor(255, 204, 0), QColor(40, 205, 65)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(withOpacity(dots[i], 0.9));
        painter.drawEllipse(QRectF(frame.left() + 6 + i * 10, frame.top() + 5, 6, 6));
    }

    // Sidebar, 22 wide, three bars 3 apart inside a 4 point padding.
    const QRectF body(frame.left(), titleBar.bottom(), frame.width(), frame.bottom() - titleBar.bottom());
    const QRectF sidebar(body.left(), body.top(), 22, body.height());
    painter.fillRect(sidebar, isDark ? grey(0.18) : grey(0.95));
    const QColor sidebarBar = isDark ? withOpacity(QColor(Qt::white), 0.15) : withOpacity(QColor(Qt::black), 0.08);
    for (int i = 0; i < 3; ++i)
        fillBar(painter, QRectF(sidebar.left() + 4, sidebar.top() + 4 + i * 7, sidebar.width() - 8, 4), sidebarBar);

    // Content: a 6 and a 4 point bar, 3 apart, inside a 6 point padding.
    const QRectF content(sidebar.right(), body.top(), body.right() - sidebar.right(), body.height());
    painter.fillRect(content, isDark ? grey(0.14) : QColor(Qt::white));
    const QRectF inner = content.adjusted(6, 6, -6, -6);
    fillBar(painter, QRectF(inner.left(), inner.top(), inner.width(), 6), isDark ? withOpacity(QColor(Qt::white), 0.12) : withOpacity(QColor(Qt::black), 0.06));
    fillBar(painter, QRectF(inner.left(), inner.top() + 9, inner.width(), 4), isDark ? withOpacity(QColor(Qt::white), 0.08) : withOpacity(QColor(Qt::black), 0.04));
    painter.restore();
}

void AppearanceThumbnailView::paintThumbnail(QPainter& painter, const QRectF& frame, AppearanceMode mode)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outer;
    outer.addRoundedRect(frame, cornerRadius, cornerRadius);
    painter.setClipPath(outer);
    if (mode == AppearanceMode::system) {
        const QRectF left(frame.left(), frame.top(), frame.width() / 2, frame.height());
        const QRectF right(left.right(), frame.top(), frame.width() / 2, frame.height());
        painter.save();
        painter.setClipPath(roundedPath(left, cornerRadius, true, false), Qt::IntersectClip);
        paintWindowPreview(painter, left, false);
        painter.restore();
        painter.save();
        painter.setClipPath(roundedPath(right, cornerRadius, false, true), Qt::IntersectClip);
        paintWindowPreview(painter, right, true);
        painter.restore();
    } else {
        paintWindowPreview(painter, frame, mode == AppearanceMode::dark);
    }
    painter.restore();
}

void AppearanceThumbnailView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = thumbnailFrame();

    // Shadow: black at 0.15, radius 2, one point down.
    for (int spread = 2; spread >= 1; --spread) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, int(255 * 0.15 / (spread + 1))));
        const QRectF shadow = frame.translated(0, 1).adjusted(-spread / 2.0, -spread / 2.0, spread / 2.0, spread / 2.0);
        painter.drawRoundedRect(shadow, cornerRadius + spread / 2.0, cornerRadius + spread / 2.0);
    }
    paintThumbnail(painter, frame, m_mode);

    const QColor accent = palette().color(QPalette::Highlight);
    const QColor outline = blend(QColor(0, 0, 0, 0), accent, m_selection);
    if (outline.alpha() > 0) {
        painter.setPen(QPen(outline, outlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, cornerRadius, cornerRadius);
    }

    painter.setFont(labelFont());
    painter.setPen(blend(palette().color(QPalette::WindowText), accent, m_selection));
    const QRectF label(0, frame.bottom() + labelSpacing, width(), height() - frame.bottom() - labelSpacing);
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, text());
}

AppearanceModePicker::AppearanceModePicker(AppearanceMode selection, QWidget* parent)
    : QWidget(parent)
    , m_selection(selection)
{
    auto* layout = new QHBoxLayout(this);
    // The tiles' margins hold the outline and the shadow, which take no room of their own: the
    // 14 points and the padding lie between what the tiles draw.
    const int margin = AppearanceThumbnailView::margin;
    layout->setContentsMargins(0, verticalPadding - margin, 0, verticalPadding - margin);
    layout->setSpacing(tileSpacing - 2 * margin);
    for (size_t i = 0; i < kAppearanceModes.size(); ++i) {
        const AppearanceMode mode = kAppearanceModes[i];
        m_tiles[i] = new AppearanceThumbnailView(mode, mode == selection, [this, mode] {
            setSelection(mode);
            emit selectionChanged(mode);
        }, this);
        layout->addWidget(m_tiles[i], 0, Qt::AlignVCenter);
    }
}

void AppearanceModePicker::setSelection(AppearanceMode mode)
{
    m_selection = mode;
    for (AppearanceThumbnailView* tile : m_tiles)
        tile->setSelected(tile->mode() == mode);
}

AppearanceThumbnailView* AppearanceModePicker::tile(AppearanceMode mode) const
{
    for (AppearanceThumbnailView* tile : m_tiles) {
        if (tile->mode() == mode)
            return tile;
    }
    return nullptr;
}
