#include "Shared/Components/ShortcutButtonStyle.h"

#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double kShortcutButtonCornerRadius = 7;

QFont sizedFont(const QFont& base, int pixelSize, QFont::Weight weight)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// Draws the button with its content scaled about its centre; at scale 1 it steps aside. The
// button keeps its geometry, so nothing around it moves.
class PressScaleEffect final : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

    void setScale(double scale)
    {
        m_scale = scale;
        setEnabled(scale < 1);
        update();
    }

protected:
    void draw(QPainter* painter) override
    {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (pixmap.isNull())
            return;
        const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(centre);
        painter->scale(m_scale, m_scale);
        painter->translate(-centre);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    double m_scale = 1;
};

}  // namespace

ShortcutKeycapButton::ShortcutKeycapButton(QWidget* parent, int horizontalPadding, int verticalPadding)
    : QAbstractButton(parent), m_press(new QVariantAnimation(this)), m_horizontalPadding(horizontalPadding),
      m_verticalPadding(verticalPadding)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    m_press->setDuration(100);
    m_press->setEasingCurve(QEasingCurve::InOutQuad);
    m_press->setStartValue(0.0);
    m_press->setEndValue(0.0);
    auto* effect = new PressScaleEffect(this);
    effect->setEnabled(false);
    setGraphicsEffect(effect);
    connect(m_press, &QVariantAnimation::valueChanged, effect, [this, effect] { effect->setScale(pressScale()); });
    connect(this, &QAbstractButton::pressed, this, [this] { animatePress(1); });
    connect(this, &QAbstractButton::released, this, [this] { animatePress(0); });
}

void ShortcutKeycapButton::animatePress(double target)
{
    const double now = m_press->currentValue().toDouble();
    m_press->stop();
    m_press->setStartValue(now);
    m_press->setEndValue(target);
    m_press->start();
}

double ShortcutKeycapButton::pressScale() const
{
    return 1 - 0.03 * m_press->currentValue().toDouble();
}

void ShortcutKeycapButton::setContent(QWidget* content)
{
    if (m_content == content)
        return;
    if (m_content)
        m_content->hide();
    m_content = content;
    if (m_content) {
        if (m_content->parentWidget() != this)
            m_content->setParent(this);
        // Clicks anywhere on the button press it.
        m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_content->show();
    }
    updateGeometry();
    place();
}

void ShortcutKeycapButton::setRecording(bool recording)
{
    if (m_isRecording == recording)
        return;
    m_isRecording = recording;
    update();
}

QSize ShortcutKeycapButton::sizeHint() const
{
    const QSize inner = m_content ? m_content->sizeHint().expandedTo(m_content->minimumSizeHint()) : QSize();
    return inner + QSize(2 * m_horizontalPadding, 2 * m_verticalPadding);
}

void ShortcutKeycapButton::resizeEvent(QResizeEvent*)
{
    place();
}

bool ShortcutKeycapButton::event(QEvent* event)
{
    // The content sits outside any layout: a change of its size (other key caps after a reset)
    // reaches the button only as this request.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        place();
    }
    return QAbstractButton::event(event);
}

void ShortcutKeycapButton::place()
{
    if (m_content)
        m_content->setGeometry(rect().adjusted(m_horizontalPadding, m_verticalPadding, -m_horizontalPadding, -m_verticalPadding));
}

void ShortcutKeycapButton::paintEvent(QPaintEvent*)
{
    if (!m_isRecording)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(frame, kShortcutButtonCornerRadius, kShortcutButtonCornerRadius);
    painter.fillPath(path, ColorToken{ColorToken::Source::accent, 0.08}.resolve(palette()));
    painter.setPen(QPen(ColorToken{ColorToken::Source::accent, 0.5}.resolve(palette()), 1));
    painter.drawPath(path);
}

EmptyShortcutCTAView::EmptyShortcutCTAView(QString title, int minWidth, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)), m_minWidth(minWidth)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize EmptyShortcutCTAView::sizeHint() const
{
    const QFontMetrics text(sizedFont(font(), 12, QFont::Medium));
    const int width = 11 + 5 + text.horizontalAdvance(m_title);
    return {qMax(m_minWidth, width), qMax(text.height(), 14)};
}

void EmptyShortcutCTAView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor accent = ColorToken{ColorToken::Source::accent, 1}.resolve(palette());
    const QFont titleFont = sizedFont(font(), 12, QFont::Medium);
    const int textWidth = QFontMetrics(titleFont).horizontalAdvance(m_title);
    const int total = 11 + 5 + textWidth;
    const int left = (width() - total) / 2;
    const QPixmap symbol = tintedSymbol(QStringLiteral("return"), 11, accent, devicePixelRatioF());
    drawCentred(painter, symbol, QRectF(left, 0, 11, height()));
    painter.setFont(titleFont);
    painter.setPen(accent);
    painter.drawText(QRectF(left + 16, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

ShortcutResetButton::ShortcutResetButton(QWidget* parent) : QAbstractButton(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(L10n::Common::resetToDefault());
    setAccessibleName(L10n::Common::resetToDefault());
}

void ShortcutResetButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor colour = ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(palette());
    if (!isEnabled())
        colour.setAlphaF(colour.alphaF() * 0.4f);
    drawCentred(painter, tintedSymbol(QStringLiteral("arrow.counterclockwise"), 12, colour, devicePixelRatioF()), QRectF(rect()));
}
