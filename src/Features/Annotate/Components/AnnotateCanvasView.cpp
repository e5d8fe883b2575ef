#include "Features/Annotate/Components/AnnotateCanvasView.h"

#include "Features/Annotate/Components/AnnotateCropOverlayView.h"
#include "Features/Annotate/Components/AnnotateDropZoneView.h"
#include "Features/Annotate/Components/AnnotateMockupTransformModifier.h"
#include "Features/Annotate/Components/AnnotateTextEditOverlay.h"
#include "Features/Annotate/Components/CanvasInteractionBridge.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/RegularFileReader.h"
#include "Shared/Extensions/VariantNumber.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcAnnotateCanvas, "dz.annotate.canvas")

namespace {

constexpr double kZoomStep = 0.25;
constexpr double kScrollZoomFactor = 0.1;
constexpr double kBannerPaddingX = 16;
constexpr double kBannerPaddingY = 10;
constexpr double kBannerCornerRadius = 8;
constexpr double kBannerBottomInset = 20;
constexpr double kBannerOpacity = 0.9;

// A user-info value that is a number; none for a missing value or any other type.
std::optional<double> numberValue(const QVariantMap& userInfo, const QString& key)
{
    const std::optional<double> number = numberFromVariant(userInfo.value(key));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

QString firstCharacter(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : text;
}

bool conformsToImageType(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (type.name().startsWith(u"image/"))
        return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.begin(), ancestors.end(), [](const QString& name) { return name.startsWith(u"image/"); });
}

QFont bannerFont()
{
    // The callout size of the desktop's UI font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(12);
    return font;
}

QRect roundedRect(const QRectF& rect)
{
    return QRect(qRound(rect.left()), qRound(rect.top()), std::max(qRound(rect.width()), 1),
                 std::max(qRound(rect.height()), 1));
}

}  // namespace

// Layout ---------------------------------------------------------------------------------------------

QSizeF AnnotateCanvasLayout::canvasSize(const AnnotateState& state, const QRectF& rect)
{
    const double padding = state.effectivePadding();
    if (state.isCombineMode())
        return {rect.width() + 2 * padding, rect.height() + 2 * padding};
    // The exporter's own canvas, so that the screen shows the written size.
    return AnnotateExporter::canvasSize(rect.size(), state.backgroundStyle(), padding, state.imageAlignment(),
                                        state.aspectRatio(), state.aspectRatioOrientation());
}

QRectF AnnotateCanvasLayout::cropWorkspaceBounds(const QRectF& rect, const QSizeF& availableSize, double scale)
{
    const double k = std::max(scale, 0.0001) * 0.25;
    const double width = std::max(availableSize.width() / k, 3 * rect.width());
    const double height = std::max(availableSize.height() / k, 3 * rect.height());
    const QPointF centre = rect.center();
    return AnnotationGeometry::standardized(QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height));
}

AnnotateCanvasLayout AnnotateCanvasLayout::compute(const AnnotateState& state, const QSizeF& containerSize)
{
    const QSizeF available(std::max(containerSize.width() - 2 * margin, 1.0), std::max(containerSize.height() - 2 * margin, 1.0));
    const std::optional<QImage> image = state.effectiveSourceImage();
    const QSizeF imageSize = image && !image->isNull() ? image->deviceIndependentSize() : QSizeF(400, 300);
    const QRectF imageBounds(QPointF(0, 0), imageSize);
    const std::optional<QRectF>& crop = state.cropRect();

    QRectF fitBounds = imageBounds;
    if (state.isCombineMode())
        fitBounds = state.effectiveContentBounds();
    else if (crop && !state.isCropActive())
        fitBounds = AnnotationGeometry::standardized(*crop);

    AnnotateCanvasLayout layout;
    const QSizeF fitCanvas = canvasSize(state, fitBounds);
    layout.fitScale = std::min({available.width() / fitCanvas.width(), available.height() / fitCanvas.height(), 1.0});

    layout.visibleBounds = fitBounds;
    if (!state.isCombineMode() && crop && state.isCropActive())
        layout.visibleBounds = cropWorkspaceBounds(imageBounds, available, layout.fitScale);

    layout.baseCanvasSize = canvasSize(state, layout.visibleBounds) * layout.fitScale;
    layout.imageDisplaySize = layout.visibleBounds.size() * layout.fitScale;
    layout.imageOffset = state.isCombineMode()
                             ? QPointF(0, 0)
                             : state.imageOffset(layout.baseCanvasSize, layout.imageDisplaySize, state.effectivePadding());
    return layout;
}

