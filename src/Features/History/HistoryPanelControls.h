#pragma once

#include "Features/History/HistoryAnimatedValue.h"
#include "Features/History/HistoryBackgroundStyle.h"
#include "Shared/Styles/ColorScheme.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// Drawing helpers of the history panel's chrome. The panel is laid out in points at its base size
// and drawn at the panel's scale: a rectangle in base points becomes a widget rectangle by
// multiplying it; painters draw in base points under a scaled transform.
namespace HistoryChrome {

QRect deviceRect(const QRectF& base, double scale);
// The system UI font at `pixelSize` base points.
QFont chromeFont(double pixelSize, QFont::Weight weight);
// Primary and secondary label colours of the scheme, and the palette's accent, at an opacity.
QColor primary(ColorScheme scheme, double opacity = 1);
QColor secondary(ColorScheme scheme, double opacity = 1);
QColor accent(double opacity = 1);
QColor white(double opacity);
QColor black(double opacity);
// `from` blended towards `to` by `t` (0 … 1), alpha included.
QColor mix(const QColor& from, const QColor& to, double t);

// The chrome surfaces: the search field's fill, outline and shadow.
QColor chromeSurfaceFill(ColorScheme scheme, HistoryBackgroundStyle style);
QColor chromeSurfaceBorder(ColorScheme scheme);
QColor chromeSurfaceShadow(ColorScheme scheme);
// A soft shadow under a capsule (radius and downward offset in base points).
void drawCapsuleShadow(QPainter& painter, const QRectF& capsule, const QColor& color, double radius, double offsetY);

}  // namespace HistoryChrome

// A button of the history panel drawn in base points at the panel's scale in the given scheme;
// its widget size is its base size times the scale. GUI thread.
class HistoryScaledButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit HistoryScaledButton(QWidget* parent = nullptr);

    void setPanelScale(double scale);
    void setColorScheme(ColorScheme scheme);
    double panelScale() const { return m_scale; }
    ColorScheme colorScheme() const { return m_scheme; }

    virtual QSizeF baseSize() const = 0;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Draws in base points over the rectangle (0, 0, baseSize()).
    virtual void paintBase(QPainter& painter) = 0;
    void resizeToBase();
    bool isHovering() const { return m_hovering; }

private:
    double m_scale = 1;
    ColorScheme m_scheme = ColorScheme::light;
    bool m_hovering = false;
};

// A filter pill: its title on one line, an accent gradient when selected, a faint fill otherwise.
// A change of selection given a motion blends between the two looks; the state changes at once.
class HistorySelectionPill final : public HistoryScaledButton {
    Q_OBJECT
public:
    struct Style {
        double horizontalPadding = 12;
        double verticalPadding = 7;
        double fontSize = 12;
        std::optional<double> minWidth = {};
    };
    HistorySelectionPill(const QString& title, Style style, QWidget* parent = nullptr);

    void setSelected(bool selected, const std::optional<HistoryMotion>& motion = std::nullopt);
    bool isSelected() const { return m_selected; }
    // How selected it is drawn now: 0 not … 1 fully; and its move.
    double drawnSelection() const { return m_drawnSelection->value(); }
    HistoryAnimatedValue& selectionMotion() { return *m_drawnSelection; }
    QString title() const { return text(); }
    QSizeF baseSize() const override;

protected:
    void paintBase(QPainter& painter) override;

private:
    Style m_style;
    bool m_selected = false;
    HistoryAnimatedValue* m_drawnSelection;
};

// A circular symbol button with a tooltip; accent tinted while active.
class HistoryControlButton final : public HistoryScaledButton {
    Q_OBJECT
public:
    HistoryControlButton(const QString& symbol, double diameter, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    QString symbol() const { return m_symbol; }
    void setActive(bool active);
    bool isActive() const { return m_active; }
    QSizeF baseSize() const override { return {m_diameter, m_diameter}; }

protected:
    void paintBase(QPainter& painter) override;

private:
    QString m_symbol;
    double m_diameter;
    bool m_active = false;
};

// A labelled button of the browser's selection bar: symbol and title; red when destructive.
class HistorySelectionControlButton final : public HistoryScaledButton {
    Q_OBJECT
public:
    HistorySelectionControlButton(const QString& title, const QString& symbol, bool isDestructive,
                                  QWidget* parent = nullptr);

    bool isDestructive() const { return m_destructive; }
    QSizeF baseSize() const override;

protected:
    void paintBase(QPainter& painter) override;

private:
    QString m_symbol;
    bool m_destructive;
};
