#include "Features/VideoEditor/VideoEditorBackground.h"

#include "Shared/Images/GaussianBlur.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QMetaObject>
#include <QPointer>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// The absolute local path a background address names; empty for any other address.
QString localPathOf(const BackgroundURL& url)
{
    const QUrl address = url.url();
    return address.isLocalFile() ? address.toLocalFile() : QString();
}

} // namespace

VideoEditorBackground::VideoEditorBackground(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies))
{
}

void VideoEditorBackground::setBackgroundStyle(const BackgroundStyle& value)
{
    m_backgroundStyle = value;
    emit backgroundStyleChanged(m_backgroundStyle);
    handleBackgroundStyleChange();
    emit canvasAssigned();
}

void VideoEditorBackground::setBackgroundPadding(double value)
{
    m_backgroundPadding = value;
    emit backgroundPaddingChanged(value);
    emit canvasAssigned();
}

void VideoEditorBackground::setBackgroundShadowIntensity(double value)
{
    m_backgroundShadowIntensity = value;
    emit backgroundShadowIntensityChanged(value);
    emit canvasAssigned();
}

void VideoEditorBackground::setBackgroundCornerRadius(double value)
{
    m_backgroundCornerRadius = value;
    emit backgroundCornerRadiusChanged(value);
    emit canvasAssigned();
}

void VideoEditorBackground::setBackgroundAlignment(ImageAlignment value)
{
    m_backgroundAlignment = value;
    emit backgroundAlignmentChanged(value);
}

void VideoEditorBackground::setBackgroundAspectRatio(AspectRatioOption value)
{
    m_backgroundAspectRatio = value;
    emit backgroundAspectRatioChanged(value);
}

QString VideoEditorBackground::logText(const BackgroundStyle& style)
{
    return std::visit(
        [](const auto& value) -> QString {
            using Case = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Case, BackgroundStyle::Gradient>)
                return u"gradient("_s + toRaw(value.preset).toString() + u')';
            else if constexpr (std::is_same_v<Case, BackgroundStyle::Wallpaper>)
                return u"wallpaper("_s + value.url.absoluteString() + u')';
            else if constexpr (std::is_same_v<Case, BackgroundStyle::Blurred>)
                return u"blurred("_s + value.url.absoluteString() + u')';
            else if constexpr (std::is_same_v<Case, BackgroundStyle::SolidColor>)
                return u"solidColor("_s + value.color.name(QColor::HexArgb) + u')';
            else
                return u"none"_s;
        },
        style.value());
}

void VideoEditorBackground::handleBackgroundStyleChange()
{
    m_dependencies.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Background style changed"_s,
                              {{u"style"_s, logText(m_backgroundStyle)}});
    if (const auto* wallpaper = m_backgroundStyle.as<BackgroundStyle::Wallpaper>()) {
        loadBackgroundImage(wallpaper->url);
    } else if (const auto* blurred = m_backgroundStyle.as<BackgroundStyle::Blurred>()) {
        loadBackgroundImage(blurred->url);
    } else {
        setCachedBackgroundImage(std::nullopt);
        setCachedBlurredImage(std::nullopt);
        m_loadingBackgroundURL.reset();
    }
}

void VideoEditorBackground::loadBackgroundImage(const BackgroundURL& url)
{
    m_loadingBackgroundURL = url;
    // The result is applied in a later turn of the GUI thread's event loop, also when the loader
    // answers at once; a background destroyed meanwhile drops it.
    QPointer<VideoEditorBackground> self(this);
    ImageCompletion completion = [self, url](std::optional<QImage> image) {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, url, image = std::move(image)]() mutable {
                if (self)
                    self->applyLoadedImage(url, std::move(image));
            },
            Qt::QueuedConnection);
    };
    const QString path = localPathOf(url);
    if (path.isEmpty() || !m_dependencies.loadPreviewImage) {
        completion(std::nullopt);  // no file to read: the load ends without an image
        return;
    }
    m_dependencies.loadPreviewImage(path, std::move(completion));
}

void VideoEditorBackground::applyLoadedImage(const BackgroundURL& url, std::optional<QImage> image)
{
    if (m_loadingBackgroundURL != url)
        return;  // a later load was started, or the style no longer names an image
    setCachedBackgroundImage(std::move(image));
    m_loadingBackgroundURL.reset();
    if (m_backgroundStyle.as<BackgroundStyle::Blurred>())
        setCachedBlurredImage(applyGaussianBlur(m_cachedBackgroundImage, blurRadius));
    else
        setCachedBlurredImage(std::nullopt);
}

void VideoEditorBackground::setCachedBackgroundImage(std::optional<QImage> value)
{
    m_cachedBackgroundImage = std::move(value);
    emit cachedBackgroundImageChanged(m_cachedBackgroundImage);
}

void VideoEditorBackground::setCachedBlurredImage(std::optional<QImage> value)
{
    m_cachedBlurredImage = std::move(value);
    emit cachedBlurredImageChanged(m_cachedBlurredImage);
}

std::optional<QImage> VideoEditorBackground::applyGaussianBlur(const std::optional<QImage>& image, double radius)
{
    if (!image || image->isNull())
        return std::nullopt;
    QImage result = image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return std::nullopt;
    // Premultiplied pixels blurred with transparent pixels beyond the edges: the image fades
    // towards its borders, and the halo outside them is never part of the result, which keeps the
    // input's size and pixel ratio.
    const PixelView pixels = PixelView::of(result);
    if (!gaussianBlur(pixels, pixels, radius, PixelBorder::constant))
        return std::nullopt;
    return result;
}
