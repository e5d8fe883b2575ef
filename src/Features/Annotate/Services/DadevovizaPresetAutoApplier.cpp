#include "Features/Annotate/Services/DadevovizaPresetAutoApplier.h"

#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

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
                                                         BackgroundImageLoader backgroundLoader,
                                                         MainScreenScale mainScreenScale)
    : m_presetStore(presetStore), m_fileAccess(fileAccess), m_logger(logger), m_backgroundLoader(backgroundLoader),
      m_mainScreenScale(mainScreenScale ? std::move(mainScreenScale) : MainScreenScale(&AnnotateImageLoading::mainScreenBackingScale))
{
}

DadevovizaPresetAutoApplier& DadevovizaPresetAutoApplier::shared()
{
    return ProcessWiring<&DadevovizaPresetAutoApplier::shared>::make();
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

QImage DadevovizaPresetAutoApplier::loadImageWithCorrectScale(const QByteArray& bytes, std::optional<double> mainScreenScale)
{
    return AnnotateImageLoading::loadImageWithCorrectScale(bytes, mainScreenScale);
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

    const QImage image = loadImageWithCorrectScale(*original, m_mainScreenScale());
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