// Drops ------------------------------------------------------------------------------------------------

QList<AnnotateDropProvider> AnnotateDropProvider::fromMimeData(const QMimeData& mime)
{
    QList<AnnotateDropProvider> providers;
    AnnotateDropProvider picture{.kind = Kind::image};
    bool carriesPicture = mime.hasImage();
    for (const QString& format : mime.formats()) {
        if (!format.startsWith(u"image/"))
            continue;
        picture.imageBytes = mime.data(format);
        if (!picture.imageBytes.isEmpty()) {
            carriesPicture = true;
            break;
        }
    }
    if (carriesPicture) {
        if (mime.hasImage())
            picture.imageObject = qvariant_cast<QImage>(mime.imageData());
        providers.append(picture);
    }
    for (const QUrl& url : mime.urls()) {
        if (url.isLocalFile())
            providers.append({.kind = Kind::file, .filePath = url.toLocalFile()});
        else
            providers.append({.kind = Kind::other});
    }
    return providers;
}

bool AnnotateDropProvider::isOffered(const QMimeData& mime)
{
    if (mime.hasUrls() || mime.hasImage())
        return true;
    const QStringList formats = mime.formats();
    return std::any_of(formats.begin(), formats.end(), [](const QString& f) { return f.startsWith(u"image/"); });
}

QImage AnnotateImageDropLoader::decode(const QByteArray& bytes)
{
    QImage image = AnnotateImageLoading::decodeImage(bytes);
    if (image.isNull())
        return image;
    if (const std::optional<double> density = AnnotateImageLoading::densityScaleFactor(bytes); density && *density > 1)
        image.setDevicePixelRatio(*density);
    return image;
}

bool AnnotateImageDropLoader::load(const AnnotateDropProvider& provider,
                                   std::function<void(std::optional<AnnotateDroppedImage>)> completion)
{
    switch (provider.kind) {
    case AnnotateDropProvider::Kind::image:
        (void)QtConcurrent::run([bytes = provider.imageBytes, object = provider.imageObject,
                                 completion = std::move(completion)] {
            if (!bytes.isEmpty()) {
                const QImage decoded = decode(bytes);
                if (!decoded.isNull())
                    return completion(AnnotateDroppedImage{decoded, bytes});
            }
            if (!object.isNull())
                return completion(AnnotateDroppedImage{object, std::nullopt});
            completion(std::nullopt);
        });
        return true;
    case AnnotateDropProvider::Kind::file:
        if (!conformsToImageType(provider.filePath))
            return false;
        // The user's own file: read in place, left where it is; only a regular file within the
        // editor's cap (a pipe or a device named .png is not read).
        (void)QtConcurrent::run([path = provider.filePath, completion = std::move(completion)] {
            const auto read = readRegularFile(path, AnnotateImageLoading::maxOpenedFileBytes);
            if (!read)
                return completion(std::nullopt);
            const QByteArray& bytes = *read;
            const QImage decoded = decode(bytes);
            if (decoded.isNull())
                return completion(std::nullopt);
            completion(AnnotateDroppedImage{decoded, bytes});
        });
        return true;
    case AnnotateDropProvider::Kind::other:
        return false;
    }
    return false;
}

// Key capture ------------------------------------------------------------------------------------------

KeyEventView::KeyEventView(std::function<void(const QString&)> onKey, QWidget* parent)
    : QWidget(parent), m_onKey(std::move(onKey))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(qApp, &QApplication::focusChanged, this, [this] {
        QMetaObject::invokeMethod(this, &KeyEventView::reclaimFocusIfNeeded, Qt::QueuedConnection);
    });
}

bool KeyEventView::mayHoldFocus(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const DrawingCanvasView*>(w))
            return true;
    }
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
           || qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

