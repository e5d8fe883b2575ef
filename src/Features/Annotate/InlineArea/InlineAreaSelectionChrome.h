#pragma once

#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QFont;
class QPainter;

// The chrome around an in-place selection. Every rectangle here is in one display's view space
// (points, origin at the display's top-left, y down) unless it says desktop space.

// --- Resize handles ---------------------------------------------------------------------------

// In drawing and hit-target order.
enum class InlineAreaResizeHandle { topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left };

struct InlineAreaResizeHandleInfo {
    enum class Anchor { min, mid, max };

    InlineAreaResizeHandle handle;
    Anchor x;
    Anchor y;
    bool adjustsLeft;
    bool adjustsRight;
    bool adjustsTop;
    bool adjustsBottom;
    Qt::CursorShape cursor;  // shown while the pointer is over the handle's hit target
};

inline constexpr std::array kInlineAreaResizeHandles{
    InlineAreaResizeHandleInfo{InlineAreaResizeHandle::topLeft, InlineAreaResizeHandleInfo::Anchor::min,
                               InlineAreaResizeHandleInfo::Anchor::min, true, false, true, false, Qt::SizeFDiagCursor},
    InlineAreaResizeHandleInfo{InlineAreaResizeHandle::top, InlineAreaResizeHandleInfo::Anchor::mid,
                               InlineAreaResizeHandleInfo::Anchor::min, false, false, true, false, Qt::SizeVerCursor},
    InlineAreaResizeHandleInfo{InlineAreaResizeHandle::topRight, InlineAreaResizeHandleInfo::Anchor::max,
                               InlineAreaResizeHandleInfo::Anchor::min, false, true, true, false, Qt::SizeBDiagCursor},
    InlineAreaResizeHandleInfo{InlineAreaResizeHandle::right, InlineAreaResizeHandleInfo::Anchor::max,
                               InlineAreaResizeHandleInfo::Anchor::mid, false, true, false, false, Qt::SizeHorCursor},
    InlineAreaResizeHandleInfo{InlineAreaResizeHandle::bottomRight, InlineAreaResizeHandleInfo::Anchor::max,
                               InlineAreaResizeHandleInfo::Anchor::max, false, true, false, true, Qt::SizeFDiagCursor},
    InlineAreaResizeHandleInfo{InlineAreaResizeHandle::bottom, InlineAreaResizeHandleInfo::Anchor::mid,
                               InlineAreaResizeHandleInfo::Anchor::max, false, false, false, true, Qt::SizeVerCursor},
    InlineAreaResizeHandleInfo{InlineAreaResizeHandle::bottomLeft, InlineAreaResizeHandleInfo::Anchor::min,
                               InlineAreaResizeHandleInfo::Anchor::max, true, false, false, true, Qt::SizeBDiagCursor},
    InlineAreaResizeHandleInfo{InlineAreaResizeHandle::left, InlineAreaResizeHandleInfo::Anchor::min,
                               InlineAreaResizeHandleInfo::Anchor::mid, true, false, false, false, Qt::SizeHorCursor},
};

const InlineAreaResizeHandleInfo& info(InlineAreaResizeHandle handle);
// The handle's anchor on `rect`: its corner or the middle of its edge.
QPointF position(InlineAreaResizeHandle handle, const QRectF& rect);

// The resize arithmetic of a handle drag, in desktop space.
namespace InlineAreaSelectionResize {

inline constexpr double minimumSide = 24;

// `value` kept in lo…hi; unchanged when the range is empty (hi < lo).
double clamped(double value, double lo, double hi);
// `rect` with the edges the handle moves shifted by `translation`, each kept inside 0…container
// and at least minimumSide from the opposite edge where there is room; standardized.
QRectF resizedSelectionRect(const QRectF& rect, InlineAreaResizeHandle handle, QPointF translation,
                            const QSizeF& containerSize);

}  // namespace InlineAreaSelectionResize

// --- Dim shape --------------------------------------------------------------------------------

// The darkened surroundings of the selection: the bounds it is drawn in, and the hole (standardized)
// as a second closed subpath, filled with the odd-even rule. No hole dims everything.
struct InlineAreaDimShape {
    std::optional<QRectF> hole;

    QPainterPath path(const QRectF& bounds) const;
    // Black at 50 % over `bounds`, antialiased, with the hole left clear.
    void fill(QPainter& painter, const QRectF& bounds) const;
};

// --- Selection frame --------------------------------------------------------------------------

// The one-point blue line just inside the selection and, with handles, a white-ringed blue dot
// centred on each handle's anchor. Never takes the pointer; sized to the selection plus the dots.
class InlineAreaSelectionFrame : public QWidget {
    Q_OBJECT

public:
    static constexpr double dotDiameter = 10;
    static constexpr double ringWidth = 1.5;
    // How far the drawing reaches outside the selection (half a dot, and a point of antialiasing).
    static constexpr double outset = dotDiameter / 2 + 1;

    explicit InlineAreaSelectionFrame(QWidget* parent);

    // The selection in the parent's coordinates; none hides the frame.
    void setFrame(const std::optional<QRectF>& rect, bool showsHandles);
    const std::optional<QRectF>& rect() const { return m_rect; }
    bool showsHandles() const { return m_showsHandles; }

