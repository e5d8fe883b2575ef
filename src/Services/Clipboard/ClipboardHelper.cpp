#include "Services/Clipboard/ClipboardHelper.h"

#include "Services/Clipboard/ClipboardImageCodec.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Capture/ImageFormatOption.h"
#include "Services/Clipboard/TiffEncoder.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Shared/Extensions/ProcessWiring.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Shared/Extensions/ClipboardChangeCount.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QThreadPool>

#include <cmath>
#include <mutex>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcClipboard, "dezavovuru.ClipboardHelper")

constexpr auto kUriList = "text/uri-list"_L1;
constexpr auto kGnomeCopiedFiles = "x-special/gnome-copied-files"_L1;
constexpr auto kTiff = "image/tiff"_L1;
constexpr auto kPng = "image/png"_L1;

// A bitmap on the clipboard: its PNG, and its TIFF made when a reader first asks for it.
class BitmapMimeData final : public QMimeData {
public:
    explicit BitmapMimeData(ClipboardHelper::BitmapPayload payload) : m_payload(std::move(payload)) {}
    QStringList formats() const override { return {QString(kPng), QString(kTiff)}; }
    bool hasFormat(const QString& type) const override { return type == kPng || type == kTiff; }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override
    {
        if (type == kPng)
            return m_payload.png;
        if (type == kTiff) {
            if (!m_tiff)
                m_tiff = m_payload.tiff();
            return *m_tiff;
        }
        return {};
    }

private:
    ClipboardHelper::BitmapPayload m_payload;
    mutable std::optional<QByteArray> m_tiff;
};

void log(DiagnosticLogger& logger, DiagnosticLogLevel level, const QString& message, const DiagnosticContext& context = {})
{
    logger.log(level, DiagnosticLogCategory::clipboard, message, context);
}

QString fileName(const QUrl& url) { return QFileInfo(url.toLocalFile()).fileName(); }

// Access to a user file, ended when the bracket goes out of scope.
struct AccessBracket {
    ScopedAccess access;
    AccessBracket(SandboxFileAccessing& files, const QUrl& url) : access(files.beginAccessingURL(url.toLocalFile())) {}
    ~AccessBracket() { access.stop(); }
    AccessBracket(const AccessBracket&) = delete;
    AccessBracket& operator=(const AccessBracket&) = delete;
};

QString standardized(const QUrl& url) { return QFileInfo(url.toLocalFile()).absoluteFilePath(); }

struct LastWrite {
    std::set<QString> paths;
    qint64 changeCount = 0;
};

struct Tracker {
    std::mutex lock;
    std::optional<LastWrite> lastWrite;

    void record(const QList<QUrl>& urls, qint64 changeCount)
    {
        LastWrite write{{}, changeCount};
        for (const QUrl& url : urls)
            write.paths.insert(standardized(url));
        const std::lock_guard guard(lock);
        lastWrite = std::move(write);
    }
    bool contains(const QUrl& url, qint64 changeCount)
    {
        const std::lock_guard guard(lock);
        return lastWrite && lastWrite->changeCount == changeCount && lastWrite->paths.contains(standardized(url));
    }
};

Tracker& tracker()
{
    static Tracker instance;
    return instance;
}

// Puts `data` on the clipboard (taking it) and answers whether the clipboard now holds it.
bool writeToClipboard(QMimeData* data)
{
    return ClipboardChangeCount::write(data);
}

// The clipboard's formats for the log, after a write of ours; another program's are not asked
// for, as that would wait on the GUI thread for its answer.
QString currentTypes(bool written)
{
    if (!written)
        return u"another program's"_s;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QStringList formats = data ? data->formats() : QStringList{};
    return formats.isEmpty() ? u"none"_s : formats.join(u',');
}

// File URLs as file managers read them: the URI list and GNOME's copied-files list.
void addFileURLs(QMimeData& data, const QList<QUrl>& urls)
{
    data.setUrls(urls);
    QByteArray gnome = "copy";
    for (const QUrl& url : urls)
        gnome += '\n' + url.toEncoded();
    data.setData(kGnomeCopiedFiles, gnome);
}

struct ImageFileContents {
    QImage image;        // null when the file does not decode
    QByteArray tiff;     // of the decoded image; empty when there is none
    std::optional<QByteArray> bytes;  // the file's own bytes
    std::optional<QString> type;      // the MIME type of its extension
};