void KeyEventView::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (event->modifiers().testFlag(Qt::ControlModifier) || text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_onKey)
        m_onKey(firstCharacter(text));
    event->accept();
}

void KeyEventView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QMetaObject::invokeMethod(
        this, [this] { setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}

void KeyEventView::reclaimFocusIfNeeded()
{
    if (!isVisible())
        return;
    const QWidget* holder = window()->focusWidget();
    if (holder == this || (holder && holder->isVisible() && mayHoldFocus(holder)))
        return;
    setFocus(Qt::OtherFocusReason);
}

// The host -------------------------------------------------------------------------------------------

AnnotateCanvasView::AnnotateCanvasView(AnnotateState& state, const AnnotateWindowEventRouter& router,
                                       AnnotateShortcutManager& shortcutManager, QWidget* parent)
    : QWidget(parent), m_state(state), m_shortcutManager(shortcutManager), m_layers(state)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);
    m_bridge = new CanvasInteractionBridge(this);
    m_mockup = new AnnotateMockupTransformModifier(state, this);
    connect(m_mockup, &AnnotateMockupTransformModifier::changed, this, qOverload<>(&QWidget::update));

    m_keyView = new KeyEventView([this](const QString& c) { handleToolShortcutChar(c); }, this);
    m_keyView->setGeometry(0, 0, 0, 0);
    m_canvas = new DrawingCanvasView(state, false, shortcutManager, this);
    m_textEditOverlay = new AnnotateTextEditOverlay(state, m_bridge, this);
    m_cropOverlay = new AnnotateCropOverlayView(state, this);
    m_cropOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dropZone = new AnnotateDropZoneView(this);

    m_dropErrorAnimation = new QVariantAnimation(this);
    m_dropErrorAnimation->setDuration(dropErrorTransition);
    m_dropErrorAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_dropErrorAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_dropErrorProgress = value.toDouble();
        update();
    });

    subscribe(router);
    observeState();
    // The first report waits for the size the window gives.
    scheduleRelayout();
}

AnnotateCanvasView::~AnnotateCanvasView() = default;

const QStringList& AnnotateCanvasView::supportedImageTypes()
{
    static const QStringList types{QStringLiteral("image/png"), QStringLiteral("image/jpeg"), QStringLiteral("image/gif"),
                                   QStringLiteral("image/tiff"), QStringLiteral("image/bmp"), QStringLiteral("image/heic")};
    return types;
}

bool AnnotateCanvasView::isValidImageFile(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return false;
    const QStringList& supported = supportedImageTypes();
    return std::any_of(supported.begin(), supported.end(), [&](const QString& name) { return type.inherits(name); });
}

void AnnotateCanvasView::subscribe(const AnnotateWindowEventRouter& router)
{
    namespace N = AnnotateNotification;
    const auto zoomBy = [this](double step) { return [this, step](const QVariantMap&) { applyZoom(m_state.zoomLevel() + step, true); }; };
    router.subscribe(N::zoomIn, this, zoomBy(kZoomStep));
    router.subscribe(N::zoomOut, this, zoomBy(-kZoomStep));
    router.subscribe(N::zoomReset, this, [this](const QVariantMap&) { applyZoom(1.0, false); });
    router.subscribe(N::scrollZoom, this, [this](const QVariantMap& info) {
        if (const std::optional<double> delta = numberValue(info, QStringLiteral("delta")))
            applyZoom(m_state.zoomLevel() + *delta * kScrollZoomFactor, true);
    });
    router.subscribe(N::magnifyZoom, this, [this](const QVariantMap& info) {
        if (const std::optional<double> magnification = numberValue(info, QStringLiteral("magnification")))
            applyZoom(m_state.zoomLevel() + *magnification, true);
    });
    router.subscribe(N::spaceDown, this, [this](const QVariantMap&) {
        if (m_state.hasImage() && m_state.canPanInteractively() && !m_state.editingTextAnnotationId())
            m_state.setIsSpacePanning(true);
    });
    router.subscribe(N::spaceUp, this, [this](const QVariantMap&) { m_state.setIsSpacePanning(false); });
    router.subscribe(N::panDrag, this, [this](const QVariantMap& info) { pan(info, false); });
    router.subscribe(N::panScroll, this, [this](const QVariantMap& info) { pan(info, true); });
}

