#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QTimer;

// A small read-only status mark for the trailing end of a settings row: a tinted capsule with an
// optional symbol or spinner and a one-line label (pill), or a tinted disc of a given diameter
// with only the symbol or spinner (circle). The one tint colours the text, the symbol, the fill
// and the border. No state beyond its configuration, no actions.
class StatusBadge final : public QWidget {
    Q_OBJECT
public:
    struct Style {
        enum class Kind { circle, pill };
        Kind kind = Kind::pill;
        double size = 0;  // the circle's diameter in points

        static Style pill() { return {Kind::pill, 0}; }
        static Style circle(double size) { return {Kind::circle, size}; }
        bool operator==(const Style&) const = default;
    };

    struct Configuration {
        QString label;  // the pill's text; in both styles the accessible name
        std::optional<QString> systemImage;
        QColor tint;
        Style style = Style::pill();
        bool showsProgress = false;  // a spinner in place of the symbol
    };

    // What goes before the label (pill) or on the disc (circle).
    enum class Symbol { none, image, spinner };

    // The tinted chrome of a style: fill and 1 point border opacities of the tint.
    struct Look {
        double fillOpacity;
        double borderOpacity;
        double borderWidth;
    };
    static Look look(Style::Kind kind);

    static constexpr int spacing = 5;
    static constexpr int horizontalPadding = 8;
    static constexpr int verticalPadding = 4;
    static constexpr int spinnerFrame = 12;
    static constexpr double spinnerScale = 0.72;

    // E.g. `new StatusBadge({.label = text, .systemImage = u"checkmark.circle.fill"_s, .tint = green})`.
    explicit StatusBadge(Configuration configuration, QWidget* parent = nullptr);

    const Configuration& configuration() const { return m_configuration; }
    void setConfiguration(Configuration configuration);

    Symbol symbol() const;
    QColor fillColor() const;
    QColor borderColor() const;
    // The label as drawn in the current width: one line, elided when too narrow.
    QString displayedLabel() const;

    static QFont labelFont();
    static QFont symbolFont();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyConfiguration();
    // The symbol element's width; 0 for none.
    int symbolWidth() const;
    void paintSymbol(QPainter& painter, const QRectF& frame) const;

    Configuration m_configuration;
    QTimer* m_spin;
    int m_spinAngle = 0;
};
