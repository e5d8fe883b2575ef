#include "Features/Annotate/State/AnnotateState.h"

#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/Services/BackgroundImageLoader.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

std::optional<QImage> AnnotateState::loadBackgroundPreview(const BackgroundURL& url)
{
    auto loaded = BackgroundImageLoader().load(url);
    if (!loaded)
        return std::nullopt;
    const QImage* image = std::get_if<QImage>(&*loaded);
    if (!image || image->isNull())
        return std::nullopt;
    if (std::max(image->width(), image->height()) <= backgroundPreviewMaxPixelSize)
        return *image;
    return image->scaled(backgroundPreviewMaxPixelSize, backgroundPreviewMaxPixelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

std::optional<BackgroundURL> AnnotateState::activeBlurredBackgroundURL() const
{
    return isBlurredBackgroundEffectActive() ? m_backgroundStyle.blurredEffectImageURL() : std::nullopt;
}

std::optional<QImage> AnnotateState::cachedBackgroundImage(const BackgroundURL& url) const
{
    return m_cachedBackgroundURL == url ? m_cachedBackgroundImage : std::nullopt;
}

std::optional<QImage> AnnotateState::cachedBlurredBackgroundImage(const BackgroundURL& url) const
{
    return activeBlurredBackgroundURL() == url ? m_cachedBlurredImage : std::nullopt;
}

std::optional<QImage> AnnotateState::backgroundImage(const BackgroundURL& url) const
{
    if (m_cachedBackgroundURL == url && m_cachedBackgroundImage)
        return m_cachedBackgroundImage;
    auto loaded = BackgroundImageLoader().load(url);
    if (!loaded)
        return std::nullopt;
    const QImage* image = std::get_if<QImage>(&*loaded);
    return image && !image->isNull() ? std::optional(*image) : std::nullopt;
}

std::optional<QImage> AnnotateState::blurredBackgroundImage(const BackgroundURL& url) const
{
    if (activeBlurredBackgroundURL() == url && m_cachedBlurredImage)
        return m_cachedBlurredImage;
    return makeBlurredBackgroundImage(backgroundImage(url));
}

std::optional<QImage> AnnotateState::makeBlurredBackgroundImage(const std::optional<QImage>& image) const
{
    if (!image || image->isNull())
        return std::nullopt;
    return AnnotateExporter::makeBlurredBackgroundImage(*image, m_blurredBackgroundEffect);
}

void AnnotateState::refreshCachedBlurredBackgroundImage()
{
    const auto url = activeBlurredBackgroundURL();
    const auto image = url ? cachedBackgroundImage(*url) : std::nullopt;
    setCachedBlurredImage(image ? makeBlurredBackgroundImage(image) : std::nullopt);
}

void AnnotateState::loadBackgroundImage(const BackgroundURL& url)
{
    if (url.scheme() == u"preset") {
        m_backgroundLoadOperationID.reset();
        setCachedBackgroundImage(std::nullopt);
        setCachedBlurredImage(std::nullopt);
        m_cachedBackgroundURL.reset();
        m_loadingBackgroundURL.reset();
        return;
    }
    const QUuid operationID = QUuid::createUuid();
    m_backgroundLoadOperationID = operationID;
    m_loadingBackgroundURL = url;
    setCachedBackgroundImage(std::nullopt);
    setCachedBlurredImage(std::nullopt);
    m_cachedBackgroundURL.reset();

    // The blurred look the answer will most likely need is made on the pool too; the state, which
    // the pool never touches, is reached again only on the GUI thread.
    BackgroundPreviewLoader loader = m_backgroundPreviewLoader ? m_backgroundPreviewLoader : &loadBackgroundPreview;
    const BlurredBackgroundEffect effect = m_blurredBackgroundEffect;
    const bool blurs = m_backgroundStyle.as<BackgroundStyle::Blurred>() || m_isBlurredBackgroundEnabled;
    QPointer<AnnotateState> guard(this);
    QThreadPool::globalInstance()->start([guard, loader = std::move(loader), url, effect, blurs, operationID] {
        std::optional<QImage> image = loader(url);
        std::optional<QImage> blurred
            = blurs && image && !image->isNull() ? AnnotateExporter::makeBlurredBackgroundImage(*image, effect) : std::nullopt;
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [guard, url, operationID, effect, image = std::move(image), blurred = std::move(blurred)]() mutable {
                if (guard)
                    guard->finishBackgroundImageLoad(operationID, url, std::move(image), std::move(blurred), effect);
            },
            Qt::QueuedConnection);
    });
}

void AnnotateState::finishBackgroundImageLoad(const QUuid& operationID, const BackgroundURL& url, std::optional<QImage> image,
    std::optional<QImage> blurred, BlurredBackgroundEffect blurredEffect)
{
    // Only the answer to the latest request for the address still awaited is taken.
    if (m_backgroundLoadOperationID != operationID || m_loadingBackgroundURL != url)
        return;
    m_backgroundLoadOperationID.reset();
    if (image && image->isNull())
        image.reset();
    // The address first: observers of the image ask for it by address.
    m_cachedBackgroundURL = url;
    setCachedBackgroundImage(image);
    m_loadingBackgroundURL.reset();
    if (activeBlurredBackgroundURL() != url)
        setCachedBlurredImage(std::nullopt);
    else if (blurred && blurredEffect == m_blurredBackgroundEffect)
        setCachedBlurredImage(std::move(blurred));
    else
        setCachedBlurredImage(makeBlurredBackgroundImage(image));
}
