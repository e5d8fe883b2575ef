#include "Features/Annotate/Components/AnnotateDragHandleView.h"

#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/FileNameLimit.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QUuid>

#include <cstdio>

using namespace Qt::StringLiterals;
using Preparation = AnnotateState::DragToAppPreparationState;

namespace {

const QString kDragFolderName = u"AnnotateDrag"_s;

QString folderOf(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

void removeFolder(const QString& folder)
{
    QDir(folder).removeRecursively();  // errors ignored
}

// The state signals that can change what a render shows; each leads to one coalesced refresh.
using StateSignal = void (AnnotateState::*)();
const StateSignal kRenderSignals[] = {
    &AnnotateState::sourceImageChanged,
    &AnnotateState::sourceURLChanged,
    &AnnotateState::cutoutImageChanged,
    &AnnotateState::isCutoutAppliedChanged,
    &AnnotateState::editorModeChanged,
    &AnnotateState::cropRectChanged,
    &AnnotateState::backgroundStyleChanged,
    &AnnotateState::isBlurredBackgroundEnabledChanged,
    &AnnotateState::blurredBackgroundEffectChanged,
    &AnnotateState::paddingChanged,
    &AnnotateState::insetChanged,
    &AnnotateState::autoBalanceChanged,
    &AnnotateState::shadowIntensityChanged,
    &AnnotateState::cornerRadiusChanged,
    &AnnotateState::imageAlignmentChanged,
    &AnnotateState::aspectRatioChanged,
    &AnnotateState::aspectRatioOrientationChanged,
    &AnnotateState::mockupRotationXChanged,
    &AnnotateState::mockupRotationYChanged,
    &AnnotateState::mockupRotationZChanged,
    &AnnotateState::mockupPerspectiveChanged,
    &AnnotateState::mockupShadowIntensityChanged,
    &AnnotateState::mockupCornerRadiusChanged,
    &AnnotateState::mockupPaddingChanged,
    &AnnotateState::annotationsChanged,
    &AnnotateState::embeddedImageAssetsChanged,
    &AnnotateState::hasUnsavedChangesChanged,
    &AnnotateState::isDefaultCanvasPresetAutoAppliedChanged,
};

}  // namespace

QString annotateDragFallbackRootDirectory(const AppPaths& paths)
{
    const QString support = paths.applicationSupport();
    if (support.isEmpty())
        return QDir(paths.temporary()).filePath(u"DidoRazozavoru_Captures/"_s + kDragFolderName);
    return QDir(support).filePath(u"Captures/"_s + kDragFolderName);
}

int sweepAnnotateDragFolders(const QString& capturesDir)
{
    const QDir root(QDir(capturesDir).filePath(kDragFolderName));
    int removed = 0;
    for (const QFileInfo& entry : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isSymLink() || QUuid::fromString(entry.fileName()).isNull())
            continue;
        if (QDir(entry.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

QString annotateDragFormatExtension(const UserDefaults& defaults)
{
    const QString format = defaults.string(CaptureSettingKeys::dadevovizaFormat.name()).value_or(QString());
    if (format == u"jpeg")
        return u"jpg"_s;
    if (format == u"webp")
        return u"webp"_s;
    return u"png"_s;
}

// ---- AnnotateDragMimeData

AnnotateDragMimeData::AnnotateDragMimeData(QString filePath) : m_filePath(std::move(filePath))
{
    const QString suffix = QFileInfo(m_filePath).suffix().toLower();
    m_imageMimeType = suffix == u"jpg" || suffix == u"jpeg" ? u"image/jpeg"_s
                      : suffix == u"webp"                   ? u"image/webp"_s
                                                            : u"image/png"_s;
    setUrls({QUrl::fromLocalFile(m_filePath)});
}

QStringList AnnotateDragMimeData::formats() const
{
    return QMimeData::formats() << m_imageMimeType;
}

bool AnnotateDragMimeData::hasFormat(const QString& mimeType) const
{
    return mimeType == m_imageMimeType || QMimeData::hasFormat(mimeType);
}

QVariant AnnotateDragMimeData::retrieveData(const QString& mimeType, QMetaType type) const
{
    if (mimeType != m_imageMimeType)
        return QMimeData::retrieveData(mimeType, type);
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// ---- AnnotateDragHandleView

AnnotateDragHandleView::Dependencies AnnotateDragHandleView::defaultDependencies()
{
    return ProcessWiring<&AnnotateDragHandleView::defaultDependencies>::make();
}

AnnotateDragHandleView::AnnotateDragHandleView(AnnotateState& state, const AnnotateWindowEventRouter& router,
                                               Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_state(state), m_router(router), m_deps(std::move(dependencies))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    m_preparationTimer.setSingleShot(true);
    m_preparationTimer.setInterval(0);
    connect(&m_preparationTimer, &QTimer::timeout, this, [this] {
        // A later change or a drag start has superseded this preparation.
        if (m_scheduledSequence != m_generationSequence || !m_scheduledSignature || m_scheduledSignature != m_currentSignature)
            return;
        const DragFallbackSignature signature = *m_scheduledSignature;
        prepareConcreteFallbackFile(signature);
    });
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);
    connect(&m_refreshTimer, &QTimer::timeout, this, &AnnotateDragHandleView::updateState);
    m_receiverGrace.setSingleShot(true);
    m_receiverGrace.setInterval(receiverGracePeriod);
    connect(&m_receiverGrace, &QTimer::timeout, this, &AnnotateDragHandleView::receiverFinished);
    for (StateSignal signal : kRenderSignals)
        connect(&m_state, signal, &m_refreshTimer, qOverload<>(&QTimer::start));
    updateState();
}

AnnotateDragHandleView::~AnnotateDragHandleView()
{
    m_preparationTimer.stop();
    if (!m_shouldRetainGeneratedFallbackFile)
        cleanupGeneratedFallbackFileIfNeeded();
}

void AnnotateDragHandleView::updateState()
{
    m_refreshTimer.stop();
    std::optional<DragFallbackSignature> signature = DragFallbackSignature::make(m_state);
    if (signature == m_currentSignature)
        return;
    m_currentSignature = std::move(signature);
    scheduleFallbackPreparationIfNeeded();
}

bool AnnotateDragHandleView::sourceFileServes() const
{
    return m_state.sourceURL().has_value() && !m_state.requiresRenderedOutputForSharing();
}

void AnnotateDragHandleView::setPreparationState(Preparation state)
{
    if (m_state.dragToAppPreparationState() != state)
        m_state.setDragToAppPreparationState(state);
}

void AnnotateDragHandleView::print(const QString& line) const
{
    if (m_deps.printLine) {
        m_deps.printLine(line);
        return;
    }
    std::fputs(qUtf8Printable(line + u'\n'), stdout);
    std::fflush(stdout);
}

void AnnotateDragHandleView::scheduleFallbackPreparationIfNeeded()
{
    ++m_generationSequence;
    m_preparationTimer.stop();
    m_scheduledSignature.reset();
    m_preparedSignature.reset();  // the last file no longer counts as current; it stays on disk
    if (m_isDragging)
        return;
    if (!m_state.sourceImage()) {
        cleanupGeneratedFallbackFileIfNeeded();
        setPreparationState(Preparation::unavailable);
        return;
    }
    if (sourceFileServes()) {
        cleanupGeneratedFallbackFileIfNeeded();
        setPreparationState(Preparation::ready);
        return;
    }
    if (!m_currentSignature) {
        cleanupGeneratedFallbackFileIfNeeded();
        setPreparationState(Preparation::unavailable);
        return;
    }
    setPreparationState(Preparation::preparing);
    m_scheduledSequence = m_generationSequence;
    m_scheduledSignature = m_currentSignature;
    m_preparationTimer.start();
}

QString AnnotateDragHandleView::fallbackFileName() const
{
    const QString base = m_state.sourceURL() ? QFileInfo(m_state.sourceURL()->toLocalFile()).completeBaseName() : QString();
    return (base.isEmpty() ? u"annotated_image"_s : base) + u"_annotated."_s + annotateDragFormatExtension(m_deps.defaults);
}

std::optional<QString> AnnotateDragHandleView::prepareConcreteFallbackFile(const DragFallbackSignature& signature)
{
    const std::optional<QImage> image = AnnotateExporter::renderFinalImage(m_state, m_deps.logger);
    if (!image) {
        setPreparationState(Preparation::unavailable);
        return std::nullopt;
    }
    const std::expected<QByteArray, AnnotateExportError> data =
        AnnotateExporter::imageData(*image, annotateDragFormatExtension(m_deps.defaults), m_deps.logger);
    if (!data) {
        setPreparationState(Preparation::unavailable);
        return std::nullopt;
    }
    const QString folder = QDir(m_deps.fallbackRootDirectory).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    const QString name = fallbackFileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString file = FileNameLimit::fittedPath(folder, {}, name.left(dot), name.mid(dot));
    const std::optional<QString> previous = m_generatedFallbackFile;

    std::expected<void, AnnotateExportError> written;
    if (!QDir().mkpath(folder))
        written = std::unexpected(AnnotateExportError{AnnotateExportError::Kind::writeFailed, u"Could not create the folder"_s});
    else
        written = AnnotateExporter::writeFile(*data, file);
    if (!written) {
        removeFolder(folder);
        setPreparationState(Preparation::unavailable);
        m_deps.logger.logError(DiagnosticLogCategory::annotate, written.error(), u"Annotate drag fallback export failed"_s);
        return std::nullopt;
    }
    m_generatedFallbackFile = file;
    m_preparedSignature = signature;
    setPreparationState(Preparation::ready);
    if (previous && *previous != file)
        removeFolder(folderOf(*previous));
    return file;
}

void AnnotateDragHandleView::cleanupGeneratedFallbackFileIfNeeded()
{
    if (m_generatedFallbackFile) {
        removeFolder(folderOf(*m_generatedFallbackFile));
        m_generatedFallbackFile.reset();
    }
    m_preparedSignature.reset();
}

std::optional<QString> AnnotateDragHandleView::fallbackFileForDragStart()
{
    if (sourceFileServes())
        return std::nullopt;
    if (m_preparedSignature == m_currentSignature && m_generatedFallbackFile)
        return m_generatedFallbackFile;
    if (!m_currentSignature)
        return std::nullopt;
    m_preparationTimer.stop();
    m_scheduledSignature.reset();
    return prepareConcreteFallbackFile(*m_currentSignature);
}

std::unique_ptr<AnnotateDragMimeData> AnnotateDragHandleView::makeMimeData(const std::optional<QString>& fallbackFile,
                                                                          const std::optional<QUrl>& sourceURL,
                                                                          bool requiresRenderedOutput)
{
    if (fallbackFile)
        return std::make_unique<AnnotateDragMimeData>(*fallbackFile);
    if (sourceURL && sourceURL->isLocalFile() && !requiresRenderedOutput)
        return std::make_unique<AnnotateDragMimeData>(sourceURL->toLocalFile());
    return nullptr;
}

void AnnotateDragHandleView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    beginDrag(event->position().toPoint());
}

bool AnnotateDragHandleView::beginDrag(QPoint position)
{
    if (!m_state.sourceImage() || m_isDragging)
        return false;
    m_state.commitTextEditing();
    updateState();

    const std::optional<QString> fallback = fallbackFileForDragStart();
    std::unique_ptr<AnnotateDragMimeData> mime =
        makeMimeData(fallback, m_state.sourceURL(), m_state.requiresRenderedOutputForSharing());
    if (!mime) {
        // Nothing to hand over yet: try again in the background.
        setPreparationState(Preparation::preparing);
        scheduleFallbackPreparationIfNeeded();
        return false;
    }
    m_isDragging = true;
    m_activeDragFallbackFile = fallback;

    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(dragImageSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(0.8);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(dragImageSize)), *m_state.sourceImage());
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(mime.release());
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(dragImageSize.width() / 2, dragImageSize.height() / 2));
    Q_UNUSED(position);  // the drag image is centred on the pointer through the hot spot

    m_router.post(AnnotateNotification::dragStarted);
    print(u"[AnnotateDrag] Session started (promise + file-url fallback)"_s);

    QPointer<AnnotateDragHandleView> self(this);
    const QPointer<QDrag> handedOver(drag);
    const Qt::DropAction action = m_deps.execDrag ? m_deps.execDrag(*drag) : drag->exec(Qt::CopyAction);
    if (!self)
        return true;
    if (action == Qt::IgnoreAction || !handedOver) {
        dragEnded(action);
        return true;
    }
    awaitReceiver(*handedOver, action);
    return true;
}

// The receiver reads the data after exec returns (on X11 exec returns once the drop is sent), and
// the platform keeps the drag until the receiver has finished, then deletes it. Until then the
// drag belongs to the application, so that neither this view nor its window takes the data with
// it, and the file stays; the end is reported once the drag is gone, or after a grace period for
// a receiver that never says it has finished.
void AnnotateDragHandleView::awaitReceiver(QDrag& drag, Qt::DropAction action)
{
    if (m_activeDragFallbackFile)
        m_shouldRetainGeneratedFallbackFile = true;
    drag.setParent(QCoreApplication::instance());
    m_handedOverAction = action;
    m_receiverFinished = connect(&drag, &QObject::destroyed, this, &AnnotateDragHandleView::receiverFinished);
    m_receiverGrace.start();
}

void AnnotateDragHandleView::receiverFinished()
{
    if (!m_handedOverAction)
        return;
    const Qt::DropAction action = *m_handedOverAction;
    m_handedOverAction.reset();
    m_receiverGrace.stop();
    disconnect(m_receiverFinished);
    dragEnded(action);
}

void AnnotateDragHandleView::dragEnded(Qt::DropAction action)
{
    m_isDragging = false;
    const bool success = action != Qt::IgnoreAction;
    if (success) {
        if (m_activeDragFallbackFile)
            m_shouldRetainGeneratedFallbackFile = true;
        m_activeDragFallbackFile.reset();
    } else {
        m_activeDragFallbackFile.reset();
        scheduleFallbackPreparationIfNeeded();
    }
    print(u"[AnnotateDrag] Drag ended — success=%1, op=%2"_s.arg(success ? u"true"_s : u"false"_s).arg(int(action)));
    QMetaObject::invokeMethod(
        qApp, [router = m_router, success] { router.post(AnnotateNotification::dragEnded, {{u"success"_s, success}}); },
        Qt::QueuedConnection);
}
