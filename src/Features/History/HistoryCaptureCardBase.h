#pragma once

#include "Features/History/HistoryCardAppearance.h"
#include "Features/History/HistoryCardWidget.h"
#include "Platform/Desktop/NotificationCenter.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <optional>

class HistoryCardContext;
class HistoryCardEffect;
class HistoryCloudUploadOverlayView;
class QuickAccessDragMonitor;
class QVariantAnimation;
struct QuickAccessDragMonitorSettings;
struct QuickAccessDragMonitorCallbacks;

// What both history cards do besides drawing: follow their inputs (redrawing only when they
// change), load the thumbnail while on screen (a late or superseded result is dropped), check off
// the GUI thread that the file exists (the answer lands only while the card shows that record),
// reload on a matching "captureHistoryFileDidChange", report clicks, open on a double click, show
// the record's context menu, and drag the file out (a copy of its URI alone) unless the movement
// runs along the container's reserved axis. Positions are in points at scale 1 (widget positions
// divided by the panel scale). GUI thread.
class HistoryCaptureCardBase : public HistoryCardWidget {
    Q_OBJECT
public:
    HistoryCaptureCardBase(HistoryCardKind kind, const CaptureHistoryRecord& record, HistoryCardContext& context,
                           QWidget* parent);
    ~HistoryCaptureCardBase() override;

    const CaptureHistoryRecord& record() const override { return m_inputs.record; }
    void setRecord(const CaptureHistoryRecord& record) override;
    void setSelected(bool selected) override;
    void setPanelScale(double scale) override;
    void setOnScreen(bool onScreen) override;

    const HistoryCardInputs& inputs() const { return m_inputs; }
    bool isOnScreen() const { return m_isOnScreen; }
    bool isHovering() const { return m_isHovering; }
    bool fileExists() const { return m_fileExists; }
    int thumbnailReloadToken() const { return m_reloadToken; }
    QString thumbnailTaskID() const;
    const std::optional<QImage>& thumbnailImage() const { return m_thumbnail; }
    const QuickAccessDragMonitor& dragMonitor() const { return *m_monitor; }
    HistoryCloudUploadOverlayView* uploadOverlay() const { return m_overlay; }
    // Opens the capture when its file exists; nothing otherwise.
    void openDefaultEditor();

signals:
    // A file drag began; `succeeded` once it is over (a drop target took the copy).
    void fileDragStarted();
    void fileDragEnded(bool succeeded);

    // The preview in points at scale 1, inside the card's base rectangle.
    virtual QRectF previewRect() const = 0;

protected:
    virtual double previewCornerRadius() const = 0;
    // The compact card's "Restore" button while shown.
    virtual std::optional<QRectF> restoreButtonRect() const { return std::nullopt; }
    // Draws the card in points at scale 1 over `bounds`.
    virtual void paintCard(QPainter& painter, const QRectF& bounds) = 0;

    // The layers of the preview, bottom to top; each clipped to its rounded shape.
    enum PreviewLayer : unsigned {
        previewFill = 1, // its fill and, while no thumbnail is drawn, the kind symbol
        previewThumbnail = 2, // the thumbnail, scaled to fill
        previewMissingFile = 4, // while the file is missing
        previewDuration = 8, // a video's or GIF's length
        previewBadge = 16, // the kind badge
        previewAll = 31,
    };
    // The preview's fill, thumbnail or kind symbol, missing-file layer, duration pill and kind
    // badge, clipped to its rounded shape (the upload overlay is a child widget above); only the
    // layers asked for, in their order.
    void paintPreview(QPainter& painter, const QRectF& preview, const HistoryColor& fill, unsigned layers = previewAll) const;
    // A symbol tinted in one colour, centred in `frame` (points at scale 1).
    void paintSymbol(QPainter& painter, const QString& name, double size, const QColor& color, const QRectF& frame) const;

    HistoryCardContext& context() const { return m_context; }
    double panelScale() const { return m_panelScale; }
    // The widget's rectangle in points at scale 1.
    QRectF baseBounds() const { return {QPointF(0, 0), QSizeF(size()) / m_panelScale}; }
    HistoryCardLook look() const;
    // The thumbnail while it may be drawn (on screen and loaded).
    const QImage* drawableThumbnail() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void setInputs(HistoryCardInputs inputs);
    HistoryCardInputs currentInputs(const CaptureHistoryRecord& record) const;
    void refreshInputs();
    void refreshThumbnailTask();
    void checkFileExistence();
    void fileChanged(const Notification& notification);
    void setHovering(bool hovering);
    void updateEffect();
    void layoutOverlay();
    QuickAccessDragMonitorSettings monitorSettings() const;
    QuickAccessDragMonitorCallbacks monitorCallbacks();
    void updateMonitor();
    void runFileDrag(const QString& path);
    QPointF basePosition(QPointF widgetPosition) const;
    void feedMonitor(QMouseEvent& event);

    const HistoryCardKind m_kind;
    HistoryCardContext& m_context;
    HistoryCardInputs m_inputs;
    double m_panelScale = 1;
    bool m_isOnScreen = false;
    bool m_isHovering = false;
    bool m_fileExists = true;
    int m_reloadToken = 0;
    std::optional<QImage> m_thumbnail;
    QString m_thumbnailTask;      // the task identifier of the load that may land
    quint64 m_thumbnailLoad = 0;  // raised for each started or dropped load
    std::optional<QPointF> m_press;  // a left press that may become a click (base points)
    QPointF m_pressGlobal;           // where on the screen it was: the card may move under the pointer
    bool m_pressOnRestore = false;
    bool m_skipNextClick = false;    // the release that ends a double click
    NotificationCenter::Token m_fileChangeObserver = 0;
    QuickAccessDragMonitor* m_monitor;
    HistoryCardEffect* m_effect;
    HistoryCloudUploadOverlayView* m_overlay;
    QVariantAnimation* m_scaleAnimation;
    double m_drawnScale = 1;
};
