#include "Shared/Styles/ApplicationTheme.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QThread>
#include <QWidget>

#include <cmath>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

bool hasApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

struct PaletteColours {
    QColor window, windowText, base, alternateBase, text, placeholder, button, buttonText, highlight, highlightedText,
        light, midlight, mid, dark, shadow, link, toolTipBase, toolTipText, disabledText;
};

const PaletteColours kLight {
    .window = QColor(242, 242, 242), .windowText = QColor(29, 29, 31), .base = QColor(255, 255, 255),
    .alternateBase = QColor(245, 245, 247), .text = QColor(29, 29, 31), .placeholder = QColor(128, 128, 133),
    .button = QColor(252, 252, 252), .buttonText = QColor(29, 29, 31), .highlight = QColor(0, 122, 255),
    .highlightedText = QColor(255, 255, 255), .light = QColor(255, 255, 255), .midlight = QColor(235, 235, 235),
    .mid = QColor(196, 196, 199), .dark = QColor(160, 160, 164), .shadow = QColor(100, 100, 100),
    .link = QColor(0, 104, 218), .toolTipBase = QColor(255, 255, 255), .toolTipText = QColor(29, 29, 31),
    .disabledText = QColor(170, 170, 175),
};

const PaletteColours kDark {
    .window = QColor(31, 31, 31), .windowText = QColor(236, 236, 238), .base = QColor(40, 40, 42),
    .alternateBase = QColor(48, 48, 50), .text = QColor(236, 236, 238), .placeholder = QColor(152, 152, 157),
    .button = QColor(58, 58, 60), .buttonText = QColor(236, 236, 238), .highlight = QColor(10, 132, 255),
    .highlightedText = QColor(255, 255, 255), .light = QColor(84, 84, 88), .midlight = QColor(70, 70, 74),
    .mid = QColor(72, 72, 76), .dark = QColor(20, 20, 22), .shadow = QColor(0, 0, 0),
    .link = QColor(64, 156, 255), .toolTipBase = QColor(44, 44, 46), .toolTipText = QColor(236, 236, 238),
    .disabledText = QColor(110, 110, 115),
};

// Fusion as the application draws it:
// - it outlines check boxes and radio buttons with the window colour darkened, which all but
//   vanishes on a dark window; on a dark palette the outline is drawn in the light role instead;
// - a line edit's frame is two antialiased rounded outlines, stroked again on every repaint of
//   the field (each keystroke); it is drawn once per size, focus and colours and then copied.
class OutlinedIndicatorStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameLineEdit && drawCachedLineEditFrame(option, painter, widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
        if (!indicator || ApplicationTheme::schemeOf(option->palette) != ColorScheme::dark)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(option->palette.color(QPalette::Light), 1));
        const QRectF frame = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton)
            painter->drawEllipse(frame);
        else
            painter->drawRect(frame.adjusted(0, 0, -1, -1));
        painter->restore();
    }

private:
    // The frame reads the size, the focus and the window and highlight colours, nothing else.
    bool drawCachedLineEditFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        const QRect rect = option->rect;
        const QTransform& transform = painter->worldTransform();
        const bool wholePixels = transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx())
                                 && transform.dy() == std::round(transform.dy());
        const bool plain = wholePixels && painter->opacity() == 1.0 && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
        // Pixmaps belong to the GUI thread.
        if (!plain || rect.isEmpty() || rect.width() > 4096 || rect.height() > 512
            || option->palette.window().style() != Qt::SolidPattern || QThread::currentThread() != qApp->thread())
            return false;
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Formatting a key with QString::arg costs more than the copy it finds.
        const quint32 fields[] = {0x647a6c65u /* a tag of our own */,
                                  quint32(rect.width()) << 16 | quint32(rect.height()),
                                  quint32(std::lround(ratio * 1000)) << 1 | (option->state & State_HasFocus ? 1u : 0u),
                                  option->palette.window().color().rgba(),
                                  option->palette.highlight().color().rgba()};
        QChar units[2 * std::size(fields)];
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            units[2 * i] = QChar(char16_t(fields[i] & 0xffffu));
            units[2 * i + 1] = QChar(char16_t(fields[i] >> 16));
        }
        const QString key(units, qsizetype(std::size(units)));
        QPixmap frame;
        if (!QPixmapCache::find(key, &frame)) {
            frame = QPixmap((QSizeF(rect.size()) * ratio).toSize());
            frame.setDevicePixelRatio(ratio);
            frame.fill(Qt::transparent);
            QPainter drawing(&frame);
            const auto drawAtOrigin = [&]<typename Option>(const Option& original) {
                Option at = original;
                at.rect = QRect(QPoint(0, 0), rect.size());
                QProxyStyle::drawPrimitive(PE_FrameLineEdit, &at, &drawing, widget);
            };
            if (const auto* lineEdit = qstyleoption_cast<const QStyleOptionFrame*>(option))
                drawAtOrigin(*lineEdit);
            else
                drawAtOrigin(*option);
            drawing.end();
            QPixmapCache::insert(key, frame);
        }
        painter->drawPixmap(rect.topLeft(), frame);
        return true;
    }
};

