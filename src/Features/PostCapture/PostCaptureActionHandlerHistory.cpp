// The history records of captures: what only the file can tell (an image's pixel size, a
// recording's kind, duration and size) goes with the record to the history store.
#include "Features/PostCapture/PostCaptureActionHandler.h"

#include "Services/PostCapture/VideoFileMetadata.h"

#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/History/CaptureHistoryStore.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

#include <webp/decode.h>

using namespace Qt::StringLiterals;

namespace {

QString sizeText(std::optional<int> value) { return value ? QString::number(*value) : u"unknown"_s; }

// The pixel size from the file's header; the pixels are not decoded.
std::pair<std::optional<int>, std::optional<int>> imagePixelSize(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        return {size.width(), size.height()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(4096);
    int width = 0;
    int height = 0;
    if (WebPGetInfo(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), &width, &height))
        return {width, height};
    return {};
}

} // namespace

void PostCaptureActionHandler::addDadevovizaToHistory(const QUrl& url)
{
    const QString path = url.toLocalFile();
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path)) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::history,
                     u"Dezavovuru history add skipped; file missing"_s, {{u"fileName"_s, name}});
        return;
    }
    const auto [width, height] = imagePixelSize(path);
    m_services.history->addCapture(path, CaptureHistoryType::dadevoviza, std::nullopt, width, height);
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Dezavovuru queued for history"_s,
                 {{u"fileName"_s, name}, {u"width"_s, sizeText(width)}, {u"height"_s, sizeText(height)}});
}

void PostCaptureActionHandler::addVideoToHistory(const QUrl& url)
{
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists()) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::history,
                     u"Video history add skipped; file missing"_s, {{u"fileName"_s, name}});
        return;
    }
    const bool gif = info.suffix().toLower() == u"gif"_s;
    // A GIF is known by its extension and not opened.
    const VideoFileMetadata metadata = gif ? VideoFileMetadata{} : m_services.readVideoMetadata(path);
    m_services.history->addCapture(path, gif ? CaptureHistoryType::gif : CaptureHistoryType::video, metadata.duration,
                                   metadata.width, metadata.height);
    m_logger.log(
        DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Video queued for history"_s,
        {{u"fileName"_s, name},
         {u"type"_s, gif ? u"gif"_s : u"video"_s},
         {u"duration"_s, metadata.duration ? QString::number(*metadata.duration, 'g', QLocale::FloatingPointShortest)
                                           : u"unknown"_s},
         {u"width"_s, sizeText(metadata.width)},
         {u"height"_s, sizeText(metadata.height)}});
}
