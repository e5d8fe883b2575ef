#include "Features/Annotate/Components/AnnotateCustomColorPickerPanel.h"

#include "Features/Annotate/Components/QuickPropertiesColorSwatch.h"
#include "Features/Annotate/Services/AnnotateColorPaletteStore.h"
#include "Shared/Localization/L10nCommon.h"
#include "Shared/Styles/DesignTokens.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Add swatch ------------------------------------------------------------------------------------------

AnnotateAddColorSwatch::AnnotateAddColorSwatch(double size, QWidget* parent)
    : QWidget(parent)
    , m_size(size)
{
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
}

void AnnotateAddColorSwatch::paint(QPainter& painter, const QRectF& circle, const QPalette& palette, qreal devicePixelRatio)
{
    const ColorToken secondary{ColorToken::Source::secondaryLabel, 1};
    paintDashedColorSlot(painter, circle, SidebarColors::itemDefault.withOpacity(0.55).resolve(palette),
                         secondary.withOpacity(0.45).resolve(palette));
    const int symbol = std::max(9, int(circle.width() * 0.48));
    drawCentred(painter, tintedSymbol(u"plus"_s, symbol, secondary.resolve(palette), devicePixelRatio), circle);
}

void AnnotateAddColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), palette(), devicePixelRatioF());
}

// Fields ----------------------------------------------------------------------------------------------

// Saturation left to right, brightness bottom to top, at the panel's hue.
class AnnotateCustomColorPickerPanel::SaturationBrightnessField : public QWidget {
public:
    explicit SaturationBrightnessField(AnnotateCustomColorPickerPanel& panel)
        : QWidget(&panel)
        , m_panel(panel)
    {
        setFixedHeight(118);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 6, 6);
        painter.setClipPath(clip);
        QLinearGradient saturation(0, 0, width(), 0);
        saturation.setColorAt(0, Qt::white);
        saturation.setColorAt(1, QColor::fromHsvF(float(m_panel.hue()), 1, 1));
        painter.fillRect(rect(), saturation);
        QLinearGradient brightness(0, 0, 0, height());
        brightness.setColorAt(0, QColor(0, 0, 0, 0));
        brightness.setColorAt(1, Qt::black);
        painter.fillRect(rect(), brightness);
        const QPointF knob(m_panel.saturation() * width(), (1 - m_panel.brightness()) * height());
        painter.setClipping(false);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(knob, 5, 5);
    }
    void mousePressEvent(QMouseEvent* event) override { pick(event->position()); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            pick(event->position());
    }

private:
    void pick(QPointF at)
    {
        const double s = std::clamp(at.x() / std::max(1, width()), 0.0, 1.0);
        const double b = std::clamp(1 - at.y() / std::max(1, height()), 0.0, 1.0);
        m_panel.setComponents(m_panel.hue(), s, b, m_panel.alpha());
    }

    AnnotateCustomColorPickerPanel& m_panel;
};

// A horizontal 0…1 track: the hue spectrum, or the colour from clear to opaque over a checkerboard.
class AnnotateCustomColorPickerPanel::ComponentSlider : public QWidget {
public:
    enum class Component { hue, alpha };

    ComponentSlider(AnnotateCustomColorPickerPanel& panel, Component component)
        : QWidget(&panel)
        , m_panel(panel)
        , m_component(component)
    {
        setFixedHeight(14);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 7, 7);
        painter.setClipPath(clip);
        QLinearGradient track(0, 0, width(), 0);
        if (m_component == Component::hue) {
            for (int i = 0; i <= 6; ++i)
                track.setColorAt(i / 6.0, QColor::fromHsvF(float(std::min(i / 6.0, 0.9999)), 1, 1));
        } else {
            for (int x = 0; x < width(); x += 7)
                for (int y = 0; y < height(); y += 7)
                    painter.fillRect(x, y, 7, 7, ((x + y) / 7) % 2 ? QColor(200, 200, 200) : Qt::white);
            QColor opaque = QColor::fromHsvF(float(m_panel.hue()), float(m_panel.saturation()), float(m_panel.brightness()));
            QColor clear = opaque;
            clear.setAlphaF(0);
            track.setColorAt(0, clear);
            track.setColorAt(1, opaque);
        }
        painter.fillRect(rect(), track);
        painter.setClipping(false);
        const double value = m_component == Component::hue ? m_panel.hue() : m_panel.alpha();
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(std::clamp(value * width(), 6.0, width() - 6.0), height() / 2.0), 5, 5);
    }
    void mousePressEvent(QMouseEvent* event) override { pick(event->position().x()); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            pick(event->position().x());
    }

private:
    void pick(double x)
    {
        const double value = std::clamp(x / std::max(1, width()), 0.0, 1.0);
        if (m_component == Component::hue)
            m_panel.setComponents(value, m_panel.saturation(), m_panel.brightness(), m_panel.alpha());
        else
            m_panel.setComponents(m_panel.hue(), m_panel.saturation(), m_panel.brightness(), value);
    }

    AnnotateCustomColorPickerPanel& m_panel;
    Component m_component;
};

// Panel -----------------------------------------------------------------------------------------------

AnnotateCustomColorPickerPanel::AnnotateCustomColorPickerPanel(const QColor& draftColor, Actions actions, QWidget* parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
{
    if (!AnnotateColorPaletteStore::isClear(draftColor)) {
        const QColor hsv = draftColor.toHsv();
        m_hue = std::max(0.0, double(hsv.hsvHueF()));  // -1 for greys
        m_saturation = hsv.hsvSaturationF();
        m_brightness = hsv.valueF();
        m_alpha = hsv.alphaF();
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_field = new SaturationBrightnessField(*this);
    m_hueSlider = new ComponentSlider(*this, ComponentSlider::Component::hue);
    m_alphaSlider = new ComponentSlider(*this, ComponentSlider::Component::alpha);
    column->addWidget(m_field);
    column->addWidget(m_hueSlider);
    column->addWidget(m_alphaSlider);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch(1);
    m_cancel = new QPushButton(L10n::Common::cancel(), this);
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    m_apply = new QPushButton(L10n::Common::apply(), this);
    m_apply->setDefault(true);
    m_apply->setShortcut(QKeySequence(Qt::Key_Return));
    for (QPushButton* button : {m_cancel, m_apply}) {
        button->setFont(Typography::labelSmall());
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_actions.onCancel)
            m_actions.onCancel();
    });
    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (m_actions.onApply)
            m_actions.onApply();
    });
}

QColor AnnotateCustomColorPickerPanel::editedColor() const
{
    return QColor::fromHsvF(float(std::min(m_hue, 0.9999)), float(m_saturation), float(m_brightness), float(m_alpha)).toRgb();
}

void AnnotateCustomColorPickerPanel::setComponents(double hue, double saturation, double brightness, double alpha)
{
    m_hue = std::clamp(hue, 0.0, 1.0);
    m_saturation = std::clamp(saturation, 0.0, 1.0);
    m_brightness = std::clamp(brightness, 0.0, 1.0);
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    m_field->update();
    m_hueSlider->update();
    m_alphaSlider->update();
    if (m_actions.onEdit)
        m_actions.onEdit(editedColor());
}
