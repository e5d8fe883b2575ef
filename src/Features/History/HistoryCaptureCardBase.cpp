#include "Features/History/HistoryCaptureCardBase.h"

#include "Features/History/HistoryCardContext.h"
#include "Features/History/HistoryCardEffect.h"
#include "Features/History/HistoryCloudUploadOverlayView.h"
#include "Features/History/HistoryFloatingContentState.h"
#include "Features/History/HistoryPanelTexts.h"
#include "Features/QuickAccess/QuickAccessDrag.h"
#include "Features/QuickAccess/QuickAccessSwipe.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "Shared/Components/PointerHover.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QCoreApplication>
#include <QDrag>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

double seconds(const QInputEvent& event)
{
    return static_cast<double>(event.timestamp()) / 1000.0;
}

// The drag image when no thumbnail is loaded: the kind's symbol, or nothing.
QImage fallbackThumbnail(const CaptureHistoryRecord& record)
{
    const QIcon icon = SymbolIcon::named(systemIconName(record.captureType).toString());
    const QPixmap pixmap = icon.pixmap(QuickAccessDrag::imageSize);
    if (!pixmap.isNull())
        return pixmap.toImage();
    QImage empty(QuickAccessDrag::imageSize, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    return empty;
}

constexpr int kHoverAnimationMs = 180;
constexpr int kSelectionAnimationMs = 240;

}  // namespace

HistoryCaptureCardBase::HistoryCaptureCardBase(HistoryCardKind kind, const CaptureHistoryRecord& record,
                                               HistoryCardContext& context, QWidget* parent)
    : HistoryCardWidget(parent), m_kind(kind), m_context(context)
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    // From where the pointer is: a scroll moves the cards under a still pointer.
    connect(new PointerHover(this), &PointerHover::hoveringChanged, this, &HistoryCaptureCardBase::setHovering);
    m_inputs = currentInputs(record);
    m_thumbnailTask = thumbnailTaskID();

    m_overlay = new HistoryCloudUploadOverlayView(this);
    m_overlay->setReduceMotion(context.reduceMotion());
    m_overlay->setState(m_inputs.uploadState);

    m_effect = new HistoryCardEffect(this);
    setGraphicsEffect(m_effect);
    m_scaleAnimation = new QVariantAnimation(this);
    connect(m_scaleAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_drawnScale = value.toDouble();
        updateEffect();
    });

    m_monitor = new QuickAccessDragMonitor(context.services().logger, monitorSettings(), monitorCallbacks(), this);

    const HistoryCardContext::Services& s = context.services();
    connect(&s.manager, &HistoryFloatingManager::cloudUploadStatesChanged, this, &HistoryCaptureCardBase::refreshInputs);
    connect(&context, &HistoryCardContext::backgroundStyleChanged, this, &HistoryCaptureCardBase::refreshInputs);
    connect(&context, &HistoryCardContext::reservedScrollAxisChanged, this, &HistoryCaptureCardBase::refreshInputs);
    m_fileChangeObserver = s.notifications.addObserver(
        QString(CaptureHistoryStore::fileDidChangeNotification), [this](const Notification& n) { fileChanged(n); }, nullptr, this);
    // The effect and the overlay are placed at the first resize, once the card's layout exists.
}

HistoryCaptureCardBase::~HistoryCaptureCardBase()
{
    m_context.services().notifications.removeObserver(m_fileChangeObserver);
}

HistoryCardInputs HistoryCaptureCardBase::currentInputs(const CaptureHistoryRecord& record) const
{
    return {.record = record,
            .isSelected = m_inputs.isSelected,
            .reservedScrollAxis = m_context.reservedScrollAxis(),
            .backgroundStyle = m_context.backgroundStyle(),
            .uploadState = m_context.services().manager.cloudUploadState(record)};
}

void HistoryCaptureCardBase::refreshInputs()
{
    setInputs(currentInputs(m_inputs.record));
}

