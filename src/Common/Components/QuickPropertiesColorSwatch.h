#pragma once

#include "Common/Annotate/AnnotateColorPaletteStore.h"

#include <QColor>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QDragEnterEvent;
class QDropEvent;
class QPainter;
class QPalette;

// The round colour samples of the quick properties bar and its colour popover, and the drop
// targets of the favourite colours. Sizes in points; every view here runs on the GUI thread.

// A disc of `color` inside `disc` with a ring inside its edge: the accent colour 2 wide when
// selected, else the secondary colour at 35 % 1 wide. A clear colour shows a hollow circle and
// the "slash.circle" symbol at half the diameter (at least 9).
void paintQuickColorSwatch(QPainter& painter, const QRectF& disc, const QColor& color, bool isSelected,
                           const QPalette& palette, qreal devicePixelRatio);
// The symbol size of a clear swatch of diameter `size`.
int quickColorSwatchClearSymbolSize(double size);

class QuickPropertiesColorSwatch : public QWidget {
    Q_OBJECT
public:
    QuickPropertiesColorSwatch(const QColor& color, bool isSelected, double size, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    bool isSelected() const { return m_isSelected; }
    void setColor(const QColor& color, bool isSelected);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    bool m_isSelected = false;
    double m_size = 16;
};

// Accepting colour drags for a view, as a filter of its drag events: a drag that offers plain
// text hovers as "targeted"; a drop of plain text is reported as handled and decoded at once; a
// colour payload then reaches the handler from the event loop (so the handler may rebuild the view
// that took the drop), text that is no colour payload does nothing. Without a handler the view
// takes no drops.
class QuickColorDropTarget : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const AnnotateColorDragPayload&)>;

    // Owned by `owner`; `onTargetedChanged` runs whenever the hover flag flips.
    QuickColorDropTarget(QWidget& owner, Handler handler, std::function<void()> onTargetedChanged);

    bool acceptsDrops() const { return bool(m_handler); }
    bool isTargeted() const { return m_isTargeted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dragEnter(QDragEnterEvent* event);
    void drop(QDropEvent* event);
    void setTargeted(bool targeted);

    QWidget& m_owner;
    Handler m_handler;
    std::function<void()> m_onTargetedChanged;
    bool m_isTargeted = false;
};

// A swatch that is clicked and dragged: `disc` (in widget coordinates) is its hit area; a click
// runs onSelect, a drag offers the colour's drag payload with `dragRole` as its favourite role.
class QuickColorSwatchButton : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QColor color;
        QSize frame;
        QRectF disc;
        bool isSelected = false;
        QString tooltip;
        bool isDraggable = true;
        std::optional<AnnotateColorPaletteRole> dragRole = std::nullopt;
    };

    QuickColorSwatchButton(Options options, std::function<void()> onSelect, QWidget* parent = nullptr);

    const Options& options() const { return m_options; }
    QColor color() const { return m_options.color; }
    bool isSelected() const { return m_options.isSelected; }
    void click();

    QSize sizeHint() const override { return m_options.frame; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Drawn beneath the swatch's children; the swatch itself by default.
    virtual void paintContent(QPainter& painter);

private:
    bool hitsDisc(QPointF point) const;

    Options m_options;
    std::function<void()> m_onSelect;
    std::optional<QPoint> m_pressPosition;
};

// The cells of the popover's colour grids: a 24-point square whose top right leaves room for the
// remove badge that overhangs it by 5 points and for the 28-point drop ring around the swatch.
namespace QuickColorGridCell {
inline constexpr int size = 31;
inline const QRectF square{2, 5, 24, 24};
inline const QRectF disc{3, 6, 22, 22};
} // namespace QuickColorGridCell

// A swatch of the popover (22 points in a 24-point square) with an optional remove badge and an
// optional drop target.
class QuickPropertiesPaletteColorButton : public QuickColorSwatchButton {
    Q_OBJECT
public:
    struct Arguments {
        QColor color;
        QString title;
        bool isSelected = false;
        std::optional<AnnotateColorPaletteRole> sourceFavoriteRole = std::nullopt;
        std::function<void()> overlayAction = {};
        QString overlayHelp = {};
        QuickColorDropTarget::Handler onDropPayload = {};
        std::function<void()> onSelect = {};
    };

    explicit QuickPropertiesPaletteColorButton(Arguments arguments, QWidget* parent = nullptr);

    // The remove badge; none without an overlay action.
    QWidget* removeBadge() const { return m_badge; }
    const QuickColorDropTarget& dropTarget() const { return *m_drop; }

protected:
    void paintContent(QPainter& painter) override;

private:
    QWidget* m_badge = nullptr;
    QuickColorDropTarget* m_drop = nullptr;
};

// The "+" slot after the favourites: a dashed circle of 22 points, "arrow.down" while a colour
// hovers; a click runs onTap.
class QuickPropertiesFavoriteDropSlot : public QWidget {
    Q_OBJECT
public:
    QuickPropertiesFavoriteDropSlot(std::function<void()> onTap, QuickColorDropTarget::Handler onDropPayload,
                                    QWidget* parent = nullptr);

    bool isTargeted() const { return m_drop->isTargeted(); }
    QString symbolName() const;
    QSize sizeHint() const override { return {QuickColorGridCell::size, QuickColorGridCell::size}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onTap;
    QuickColorDropTarget* m_drop = nullptr;
};

// The row shown in place of the favourites while there are none: a dashed "+" circle and
// "Drag colors here", tinted with the accent colour while a colour hovers.
class QuickPropertiesFavoriteEmptyDropTarget : public QWidget {
    Q_OBJECT
public:
    QuickPropertiesFavoriteEmptyDropTarget(std::function<void()> onTap, QuickColorDropTarget::Handler onDropPayload,
                                           QWidget* parent = nullptr);

    bool isTargeted() const { return m_drop->isTargeted(); }
    QString symbolName() const;
    QColor foregroundColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onTap;
    QuickColorDropTarget* m_drop = nullptr;
};

// Draws the dashed circle of the add and drop slots: `fill` inside, a 1-point outline of dashes 3
// and gaps 2 in `outline`.
void paintDashedColorSlot(QPainter& painter, const QRectF& circle, const QColor& fill, const QColor& outline);
