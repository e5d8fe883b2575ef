#include "Features/QuickAccess/PinWindow/QuickAccessPinDragHandle.h"

#include "Features/QuickAccess/PinWindow/PinWindowHoverProgress.h"
#include "Features/QuickAccess/QuickAccessDrag.h"
#include "Features/QuickAccess/QuickAccessLogging.h"
#include "Platform/Core/AtomicFileWriter.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"

#include <QBuffer>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kDragImageSize{120, 80};
constexpr double kDragImageOpacity = 0.82;
constexpr double kJpegQuality = 0.9;

ImageFormat formatFor(const QString& ext)
{
    if (ext == "webp"_L1)
        return ImageFormat::webp();
    if (ext == "jpg"_L1 || ext == "jpeg"_L1)
        return ImageFormat::jpeg(kJpegQuality);
    return ImageFormat::png();
}

// The image's pixels per point, at least 1.
double sourceScale(const QImage& image)
{
    const QSizeF points = image.deviceIndependentSize();
    if (image.isNull() || !(points.width() > 0 && points.height() > 0))
        return 1;
    return std::max({image.width() / points.width(), image.height() / points.height(), 1.0});
}

// The editor's export settings: 72 dpi times the scale; pixels per metre only for "png".
ImageWriterProperties propertiesFor(const QString& ext, const QImage& image)
{
    ImageWriterProperties properties = ImageSaver::imageDestinationProperties(formatFor(ext), sourceScale(image));
    if (ext != "png"_L1)
        properties.pngPixelsPerMeter.reset();
    return properties;
}

void logPreparationFailure(DiagnosticLogger& logger, const QString& pinnedFile, const QString& description, int code,
                           const QString& domain = u"QFileDevice"_s)
{
    logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::fileAccess,
               u"Pinned screenshot drag file preparation failed: "_s + description,
               {{u"fileName"_s, QuickAccessLog::fileName(pinnedFile)}, {u"domain"_s, domain}, {u"code"_s, code}});
}

}  // namespace

QString PinDragFile::preferredFileExtension(const QString& pinnedFile)
{
    const QString ext = QFileInfo(pinnedFile).suffix().toLower();
    return ext.isEmpty() ? u"png"_s : ext;
}

std::optional<QString> PinDragFile::makeCurrentImageDragFile(const QString& tempCaptureDirectory, const QString& pinnedFile,
                                                             const QImage& image, DiagnosticLogger& logger)
{
    const QString folder = QDir(tempCaptureDirectory).filePath(u"PinDrags"_s);
    const QString ext = preferredFileExtension(pinnedFile);
    const QFileInfo info(pinnedFile);
    const QString baseName = (info.suffix().isEmpty() ? info.fileName() : info.completeBaseName()) + u"-pinned"_s;
    const QString candidate = CaptureOutputNaming::makeUniqueFileURL(folder, baseName, ext);
    if (!QDir().mkpath(folder)) {
        logPreparationFailure(logger, pinnedFile, u"The folder “%1” could not be created."_s.arg(folder), QFileDevice::OpenError);
        return std::nullopt;
    }
    if (image.isNull())
        return std::nullopt;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (ImageSaver::encode(image, formatFor(ext), propertiesFor(ext, image), buffer, logger) || data.isEmpty())
        return std::nullopt;
    if (auto written = writeFileAtomically(candidate, data); !written) {
        logPreparationFailure(logger, pinnedFile, written.error().description(), written.error().code, written.error().domain());
        return std::nullopt;
    }
    return candidate;
}

QuickAccessPinDragHandle::QuickAccessPinDragHandle(QString fileURL, QImage image, QImage thumbnail,
                                                   std::function<void(bool)> onDragStateChanged, Dependencies dependencies,
                                                   QWidget* parent)
    : QWidget(parent), m_fileURL(std::move(fileURL)), m_image(std::move(image)), m_thumbnail(std::move(thumbnail)),
      m_onDragStateChanged(std::move(onDragStateChanged)), m_deps(std::move(dependencies))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_Hover);
    setFixedSize(72, 32);
    m_activeLook = new PinWindowHoverProgress(activeAnimationMilliseconds, [this] {
        update();
        // The shadow beneath is the parent's.
        if (QWidget* parent = parentWidget())
            parent->update(bodyInParent().adjusted(-12, -12, 12, 14).toAlignedRect());
    }, this);
}

double QuickAccessPinDragHandle::activeProgress() const
{
    return m_activeLook->value();
}

void QuickAccessPinDragHandle::updateActiveLook()
{
    m_activeLook->setActive(isActive(), !(m_reduceMotion && m_reduceMotion()));
}

QRectF QuickAccessPinDragHandle::bodyInParent() const
{
    const double scale = m_activeLook->between(1, 1.015);
    const QRectF body = QRectF(geometry()).adjusted(1, 1, -1, -1);
    const QSizeF size = body.size() * scale;
    return QRectF(body.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

double QuickAccessPinDragHandle::shadowOpacity() const
{
    return m_activeLook->between(0.12, 0.18);
}

QuickAccessPinDragHandle::~QuickAccessPinDragHandle()
{
    restoreDraggingWindow();
    cleanupActiveDragFileIfNeeded();
    m_sourceAccess.stop();
}

void QuickAccessPinDragHandle::setValues(QString fileURL, QImage image, QImage thumbnail,
                                      std::function<void(bool)> onDragStateChanged)
{
    m_fileURL = std::move(fileURL);
    m_image = std::move(image);
    m_thumbnail = std::move(thumbnail);
    m_onDragStateChanged = std::move(onDragStateChanged);
}

void QuickAccessPinDragHandle::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || m_isDragging)
        return;
    beginFileDrag(event->position().toPoint());
}

