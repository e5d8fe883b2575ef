#pragma once

#include "Features/Annotate/Models/AnnotateRenderSnapshot.h"
#include "Features/Annotate/Models/AnnotationCanvasEffects.h"
#include "Platform/Core/AtomicFileWriter.h"
#include "Services/Capture/ImageSaver.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <expected>
#include <functional>
#include <optional>

class AnnotateExportDocument;
class BackgroundImageLoader;
class DiagnosticLogger;
class UrlOpener;
class FileManagerReveal;
class QObject;
class QPainter;

// Why an output could not be written; the description is shown to the user.
struct AnnotateExportError {
    // privateFolderUnavailable: the user's own temporary folder (`folder`) cannot be used.
    // openFailed, revealFailed: the desktop opened nothing for the shared `file` (a name), or
    // showed it nowhere.
    enum class Kind { encodingFailed, writeFailed, privateFolderUnavailable, openFailed, revealFailed };
    Kind kind = Kind::writeFailed;
    QString reason;  // the encoder's or the file system's own text
    QString folder = {};
    QString file = {};

    Kind code() const { return kind; }
    QString description() const;
    std::optional<QString> underlying() const;
};

// One entry of the share menu, shown by the window that asked to share.
struct AnnotateShareMenuEntry {
    QString id;  // "copyImage", "copyFile", "reveal", "open"
    QString title;
    std::function<void()> run;
};

// The process history's "file changed", the `markFileChanged` of the environments the editor's
// views build.
void markProcessHistoryFileChanged(const QString& path);

// What saving and sharing reach outside the exporter; the window layer builds it. Callbacks
// left empty do nothing (a prompt left empty declines).
struct AnnotateExportEnvironment {
    DiagnosticLogger& logger;
    // The capture history's "file changed" (its records of the path refresh size and thumbnails).
    std::function<void(const QString& path)> markFileChanged = {};
    // A system sound by name ("Pop", "Basso"), played only while sounds are on.
    std::function<void(QStringView soundName)> playSound = {};
    // A failure shown to the user: title and message.
    std::function<void(const QString& title, const QString& message)> showError = {};
    // The folder the save panel opens in for a source file; empty: the file's own folder.
    std::function<QString(const QString& sourcePath)> saveFolder = {};
    // The save panel: the folder it opens in (empty: the panel's own choice), the suggested name
    // and the allowed extensions in order; the chosen path.
    std::function<std::optional<QString>(const QString& directory, const QString& suggestedName, const QStringList& extensions)>
        chooseSavePath = {};
    // A warning alert; true when its first (confirming) button ends it.
    std::function<bool(const QString& title, const QString& message, const QString& confirm, const QString& cancel)>
        confirmWarning = {};
    std::function<void()> closeKeyWindow = {};
    // Shows the share menu's entries beside the window's share button.
    std::function<void(const QList<AnnotateShareMenuEntry>& entries)> presentShareMenu = {};
    FileManagerReveal* fileManagerReveal = nullptr;
    // Opens the shared file with the desktop's default application; none: UrlOpener::shared().
    UrlOpener* urlOpener = nullptr;
    // The user's own folder (0700) that the share menu writes its files into, asked when an entry
    // writes one; its error (the folder that cannot be used) is shown. Empty: those entries fail.
    std::function<std::expected<QString, FileWriteError>()> privateFolder = {};
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
};

// A drop shadow's blur radius and downward offset, in the painter's units.
struct AnnotateShadowLook {
    double blur = 15;
    double offset = 8;
};

// The one image every output writes, copies, uploads or shares, and its encoding and saving.
// Static operations only.
//
// Geometry is in image points, origin at the bottom-left, y up; painting flips it. Composed
// images keep the source's density: a canvas of W × H points has ceil(W × s) × ceil(H × s) pixels
// (s = sourceImageScale, at least 1) and devicePixelRatio s; the mockup is 2 pixels a point.
// Composition reads only its arguments and runs on any thread.
class AnnotateExporter {
public:
    AnnotateExporter() = delete;