void AnnotateCanvasView::applyZoom(double level, bool clamps)
{
    if (!m_state.hasImage())
        return;
    m_state.setZoomLevel(clamps ? m_state.clampedZoom(level) : level);
}

void AnnotateCanvasView::pan(const QVariantMap& userInfo, bool needsInteractivePan)
{
    if (needsInteractivePan) {
        if (!m_state.hasImage() || !m_state.canPanInteractively() || m_state.editingTextAnnotationId())
            return;
    } else if (!m_state.isSpacePanning() && !m_state.isCanvasPanningMode()) {
        return;
    }
    const std::optional<double> dx = numberValue(userInfo, QStringLiteral("deltaX"));
    const std::optional<double> dy = numberValue(userInfo, QStringLiteral("deltaY"));
    if (dx && dy)
        m_state.pan(QSizeF(*dx, *dy));
}

void AnnotateCanvasView::observeState()
{
    AnnotateState* s = &m_state;
    // Every input of the layout and of the layers' placement.
    for (auto signal : {&AnnotateState::sourceImageChanged, &AnnotateState::cutoutImageChanged,
                        &AnnotateState::isCutoutAppliedChanged, &AnnotateState::cropRectChanged,
                        &AnnotateState::isCropActiveChanged, &AnnotateState::isCombineModeChanged,
                        &AnnotateState::combineContentBoundsChanged, &AnnotateState::frozenCombineContentBoundsChanged,
                        &AnnotateState::paddingChanged, &AnnotateState::previewPaddingChanged,
                        &AnnotateState::imageAlignmentChanged, &AnnotateState::aspectRatioChanged,
                        &AnnotateState::aspectRatioOrientationChanged, &AnnotateState::backgroundStyleChanged,
                        &AnnotateState::zoomLevelChanged, &AnnotateState::panOffsetChanged,
                        &AnnotateState::selectedToolChanged, &AnnotateState::editorModeChanged,
                        &AnnotateState::mockupRotationXChanged, &AnnotateState::mockupRotationYChanged,
                        &AnnotateState::mockupRotationZChanged, &AnnotateState::editingTextAnnotationIdChanged})
        connect(s, signal, this, &AnnotateCanvasView::scheduleRelayout);
    // What only the painted layers show.
    for (auto signal : {&AnnotateState::cornerRadiusChanged, &AnnotateState::previewCornerRadiusChanged})
        connect(s, signal, this, &AnnotateCanvasView::scheduleRelayout);
    for (auto signal : {&AnnotateState::shadowIntensityChanged, &AnnotateState::previewShadowIntensityChanged,
                        &AnnotateState::isBlurredBackgroundEnabledChanged, &AnnotateState::blurredBackgroundEffectChanged,
                        &AnnotateState::cachedBackgroundImageChanged, &AnnotateState::cachedBlurredImageChanged})
        connect(s, signal, this, &AnnotateCanvasView::invalidateBackdrop);
    // In mockup mode the card shows the canvas's pixels, so every change repaints it.
    connect(s, &AnnotateState::annotationsChanged, this, [this] {
        if (shouldShowMockupTransforms())
            update();
    });
    connect(s, &AnnotateState::zoomLevelChanged, this, [this] { m_state.resetPanIfNeeded(); });
    connect(s, &AnnotateState::importWarningMessageChanged, this, [this] {
        QMetaObject::invokeMethod(this, &AnnotateCanvasView::importWarningChanged, Qt::QueuedConnection);
    });
}

void AnnotateCanvasView::importWarningChanged()
{
    const std::optional<QString> message = m_state.importWarningMessage();
    if (!message)
        return;
    showError(*message);
    m_state.setImportWarningMessage(std::nullopt);
}

void AnnotateCanvasView::scheduleRelayout()
{
    if (m_isRelayoutScheduled)
        return;
    m_isRelayoutScheduled = true;
    QMetaObject::invokeMethod(this, &AnnotateCanvasView::relayout, Qt::QueuedConnection);
}

void AnnotateCanvasView::relayoutNow()
{
    relayout();
}