void HistoryCaptureCardBase::setInputs(HistoryCardInputs inputs)
{
    if (inputs == m_inputs)
        return;
    const bool pathChanged = inputs.record.filePath != m_inputs.record.filePath;
    const bool selectionChanged = inputs.isSelected != m_inputs.isSelected;
    m_inputs = std::move(inputs);
    m_overlay->setReduceMotion(m_context.reduceMotion());
    m_overlay->setState(m_inputs.uploadState);
    updateMonitor();
    refreshThumbnailTask();
    if (pathChanged && m_isOnScreen)
        checkFileExistence();
    if (selectionChanged) {
        const HistoryCardMetrics metrics = historyCardMetrics(m_kind, m_inputs.isSelected, m_isHovering);
        m_scaleAnimation->stop();
        m_scaleAnimation->setDuration(kSelectionAnimationMs);
        m_scaleAnimation->setEasingCurve(QEasingCurve::OutBack);
        m_scaleAnimation->setStartValue(m_drawnScale);
        m_scaleAnimation->setEndValue(metrics.scale);
        m_scaleAnimation->start();
    }
    layoutOverlay();
    updateEffect();
    update();
}

void HistoryCaptureCardBase::setRecord(const CaptureHistoryRecord& record)
{
    setInputs(currentInputs(record));
}

void HistoryCaptureCardBase::setSelected(bool selected)
{
    HistoryCardInputs inputs = m_inputs;
    inputs.isSelected = selected;
    setInputs(std::move(inputs));
}

void HistoryCaptureCardBase::setPanelScale(double scale)
{
    if (!(scale > 0) || scale == m_panelScale)
        return;
    m_panelScale = scale;
    m_overlay->setPanelScale(scale);
    layoutOverlay();
    updateEffect();
    update();
}

void HistoryCaptureCardBase::setOnScreen(bool onScreen)
{
    if (onScreen == m_isOnScreen)
        return;
    m_isOnScreen = onScreen;
    if (onScreen)
        checkFileExistence();
    refreshThumbnailTask();
    update();
}

QString HistoryCaptureCardBase::thumbnailTaskID() const
{
    return historyThumbnailTaskID(m_inputs.record, m_isOnScreen, m_reloadToken);
}

void HistoryCaptureCardBase::refreshThumbnailTask()
{
    const QString task = thumbnailTaskID();
    if (task == m_thumbnailTask)
        return;
    m_thumbnailTask = task;
    const quint64 load = ++m_thumbnailLoad;  // any load still running is dropped
    if (!m_isOnScreen)
        return;
    m_context.services().thumbnails.loadThumbnailImage(
        m_inputs.record,
        [this, load](std::optional<QImage> image) {
            if (load != m_thumbnailLoad)
                return;
            m_thumbnail = std::move(image);
            update();
        },
        this);
}

void HistoryCaptureCardBase::checkFileExistence()
{
    const CaptureHistoryRecord record = m_inputs.record;
    // Access is begun and ended on the GUI thread; only the look-up runs on a worker.
    auto access = std::make_shared<ScopedAccess>(m_context.services().fileAccess.beginAccessingURL(record.filePath));
    QPointer<HistoryCaptureCardBase> self(this);
    QThreadPool* pool = QThreadPool::globalInstance();
    (void)QtConcurrent::run(pool, [record, access, self] {
        const bool exists = record.fileExists();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [record, access, self, exists] {
                access->stop();
                if (!self || self->m_inputs.record.id != record.id || self->m_inputs.record.filePath != record.filePath)
                    return;
                if (self->m_fileExists == exists)
                    return;
                self->m_fileExists = exists;
                self->updateMonitor();
                self->update();
            },
            Qt::QueuedConnection);
    });
}

void HistoryCaptureCardBase::fileChanged(const Notification& notification)
{
    if (!historyFileChangeMatches(notification.userInfo, m_inputs.record))
        return;
    m_thumbnail.reset();
    checkFileExistence();
    ++m_reloadToken;
    refreshThumbnailTask();
    update();
}

const QImage* HistoryCaptureCardBase::drawableThumbnail() const
{
    return m_isOnScreen && m_thumbnail && !m_thumbnail->isNull() ? &*m_thumbnail : nullptr;
}

HistoryCardLook HistoryCaptureCardBase::look() const
{
    return {.kind = m_kind,
            .style = m_inputs.backgroundStyle,
            .scheme = OvetDadevovizaTheme::colorScheme(palette()),
            .isSelected = m_inputs.isSelected,
            .isHovering = m_isHovering};
}