    // Draws the frame of `rect` (painter coordinates) in one pass.
    static void paint(QPainter& painter, const QRectF& rect, bool showsHandles);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QRectF> m_rect;
    bool m_showsHandles = false;
};

// A left-button drag measured from its press in global coordinates, so a widget may move under
// the pointer while it is dragged: nothing until the pointer has travelled `minimumDistance`,
// then every move; the release ends only a drag that got under way.
struct InlineAreaDragTracker {
    explicit InlineAreaDragTracker(double minimumDistance = 0) : minimumDistance(minimumDistance) {}

    double minimumDistance;
    std::optional<QPointF> pressGlobal;
    bool isDragging = false;

    void press(QPointF global);
    // The translation once the drag is under way.
    std::optional<QPointF> move(QPointF global);
    // The final translation of a drag that got under way; forgets the press either way.
    std::optional<QPointF> release(QPointF global);
    void reset();
};

// A widget that reports a left-button drag on itself through its tracker: the translation from the
// press (global coordinates) and the pointer in the parent's coordinates. Hiding it mid-drag ends
// nothing.
class InlineAreaDragArea : public QWidget {
    Q_OBJECT

public:
    InlineAreaDragArea(double minimumDistance, QWidget* parent);

    void setMinimumDistance(double distance) { m_tracker.minimumDistance = distance; }

    std::function<void(QPointF translation, QPointF location)> onChanged;
    std::function<void(QPointF translation, QPointF location)> onEnded;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointF parentLocation(QPointF global) const;

    InlineAreaDragTracker m_tracker;
};

// A clear 24-point square centred on a handle's anchor that takes the pointer: it shows the
// handle's resize cursor and reports a drag of one point or more.
class InlineAreaResizeHandleHitTarget : public InlineAreaDragArea {
    Q_OBJECT

public:
    static constexpr double side = 24;
    static constexpr double minimumDistance = 1;

    InlineAreaResizeHandleHitTarget(InlineAreaResizeHandle handle, QWidget* parent);

    InlineAreaResizeHandle handle() const { return m_handle; }
    // Centres the target on the anchor of `selection` (parent coordinates).
    void place(const QRectF& selection);

private:
    InlineAreaResizeHandle m_handle;
};

// --- Size badge -------------------------------------------------------------------------------

// The selection's size on a small rounded panel; never takes the pointer. Its geometry is the
// badge frame plus the panel shadow's margins.
class InlineAreaSizeBadge : public QWidget {
    Q_OBJECT

public:
    static constexpr double cornerRadius = 4;

    explicit InlineAreaSizeBadge(QWidget* parent);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // Places the badge's panel at `frame` (parent coordinates).
    void setFrame(const QRectF& frame);
    const QRectF& frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QRectF m_frame;
};

// --- Chrome layout ----------------------------------------------------------------------------

// Sizes and places the size badge and the capture mode bar. Pure.
namespace InlineAreaChromeLayout {

inline constexpr double badgeHeight = 24;
inline constexpr double badgeHorizontalPadding = 16;  // both sides together
inline constexpr double badgeGap = 6;
inline constexpr double modeBarHeight = 40;
inline constexpr double modeBarPadding = 4;
inline constexpr double modeBarTabSpacing = 2;
inline constexpr double modeBarTabHeight = 32;
inline constexpr double modeBarIconWidth = 14;
inline constexpr double modeBarIconSpacing = 5;
inline constexpr double modeBarTabHorizontalPadding = 10;
inline constexpr double modeBarEdgeMargin = 16;
inline constexpr double modeBarObstacleMargin = 8;

// The system font at 12 points, digits of one width (the theme's badge font).
const QFont& badgeFont();
// The system font at 12 points, medium weight.
const QFont& modeBarLabelFont();

// The measured text plus 16, whole points, by 24.
QSizeF badgeSize(const QString& text);
// One tab a label (its measured width plus icon, spacing and padding), 2 apart, 4 around; 40 high.
double modeBarTabWidth(const QString& label);
QSizeF modeBarSize(const QStringList& labels);
// The bar of `count` tabs that show their icons alone (each its icon plus padding), 40 high.
QSizeF modeBarIconsOnlySize(qsizetype count);
// Whether a bar of `barSize` fits between the padded side edges of the container.
bool modeBarFits(const QSizeF& barSize, const QSizeF& containerSize, const InlineAreaControlInsets& insets);

// Above the selection's top-left corner, else inside it; kept inside the container below safeTop
// and clear of `avoiding` where a spot is free.
QRectF sizeBadgeFrame(const QSizeF& badgeSize, const QRectF& selection, const QSizeF& containerSize, double safeTop,
                      const std::optional<QRectF>& avoiding);
// Centred at the top of the display, or at the bottom when it comes within 8 points of an obstacle;
// the bottom is not tested again.
QRectF modeBarFrame(const QSizeF& barSize, const QSizeF& containerSize, const InlineAreaControlInsets& insets,
                    const QList<QRectF>& avoiding);

}  // namespace InlineAreaChromeLayout
