#include "Features/Annotate/InlineArea/InlineAreaPropertyControls.h"

#include "Shared/Localization/Texts/AnnotateOvet.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
namespace Theme = OvetDadevovizaTheme;

namespace {

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// A rounded rectangle with a border `width` wide drawn inside its edge.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width = 1)
{
    const double inset = width / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width));
    const double r = std::max(0.0, radius - inset);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), r, r);
}

// A label of a fixed size may have no size hint of its own.
QSize labelSize(const QWidget& label)
{
    return label.sizeHint().expandedTo(label.minimumSize());
}

// The sRGB grey of level 0.12 the checkmark takes on light swatches.
QColor darkCheckmark()
{
    return QColor::fromRgbF(0.12f, 0.12f, 0.12f);
}

}  // namespace

// Caret --------------------------------------------------------------------------------------------------

QPolygonF InlineAreaCaretShape::path(const QRectF& rect) const
{
    const double x = rect.left() + caretX;
    if (edge == InlineAreaCaretEdge::bottom) {
        const double bottom = rect.bottom();
        return QPolygonF({{x - halfBase, bottom - baseInset}, {x, bottom + reach}, {x + halfBase, bottom - baseInset},
                          {x - halfBase, bottom - baseInset}});
    }
    const double top = rect.top();
    return QPolygonF({{x - halfBase, top + baseInset}, {x, top - reach}, {x + halfBase, top + baseInset},
                      {x - halfBase, top + baseInset}});
}

// Buttons ------------------------------------------------------------------------------------------------

InlineAreaValueButton::InlineAreaValueButton(std::function<void()> action, QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

void InlineAreaValueButton::setSelected(bool selected)
{
    if (selected != isChecked())
        setChecked(selected);
}

void InlineAreaValueButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void InlineAreaValueButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

InlineAreaPropertyButton::InlineAreaPropertyButton(Options options, QWidget* label, std::function<void()> action,
                                                   QWidget* parent)
    : InlineAreaValueButton(std::move(action), parent), m_tooltip(std::move(options.tooltip)), m_width(options.width),
      m_label(label)
{
    if (m_label) {
        m_label->setParent(this);
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setSelected(options.isSelected);
    setAccessibleName(m_tooltip);
    setTooltipEdge(options.tooltipEdge);
}

void InlineAreaPropertyButton::setTooltipEdge(InlineAreaTooltipEdge edge)
{
    ovetTooltip(this, m_tooltip, edge);
}

std::optional<QColor> InlineAreaPropertyButton::backgroundColor() const
{
    const ColorScheme scheme = Theme::colorScheme(palette());
    if (isSelected())
        return Theme::selectedBackground(scheme);
    if (isHovering() && isEnabled())
        return Theme::hoverBackground(scheme);
    return std::nullopt;
}

QSize InlineAreaPropertyButton::sizeHint() const
{
    const int frameWidth = m_width.value_or(m_label ? labelSize(*m_label).width() : 0);
    return {std::max(minimumFaceWidth, frameWidth), faceHeight};
}

void InlineAreaPropertyButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    if (!m_label)
        return;
    const QSize hint = labelSize(*m_label);
    const QSize size(std::min(hint.width(), m_width.value_or(hint.width())), std::min(hint.height(), faceHeight));
    m_label->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void InlineAreaPropertyButton::paintEvent(QPaintEvent*)
{
    const std::optional<QColor> background = backgroundColor();
    if (!background)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(*background);
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
}

// Labels -------------------------------------------------------------------------------------------------

InlineAreaThicknessDot::InlineAreaThicknessDot(double diameter, QColor color, QWidget* parent)
    : QWidget(parent), m_diameter(diameter), m_color(std::move(color))
{
}

void InlineAreaThicknessDot::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QSize InlineAreaThicknessDot::sizeHint() const
{
    const int side = static_cast<int>(std::ceil(m_diameter));
    return {side, side};
}

void InlineAreaThicknessDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    const QPointF centre = QRectF(rect()).center();
    painter.drawEllipse(centre, m_diameter / 2, m_diameter / 2);
}

InlineAreaSymbolLabel::InlineAreaSymbolLabel(QString symbol, int pointSize, QColor color, QWidget* parent)
    : QWidget(parent), m_symbol(std::move(symbol)), m_pointSize(pointSize), m_color(std::move(color))
{
}

void InlineAreaSymbolLabel::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void InlineAreaSymbolLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawCentred(painter, tintedSymbol(m_symbol, m_pointSize, m_color, devicePixelRatioF()), QRectF(rect()));
}

