#pragma once

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

enum class MenuBarIconStyle;

// The images of the tray item for each icon style, and the user's own icon file
// ("MenuBarIcon/custom.png" in the application-support folder). Every image is 18 x 18 points,
// marked as a mask-like (template) image for the tray. Keeps no cache: each call reads the file
// system and draws anew. GUI thread.
class MenuBarIconRenderer {
public:
    // `applicationSupportFolder` empty: no custom icon exists or can be imported.
    explicit MenuBarIconRenderer(std::optional<QString> applicationSupportFolder, qreal devicePixelRatio = 2.0);

    static MenuBarIconRenderer& shared();

    static constexpr qreal canvasPoints = 18.0;
    static constexpr qreal contentPoints = 16.02;
    static constexpr int boundingRaster = 128;
    // A custom image declaring more pixels is refused before it is decoded (4096 x 4096, 64 MB).
    static constexpr qint64 maximumCustomPixels = 4096LL * 4096;

    // The style's image; none only when a built-in symbol cannot be made.
    std::optional<QImage> statusImage(MenuBarIconStyle style) const;

    std::optional<QString> customIconURL() const;
    bool hasCustomIcon() const;
    std::optional<QDateTime> customIconModificationDate() const;
    // Copies the file, unchanged, as the custom icon; false when it is not a regular file holding an
    // image of at most `maximumCustomPixels`, or the copy fails.
    bool saveCustomIcon(const QString& sourcePath) const;
    void removeCustomIcon() const;

    // The box of pixels with alpha above 7, measured on a 128 x 128 stretch of `image` and given
    // in the image's pixels; none without such pixels.
    static std::optional<QRectF> alphaBoundingBox(const QImage& image);
    // Where a custom image of `pixelSize` is drawn on the canvas, in points; none when it cannot be.
    static std::optional<QRectF> customImageRect(QSize pixelSize, const std::optional<QRectF>& box);

private:
    std::optional<QImage> makeSymbolStatusImage(const QString& symbolName) const;
    QImage makeBundledStatusImage() const;
    std::optional<QImage> makeCustomStatusImage() const;
    QImage newCanvas() const;

    std::optional<QString> m_applicationSupport;
    qreal m_devicePixelRatio;
};