void HistoryCaptureCardBase::openDefaultEditor()
{
    if (m_fileExists)
        m_context.services().actions.openItem(m_inputs.record);
}

void HistoryCaptureCardBase::paintSymbol(QPainter& painter, const QString& name, double size, const QColor& color,
                                         const QRectF& frame) const
{
    const qreal ratio = devicePixelRatioF() * m_panelScale;
    const QPixmap symbol = tintedSymbol(name, int(std::lround(size)), color, ratio);
    if (symbol.isNull())
        return;
    const QSizeF drawn = QSizeF(symbol.size()) / symbol.devicePixelRatio();
    painter.drawPixmap(QRectF(frame.center() - QPointF(drawn.width(), drawn.height()) / 2, drawn), symbol, QRectF(symbol.rect()));
}

void HistoryCaptureCardBase::paintPreview(QPainter& painter, const QRectF& preview, const HistoryColor& fill, unsigned layers) const
{
    const HistoryPreviewStyle style = historyPreviewStyle(m_kind);
    const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(palette());
    const QPalette& colors = palette();
    const QImage* thumbnail = drawableThumbnail();
    const QString icon = systemIconName(m_inputs.record.captureType).toString();
    const QRectF badge(preview.right() - style.badgeInset - style.badgeSize, preview.bottom() - style.badgeInset - style.badgeSize,
        style.badgeSize, style.badgeSize);
    painter.save();
    QPainterPath shape;
    shape.addRoundedRect(preview, style.cornerRadius, style.cornerRadius);
    // A thumbnail alone is filled into the shape, which needs no clip.
    const bool clipped = (layers & ~unsigned(previewThumbnail)) != 0;
    if (clipped)
        painter.setClipPath(shape, Qt::IntersectClip);
    if (layers & previewFill) {
        painter.fillPath(shape, fill.resolve(colors));
        if (!thumbnail) {
            const QRectF frame = style.placeholderCentred ? preview : badge;
            paintSymbol(painter, icon, style.placeholderSize, HistoryColor {HistoryColor::Base::secondary, 0.55}.resolve(colors), frame);
        }
    }

    if ((layers & previewThumbnail) && thumbnail) {
        // Scaled to fill, cropped by the shape.
        const QSizeF fitted = QSizeF(thumbnail->size()).scaled(preview.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(preview.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
        if (clipped) {
            painter.drawImage(target, *thumbnail);
        } else {
            QBrush texture(*thumbnail);
            texture.setTransform(QTransform::fromTranslate(target.left(), target.top())
                                     .scale(fitted.width() / thumbnail->width(), fitted.height() / thumbnail->height()));
            painter.setPen(Qt::NoPen);
            painter.setBrush(texture);
            painter.drawPath(shape);
        }
    }

    if ((layers & previewMissingFile) && !m_fileExists) {
        painter.fillRect(preview, QColor(0, 0, 0, int(std::lround(255 * style.missingFileOpacity))));
        const QFont font = historyFont(11, QFont::DemiBold);
        const double textHeight = QFontMetricsF(font).height();
        const double top = preview.center().y() - (16 + 6 + textHeight) / 2;
        paintSymbol(painter, u"exclamationmark.triangle.fill"_s, 16, Qt::white, QRectF(preview.center().x() - 8, top, 16, 16));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(preview.left(), top + 22, preview.width(), textHeight), Qt::AlignCenter | Qt::TextSingleLine,
                         HistoryPanelTexts::fileMissing());
    }

    if (const std::optional<QString> duration = historyDurationPillText(m_inputs.record); duration && (layers & previewDuration)) {
        const QFont font = historyFont(11, QFont::DemiBold);
        const QFontMetricsF metrics(font);
        const QRectF pill(preview.left() + style.pillInset, preview.top() + style.pillInset,
                          metrics.horizontalAdvance(*duration) + 2 * style.pillPaddingX, metrics.height() + 2 * style.pillPaddingY);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, int(std::lround(255 * style.pillOpacity))));
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter | Qt::TextSingleLine, *duration);
    }

    if (layers & previewBadge) {
        const HistoryCardColors cardColors = historyCardColors(look());
        painter.setBrush(historyMaterialColor(scheme));
        painter.setPen(QPen(cardColors.badgeRing.resolve(colors), 1));
        painter.drawEllipse(badge.adjusted(0.5, 0.5, -0.5, -0.5));
        paintSymbol(painter, icon, style.badgeSymbolSize,
            HistoryColor {HistoryColor::Base::primary, style.badgeSymbolOpacity}.resolve(colors), badge);
    }
    painter.restore();
}

void HistoryCaptureCardBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(m_panelScale, m_panelScale);
    paintCard(painter, QRectF(QPointF(0, 0), QSizeF(size()) / m_panelScale));
}

void HistoryCaptureCardBase::resizeEvent(QResizeEvent* event)
{
    HistoryCardWidget::resizeEvent(event);
    layoutOverlay();
    updateEffect();
}

void HistoryCaptureCardBase::changeEvent(QEvent* event)
{
    HistoryCardWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        updateEffect();
        update();
    }
}

void HistoryCaptureCardBase::layoutOverlay()
{
    const QRectF preview = previewRect();
    m_overlay->setGeometry(QRectF(preview.topLeft() * m_panelScale, preview.size() * m_panelScale).toAlignedRect());
    m_overlay->setCornerRadius(previewCornerRadius());
}

void HistoryCaptureCardBase::updateEffect()
{
    const HistoryCardMetrics metrics = historyCardMetrics(m_kind, m_inputs.isSelected, m_isHovering);
    const QRectF preview = m_kind == HistoryCardKind::compact ? previewRect() : QRectF(QPointF(0, 0), QSizeF(size()) / m_panelScale);
    const double radius = m_kind == HistoryCardKind::compact ? previewCornerRadius() : 20;
    m_effect->setParameters({.scale = m_drawnScale,
                             .preview = QRectF(preview.topLeft() * m_panelScale, preview.size() * m_panelScale),
                             .cornerRadius = radius * m_panelScale,
                             .blurRadius = metrics.shadowRadius * m_panelScale,
                             .offsetY = metrics.shadowOffsetY * m_panelScale,
                             .color = historyCardColors(look()).shadow.resolve(palette())});
}

void HistoryCaptureCardBase::setHovering(bool hovering)
{
    if (hovering == m_isHovering)
        return;
    m_isHovering = hovering;
    m_scaleAnimation->stop();
    m_scaleAnimation->setDuration(kHoverAnimationMs);
    m_scaleAnimation->setEasingCurve(QEasingCurve::OutQuad);
    m_scaleAnimation->setStartValue(m_drawnScale);
    m_scaleAnimation->setEndValue(historyCardMetrics(m_kind, m_inputs.isSelected, hovering).scale);
    m_scaleAnimation->start();
    updateEffect();
    update();
}

QPointF HistoryCaptureCardBase::basePosition(QPointF widgetPosition) const
{
    return widgetPosition / m_panelScale;
}

void HistoryCaptureCardBase::feedMonitor(QMouseEvent& event)
{
    const QPointF at = basePosition(event.position());
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (event.button() == Qt::LeftButton)
            m_monitor->press(at, seconds(event), event.modifiers().testFlag(Qt::MetaModifier),
                             QRectF(rect()).contains(event.position()));
        break;
    case QEvent::MouseMove:
        if (event.buttons().testFlag(Qt::LeftButton))
            m_monitor->move(at, seconds(event));
        break;
    case QEvent::MouseButtonRelease:
        if (event.button() == Qt::LeftButton)
            m_monitor->release(at);
        break;
    default: break;
    }
}