ImageFileContents readImageFile(const QString& path)
{
    ImageFileContents out;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        out.bytes = file.readAll();
    out.image = out.bytes ? ClipboardImageCodec::decode(*out.bytes) : QImage();
    if (!out.image.isNull())
        out.tiff = TiffEncoder::encode(out.image);
    out.type = ClipboardHelper::pasteboardImageType(QFileInfo(path).suffix());
    return out;
}

// The one image item: the file URL, then the encoded bytes under their type and the TIFF.
void writeSingleImageItem(DiagnosticLogger& logger, const QUrl& fileUrl, const QByteArray& tiff,
                          const std::optional<QByteArray>& encoded, const std::optional<QString>& encodedType)
{
    auto* data = new QMimeData;
    addFileURLs(*data, {fileUrl});
    if (encoded && encodedType)
        data->setData(*encodedType, *encoded);
    if (!tiff.isEmpty())
        data->setData(kTiff, tiff);
    const bool written = writeToClipboard(data);
    if (written) {
        tracker().record({fileUrl}, ClipboardChangeCount::current());
        return;
    }
    qCCritical(lcClipboard, "Clipboard: pasteboard write incomplete for %s (url: %d, representations: %d)",
               qUtf8Printable(fileName(fileUrl)), int(written), int(written));
    log(logger, DiagnosticLogLevel::warning, u"Clipboard image write incomplete"_s,
        {{u"file"_s, fileName(fileUrl)}, {u"writeObjects"_s, written}, {u"representations"_s, written},
         {u"types"_s, currentTypes(written)}});
}

void writeImageFileContents(DiagnosticLogger& logger, const QUrl& fileUrl, const ImageFileContents& contents)
{
    writeSingleImageItem(logger, fileUrl, contents.tiff, contents.bytes, contents.type);
    if (contents.image.isNull()) {
        qCCritical(lcClipboard, "ClipboardHelper: could not decode image, file/data-only clipboard for %s",
                   qUtf8Printable(fileName(fileUrl)));
        log(logger, DiagnosticLogLevel::warning, u"Image decode failed, file/data-only"_s, {{u"file"_s, fileName(fileUrl)}});
    }
}

void runOnGuiThread(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

QStringView formatRaw(const ImageFormat& format)
{
    switch (format.kind()) {
    case ImageFormat::Kind::jpeg: return u"jpeg";
    case ImageFormat::Kind::webp: return u"webp";
    case ImageFormat::Kind::png: break;
    }
    return u"png";
}

struct FileError {
    QString text;
    QString description() const { return text; }
};

// The screenshot format setting CaptureSettingKeys::dadevovizaFormat; png when absent or unknown.
ImageFormat currentFormat(const UserDefaults& defaults)
{
    return imageFormatForSetting(defaults.string(CaptureSettingKeys::dadevovizaFormat.name()));
}

void writeImageObject(const QImage& image)
{
    auto* data = new QMimeData;
    data->setImageData(image);
    writeToClipboard(data);
}

} // namespace

ClipboardHelper::ClipboardHelper(DiagnosticLogger& logger, const UserDefaults& defaults, SandboxFileAccessing& fileAccess,
                                 ClipboardTempFiles& tempFiles)
    : m_logger(logger), m_defaults(defaults), m_fileAccess(fileAccess), m_tempFiles(tempFiles)
{
}

ClipboardHelper& ClipboardHelper::shared()
{
    return ProcessWiring<&ClipboardHelper::shared>::make();
}

std::optional<QString> ClipboardHelper::pasteboardImageType(const QString& extension)
{
    const QString ext = extension.toLower();
    if (ext == u"png"_s)
        return QString(kPng);
    if (ext == u"jpg"_s || ext == u"jpeg"_s)
        return u"image/jpeg"_s;
    if (ext == u"webp"_s)
        return u"image/webp"_s;
    if (ext == u"tif"_s || ext == u"tiff"_s)
        return QString(kTiff);
    if (ext.isEmpty())
        return std::nullopt;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(u"file."_s + ext, QMimeDatabase::MatchExtension);
    if (type.isValid() && !type.isDefault() && type.name().startsWith(u"image/"_s))
        return type.name();
    return std::nullopt;
}