InlineAreaTextStyleGlyph::InlineAreaTextStyleGlyph(AnnotateOvetTextStyle style, QColor color, QColor panelColor,
                                                   QWidget* parent)
    : QWidget(parent), m_style(style), m_color(std::move(color)), m_panelColor(std::move(panelColor))
{
}

void InlineAreaTextStyleGlyph::setColors(const QColor& color, const QColor& panelColor)
{
    if (color == m_color && panelColor == m_panelColor)
        return;
    m_color = color;
    m_panelColor = panelColor;
    update();
}

void InlineAreaTextStyleGlyph::paintEvent(QPaintEvent*)
{
    static const QString letter = u"T"_s;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF frame = QRectF(rect());
    const auto drawLetter = [&](const QColor& color, QPointF offset) {
        painter.setPen(color);
        painter.drawText(frame.translated(offset), Qt::AlignCenter, letter);
    };
    switch (m_style) {
    case AnnotateOvetTextStyle::normal:
        painter.setFont(systemFont(16, QFont::DemiBold));
        drawLetter(m_color, {});
        break;
    case AnnotateOvetTextStyle::fill: {
        // The chip fills the glyph's square; its letter is the 12-point cut so that it sits inside.
        const QRectF chip(frame.center() - QPointF(side / 2.0, side / 2.0), QSizeF(side, side));
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawRoundedRect(chip, 3, 3);
        painter.setFont(systemFont(12, QFont::DemiBold));
        drawLetter(m_panelColor, {});
        break;
    }
    case AnnotateOvetTextStyle::outline:
        painter.setFont(systemFont(16, QFont::DemiBold));
        for (const QPointF offset : {QPointF(-outlineOffset, 0), QPointF(outlineOffset, 0), QPointF(0, -outlineOffset),
                                     QPointF(0, outlineOffset)})
            drawLetter(m_color, offset);
        drawLetter(m_panelColor, {});
        break;
    }
}

// Colour swatch --------------------------------------------------------------------------------------------

InlineAreaColorSwatch::InlineAreaColorSwatch(AnnotateOvetColor color, std::function<void()> action, QWidget* parent)
    : InlineAreaValueButton(std::move(action), parent), m_color(color)
{
    setAccessibleName(displayName(color));
}

void InlineAreaColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(QRectF(rect()).center() - QPointF(side / 2.0, side / 2.0), QSizeF(side, side));
    painter.setPen(Qt::NoPen);
    painter.setBrush(::color(m_color));
    painter.drawRoundedRect(square, 3, 3);
    if (m_color == AnnotateOvetColor::white)
        strokeInside(painter, square, 3, QColor::fromRgbF(0, 0, 0, 0.18f));
    if (isSelected()) {
        const QColor ink = prefersDarkForeground(m_color) ? darkCheckmark() : QColor(Qt::white);
        drawCentred(painter, tintedSymbol(u"checkmark"_s, 10, ink, devicePixelRatioF()), square);
    }
}

// Font size combo ------------------------------------------------------------------------------------------

InlineAreaFontSizeCombo::InlineAreaFontSizeCombo(double fontSize, bool opensUpward, std::function<void(double)> onSelect,
                                                 QWidget* parent)
    : QAbstractButton(parent), m_fontSize(fontSize), m_opensUpward(opensUpward), m_onSelect(std::move(onSelect))
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(L10n::AnnotateOvet::fontSize());
    connect(this, &QAbstractButton::clicked, this, [this] { setOpen(!isOpen()); });
}

InlineAreaFontSizeCombo::~InlineAreaFontSizeCombo()
{
    // Deferred: the combo may go away while the list is handling the click that chose a size.
    if (m_menu) {
        m_menu->hide();
        m_menu->deleteLater();
    }
}

void InlineAreaFontSizeCombo::setFontSize(double fontSize)
{
    if (fontSize == m_fontSize)
        return;
    m_fontSize = fontSize;
    update();
    if (m_menu)
        m_menu->update();
}