    // ---- composition

    // The snapshot of the state rendered on the calling (GUI) thread; none without an image.
    static std::optional<QImage> renderFinalImage(const AnnotateExportDocument& state, DiagnosticLogger& logger);
    // Any thread.
    static std::optional<QImage> renderFinalImage(const AnnotateRenderSnapshot& snapshot, DiagnosticLogger& logger);
    // Renders on the global thread pool; `done` runs on `context`'s thread (dropped when it is gone).
    static void renderFinalImageAsync(AnnotateRenderSnapshot snapshot, DiagnosticLogger& logger, QObject* context,
                                      std::function<void(std::optional<QImage>)> done);
    // A bare image on its canvas effects, without annotations; background pictures are read
    // through `loader` here, on the calling thread.
    static std::optional<QImage> renderCanvasEffects(const QImage& sourceImage, const AnnotationCanvasEffects& effects,
                                                     const BackgroundImageLoader& loader, DiagnosticLogger& logger);

    // The canvas around content of `contentSize`: padding (none without a background), 40 extra
    // points when not centred, then grown to the ratio.
    static QSizeF canvasSize(const QSizeF& contentSize, const BackgroundStyle& background, double padding,
                             ImageAlignment alignment, AspectRatioOption ratio, AspectRatioOrientation orientation);
    // Where the image's bottom-left corner sits (y up).
    static QPointF destinationOrigin(const QSizeF& imageSize, const QSizeF& totalSize, ImageAlignment alignment);
    // The pixel rectangle (rows from the top) of `rect` (image points, y up); none when empty.
    static std::optional<QRect> sourcePixelCropRect(const QRectF& rect, const QSizeF& imageSize, const QSize& pixelSize);
    // Pixels per point, at least 1; 1 for an image without size.
    static double sourceImageScale(const QImage& image);
    // The picture blurred by the effect's radius (edges extended), colour-controlled; none for
    // a null image.
    static std::optional<QImage> makeBlurredBackgroundImage(const QImage& image, BlurredBackgroundEffect effect);
    // Whether a background takes the blurred look under the switch.
    static bool isBlurredBackgroundEffectActive(const AnnotationCanvasEffects& effects);
    // The shadow under the image: outside the rounded image only, within `canvasRect`; 8 points
    // down, blur 15 unless `look` says otherwise.
    static void drawCanvasShadow(QPainter& painter, const QRectF& imageRect, const QRectF& canvasRect, double cornerRadius,
                                 double intensity, AnnotateShadowLook look = {});
    // The background of a canvas of `size` points over (0, 0, size) in image points (y up):
    // gradients and preset wallpapers generated from the bottom-left corner to the top-right one,
    // a colour filled (tinted under an active blurred look), else `picture` stretched over it
    // (tinted for a blurred style or an active look); nothing for none or without a picture.
    static void drawCanvasBackground(QPainter& painter, const BackgroundStyle& style, bool blurredLookActive,
                                     BlurredBackgroundEffect effect, const std::optional<QImage>& picture,
                                     const QSizeF& size);
    // The backgrounds a view generates over `rect` (y down), as the editor's canvas and the
    // mockup's background layer show them: a gradient preset from the top-left corner to the
    // bottom-right one, a preset wallpaper from top to bottom, a colour with the effect's
    // brightness and tint under an active blurred look. False (nothing drawn) for pictures and none.
    static bool drawViewGeneratedBackground(QPainter& painter, const BackgroundStyle& style, bool blurredLookActive,
                                            BlurredBackgroundEffect effect, const QRectF& rect);
    // The part of `image` inside `bounds` (image points, y up; it may reach past the image) drawn
    // with the corner of `bounds` at `origin`.
    static void drawVisibleSourceImage(QPainter& painter, const QImage& image, const QRectF& bounds, const QPointF& origin);

    // ---- encoding and saving

