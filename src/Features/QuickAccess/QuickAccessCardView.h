#pragma once

#include "Features/QuickAccess/QuickAccessCardActions.h"
#include "Features/QuickAccess/QuickAccessCardButtons.h"
#include "Features/QuickAccess/QuickAccessContextMenu.h"
#include "Features/QuickAccess/QuickAccessSound.h"
#include "Features/QuickAccess/QuickAccessStackLayout.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class DiagnosticLogger;
class QVariantAnimation;
class QuickAccessActionConfigurationStore;
class QuickAccessDragMonitor;
class QuickAccessActionShortcutStore;
class QuickAccessManager;
class QuickAccessProgressView;
class QuickAccessSwipeActionStore;
class QuickAccessTrackpadSwipeModeStore;
struct QuickAccessCardShortcutTrigger;
struct QuickAccessDragMonitorCallbacks;
struct QuickAccessDragMonitorSettings;

// One card of the quick-access stack: the thumbnail in a rounded frame with the pin indicator,
// the duration badge of a video and the progress rings; on hover a slight blur and, when the card
// has actions to offer, a dimmed overlay with the buttons of its six slots. Everything about the
// card as data goes through the manager; the view keeps only hover, drag, swipe and upload state.
// Its pointer and scroll input also goes to a QuickAccessDragMonitor in card mode, which turns it
// into a file drag-out or a swipe; clicks stay the card's own.
// Its size is the manager's card size at the overlay scale; widget points, y down. The card draws
// itself at rest: how it is moved, tilted and faded (look()) is drawn by the stack that holds it,
// whose area has room for the moved card and its shadow. GUI thread.
class QuickAccessCardView : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        QuickAccessManager& manager;
        QuickAccessActionConfigurationStore& actions;
        QuickAccessActionShortcutStore& shortcuts;
        QuickAccessSwipeActionStore& swipeActions;
        QuickAccessTrackpadSwipeModeStore& swipeModes;
        DiagnosticLogger& logger;
        std::function<bool(const QString& path)> isTempFile = {};  // none: no file is temporary
        std::function<bool()> isCloudConfigured = {};               // none: not configured
        std::function<void(QuickAccessSound sound, bool reduceMotion)> playSound = {};
        // Opened after the handler has returned.
        std::function<void(const QuickAccessItem& item)> openAnnotation = {};
        std::function<void(const QuickAccessItem& item)> openVideoEditor = {};
        std::function<void(const QuickAccessItem& item)> uploadToCloud = {};
        std::function<void(bool hovering)> onHover = {};
        bool reduceMotion = false;
        double cornerRadius = 16;
    };

    QuickAccessCardView(QuickAccessItem item, Dependencies dependencies, QWidget* parent = nullptr);
    ~QuickAccessCardView() override;

    const QuickAccessItem& item() const { return m_item; }
    QuickAccessCardState cardState() const;

    // Runs one card action; nothing when it is not enabled for the card.
    void performAction(QuickAccessActionKind action);
    void handleDoubleClick();
    std::vector<QuickAccessContextMenuEntry> contextMenuEntries() const;

    // Hover: whether the pointer is over the card, as its PointerHover reports it.
    void setHovering(bool hovering);
    bool isHovering() const { return m_isHovering; }
    bool isOverlayShown() const;

    // From the drag and swipe monitor.
    void setDragging(bool dragging);
    void endDrag(bool accepted);
    void swipeChanged(double translation);
    void swipeEnded(double translation, double velocity);
    double swipeOffset() const { return m_swipeOffset; }
    // The swipe's offset and tilt (none under reduce motion) and the card's opacity.
    QuickAccessStackLayout::CardLook look() const;
    bool isDismissing() const { return m_isDismissing; }

    // The upload's own flow reports through these.
    void setCloudUploading(bool uploading, double progress = 0);

    // The slot's button, or none while the slot shows nothing.
    QWidget* slotButton(QuickAccessActionSlot slot) const;
    // The context menu shown last, while it is open.
    QWidget* openContextMenu() const;
    const QuickAccessDragMonitor& dragMonitor() const { return *m_monitor; }
    QuickAccessProgressView& processingRing() const { return *m_processingRing; }
    QuickAccessProgressView& uploadRing() const { return *m_uploadRing; }
    // The dimming overlay's share of its full strength (0 hidden, 1 shown), as it fades.
    double overlayOpacity() const { return m_overlayOpacity; }

signals:
    void lookChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Shows the button's tooltip where it covers none of the card's other buttons.
    void showButtonTooltip(QWidget& button);
    void followManager();
    void cancelTrackpadSwipe();
    void handleCardShortcut(const QuickAccessCardShortcutTrigger& trigger);
    QuickAccessDragMonitorSettings monitorSettings() const;
    QuickAccessDragMonitorCallbacks monitorCallbacks();
    void updateMonitor();
    void runFileDrag(const QString& path);
    // Forwards a left-button event at `position` (card coordinates) to the monitor.
    void feedMonitor(const QMouseEvent& event, QPointF position);
    void releasePointer();
    void animateOverlay(bool shown, bool animated);
    void revealButtons();
    void setButtonReveal(QuickAccessActionSlot slot, QuickAccessCardButtonLook::Reveal reveal);
    void refresh();
    void layoutOverlay();
    void updateLook();
    void animateSwipeOffset(double target, bool flyOut);
    void setSwipeOffset(double offset);
    QRectF pinIndicatorRect() const;
    bool showsPinIndicator() const;
    const QPixmap& thumbnailPixmap(bool blurred);

    QuickAccessItem m_item;
    Dependencies m_d;
    QPointer<QuickAccessManager> m_manager;
    bool m_isHovering = false, m_isDragging = false, m_isSwiping = false, m_isDismissing = false;
    double m_swipeOffset = 0;
    // A card swiped away for good fades out as it flies: from the opacity it had when the swipe
    // ended to nothing at the end of its way out.
    struct FlyOut {
        double from = 0, to = 0, opacity = 0;
    };
    std::optional<FlyOut> m_dismissFlyOut;
    bool m_isCloudUploading = false;
    double m_cloudUploadProgress = 0;

    std::array<QuickAccessTextButton*, 2> m_centerButtons{};
    std::array<QuickAccessIconButton*, 4> m_cornerButtons{};
    std::array<std::optional<QuickAccessActionKind>, 6> m_slotActions{};
    QuickAccessProgressView* m_processingRing = nullptr;
    QuickAccessProgressView* m_uploadRing = nullptr;
    QuickAccessStackLayout::CardLook m_look;
    QVariantAnimation* m_swipeAnimation = nullptr;
    QPointer<QWidget> m_menu;
    QuickAccessDragMonitor* m_monitor = nullptr;
    bool m_fileDragQueued = false;
    bool m_overlayShown = false;
    double m_overlayOpacity = 0;
    QVariantAnimation* m_overlayAnimation = nullptr;
    std::array<QVariantAnimation*, 6> m_revealAnimations{};  // by slot

    // Thumbnail pixmaps at the current size, rebuilt when the picture or the size changes.
    QUuid m_pixmapVersion;
    QSize m_pixmapSize;
    QPixmap m_pixmap, m_blurredPixmap;
};
