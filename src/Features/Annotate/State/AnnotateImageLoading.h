#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

class SandboxFileAccessing;

// Why the editor did not open an image file.
struct AnnotateImageOpenError {
    enum class Kind {
        fileNotRead,    // missing, no regular file, over the byte cap or unreadable: `fileReason`
        notAnImage,     // no picture the readers know, or a damaged one
        tooManyPixels,  // its header declares more pixels than the editor opens
    };
    Kind kind;
    QString fileName = {};    // the last path component
    QString fileReason = {};  // for fileNotRead: RegularFileReadError::description()
    QSize pixelSize = {};     // for tooManyPixels: the declared size

    // "“shot.png” could not be opened."
    QString message() const;
    // The reason in a sentence or two.
    QString reason() const;
};

// What one request to open image files in the editor did not open: the files that could not be
// opened, in the order the request named them, and how many openable files the limit on one
// request left out. The user is shown it once, when every file of the request has been tried.
struct AnnotateOpenFailures {
    // Names the summary lists before "and N more".
    static constexpr int namesShown = 5;

    QList<AnnotateImageOpenError> errors;
    int leftOut = 0;
    int limit = 0;  // the most files one request opens, for leftOut

    bool isEmpty() const { return errors.isEmpty() && leftOut == 0; }
    bool isSingleFailure() const { return errors.size() == 1 && leftOut == 0; }
    // One file and nothing left out: that file's message and reason. Otherwise the count that
    // could not be opened (else the count left out) as the message, and as the details the first
    // names one a line, "and N more", and the count left out with the limit.
    QString message() const;
    QString details() const;
};

// An image file read whole and decoded: the picture at its density and the file's bytes.
struct AnnotateOpenedImageFile {
    QImage image = {};
    QByteArray bytes = {};
};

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
    // The most pixels decodeImage decodes: the allocation limit at 32 bits a pixel.
    static constexpr qint64 maxDecodedPixels = qint64(allocationLimitMiB) * 1024 * 1024 / 4;
    // What an image file the editor opens may hold at most: its bytes, and the pixels its header
    // declares (checked before decoding; the editor keeps several copies of the picture).
    static constexpr qint64 maxOpenedFileBytes = qint64(512) << 20;
    static constexpr qint64 maxOpenedPixels = 200'000'000;

    // The editor's opening of an image file: a regular file within the byte cap, a picture whose
    // declared size is within the pixel cap, decoded, with its density set as
    // loadImageWithCorrectScale does. The caller brackets the file access. Blocks on the disk and
    // the decoder: off the GUI thread.
    static std::expected<AnnotateOpenedImageFile, AnnotateImageOpenError> openImageFile(const QString& path,
                                                                                       std::optional<double> mainScreenScale);

    // The checks of openImageFile that the file's status answers (a regular file within the byte
    // cap), without opening it: the error openImageFile would give for such a file. Any thread.
    static std::optional<AnnotateImageOpenError> checkImageFileStatus(const QString& path);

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

    // The whole file; none on any read error, for a file that is no regular file or one over
    // maxOpenedFileBytes.
    static std::optional<QByteArray> readImageData(const QString& path, SandboxFileAccessing& fileAccess);
    // The picture in the bytes, one point a pixel; null when they are no image this reads or the
    // picture is over the allocation limit.
    static QImage decodeImage(const QByteArray& bytes);
    // The size the header of the bytes, or of the file at `path`, declares when it holds more
    // pixels than the editor opens (maxOpenedPixels, which opening a file and a paste share);
    // none otherwise (also for formats whose header the readers do not size). Reads only the
    // header.
    static std::optional<QSize> oversizedPicture(const QByteArray& bytes);
    static std::optional<QSize> oversizedPictureFile(const QString& path);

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