    // PNG for "png" and unknown extensions, JPEG (quality 0.9) for "jpg"/"jpeg", WebP (0.85) for
    // "webp", the extension compared case-insensitively; PNG and JPEG record 72 × scale dpi. Any
    // thread.
    static std::expected<QByteArray, AnnotateExportError> imageData(const QImage& image, QStringView fileExtension,
                                                                    DiagnosticLogger& logger);
    static ImageFormat imageFormat(QStringView fileExtension);
    static ImageWriterProperties imageDestinationProperties(QStringView fileExtension, double scaleFactor);

    // Renders the state and writes it over `path` atomically; GUI thread. A failure is logged,
    // shown and sounded ("Basso"); success tells the history and plays "Pop".
    static bool save(const AnnotateExportDocument& state, const QString& path, const AnnotateExportEnvironment& env);
    // Asks for a name and saves there; closes the key window after a successful save when asked.
    static void saveAs(const AnnotateExportDocument& state, bool closeWindow, const AnnotateExportEnvironment& env);
    // False only when a cut-out image is about to lose its transparency as JPEG and the user
    // declined.
    static bool confirmTransparencyLossIfNeeded(const AnnotateExportDocument& state, const QString& targetPath,
                                                const AnnotateExportEnvironment& env);
    // Writes an already rendered image over the state's source file; GUI thread, no sound.
    static bool saveToFile(const std::optional<QImage>& image, const AnnotateExportDocument& state,
                           const AnnotateExportEnvironment& env);
    // Encodes on the global thread pool, then writes and tells the history on `context`'s thread,
    // where `done` runs.
    static void saveToFileOffMain(QImage image, QString sourcePath, const AnnotateExportEnvironment& env, QObject* context,
                                  std::function<void(bool)> done);
    // Renders the state and offers the share menu for the image.
    static void share(const AnnotateExportDocument& state, const AnnotateExportEnvironment& env);
    // The entries of the share menu for a rendered image: "<baseName>.png" (owner only) goes into
    // the environment's private folder for Copy File, Show in Folder and Open.
    static QList<AnnotateShareMenuEntry> shareMenuEntries(const QImage& image, const QString& baseName,
                                                          const AnnotateExportEnvironment& env);

    // The save panel's suggestion: "combined-yyyyMMdd-HHmmss.png", "annotated_image" without a
    // source, else "<name>_annotated".
    static QString generateFileName(const std::optional<QString>& sourcePath, bool isCombine, const QDateTime& now);
    // What the save panel proposes: the folder `saveFolder` gives for the source file (empty
    // `saveFolder`: the source's own folder; empty without a source) and the suggested name with
    // the source's extension when it is one the editor writes (png, jpg, jpeg, webp in any case),
    // else ".png"; the combined image's name and "annotated_image" as generateFileName gives them.
    struct SaveProposal {
        QString directory;
        QString fileName;
        bool operator==(const SaveProposal&) const = default;
    };
    static SaveProposal saveProposal(const std::optional<QString>& sourcePath, bool isCombine, const QDateTime& now,
                                     const std::function<QString(const QString& sourcePath)>& saveFolder = {});
    // The extensions the save panel offers, in order.
    static QStringList savePanelExtensions();

    // The image as a file of `sourcePath`'s name and format (readable by the owner alone) in a new
    // folder of its own inside `folder`, the user's own: what an upload hands over in place of a
    // picture it must leave alone. Its path; the caller removes its folder. Nothing is left on
    // failure.
    static std::expected<QString, AnnotateExportError> writePrivateCopy(const QImage& image, const QString& sourcePath,
                                                                        const QString& folder, DiagnosticLogger& logger);

    // The bytes written over `path` atomically (a temporary file renamed into place).
    // The new file gets `permissions` where given (else those of the file it replaces, or the umask's).
    static std::expected<void, AnnotateExportError> writeFile(const QByteArray& data, const QString& path,
                                                              std::optional<QFileDevice::Permissions> permissions = std::nullopt);
};