void installOutlinedIndicators()
{
    QStyle* current = QApplication::style();
    if (dynamic_cast<OutlinedIndicatorStyle*>(current) || current->name() != u"fusion"_s)
        return;
    QApplication::setStyle(new OutlinedIndicatorStyle(u"fusion"_s));
}

void repaintTopLevels()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}

} // namespace

ColorScheme ApplicationTheme::schemeOf(const QPalette& palette)
{
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness() ? ColorScheme::dark
                                                                                                         : ColorScheme::light;
}

QPalette ApplicationTheme::ownPalette(ColorScheme scheme)
{
    const PaletteColours& c = scheme == ColorScheme::dark ? kDark : kLight;
    QPalette palette;
    const struct {
        QPalette::ColorRole role;
        QColor color;
    } roles[] = {
        {QPalette::Window, c.window}, {QPalette::WindowText, c.windowText}, {QPalette::Base, c.base},
        {QPalette::AlternateBase, c.alternateBase}, {QPalette::Text, c.text}, {QPalette::PlaceholderText, c.placeholder},
        {QPalette::Button, c.button}, {QPalette::ButtonText, c.buttonText}, {QPalette::BrightText, c.highlightedText},
        {QPalette::Highlight, c.highlight}, {QPalette::HighlightedText, c.highlightedText}, {QPalette::Light, c.light},
        {QPalette::Midlight, c.midlight}, {QPalette::Mid, c.mid}, {QPalette::Dark, c.dark}, {QPalette::Shadow, c.shadow},
        {QPalette::Link, c.link}, {QPalette::LinkVisited, c.link}, {QPalette::ToolTipBase, c.toolTipBase},
        {QPalette::ToolTipText, c.toolTipText},
    };
    for (const auto& r : roles)
        palette.setColor(QPalette::All, r.role, r.color);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, c.disabledText);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, c.highlight);
    return palette;
}

QString ApplicationTheme::iconThemeName(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? u"breeze-dark"_s : u"breeze"_s;
}

void ApplicationTheme::apply(ColorScheme scheme)
{
    if (!hasApplication())
        return;
    installOutlinedIndicators();
    bool changed = false;
    if (m_own) {
        if (m_platform == scheme) {
            restorePlatformPalette();
            changed = true;
        } else if (*m_own != scheme) {
            setOwnPalette(scheme, m_platform);
            changed = true;
        }
    }
    if (!m_own) {
        // The platform's palette may have turned while ours hid it.
        const ColorScheme platform = schemeOf(QApplication::palette());
        if (platform != scheme) {
            setOwnPalette(scheme, platform);
            changed = true;
        }
    }
    const QString icons = iconThemeName(scheme);
    if (QIcon::themeName() != icons) {
        QIcon::setThemeName(icons);
        changed = true;
    }
    if (changed)
        repaintTopLevels();
}

void ApplicationTheme::restorePlatformPalette()
{
    if (!m_own || !hasApplication())
        return;
    m_own.reset();
    // A palette that sets no role is the platform's (the application's palette is unset again).
    QApplication::setPalette(QPalette());
}

void ApplicationTheme::setOwnPalette(ColorScheme scheme, ColorScheme platform)
{
    m_own = scheme;
    m_platform = platform;
    QApplication::setPalette(ownPalette(scheme));
}