void ClipboardHelper::copyImage(const QImage& image, std::optional<ImageFormat> requested)
{
    const ImageFormat format = requested.value_or(currentFormat(m_defaults));
    log(m_logger, DiagnosticLogLevel::info, u"Copy rendered image"_s, {{u"format"_s, formatRaw(format)}});
    const QString extension = format.fileExtension().toString();

    const std::optional<QByteArray> encoded = ClipboardImageCodec::encode(image, extension, m_logger);
    if (!encoded) {
        qCCritical(lcClipboard, "ClipboardHelper: failed to encode image as %s", qUtf8Printable(formatRaw(format).toString()));
        log(m_logger, DiagnosticLogLevel::error, u"Image encode failed"_s, {{u"format"_s, formatRaw(format)}});
        writeImageObject(image);
        return;
    }
    const auto written = m_tempFiles.write(*encoded, extension);
    if (!written) {
        qCCritical(lcClipboard, "ClipboardHelper: failed to write temp file: %s", qUtf8Printable(written.error()));
        m_logger.logError(DiagnosticLogCategory::clipboard, FileError{written.error()}, u"Temp file write failed"_s);
        writeImageObject(image);
        return;
    }
    const QUrl fileUrl = QUrl::fromLocalFile(*written);
    writeSingleImageItem(m_logger, fileUrl, TiffEncoder::encode(image, 72.0 * std::max(image.devicePixelRatio(), 1.0)),
                         encoded, pasteboardImageType(extension));
    qCInfo(lcClipboard, "Clipboard: copied rendered image as %s via temp file", qUtf8Printable(extension));
    m_tempFiles.adopt(*written);
}

void ClipboardHelper::copyImage(const QUrl& fileUrl)
{
    const QString path = fileUrl.toLocalFile();
    log(m_logger, DiagnosticLogLevel::info, u"Copy image from file"_s, {{u"file"_s, fileName(fileUrl)}});
    const AccessBracket access(m_fileAccess, fileUrl);
    if (!QFileInfo::exists(path)) {
        qCCritical(lcClipboard, "ClipboardHelper: file not found %s", qUtf8Printable(fileName(fileUrl)));
        log(m_logger, DiagnosticLogLevel::error, u"File not found"_s, {{u"file"_s, fileName(fileUrl)}});
        return;
    }
    writeImageFileContents(m_logger, fileUrl, readImageFile(path));
    qCInfo(lcClipboard, "Clipboard: copied file %s", qUtf8Printable(fileName(fileUrl)));
}

void ClipboardHelper::copyImageOffMain(const QUrl& fileUrl, std::function<void()> done)
{
    QThreadPool::globalInstance()->start([this, fileUrl, done = std::move(done)]() mutable {
        const QString path = fileUrl.toLocalFile();
        log(m_logger, DiagnosticLogLevel::info, u"Copy image from file (off-main)"_s, {{u"file"_s, fileName(fileUrl)}});
        if (!QFileInfo::exists(path)) {
            qCCritical(lcClipboard, "ClipboardHelper: file not found %s", qUtf8Printable(fileName(fileUrl)));
            log(m_logger, DiagnosticLogLevel::error, u"File not found"_s, {{u"file"_s, fileName(fileUrl)}});
            if (done)
                runOnGuiThread(std::move(done));
            return;
        }
        auto contents = std::make_shared<ImageFileContents>(readImageFile(path));
        runOnGuiThread([this, fileUrl, contents, done = std::move(done)] {
            {
                const AccessBracket access(m_fileAccess, fileUrl);
                writeImageFileContents(m_logger, fileUrl, *contents);
            }
            QThreadPool::globalInstance()->start(
                [name = fileName(fileUrl)] { qCInfo(lcClipboard, "Clipboard: copied file %s", qUtf8Printable(name)); });
            if (done)
                done();
        });
    });
}

std::optional<ClipboardHelper::BitmapPayload> ClipboardHelper::bitmapPasteboardPayload(const QImage& image,
                                                                                        double scaleFactor,
                                                                                        DiagnosticLogger& logger)
{
    if (image.isNull())
        return std::nullopt;
    const double dpi = 72.0 * (std::isfinite(scaleFactor) && scaleFactor > 1 ? scaleFactor : 1.0);
    QImage tagged = image;
    const int dpm = int(std::lround(dpi / 0.0254));
    tagged.setDotsPerMeterX(dpm);
    tagged.setDotsPerMeterY(dpm);
    const auto png = ClipboardImageCodec::encodeTagged(tagged, u"png"_s, logger);
    if (!png)
        return std::nullopt;
    return BitmapPayload{*png, dpi};
}

