#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

class SandboxFileAccessing;

// Reading image files for the annotation editor at their logical size in points.
//
// A returned picture's point size is its deviceIndependentSize(): its devicePixelRatio is the
// density (pixels a point). The density comes from the resolution the file records (the larger
// of its horizontal and vertical DPI over 72), else from the main screen's scale, else 2. Files
// are read between a begin and a stop of scoped access, stopped also on failure; access that
// cannot be begun does not stop the attempt. Formats: PNG, JPEG, WebP, GIF, TIFF and HEIF/HEIC,
// decoded with their orientation applied and no more than 1 GiB of pixels. Nothing is logged or
// shown. No state; any thread, except that the main screen's scale is read on the GUI thread.
class AnnotateImageLoading {
public:
    AnnotateImageLoading() = delete;

    // Pixels of a decoded picture at most (8K × 8K at 32 bits needs a quarter of it).
    static constexpr int allocationLimitMiB = 1024;

    // The picture in the file at `path` with its density set; null for an unreadable file or one
    // that is no image. `mainScreenScale` is the main screen's backing scale, none without one.
    static QImage loadImageWithCorrectScale(const QString& path, SandboxFileAccessing& fileAccess,
                                            std::optional<double> mainScreenScale);
    // The same for a file's bytes already read.
    static QImage loadImageWithCorrectScale(const QByteArray& bytes, std::optional<double> mainScreenScale);

    // max(DPI x, DPI y) / 72 of the file; none when it records no resolution, either value is
    // not above 0, or the factor is not finite.
    static std::optional<double> fileDensityScaleFactor(const QString& path, SandboxFileAccessing& fileAccess);
    static std::optional<double> densityScaleFactor(const QByteArray& bytes);

    // The point size the picture should have at `scaleFactor` pixels a point: its pixel size over
    // the factor, when the factor is above 1 and the picture is still sized one point a pixel
    // (within 0.5 point on both axes). None when the size should stay as it is: a factor of 1 or
    // less, no pixels, already at the logical size, or any other size.
    static std::optional<QSizeF> normalizedRetinaLogicalSizeIfNeeded(const QImage& image, double scaleFactor);

    // The whole file; none on any read error.
    static std::optional<QByteArray> readImageData(const QString& path, SandboxFileAccessing& fileAccess);
    // The picture in the bytes, one point a pixel; null when they are no image this reads or the
    // picture is over the allocation limit.
    static QImage decodeImage(const QByteArray& bytes);

    // The main screen's backing scale (the primary screen's device pixel ratio); none without a
    // GUI application or a screen. GUI thread.
    static std::optional<double> mainScreenBackingScale();

    // The file types every window that opens or imports images accepts, in the order offered:
    // PNG, JPEG, WebP, GIF, TIFF, HEIC. Extensions lower case without the dot.
    static QStringList acceptedImageFileExtensions();
    static QStringList acceptedImageMimeTypes();
    // "*.png *.jpg …" for a file dialog's name filter.
    static QString acceptedImageFilePatterns();
    // Whether a path's extension (any case) is one of the accepted ones.
    static bool isAcceptedImageFile(const QString& path);
};