void InlineAreaFontSizeCombo::setOpensUpward(bool upward)
{
    if (upward == m_opensUpward)
        return;
    m_opensUpward = upward;
    placeMenu();
}

QString InlineAreaFontSizeCombo::displayText(double fontSize)
{
    const long long rounded = std::isfinite(fontSize) ? std::llround(fontSize) : 0;
    return QString::asprintf("%lld", rounded);
}

bool InlineAreaFontSizeCombo::marks(double rowSize, double fontSize)
{
    return std::abs(rowSize - fontSize) < 0.5;
}

QRectF InlineAreaFontSizeCombo::listFrame(bool opensUpward)
{
    const double height = sizes.size() * rowHeight + 2 * listPadding;
    const double top = opensUpward ? fieldHeight - listGap - height : fieldHeight + listGap;
    return QRectF(0, top, fieldWidth, height);
}

void InlineAreaFontSizeCombo::setOpen(bool open)
{
    if (open == isOpen())
        return;
    if (open) {
        m_menu = new InlineAreaFontSizeMenu(*this);
        placeMenu();
        m_menu->show();
        m_menu->raise();
    } else {
        m_menu->hide();
        m_menu->deleteLater();
        m_menu = nullptr;
    }
    watchAncestors(open);
    update();
}

void InlineAreaFontSizeCombo::choose(double size)
{
    const QPointer<InlineAreaFontSizeCombo> alive(this);
    if (m_onSelect)
        m_onSelect(size);
    if (alive)
        setOpen(false);
}

void InlineAreaFontSizeCombo::placeMenu()
{
    if (!m_menu)
        return;
    const QMargins shadow = Theme::ovetPanelChrome(listCornerRadius, Theme::colorScheme(palette())).shadowMargins();
    QWidget* host = m_menu->parentWidget();
    const QPoint origin = host ? mapTo(host, QPoint(0, 0)) : QPoint(0, 0);
    const QRect list = listFrame(m_opensUpward).toRect().translated(origin);
    m_menu->setGeometry(list.marginsAdded(shadow));
    m_menu->update();
}

// The list lives in the window, so it follows the field when anything between them moves.
void InlineAreaFontSizeCombo::watchAncestors(bool watch)
{
    for (QWidget* widget = this; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (watch)
            widget->installEventFilter(this);
        else
            widget->removeEventFilter(this);
    }
}

bool InlineAreaFontSizeCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (m_menu && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeMenu();
    return QAbstractButton::eventFilter(watched, event);
}

bool InlineAreaFontSizeCombo::event(QEvent* event)
{
    if (event->type() == QEvent::ParentAboutToChange)
        setOpen(false);
    return QAbstractButton::event(event);
}

void InlineAreaFontSizeCombo::hideEvent(QHideEvent* event)
{
    setOpen(false);
    QAbstractButton::hideEvent(event);
}

