#pragma once

#include "Common/Annotate/AspectRatio.h"
#include "Common/Annotate/CanvasBackground.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class DiagnosticLogger;

// The canvas background of one video editor: the style behind the video, its padding, shadow,
// corner radius, alignment and canvas aspect ratio, and the two preview images of a wallpaper or
// blurred style. GUI thread only.
//
// Every assignment emits its change signal, also when the value equals the old one. Assigning the
// style logs it and then loads the style's image or, for a style without one, clears both images
// at once. A load is never cancelled: its result is applied only while it is still the load in
// flight (loadingBackgroundURL), so a result that arrives after a later assignment is dropped;
// the style current when the result is applied decides whether the blurred copy is made.
// `canvasAssigned()` follows every assignment of the style, padding, shadow intensity and corner
// radius, the values that count as unsaved changes.
class VideoEditorBackground : public QObject {
    Q_OBJECT
public:
    using ImageCompletion = std::function<void(std::optional<QImage>)>;

    struct Dependencies {
        DiagnosticLogger& logger;
        // The preview image of the file at `path` (an absolute local path); the completion runs
        // once on the GUI thread, at once or later, with nothing when the file cannot be read.
        // App passes SystemWallpaperManager::loadPreviewImage.
        std::function<void(const QString& path, ImageCompletion completion)> loadPreviewImage;
    };

    // The blur of the blurred style, in image pixels.
    static constexpr double blurRadius = 20;

    explicit VideoEditorBackground(Dependencies dependencies, QObject* parent = nullptr);

    const BackgroundStyle& backgroundStyle() const { return m_backgroundStyle; }
    double backgroundPadding() const { return m_backgroundPadding; }
    double backgroundShadowIntensity() const { return m_backgroundShadowIntensity; }
    double backgroundCornerRadius() const { return m_backgroundCornerRadius; }
    ImageAlignment backgroundAlignment() const { return m_backgroundAlignment; }
    AspectRatioOption backgroundAspectRatio() const { return m_backgroundAspectRatio; }
    // The preview image of the current wallpaper or blurred style's file once it has loaded.
    const std::optional<QImage>& cachedBackgroundImage() const { return m_cachedBackgroundImage; }
    // A blurred copy of cachedBackgroundImage, of its size; present only for the blurred style.
    const std::optional<QImage>& cachedBlurredImage() const { return m_cachedBlurredImage; }
    // The file of the image load in flight; none when no load is pending. Not published.
    const std::optional<BackgroundURL>& loadingBackgroundURL() const { return m_loadingBackgroundURL; }

    void setBackgroundStyle(const BackgroundStyle& value);
    void setBackgroundPadding(double value);
    void setBackgroundShadowIntensity(double value);
    void setBackgroundCornerRadius(double value);
    void setBackgroundAlignment(ImageAlignment value);
    void setBackgroundAspectRatio(AspectRatioOption value);

    // The style as its log detail: the case name and its value, "gradient(bluePurple)",
    // "wallpaper(file:///…)", "solidColor(#ff336699)", "none".
    static QString logText(const BackgroundStyle& style);

signals:
    void backgroundStyleChanged(const BackgroundStyle& value);
    void backgroundPaddingChanged(double value);
    void backgroundShadowIntensityChanged(double value);
    void backgroundCornerRadiusChanged(double value);
    void backgroundAlignmentChanged(ImageAlignment value);
    void backgroundAspectRatioChanged(AspectRatioOption value);
    void cachedBackgroundImageChanged(const std::optional<QImage>& value);
    void cachedBlurredImageChanged(const std::optional<QImage>& value);
    // After the change signal of the style (and its reaction), padding, shadow intensity or corner
    // radius.
    void canvasAssigned();

private:
    void handleBackgroundStyleChange();
    void loadBackgroundImage(const BackgroundURL& url);
    void applyLoadedImage(const BackgroundURL& url, std::optional<QImage> image);
    void setCachedBackgroundImage(std::optional<QImage> value);
    void setCachedBlurredImage(std::optional<QImage> value);
    // A Gaussian blur of standard deviation `radius` over transparent surroundings, cropped back
    // to the image's size; nothing for no image or an empty one.
    static std::optional<QImage> applyGaussianBlur(const std::optional<QImage>& image, double radius);

    Dependencies m_dependencies;
    BackgroundStyle m_backgroundStyle = BackgroundStyle::none();
    double m_backgroundPadding = 0;
    double m_backgroundShadowIntensity = 0;
    double m_backgroundCornerRadius = 0;
    ImageAlignment m_backgroundAlignment = ImageAlignment::center;
    AspectRatioOption m_backgroundAspectRatio = AspectRatioOption::auto_;
    std::optional<QImage> m_cachedBackgroundImage;
    std::optional<QImage> m_cachedBlurredImage;
    std::optional<BackgroundURL> m_loadingBackgroundURL;
};