QByteArray ClipboardHelper::BitmapPayload::tiff() const
{
    return TiffEncoder::encode(QImage::fromData(png, "png"), dotsPerInch);
}

void ClipboardHelper::copyBitmap(const QImage& image, double scaleFactor, std::function<void(bool)> done)
{
    QThreadPool::globalInstance()->start([this, image, scaleFactor, done = std::move(done)]() mutable {
        auto payload = bitmapPasteboardPayload(image, scaleFactor, m_logger);
        if (!payload) {
            qCCritical(lcClipboard, "ClipboardHelper: bitmap encode failed (%dx%d)", image.width(), image.height());
            log(m_logger, DiagnosticLogLevel::error, u"Bitmap clipboard encode failed"_s,
                {{u"pixels"_s, u"%1x%2"_s.arg(image.width()).arg(image.height())}});
            if (done)
                runOnGuiThread([done = std::move(done)] { done(false); });
            return;
        }
        runOnGuiThread([this, payload = std::move(*payload), done = std::move(done)] {
            const qsizetype pngBytes = payload.png.size();
            const bool written = writeToClipboard(new BitmapMimeData(std::move(payload)));
            log(m_logger, written ? DiagnosticLogLevel::info : DiagnosticLogLevel::warning, u"Bitmap written to clipboard"_s,
                {{u"written"_s, written}, {u"pngBytes"_s, pngBytes}});
            if (done)
                done(written);
        });
    });
}

void ClipboardHelper::copyMediaFile(const QUrl& fileUrl)
{
    const QString path = fileUrl.toLocalFile();
    log(m_logger, DiagnosticLogLevel::info, u"Copy media file"_s, {{u"file"_s, fileName(fileUrl)}});
    const AccessBracket access(m_fileAccess, fileUrl);
    if (!QFileInfo::exists(path)) {
        qCCritical(lcClipboard, "ClipboardHelper: media file not found %s", qUtf8Printable(fileName(fileUrl)));
        log(m_logger, DiagnosticLogLevel::error, u"Media file not found"_s, {{u"file"_s, fileName(fileUrl)}});
        return;
    }
    auto* data = new QMimeData;
    addFileURLs(*data, {fileUrl});
    data->setText(path);
    const bool written = writeToClipboard(data);
    if (written)
        tracker().record({fileUrl}, ClipboardChangeCount::current());
    const QMimeData* current = written ? QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard) : nullptr;
    const qsizetype readback = current ? current->urls().size() : 0;
    const QString types = currentTypes(written);
    log(m_logger, written && readback > 0 ? DiagnosticLogLevel::info : DiagnosticLogLevel::warning,
        u"Media file URL written to clipboard"_s,
        {{u"file"_s, fileName(fileUrl)}, {u"writeObjects"_s, written}, {u"readbackCount"_s, readback},
         {u"types"_s, types}, {u"itemTypes"_s, types}});
}

void ClipboardHelper::copyFileURLs(const QList<QUrl>& fileUrls)
{
    if (fileUrls.isEmpty())
        return;
    auto* data = new QMimeData;
    addFileURLs(*data, fileUrls);
    if (writeToClipboard(data)) {
        tracker().record(fileUrls, ClipboardChangeCount::current());
    } else {
        qCCritical(lcClipboard, "Clipboard: failed to write %lld file url(s)", qlonglong(fileUrls.size()));
        log(m_logger, DiagnosticLogLevel::warning, u"File URLs clipboard write failed"_s, {{u"count"_s, fileUrls.size()}});
    }
    qCInfo(lcClipboard, "Clipboard: copied %lld file url(s)", qlonglong(fileUrls.size()));
    log(m_logger, DiagnosticLogLevel::info, u"Copy file URLs"_s, {{u"count"_s, fileUrls.size()}});
}

bool ClipboardHelper::isReferencedByGeneralPasteboard(const QUrl& fileUrl)
{
    const qint64 count = ClipboardChangeCount::current();
    return tracker().contains(fileUrl, count);
}

qint64 ClipboardHelper::changeCount() { return ClipboardChangeCount::current(); }
