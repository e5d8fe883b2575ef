#pragma once

#include "Features/Preferences/Models/PreferencesQuickAccessPreviewCardModel.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <variant>

class QVariantAnimation;

// The interactive mock card of the action editor: a card at the card scale (held to the Overlay
// Size range, whatever is stored, and smaller in a pane too narrow for it) between two faded
// neighbours, its six action slots, a swipe target on each side with its arrow, and the removal
// area around it all. Actions are dropped on slots and swipe targets, dragged between them and
// dragged off onto the removal area; hovering an assigned slot or a swipe target shows its
// popover, painted inside the preview (moved in from an edge it would cross).
class PreferencesQuickAccessPreviewCard : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesQuickAccessPreviewCard(PreferencesQuickAccessPreviewCardModel& model, double scale = 1.0,
                                               double swipeTargetDiameter = 24, QWidget* parent = nullptr);

    void setScale(double scale);
    // The sizes as drawn now: at the card scale, or smaller while the widget is too narrow for it.
    const QuickAccessPreviewCardMetrics& metrics() const { return m_metrics; }

    // What lies under a point, in widget coordinates.
    struct RemovalArea {
        bool operator==(const RemovalArea&) const = default;
    };
    using Place = std::variant<QuickAccessActionSlot, QuickAccessSwipeDirection, RemovalArea>;
    std::optional<Place> placeAt(QPointF point) const;
    // Widget geometry of the parts.
    QRectF removalAreaRect() const;
    QRectF cardRect() const;
    QRectF slotRect(QuickAccessActionSlot slot) const;
    QRectF swipeTargetRect(QuickAccessSwipeDirection direction) const;
    // What a screen reader says for a swipe target: "Swipe Left, Dismiss". Each target is an
    // accessible child of the card, with this name, at its rectangle.
    QString swipeTargetAccessibleLabel(QuickAccessSwipeDirection direction) const;

    // At the card scale.
    QSize sizeHint() const override;
    // Narrower than the hint by the part of each swipe target's hit area that holds no drawing,
    // at the slider's least scale.
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    double swipeTargetReach() const;
    // The largest scale up to the card scale whose drawing fits `width`.
    double scaleFitting(int width) const;
    void fitTo(int width);
    QPointF centre() const;
    void followPointer(std::optional<QPointF> point);
    void target(const std::optional<Place>& place);
    void startDrag(const Place& place);
    void paintCard(QPainter& painter, const QRectF& rect, bool interactive);

    PreferencesQuickAccessPreviewCardModel& m_model;
    QuickAccessPreviewCardMetrics m_metrics;
    double m_scale;  // the card scale, held to the slider's range
    std::optional<QPointF> m_pressPosition;
    // A popover fades in and grows from 96 % over 0.12 s, eased out, when it changes.
    QVariantAnimation* m_popoverAppearance = nullptr;
    std::optional<std::variant<QuickAccessActionSlot, QuickAccessSwipeDirection>> m_shownPopover;
};