void AnnotateCanvasView::relayout()
{
    m_isRelayoutScheduled = false;
    const QSizeF container = size();
    AnnotateViewportMetrics metrics{container, QSizeF(0, 0), 1};
    if (m_state.sourceImage()) {
        m_layout = AnnotateCanvasLayout::compute(m_state, container);
        metrics = m_layout.metrics(container);
    } else {
        m_layout = AnnotateCanvasLayout{};
    }
    m_mockup->setEnabled(shouldShowMockupTransforms());
    placeLayers();
    invalidateBackdrop();
    if (m_reportedMetrics != metrics) {
        m_reportedMetrics = metrics;
        m_state.updateViewportMetrics(metrics.containerSize, metrics.baseCanvasSize, metrics.fitScale);
    }
}

QRectF AnnotateCanvasView::backgroundRect() const
{
    const double zoom = m_state.zoomLevel();
    const QSizeF size = m_layout.baseCanvasSize * zoom;
    const QPointF centre(width() / 2.0 + m_state.panOffset().width(), height() / 2.0 + m_state.panOffset().height());
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()};
}

QRect AnnotateCanvasView::imageGroupRect() const
{
    const double zoom = m_state.zoomLevel();
    const QSizeF size = m_layout.imageDisplaySize * zoom;
    const QPointF centre = backgroundRect().center() + m_layout.imageOffset * zoom;
    return roundedRect(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()));
}

void AnnotateCanvasView::placeLayers()
{
    const bool hasImage = m_state.sourceImage().has_value();
    m_dropZone->setVisible(!hasImage);
    m_dropZone->setGeometry(rect());

    const QRect group = imageGroupRect();
    const bool tilted = shouldShowMockupTransforms();
    // The interaction proxy's part: no input reaches the canvas while the card is tilted.
    m_canvas->setVisible(hasImage && !tilted);
    m_canvas->configure(m_state, m_layout.fitScale, m_layout.visibleBounds, false, m_bridge);
    m_canvas->setShowsSelection(!tilted);
    m_canvas->setGeometry(group);
    // Combined images are clipped to the rounded content, as the export clips them.
    const double radius = m_state.effectiveCornerRadius() * m_layout.fitScale * m_state.zoomLevel();
    if (m_state.isCombineMode() && radius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(QPointF(0, 0), group.size()), radius, radius);
        m_canvas->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    } else {
        m_canvas->clearMask();
    }

    const double scale = m_layout.fitScale * m_state.zoomLevel();
    m_textEditOverlay->setVisible(hasImage && !tilted);
    m_textEditOverlay->setGeometry(group);
    m_textEditOverlay->setGeometryContext(scale, m_layout.visibleBounds);
    m_textEditOverlay->raise();

    m_cropOverlay->setGeometryContext(scale, m_layout.visibleBounds);
    // Over the whole view: the size label sits below the crop even outside the image group.
    m_cropOverlay->setGeometry(rect());
    m_cropOverlay->setContainer(group);
    m_cropOverlay->setVisible(hasImage && m_state.selectedTool() == AnnotationToolType::crop && m_state.isCropActive());
    m_cropOverlay->raise();
    m_keyView->move(width() / 2, height() / 2);
}

bool AnnotateCanvasView::hasMockupTransforms() const
{
    return m_state.mockupRotationX() != 0 || m_state.mockupRotationY() != 0 || m_state.mockupRotationZ() != 0;
}

bool AnnotateCanvasView::shouldShowMockupTransforms() const
{
    const AnnotateEditorMode mode = m_state.editorMode();
    return (mode == AnnotateEditorMode::mockup || mode == AnnotateEditorMode::preview) && hasMockupTransforms();
}

void AnnotateCanvasView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void AnnotateCanvasView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    relayout();
    m_keyView->setFocus(Qt::OtherFocusReason);
}

// Painting -------------------------------------------------------------------------------------------

