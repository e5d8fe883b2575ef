#include "Services/MenuBar/MenuBarIconRenderer.h"

#include "Platform/Core/AppPaths.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MenuBar/MenuBarIconStyle.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <expected>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSymbolPoints = 15;
constexpr qreal kResourceOrigin = -1.6402763018065887;
constexpr qreal kResourceSize = 21.280552603613177;

// The custom icon is read at most this large on its longer side: twice the measuring raster.
constexpr int kCustomReadPixels = 2 * MenuBarIconRenderer::boundingRaster;

enum class DecodeFailure { undecodable, tooLarge };

// Reads a regular file as an image, refusing one that declares more than `maximumCustomPixels`
// before a pixel is decoded; scaled down to `longestSide` when given.
std::expected<QImage, DecodeFailure> decode(const QString& path, std::optional<int> longestSide = std::nullopt)
{
    // Not a device, pipe or folder: reading one could block or never end.
    if (!QFileInfo(path).isFile())
        return std::unexpected(DecodeFailure::undecodable);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::unexpected(DecodeFailure::undecodable);
    if (qint64(size.width()) * size.height() > MenuBarIconRenderer::maximumCustomPixels)
        return std::unexpected(DecodeFailure::tooLarge);
    if (longestSide && std::max(size.width(), size.height()) > *longestSide)
        reader.setScaledSize(size.scaled(*longestSide, *longestSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return std::unexpected(DecodeFailure::undecodable);
    return image;
}

} // namespace

MenuBarIconRenderer::MenuBarIconRenderer(std::optional<QString> applicationSupportFolder, qreal devicePixelRatio)
    : m_applicationSupport(std::move(applicationSupportFolder)), m_devicePixelRatio(devicePixelRatio)
{
}

MenuBarIconRenderer& MenuBarIconRenderer::shared()
{
    static MenuBarIconRenderer instance(AppPaths::shared().applicationSupport());
    return instance;
}

QImage MenuBarIconRenderer::newCanvas() const
{
    const int pixels = qRound(canvasPoints * m_devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

std::optional<QImage> MenuBarIconRenderer::statusImage(MenuBarIconStyle style) const
{
    switch (style) {
    case MenuBarIconStyle::default_:
        if (auto image = makeSymbolStatusImage(u"viewfinder"_s))
            return image;
        return makeBundledStatusImage();
    case MenuBarIconStyle::custom:
        if (auto image = makeCustomStatusImage())
            return image;
        if (auto image = makeSymbolStatusImage(u"viewfinder"_s))
            return image;
        // The viewfinder symbol of the default style, when the icon theme has none.
        return makeBundledStatusImage();
    default:
        if (const auto name = symbolName(style))
            return makeSymbolStatusImage(name->toString());
        return std::nullopt;
    }
}

std::optional<QImage> MenuBarIconRenderer::makeSymbolStatusImage(const QString& symbolName) const
{
    if (!SymbolIcon::themeName(symbolName))
        return std::nullopt;
    // The one-colour drawing at every pixel ratio: a template image takes the drawing's shape.
    const QIcon icon = SymbolIcon::named(symbolName);
    if (icon.isNull())
        return std::nullopt;
    QImage canvas = newCanvas();
    QPainter painter(&canvas);
    const qreal offset = (canvasPoints - kSymbolPoints) / 2;
    icon.paint(&painter, QRect(qRound(offset), qRound(offset), kSymbolPoints, kSymbolPoints));
    return canvas;
}

QImage MenuBarIconRenderer::makeBundledStatusImage() const
{
    // The program's own artwork: a viewfinder (four corner brackets round a dot), drawn on a
    // 0.7528-of-placement grid so its content spans 16.02 points like a custom icon.
    QImage canvas = newCanvas();
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF placement(kResourceOrigin, kResourceOrigin, kResourceSize, kResourceSize);
    const qreal inset = (kResourceSize - contentPoints) / 2;
    const QRectF content = placement.adjusted(inset, inset, -inset, -inset);
    const qreal arm = content.width() * 0.3;
    QPen pen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const QRectF box = content.adjusted(0.9, 0.9, -0.9, -0.9);
    QPainterPath path;
    path.moveTo(box.left(), box.top() + arm);
    path.lineTo(box.topLeft());
    path.lineTo(box.left() + arm, box.top());
    path.moveTo(box.right() - arm, box.top());
    path.lineTo(box.topRight());
    path.lineTo(box.right(), box.top() + arm);
    path.moveTo(box.right(), box.bottom() - arm);
    path.lineTo(box.bottomRight());
    path.lineTo(box.right() - arm, box.bottom());
    path.moveTo(box.left() + arm, box.bottom());
    path.lineTo(box.bottomLeft());
    path.lineTo(box.left(), box.bottom() - arm);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(content.center(), 2.2, 2.2);
    return canvas;
}

std::optional<QRectF> MenuBarIconRenderer::alphaBoundingBox(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    QImage raster(boundingRaster, boundingRaster, QImage::Format_RGBA8888_Premultiplied);
    raster.fill(Qt::transparent);
    {
        // A plain (nearest-pixel) stretch: smoothing would widen the box by the blurred edge.
        QPainter painter(&raster);
        QImage source = image;
        source.setDevicePixelRatio(1);
        painter.drawImage(QRectF(0, 0, boundingRaster, boundingRaster), source);
    }
    int minX = boundingRaster, minY = boundingRaster, maxX = -1, maxY = -1;
    for (int y = 0; y < boundingRaster; ++y) {
        const uchar* row = raster.constScanLine(y);
        for (int x = 0; x < boundingRaster; ++x) {
            if (row[x * 4 + 3] > 7) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0)
        return std::nullopt;
    const qreal w = image.width(), h = image.height();
    return QRectF(minX * w / boundingRaster, minY * h / boundingRaster, (maxX - minX + 1) * w / boundingRaster,
                  (maxY - minY + 1) * h / boundingRaster);
}

std::optional<QRectF> MenuBarIconRenderer::customImageRect(QSize pixelSize, const std::optional<QRectF>& box)
{
    const qreal w = pixelSize.width(), h = pixelSize.height();
    if (w <= 0 || h <= 0)
        return std::nullopt;
    qreal scale = 0;
    if (!box || box->isEmpty()) {
        scale = std::min(contentPoints / w, contentPoints / h);
    } else {
        const qreal f = std::max(box->width() / w, box->height() / h);
        if (!(f > 0))
            return std::nullopt;
        // The visible content spans 16.02 points on its longer side whatever the source size; for
        // an 18 x 18-pixel source this is 0.89 / f.
        scale = contentPoints / (f * std::max(w, h));
    }
    const qreal drawnWidth = scale * w, drawnHeight = scale * h;
    return QRectF((canvasPoints - drawnWidth) / 2, (canvasPoints - drawnHeight) / 2, drawnWidth, drawnHeight);
}

std::optional<QImage> MenuBarIconRenderer::makeCustomStatusImage() const
{
    const auto path = customIconURL();
    if (!path || !QFileInfo::exists(*path))
        return std::nullopt;
    // Only the ratios of the visible box to the image count, so a scaled read places it the same.
    const auto decoded = decode(*path, kCustomReadPixels);
    if (!decoded)
        return std::nullopt;
    const QImage& image = *decoded;
    const auto rect = customImageRect(image.size(), alphaBoundingBox(image));
    if (!rect)
        return std::nullopt;
    QImage canvas = newCanvas();
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QImage source = image;
    source.setDevicePixelRatio(1);
    painter.drawImage(*rect, source);
    return canvas;
}

std::optional<QString> MenuBarIconRenderer::customIconURL() const
{
    if (!m_applicationSupport || m_applicationSupport->isEmpty())
        return std::nullopt;
    return *m_applicationSupport + u"/MenuBarIcon/custom.png"_s;
}

bool MenuBarIconRenderer::hasCustomIcon() const
{
    const auto path = customIconURL();
    return path && QFileInfo::exists(*path);
}

std::optional<QDateTime> MenuBarIconRenderer::customIconModificationDate() const
{
    const auto path = customIconURL();
    if (!path)
        return std::nullopt;
    const QFileInfo info(*path);
    if (!info.exists())
        return std::nullopt;
    const QDateTime date = info.lastModified();
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool MenuBarIconRenderer::saveCustomIcon(const QString& sourcePath) const
{
    const auto target = customIconURL();
    if (!target)
        return false;
    auto& logger = DiagnosticLogger::shared();
    if (const auto decoded = decode(sourcePath, kCustomReadPixels); !decoded) {
        const QString message = decoded.error() == DecodeFailure::tooLarge ? u"Custom menu bar icon rejected: image too large"_s
                                                                           : u"Custom menu bar icon rejected: undecodable image"_s;
        logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ui, message, {{u"path"_s, sourcePath}});
        return false;
    }
    const auto fail = [&logger](const QString& error) {
        logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::ui, u"Custom menu bar icon import failed"_s, {{u"error"_s, error}});
        return false;
    };
    const QString folder = QFileInfo(*target).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(u"Could not create the folder %1"_s.arg(folder));
    QFile existing(*target);
    if (existing.exists() && !existing.remove())
        return fail(existing.errorString());
    QFile source(sourcePath);
    if (!source.copy(*target))
        return fail(source.errorString());
    logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ui, u"Custom menu bar icon imported"_s);
    return true;
}

void MenuBarIconRenderer::removeCustomIcon() const
{
    if (const auto path = customIconURL(); path && QFileInfo::exists(*path))
        QFile::remove(*path);
}