void QuickAccessPinDragHandle::beginFileDrag(QPoint pointer)
{
    const std::optional<QString> copy =
        PinDragFile::makeCurrentImageDragFile(m_deps.tempCaptureDirectory, m_fileURL, m_image, m_deps.logger);
    const QString dragFile = copy.value_or(m_fileURL);
    m_activeDragFileURL = dragFile != m_fileURL ? std::optional<QString>(dragFile) : std::nullopt;
    m_shouldRetainActiveDragFile = false;
    m_sourceAccess = m_deps.fileAccess.beginAccessingURL(dragFile);
    m_isDragging = true;
    updateActiveLook();
    QPointer<QuickAccessPinDragHandle> self(this);
    if (m_onDragStateChanged)
        m_onDragStateChanged(true);
    repaint();
    m_draggingWindow = window() != this ? window() : nullptr;
    m_savedWindowFrame = m_draggingWindow ? std::optional<QRect>(m_draggingWindow->geometry()) : std::nullopt;

    QImage picture(kDragImageSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (!m_thumbnail.isNull()) {
        QPainter painter(&picture);
        painter.setOpacity(kDragImageOpacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), kDragImageSize), m_thumbnail);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(QuickAccessDrag::fileMimeData(dragFile).release());
    drag->setPixmap(QPixmap::fromImage(picture));
    drag->setHotSpot(QPoint(kDragImageSize.width() / 2, kDragImageSize.height() / 2));
    Q_UNUSED(pointer);
    if (m_draggingWindow && m_deps.windowHidesDuringDrag)
        m_draggingWindow->hide();
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Pinned screenshot drag started"_s,
                      {{u"fileName"_s, QFileInfo(dragFile).fileName()}});
    // Runs the drag to its end; the image slides back when the drop is refused.
    const Qt::DropAction action = drag->exec(Qt::CopyAction, Qt::CopyAction);
    if (!self)
        return;
    m_isDragging = false;
    updateActiveLook();
    m_shouldRetainActiveDragFile = action != Qt::IgnoreAction;
    if (m_onDragStateChanged)
        m_onDragStateChanged(false);
    if (!self)
        return;
    restoreDraggingWindow();
    cleanupActiveDragFileIfNeeded();
    m_sourceAccess.stop();
    m_sourceAccess = {};
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Pinned screenshot drag ended"_s,
                      {{u"fileName"_s, QuickAccessLog::fileName(m_fileURL)},
                       {u"success"_s, action != Qt::IgnoreAction ? u"true"_s : u"false"_s}});
    update();
}

void QuickAccessPinDragHandle::restoreDraggingWindow()
{
    if (m_draggingWindow) {
        if (m_savedWindowFrame)
            m_draggingWindow->setGeometry(*m_savedWindowFrame);
        m_draggingWindow->show();
        m_draggingWindow->raise();
        m_draggingWindow = nullptr;
    }
    m_savedWindowFrame.reset();
}

void QuickAccessPinDragHandle::cleanupActiveDragFileIfNeeded()
{
    if (m_activeDragFileURL && !m_shouldRetainActiveDragFile)
        QFile::remove(*m_activeDragFileURL);
    m_activeDragFileURL.reset();
    m_shouldRetainActiveDragFile = false;
}

void QuickAccessPinDragHandle::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    updateActiveLook();
    QWidget::enterEvent(event);
}

void QuickAccessPinDragHandle::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    updateActiveLook();
    QWidget::leaveEvent(event);
}

void QuickAccessPinDragHandle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QColor primary = pal.color(QPalette::WindowText);
    const auto withAlpha = [](QColor c, double a) {
        c.setAlphaF(a);
        return c;
    };
    // Scaled 1.015 about the centre while active.
    const QPointF centre = QRectF(rect()).center();
    p.translate(centre);
    p.scale(m_activeLook->between(1, 1.015), m_activeLook->between(1, 1.015));
    p.translate(-centre);
    const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(body, cornerRadius, cornerRadius);
    p.fillPath(shape, withAlpha(pal.color(QPalette::Window), m_activeLook->between(0.86, 0.94)));
    p.setPen(QPen(withAlpha(primary, m_activeLook->between(0.08, 0.16)), 1));
    p.drawPath(shape);
    // Grip, file symbol, grip.
    const QColor foreground = withAlpha(primary, primary.alphaF() * m_activeLook->between(0.62, 1));
    const auto grip = [&](double x) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath capsule;
            capsule.addRoundedRect(QRectF(x + 1.5, body.center().y() - 4.3 / 2 - 1.3 + i * 4.3 - 1.5, 7, 1.3), 0.65, 0.65);
            p.fillPath(capsule, withAlpha(primary, 0.34));
        }
    };
    const double rowWidth = 10 + 8 + 14 + 8 + 10;
    const double x0 = body.center().x() - rowWidth / 2;
    grip(x0);
    const QRectF doc(x0 + 18 + 1, body.center().y() - 8, 12, 16);
    QPainterPath page;
    page.moveTo(doc.topLeft());
    page.lineTo(doc.right() - 4, doc.top());
    page.lineTo(doc.right(), doc.top() + 4);
    page.lineTo(doc.bottomRight());
    page.lineTo(doc.bottomLeft());
    page.closeSubpath();
    p.fillPath(page, foreground);
    grip(x0 + 18 + 14 + 8);
}