QImage AnnotateCanvasView::renderImageGroup(const QRect& groupRect)
{
    const double dpr = devicePixelRatioF();
    QImage content(groupRect.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    if (content.isNull())
        return content;
    content.setDevicePixelRatio(dpr);
    content.fill(Qt::transparent);
    QPainter painter(&content);
    const QRectF canvas = backgroundRect().translated(-groupRect.topLeft());
    m_layers.paintSourceImage(painter, canvas, QRectF(QPointF(0, 0), groupRect.size()), m_layout.visibleBounds,
                              m_layout.fitScale * m_state.zoomLevel(), m_state.zoomLevel());
    painter.end();
    m_canvas->render(&content, QPoint(), QRegion(), QWidget::DrawChildren);
    if (m_state.editingTextAnnotationId())
        m_textEditOverlay->render(&content, QPoint(), QRegion(), QWidget::DrawChildren);
    return content;
}

void AnnotateCanvasView::invalidateBackdrop()
{
    m_isBackdropDirty = true;
    update();
}

void AnnotateCanvasView::paintBackdrop(QPainter& painter)
{
    const double zoom = m_state.zoomLevel();
    const QRectF canvas = backgroundRect();
    m_layers.paintBackground(painter, canvas, zoom, m_state.effectiveShadowIntensity());
    m_layers.paintSourceImage(painter, canvas, imageGroupRect(), m_layout.visibleBounds, m_layout.fitScale * zoom, zoom);
}

void AnnotateCanvasView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_state.sourceImage()) {
        // Nothing beneath the drop zone.
    } else if (shouldShowMockupTransforms()) {
        // The card shows the canvas's current pixels: painted afresh each time.
        const QRect group = imageGroupRect();
        m_layers.paintBackground(painter, backgroundRect(), m_state.zoomLevel(), m_state.effectiveShadowIntensity());
        AnnotateMockupTransformModifier::paint(painter, renderImageGroup(group), group, m_mockup->displayedValues(),
                                               m_state.zoomLevel());
    } else {
        const double dpr = devicePixelRatioF();
        const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
        if (m_isBackdropDirty || m_backdrop.size() != pixels || m_backdrop.devicePixelRatio() != dpr) {
            m_backdrop = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_backdrop.setDevicePixelRatio(dpr);
            m_backdrop.fill(Qt::transparent);
            QPainter backdrop(&m_backdrop);
            paintBackdrop(backdrop);
            m_isBackdropDirty = false;
            ++m_backdropRenderCount;
        }
        painter.drawImage(QPointF(0, 0), m_backdrop);
    }
    if (m_dropErrorProgress > 0)
        paintDropErrorBanner(painter);
}

// Drops and the banner ----------------------------------------------------------------------------------

void AnnotateCanvasView::setDragOver(bool dragOver)
{
    m_isDragOver = dragOver;
    m_dropZone->setDragOver(dragOver);
}

void AnnotateCanvasView::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // The window's own drag-out passes over it where the window stays up while it drags (Wayland).
    const auto* source = qobject_cast<const QWidget*>(event->source());
    if (!mime || !AnnotateDropProvider::isOffered(*mime) || (source && source->window() == window())) {
        event->ignore();
        return;
    }
    setDragOver(true);
    acceptAsCopy(*event);
}

void AnnotateCanvasView::dragMoveEvent(QDragMoveEvent* event)
{
    acceptAsCopy(*event);
}

void AnnotateCanvasView::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDragOver(false);
    event->accept();
}

void AnnotateCanvasView::dropEvent(QDropEvent* event)
{
    setDragOver(false);
    if (event->mimeData() && handleDrop(*event->mimeData())) {
        acceptAsCopy(*event);
        return;
    }
    // Refused: the source is told that nothing was done with its data.
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

// The editor takes a copy of what is dropped: a source that was asked to move its data would
// delete the file being read.
void AnnotateCanvasView::acceptAsCopy(QDropEvent& event)
{
    if (event.possibleActions() & Qt::CopyAction) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.acceptProposedAction();
    }
}

bool AnnotateCanvasView::handleDrop(const QMimeData& mime)
{
    const QPointer<AnnotateCanvasView> self(this);
    for (const AnnotateDropProvider& provider : AnnotateDropProvider::fromMimeData(mime)) {
        const bool started = AnnotateImageDropLoader::load(provider, [self](std::optional<AnnotateDroppedImage> dropped) {
            if (AnnotateCanvasView* view = self.data())
                QMetaObject::invokeMethod(
                    view, [view, dropped = std::move(dropped)]() mutable { view->dropFinished(std::move(dropped)); },
                    Qt::QueuedConnection);
        });
        if (started)
            return true;
    }
    showError(unsupportedFileTypeMessage);
    return false;
}