void InlineAreaFontSizeCombo::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Theme::colorScheme(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(0, 0, fieldWidth, fieldHeight);
    strokeInside(painter, frame, 4, isOpen() ? Theme::brandBlue() : Theme::divider(scheme));

    constexpr double padding = 8;
    constexpr double chevronSize = 9;
    const QRectF chevron(frame.right() - padding - chevronSize, frame.center().y() - chevronSize / 2, chevronSize,
                         chevronSize);
    painter.setFont(Theme::badgeFont());
    painter.setPen(Theme::icon(scheme));
    painter.drawText(QRectF(padding, 0, chevron.left() - 4 - padding, fieldHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     displayText(m_fontSize));
    drawCentred(painter, tintedSymbol(u"chevron.down"_s, int(chevronSize), Theme::secondaryText(scheme), devicePixelRatioF()),
                chevron);
}

InlineAreaFontSizeMenu::InlineAreaFontSizeMenu(InlineAreaFontSizeCombo& combo)
    : QWidget(combo.window()), m_combo(&combo)
{
    setMouseTracking(true);
    setAccessibleName(L10n::AnnotateOvet::fontSize());
}

QRectF InlineAreaFontSizeMenu::listRect() const
{
    const QMargins shadow =
        Theme::ovetPanelChrome(InlineAreaFontSizeCombo::listCornerRadius, Theme::colorScheme(palette())).shadowMargins();
    return QRectF(rect().marginsRemoved(shadow));
}

QRectF InlineAreaFontSizeMenu::rowRect(int index) const
{
    const QRectF list = listRect();
    return QRectF(list.left(), list.top() + InlineAreaFontSizeCombo::listPadding + index * InlineAreaFontSizeCombo::rowHeight,
                  list.width(), InlineAreaFontSizeCombo::rowHeight);
}

std::optional<int> InlineAreaFontSizeMenu::rowAt(QPointF point) const
{
    for (int i = 0; i < int(InlineAreaFontSizeCombo::sizes.size()); ++i)
        if (rowRect(i).contains(point))
            return i;
    return std::nullopt;
}

void InlineAreaFontSizeMenu::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Theme::colorScheme(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Theme::ovetPanelChrome(InlineAreaFontSizeCombo::listCornerRadius, scheme).paint(painter, listRect());
    painter.setFont(Theme::badgeFont());
    for (int i = 0; i < int(InlineAreaFontSizeCombo::sizes.size()); ++i) {
        const double size = InlineAreaFontSizeCombo::sizes[i];
        const QRectF row = rowRect(i);
        if (m_hovered == size) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::hoverBackground(scheme));
            painter.drawRect(row);
        }
        const bool marked = m_combo && InlineAreaFontSizeCombo::marks(size, m_combo->fontSize());
        painter.setPen(marked ? Theme::brandBlue() : Theme::icon(scheme));
        painter.drawText(row, Qt::AlignCenter, InlineAreaFontSizeCombo::displayText(size));
    }
}

void InlineAreaFontSizeMenu::mouseMoveEvent(QMouseEvent* event)
{
    const std::optional<int> row = rowAt(event->position());
    const std::optional<double> hovered = row ? std::optional(InlineAreaFontSizeCombo::sizes[*row]) : std::nullopt;
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void InlineAreaFontSizeMenu::leaveEvent(QEvent*)
{
    if (m_hovered) {
        m_hovered.reset();
        update();
    }
}

void InlineAreaFontSizeMenu::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void InlineAreaFontSizeMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<int> row = rowAt(event->position());
    if (row && m_combo)
        m_combo->choose(InlineAreaFontSizeCombo::sizes[*row]);
}

// Slider ------------------------------------------------------------------------------------------------

InlineAreaSlider::InlineAreaSlider(QString label, double value, double minimum, double maximum,
                                   InlineAreaTooltipEdge tooltipEdge, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_label(std::move(label)), m_value(value), m_minimum(minimum), m_maximum(std::max(minimum, maximum)),
      m_callbacks(std::move(callbacks))
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_label);
    setTooltipEdge(tooltipEdge);
}

InlineAreaSlider::~InlineAreaSlider()
{
    endEdit();
}

void InlineAreaSlider::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void InlineAreaSlider::setTooltipEdge(InlineAreaTooltipEdge edge)
{
    ovetTooltip(this, m_label, edge);
}

double InlineAreaSlider::positionOf(double value) const
{
    const double left = sidePadding + thumbDiameter / 2;
    const double span = trackWidth - thumbDiameter;
    if (m_maximum <= m_minimum)
        return left;
    const double fraction = std::clamp((value - m_minimum) / (m_maximum - m_minimum), 0.0, 1.0);
    return left + fraction * span;
}

double InlineAreaSlider::valueAt(double x) const
{
    const double left = sidePadding + thumbDiameter / 2;
    const double span = trackWidth - thumbDiameter;
    const double fraction = std::clamp((x - left) / span, 0.0, 1.0);
    return std::clamp(m_minimum + fraction * (m_maximum - m_minimum), m_minimum, m_maximum);
}

void InlineAreaSlider::change(double value)
{
    if (m_lastReported == value)
        return;
    m_lastReported = value;
    m_value = value;
    update();
    if (m_callbacks.onChange)
        m_callbacks.onChange(value);
}

void InlineAreaSlider::endEdit()
{
    if (!m_editing)
        return;
    m_editing = false;
    m_lastReported.reset();
    if (m_callbacks.onEnd)
        m_callbacks.onEnd();
}

void InlineAreaSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_editing) {
        event->ignore();
        return;
    }
    m_editing = true;
    if (m_callbacks.onBegin)
        m_callbacks.onBegin();
    change(valueAt(event->position().x()));
}

void InlineAreaSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_editing)
        change(valueAt(event->position().x()));
}

void InlineAreaSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_editing || event->button() != Qt::LeftButton)
        return;
    change(valueAt(event->position().x()));
    endEdit();
}

void InlineAreaSlider::hideEvent(QHideEvent* event)
{
    endEdit();
    QWidget::hideEvent(event);
}

void InlineAreaSlider::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = Theme::colorScheme(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr double trackHeight = 3;
    const double y = height() / 2.0;
    const QRectF track(sidePadding, y - trackHeight / 2, trackWidth, trackHeight);
    const double thumbX = positionOf(m_value);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::divider(scheme));
    painter.drawRoundedRect(track, trackHeight / 2, trackHeight / 2);
    painter.setBrush(Theme::brandBlue());
    painter.drawRoundedRect(QRectF(track.left(), track.top(), thumbX - track.left(), trackHeight), trackHeight / 2,
                            trackHeight / 2);
    const QRectF thumb(thumbX - thumbDiameter / 2, y - thumbDiameter / 2, thumbDiameter, thumbDiameter);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.12f));
    painter.drawEllipse(thumb.translated(0, 0.5));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.16f), 0.5));
    painter.drawEllipse(thumb.adjusted(0.25, 0.25, -0.25, -0.25));
}

// Watermark field ----------------------------------------------------------------------------------------

InlineAreaWatermarkField::InlineAreaWatermarkField(const QString& text, std::function<void(const QString&)> onChange,
                                                   QWidget* parent)
    : QLineEdit(text, parent), m_onChange(std::move(onChange))
{
    setFrame(false);
    setFixedSize(fieldWidth, fieldHeight);
    setFont(systemFont(12, QFont::Normal));
    // QLineEdit keeps 2 points of its own on each side: 8 in all.
    setTextMargins(6, 0, 6, 0);
    const QString prompt = L10n::AnnotateOvet::watermarkPlaceholder(AnnotateOvetDrawSettings::watermarkTextLimit);
    setPlaceholderText(prompt);
    setAccessibleName(prompt);
    applyColors();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) {
        if (m_onChange)
            m_onChange(AnnotateOvetDrawSettings::limitedWatermarkText(edited));
    });
}

void InlineAreaWatermarkField::showText(const QString& text)
{
    if (text != this->text())
        setText(text);
}

namespace {
// The width the prompt has: the field less its padding (the text margins and QLineEdit's own 2).
constexpr int kPromptWidth = InlineAreaWatermarkField::fieldWidth - 2 * 8;
constexpr int kSmallestPromptPixels = 8;
}  // namespace

QFont InlineAreaWatermarkField::promptFont() const
{
    QFont fitted = font();
    const QString prompt = placeholderText();
    while (QFontMetricsF(fitted).horizontalAdvance(prompt) > kPromptWidth && fitted.pixelSize() > kSmallestPromptPixels)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void InlineAreaWatermarkField::applyColors()
{
    const ColorScheme scheme = parentWidget() ? Theme::colorScheme(parentWidget()->palette()) : Theme::colorScheme(palette());
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, Theme::icon(scheme));
    // The prompt is drawn by paintEvent, in a font that fits it.
    colors.setColor(QPalette::PlaceholderText, Qt::transparent);
    if (colors != palette())
        setPalette(colors);
}

void InlineAreaWatermarkField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

void InlineAreaWatermarkField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (text().isEmpty() && !placeholderText().isEmpty()) {
        const QFont fitted = promptFont();
        painter.setFont(fitted);
        const QWidget* source = parentWidget() ? parentWidget() : this;
        QColor prompt = source->palette().color(QPalette::PlaceholderText);
        if (prompt.alpha() == 0)
            prompt = QApplication::palette().color(QPalette::PlaceholderText);
        painter.setPen(prompt);
        const QRectF line = QRectF(rect()).adjusted(8, 0, -8, 0);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(fitted).elidedText(placeholderText(), Qt::ElideRight, line.width()));
    }
    const ColorScheme scheme = parentWidget() ? Theme::colorScheme(parentWidget()->palette()) : Theme::colorScheme(palette());
    strokeInside(painter, QRectF(rect()), 4, Theme::divider(scheme));
}
