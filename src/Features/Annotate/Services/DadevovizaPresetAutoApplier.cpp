#include "Features/Annotate/Services/DadevovizaPresetAutoApplier.h"

#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Services/Clipboard/ClipboardImageCodec.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A capture larger than this is not decoded here (8K at 32 bits is 127 MiB).
constexpr int kAllocationLimitMiB = 1024;

struct FileError {
    QString text;
    QString description() const { return text; }
};

// The whole file, or the reason it could not be read.
std::expected<QByteArray, FileError> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(FileError{file.errorString()});
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::unexpected(FileError{file.errorString()});
    return bytes;
}

} // namespace

const AnnotateCanvasPresetPayload DadevovizaPresetAutoApplier::emptyCanvasPresetPayload = {
    .backgroundStyle = {},
    .isBlurredBackgroundEnabled = false,
    .blurredBackgroundEffect = BlurredBackgroundEffect::soft,
    .padding = 0,
    .shadowIntensity = 0.3,
    .cornerRadius = 0,
    .aspectRatio = AspectRatioOption::auto_,
    .aspectRatioOrientation = AspectRatioOrientation::horizontal,
};

DadevovizaPresetAutoApplier::DadevovizaPresetAutoApplier(AnnotateCanvasPresetStore& presetStore,
                                                         SandboxFileAccessing& fileAccess, DiagnosticLogger& logger,
                                                         BackgroundImageLoader backgroundLoader)
    : m_presetStore(presetStore), m_fileAccess(fileAccess), m_logger(logger), m_backgroundLoader(backgroundLoader)
{
}

DadevovizaPresetAutoApplier& DadevovizaPresetAutoApplier::shared()
{
    static DadevovizaPresetAutoApplier instance(AnnotateCanvasPresetStore::shared(), SandboxFileAccessManager::shared(),
                                                DiagnosticLogger::shared());
    return instance;
}

bool DadevovizaPresetAutoApplier::defaultPresetChangesCanvas(const AnnotateCanvasPresetPayload& payload)
{
    return !payload.approximatelyEquals(emptyCanvasPresetPayload, kCanvasPresetTolerance);
}

AnnotationCanvasEffects DadevovizaPresetAutoApplier::canvasEffects(const AnnotateCanvasPresetPayload& payload)
{
    AnnotationCanvasEffects effects;
    effects.backgroundStyle = payload.backgroundStyle.toBackgroundStyle();
    effects.isBlurredBackgroundEnabled =
        payload.isBlurredBackgroundEnabled && effects.backgroundStyle.supportsBlurredBackgroundEffect();
    effects.blurredBackgroundEffect = payload.blurredBackgroundEffect;
    effects.padding = payload.padding;
    effects.shadowIntensity = payload.shadowIntensity;
    effects.cornerRadius = payload.cornerRadius;
    effects.aspectRatio = payload.aspectRatio;
    effects.aspectRatioOrientation = payload.aspectRatioOrientation;
    effects.inset = 0;
    effects.autoBalance = true;
    effects.imageAlignment = ImageAlignment::center;
    return effects;
}

QImage DadevovizaPresetAutoApplier::loadImageWithCorrectScale(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kAllocationLimitMiB);
    QImage image = reader.read();
    if (image.isNull())
        image = ClipboardImageCodec::decode(bytes);  // WebP without Qt's plug-in
    if (image.isNull())
        return {};
    const double dpi = image.dotsPerMeterX() * 0.0254;
    const double multiple = std::round(dpi / 72.0);
    const bool wholeMultiple = multiple >= 2 && std::abs(dpi - multiple * 72.0) <= 0.01 * multiple * 72.0;
    image.setDevicePixelRatio(wholeMultiple ? multiple : 1.0);
    return image;
}

std::optional<AnnotationSessionData> DadevovizaPresetAutoApplier::applyDefaultPresetIfNeeded(const QUrl& url)
{
    const QList<AnnotateCanvasPreset> presets = m_presetStore.loadPresets();
    const std::optional<QUuid> defaultId = m_presetStore.loadDefaultPresetId(presets);
    if (!defaultId)
        return std::nullopt;
    const auto preset = std::ranges::find(presets, *defaultId, &AnnotateCanvasPreset::id);
    if (preset == presets.end())
        return std::nullopt;

    const QString path = url.toLocalFile();
    DiagnosticContext context{{u"fileName"_s, QFileInfo(path).fileName()}};
    if (!QFileInfo(path).isFile()) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::annotate,
                     u"Dezavovuru preset auto-apply skipped; file missing"_s, context);
        return std::nullopt;
    }

    ScopedAccess readAccess = m_fileAccess.beginAccessingURL(path);
    const std::expected<QByteArray, FileError> original = readAll(path);
    readAccess.stop();
    if (!original) {
        m_logger.logError(DiagnosticLogCategory::annotate, original.error(),
                          u"Dezavovuru preset auto-apply skipped; original read failed"_s, context);
        return std::nullopt;
    }

    const QImage image = loadImageWithCorrectScale(*original);
    if (image.isNull()) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::annotate,
                     u"Dezavovuru preset auto-apply skipped; image load failed"_s, context);
        return std::nullopt;
    }

    const AnnotationCanvasEffects effects = canvasEffects(preset->payload);
    context.insert(u"preset"_s, preset->name);
    if (!defaultPresetChangesCanvas(preset->payload)) {
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate,
                     u"Dezavovuru preset auto-apply skipped; preset leaves image unchanged"_s, context);
        return std::nullopt;
    }

    const std::optional<QImage> composed = AnnotateExporter::renderCanvasEffects(image, effects, m_backgroundLoader, m_logger);
    const auto data = composed ? AnnotateExporter::imageData(*composed, QFileInfo(path).suffix(), m_logger)
                               : std::expected<QByteArray, AnnotateExportError>(std::unexpected(AnnotateExportError{}));
    if (!composed || !data) {
        m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::annotate,
                     u"Dezavovuru preset auto-apply failed; render returned no data"_s, context);
        return std::nullopt;
    }

    ScopedAccess writeAccess = m_fileAccess.beginAccessingURL(QFileInfo(path).absolutePath());
    const std::expected<void, AnnotateExportError> written = AnnotateExporter::writeFile(*data, path);
    writeAccess.stop();
    if (!written) {
        m_logger.logError(DiagnosticLogCategory::annotate, written.error(),
                          u"Dezavovuru preset auto-apply failed; write failed"_s, context);
        return std::nullopt;
    }

    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, u"Dezavovuru preset auto-applied"_s, context);
    AnnotationSessionData session;
    session.originalImageData = *original;
    session.canvasEffects = effects;
    session.selectedCanvasPresetId = preset->id;
    session.isSelectedCanvasPresetDirty = false;
    return session;
}