void AnnotateCanvasView::dropFinished(std::optional<AnnotateDroppedImage> dropped)
{
    if (!dropped) {
        showError(failedToLoadImageMessage);
        return;
    }
    if (m_state.sourceImage())
        m_state.addImportedImage(dropped->image, dropped->data);
    else
        m_state.loadImage(dropped->image, std::nullopt);
}

void AnnotateCanvasView::showError(const QString& message)
{
    m_dropErrorMessage = message;
    setDropErrorShown(true);
    // Each message hides the banner when its own time is up.
    QTimer::singleShot(dropErrorDuration, this, [this] { setDropErrorShown(false); });
}

void AnnotateCanvasView::setDropErrorShown(bool shown)
{
    update();
    if (m_showDropError == shown)
        return;
    m_showDropError = shown;
    m_dropErrorAnimation->stop();
    m_dropErrorAnimation->setStartValue(m_dropErrorProgress);
    m_dropErrorAnimation->setEndValue(shown ? 1.0 : 0.0);
    m_dropErrorAnimation->start();
}

void AnnotateCanvasView::finishDropErrorTransition()
{
    m_dropErrorAnimation->stop();
    m_dropErrorProgress = m_showDropError ? 1 : 0;
    update();
}

QRectF AnnotateCanvasView::dropErrorBannerRect() const
{
    const QFontMetricsF metrics(bannerFont());
    const QSizeF size(metrics.horizontalAdvance(m_dropErrorMessage) + 2 * kBannerPaddingX,
                      metrics.height() + 2 * kBannerPaddingY);
    return {(width() - size.width()) / 2, height() - kBannerBottomInset - size.height(), size.width(), size.height()};
}

void AnnotateCanvasView::paintDropErrorBanner(QPainter& painter) const
{
    // Moves in from the bottom edge as it fades in.
    const QRectF rest = dropErrorBannerRect();
    const QRectF banner = rest.translated(0, (1 - m_dropErrorProgress) * (height() - rest.top()));
    painter.save();
    painter.setOpacity(m_dropErrorProgress);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor red(Qt::red);
    red.setAlphaF(float(kBannerOpacity));
    painter.setBrush(red);
    painter.drawRoundedRect(banner, kBannerCornerRadius, kBannerCornerRadius);
    painter.setPen(Qt::white);
    painter.setFont(bannerFont());
    painter.drawText(banner, Qt::AlignCenter, m_dropErrorMessage);
    painter.restore();
}

// Keys and the context menu -------------------------------------------------------------------------------

void AnnotateCanvasView::handleToolShortcutChar(const QString& character)
{
    if (!m_state.sourceImage())
        return;
    const QString key = character.toLower();
    if (m_state.isCropInteractionActive() && key == u"a") {
        QMetaObject::invokeMethod(
            this, [this] { m_state.autoCropToContent(); }, Qt::QueuedConnection);
        return;
    }
    const std::optional<AnnotationToolType> tool = m_shortcutManager.tool(key);
    if (!tool)
        return;
    if (*tool == AnnotationToolType::crop) {
        m_state.beginCropInteraction();
        return;
    }
    if (m_state.editingTextAnnotationId())
        m_state.commitTextEditing();
    m_state.setSelectedAnnotationId(std::nullopt);
    m_state.activateTool(*tool);
}

std::unique_ptr<QMenu> AnnotateCanvasView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    QAction* extract = menu->addAction(SymbolIcon::named(QStringLiteral("text.viewfinder")), L10n::AnnotateUI::extractText());
    extract->setEnabled(m_state.canExtractText());
    connect(extract, &QAction::triggered, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_extractText)
                    m_extractText();
                else
                    qCWarning(lcAnnotateCanvas) << "Extract Text: no text recognition panel is connected";
            },
            Qt::QueuedConnection);
    });
    return menu;
}

void AnnotateCanvasView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_state.sourceImage()) {
        event->ignore();
        return;
    }
    makeContextMenu()->exec(event->globalPos());
}
