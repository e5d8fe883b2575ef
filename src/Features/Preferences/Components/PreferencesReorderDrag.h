#pragma once

#include <QString>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QDropEvent;
class QMimeData;
class QPainter;

// The reordering drag of the settings lists whose rows are dragged by a handle.
namespace PreferencesReorderDrag {

inline constexpr int handleWidth = 14;
// The handle's hit area is its symbol's column grown by this on each side.
inline constexpr int handleHitMargin = 4;

} // namespace PreferencesReorderDrag

// A row of such a list: a drop target of its list's reorder drags only, drawn with the accent
// wash while it is the dragged one and a divider under it unless it is the last.
class PreferencesReorderRow : public QWidget {
public:
    struct Target {
        QString mimeType;
        std::function<bool()> isDragged;
        // Whether a reorder of this list is under way.
        std::function<bool()> validate;
        // The pointer entered the row at its index.
        std::function<void(int index)> entered;
        std::function<void()> dropped;
    };

    PreferencesReorderRow(Target target, QWidget* parent);

    void setPlace(int index, bool showsDivider);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A reorder drag of this list, answered as a move; anything else is refused.
    bool acceptsReorder(QDropEvent* event) const;

    Target m_target;
    int m_index = 0;
    bool m_showsDivider = false;
};

// A row's drag handle: three lines, brighter under the pointer, the only start of its row's drag.
// The drag has no image (the highlighted row itself shows where the item is); it ends when
// QDrag::exec returns, dropped, cancelled or released elsewhere.
class PreferencesReorderHandle : public QWidget {
public:
    struct Drag {
        // Marks the row as dragged; the drag's identifier.
        std::function<QUuid()> begin;
        // The drag's data (the QDrag owns it).
        std::function<QMimeData*()> data;
        // Told the identifier once the drag is over.
        std::function<void(const QUuid&)> ended;
    };

    PreferencesReorderHandle(Drag drag, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovered(bool hovered);

    Drag m_drag;
    bool m_hovered = false;
    std::optional<QPoint> m_pressPosition;
};