void HistoryCaptureCardBase::mousePressEvent(QMouseEvent* event)
{
    feedMonitor(*event);
    if (event->button() != Qt::LeftButton) {
        HistoryCardWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // Control-click is the context click; Control is Super (Meta) here.
    if (event->modifiers().testFlag(Qt::MetaModifier)) {
        m_press.reset();
        if (m_context.services().showContextMenu)
            m_context.services().showContextMenu(m_inputs.record, event->globalPosition().toPoint(), this);
        return;
    }
    m_press = basePosition(event->position());
    m_pressGlobal = event->globalPosition();
    const std::optional<QRectF> restore = restoreButtonRect();
    m_pressOnRestore = restore && restore->contains(*m_press);
}

void HistoryCaptureCardBase::mouseMoveEvent(QMouseEvent* event)
{
    feedMonitor(*event);
    // A drag (out, or of the strip that holds the card and moves it along under the pointer), not a
    // click: measured on the screen.
    if (m_press && QLineF(m_pressGlobal, event->globalPosition()).length() >= 6 * m_panelScale)
        m_press.reset();
    HistoryCardWidget::mouseMoveEvent(event);
}

void HistoryCaptureCardBase::mouseReleaseEvent(QMouseEvent* event)
{
    feedMonitor(*event);
    if (event->button() != Qt::LeftButton) {
        HistoryCardWidget::mouseReleaseEvent(event);
        return;
    }
    const std::optional<QPointF> press = std::exchange(m_press, std::nullopt);
    const bool skip = std::exchange(m_skipNextClick, false);
    if (!press || skip || !QRectF(rect()).contains(event->position()))
        return;
    const std::optional<QRectF> restore = restoreButtonRect();
    if (m_pressOnRestore && restore && restore->contains(basePosition(event->position()))) {
        openDefaultEditor();
        return;
    }
    emit tapped(event->modifiers());
}

void HistoryCaptureCardBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    feedMonitor(*event);
    if (event->button() != Qt::LeftButton || event->modifiers().testFlag(Qt::MetaModifier)) {
        HistoryCardWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    m_skipNextClick = true;
    m_press = basePosition(event->position());
    openDefaultEditor();
}

void HistoryCaptureCardBase::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_context.services().showContextMenu) {
        HistoryCardWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    m_context.services().showContextMenu(m_inputs.record, event->globalPos(), this);
}

QuickAccessDragMonitorSettings HistoryCaptureCardBase::monitorSettings() const
{
    return {.filePath = m_inputs.record.filePath,
            .dismissDirection = 0,
            .dragDropEnabled = m_fileExists,
            .twoFingerSwipeToDismissEnabled = false,
            .swipeMode = QuickAccessTrackpadSwipeMode::natural,
            .swipeSensitivity = 1.0,
            .dragOnly = true,
            .reservedScrollAxis = m_inputs.reservedScrollAxis};
}

QuickAccessDragMonitorCallbacks HistoryCaptureCardBase::monitorCallbacks()
{
    return {.onDragStarted = [this] { emit fileDragStarted(); },
            .onDragEnded = [this](bool accepted) { emit fileDragEnded(accepted); },
            .onSwipeChanged = {},
            .onSwipeEnded = {},
            // After the move handler has returned: the session runs its own event loop, in which
            // this card may go away.
            .startFileDrag =
                [this](const QString& path, QPointF) {
                    QMetaObject::invokeMethod(this, [this, path] { runFileDrag(path); }, Qt::QueuedConnection);
                }};
}

void HistoryCaptureCardBase::updateMonitor()
{
    m_monitor->update(monitorSettings(), monitorCallbacks());
}

void HistoryCaptureCardBase::runFileDrag(const QString& path)
{
    m_press.reset();
    ScopedAccess access = m_context.services().fileAccess.beginAccessingURL(path);
    if (!QFileInfo(path).isFile()) {
        access.stop();
        m_monitor->fileDragEnded(Qt::IgnoreAction);
        return;
    }
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(QuickAccessDrag::dragImage(m_thumbnail ? *m_thumbnail : fallbackThumbnail(m_inputs.record))));
    drag->setHotSpot(QPoint(QuickAccessDrag::imageSize.width() / 2, QuickAccessDrag::imageSize.height() / 2));
    QPointer<HistoryCaptureCardBase> self(this);
    const Qt::DropAction operation = drag->exec(Qt::CopyAction, Qt::CopyAction);
    // The drag held the pointer: the cards heard none of its moves.
    PointerHover::resyncAll();
    access.stop();
    if (self)
        m_monitor->fileDragEnded(operation);
}
