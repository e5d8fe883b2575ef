#include "Features/VideoEditor/Services/GIFResizer.h"

#include "Common/VideoEditor/VideoEditorExportLayout.h"
#include "Features/VideoEditor/Services/GIFFrameDecoder.h"
#include "Platform/Core/FileNameLimit.h"
#include "Platform/Core/ProcessorBudget.h"
#include "Platform/Core/RegularFileReader.h"
#include "Services/MediaAnalysis/GIFConverter.h"
#include "Services/MediaAnalysis/StreamingGIFWriter.h"
#include "Shared/Localization/Texts/GIF.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcGIFResizer, "dezavovuru.GIFResizer")

using Code = GIFResizeError::Code;

QString GIFResizeError::description() const
{
    switch (code) {
    case Code::cannotReadSource: return L10n::GIF::cannotReadSource();
    case Code::noFrames: return L10n::GIF::noFramesInGIF();
    case Code::cannotCreateDestination: return L10n::GIF::cannotCreateOutputFile();
    case Code::finalizationFailed: return L10n::GIF::finalizeResizedFailed();
    case Code::sizeOutOfRange: return L10n::GIF::sizeOutOfRange();
    case Code::fileFailed: return L10n::GIF::writeFailed(detail);
    }
    return detail;
}

std::optional<GIFMetadata> GIFResizer::metadata(const QString& path)
{
    auto bytes = readRegularFile(path, maximumFileBytes);
    if (!bytes)
        return std::nullopt;
    std::optional<GIFFrameDecoder> decoder = GIFFrameDecoder::open(std::move(*bytes));
    if (!decoder || decoder->frameCount() == 0 || !decoder->nextFrame())
        return std::nullopt;
    GIFMetadata result;
    result.pixelWidth = decoder->screenSize().width();
    result.pixelHeight = decoder->screenSize().height();
    result.frameCount = decoder->frameCount();
    qint64 centiseconds = 0;
    for (const int delay : decoder->delaysCentiseconds())
        centiseconds += delay;
    result.totalDuration = double(centiseconds) / 100.0;
    return result;
}

namespace {

// The frames to resize: a GIF's, or one still image shown for the default delay.
class ResizeSource {
public:
    static std::expected<ResizeSource, GIFResizeError> open(QByteArray bytes)
    {
        ResizeSource source;
        if (auto decoder = GIFFrameDecoder::open(bytes)) {
            source.m_decoder = std::move(decoder);
            return source;
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);  // Qt's allocation limit bounds the picture
        source.m_still = reader.read();
        if (source.m_still.isNull())
            return std::unexpected(GIFResizeError{Code::cannotReadSource});
        return source;
    }

    int frameCount() const { return m_decoder ? m_decoder->frameCount() : 1; }
    int loopCount() const { return m_decoder ? m_decoder->loopCount().value_or(0) : 0; }
    int delayCentiseconds(int index) const
    {
        return m_decoder ? m_decoder->delaysCentiseconds()[size_t(index)] : GIFFrameDecoder::defaultDelayCentiseconds;
    }
    std::optional<QImage> nextFrame()
    {
        if (m_decoder)
            return m_decoder->nextFrame();
        return std::exchange(m_still, QImage());
    }

private:
    std::optional<GIFFrameDecoder> m_decoder;
    QImage m_still;
};

GIFResizeError writeError(const GIFConversionError& error)
{
    switch (error.code) {
    case GIFConversionError::Code::fileFailed: return {Code::fileFailed, error.detail};
    case GIFConversionError::Code::sizeOutOfRange: return {Code::sizeOutOfRange};
    case GIFConversionError::Code::destinationCreationFailed: return {Code::cannotCreateDestination};
    default: return {Code::finalizationFailed};
    }
}

// A fresh, hidden file in `folder` named after `fileName`; empty when none can be made.
QString reserveTemporaryPath(const QString& folder, const QString& fileName)
{
    QTemporaryFile file(FileNameLimit::fittedPath(folder, u".", fileName, u".XXXXXX.part"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

// Pixels of the scaled frames handed to the encoders and not yet written, together, at most.
constexpr qint64 kResizeMaxPixelsInFlight = 8'000'000;

// Decodes, scales and writes every frame to the temporary file; returns the frames written. Each
// scaled frame is encoded on a pool of threads while the next ones are decoded, and written in
// order; progress follows the frames written (a frame the decoder skipped counts as done).
std::expected<int, GIFResizeError> writeFrames(ResizeSource& source, StreamingGIFWriter& writer, QSize size,
                                               const GIFResizer::Progress& onProgress)
{
    using Encoded = std::expected<StreamingGIFWriter::EncodedFrame, GIFConversionError>;
    struct InFlight {
        int index = 0;
        std::optional<QFuture<Encoded>> encoded;  // none: the decoder gave no frame
    };
    const int count = source.frameCount();
    const int threads = std::clamp(usableProcessorCount(), 1, GIFConverter::kMaxEncodeThreads);
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    const qint64 pixels = std::max<qint64>(1, qint64(size.width()) * size.height());
    const size_t maxInFlight = size_t(std::clamp<qint64>(kResizeMaxPixelsInFlight / pixels, 2, threads + 2));
    std::deque<InFlight> inFlight;
    int written = 0;
    std::optional<GIFResizeError> failure;

    const auto writeFront = [&] {
        InFlight frame = std::move(inFlight.front());
        inFlight.pop_front();
        if (frame.encoded && !failure) {
            const Encoded& encoded = frame.encoded->result();
            if (!encoded)
                failure = writeError(encoded.error());
            else if (auto appended = writer.append(*encoded, source.delayCentiseconds(frame.index)); !appended)
                failure = writeError(appended.error());
            else
                ++written;
        }
        if (onProgress && !failure)
            onProgress(double(frame.index + 1) / double(count) * 0.95);
    };

    for (int i = 0; i < count && !failure; ++i) {
        InFlight frame{i, std::nullopt};
        if (std::optional<QImage> decoded = source.nextFrame()) {
            QImage canvas(size, QImage::Format_RGBX8888);
            if (canvas.isNull()) {
                failure = GIFResizeError{Code::cannotCreateDestination};
                break;
            }
            canvas.fill(Qt::black);
            {
                QPainter painter(&canvas);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(VideoEditorExportLayout::aspectFitRect(decoded->size(), canvas.size()), *decoded);
            }
            decoded.reset();  // lets the decoder draw the next frame without a copy
            frame.encoded = QtConcurrent::run(&pool, [&writer, canvas = std::move(canvas)] { return writer.encode(canvas); });
        }
        inFlight.push_back(std::move(frame));
        while (!inFlight.empty() && (inFlight.size() > maxInFlight || !inFlight.front().encoded
                                     || inFlight.front().encoded->isFinished()))
            writeFront();
    }
    while (!inFlight.empty())
        writeFront();  // waits for each encode in turn; after a failure only waits
    if (failure)
        return std::unexpected(*failure);
    return written;
}

} // namespace

std::expected<void, GIFResizeError> GIFResizer::resize(const QString& sourcePath, QSizeF targetSize,
                                                       const QString& outputPath, const Progress& onProgress)
{
    auto bytes = readRegularFile(sourcePath, maximumFileBytes);
    if (!bytes)
        return std::unexpected(GIFResizeError{Code::cannotReadSource});
    auto source = ResizeSource::open(std::move(*bytes));
    if (!source)
        return std::unexpected(source.error());
    const int count = source->frameCount();
    if (count < 1)
        return std::unexpected(GIFResizeError{Code::noFrames});

    // Truncated toward zero; NaN and huge values are out of range too.
    const double w = targetSize.width();
    const double h = targetSize.height();
    if (!(w >= 1 && w < 65536 && h >= 1 && h < 65536))
        return std::unexpected(GIFResizeError{Code::sizeOutOfRange});
    const int width = int(w);
    const int height = int(h);
    if (qint64(width) * height > maximumTargetPixels)
        return std::unexpected(GIFResizeError{Code::sizeOutOfRange});

    const QFileInfo output(outputPath);
    const QString folder = output.absolutePath();
    std::error_code folderError;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), folderError);
    if (folderError)
        return std::unexpected(GIFResizeError{Code::fileFailed, QString::fromStdString(folderError.message())});
    if (QImage(width, height, QImage::Format_RGBX8888).isNull())
        return std::unexpected(GIFResizeError{Code::cannotCreateDestination});
    const QString temporaryPath = reserveTemporaryPath(folder, output.fileName());
    if (temporaryPath.isEmpty())
        return std::unexpected(GIFResizeError{Code::cannotCreateDestination});

    std::expected<int, GIFResizeError> written = 0;
    {
        auto writer = StreamingGIFWriter::open(temporaryPath, width, height, source->loopCount());
        if (!writer) {
            QFile::remove(temporaryPath);
            return std::unexpected(writeError(writer.error()));
        }
        written = writeFrames(*source, **writer, QSize(width, height), onProgress);
        if (written && *written == 0)
            written = std::unexpected(GIFResizeError{Code::finalizationFailed});
        if (written) {
            if (auto finished = (*writer)->finish(); !finished)
                written = std::unexpected(GIFResizeError{Code::finalizationFailed, finished.error().detail});
        }
    }  // the writer closes its file here
    std::error_code renameError;
    if (written)
        std::filesystem::rename(QFile::encodeName(temporaryPath).toStdString(),
                                QFile::encodeName(output.absoluteFilePath()).toStdString(), renameError);
    if (!written || renameError) {
        QFile::remove(temporaryPath);
        if (!written)
            return std::unexpected(written.error());
        return std::unexpected(GIFResizeError{Code::fileFailed, QString::fromStdString(renameError.message())});
    }
    if (onProgress)
        onProgress(1.0);

    const qint64 fileBytes = QFileInfo(output.absoluteFilePath()).size();
    qCInfo(lcGIFResizer, "GIF resized: %s — %ld frames, %ld×%ld, %sMB", qUtf8Printable(output.fileName()), long(count),
           long(width), long(height), QString::asprintf("%.1f", double(fileBytes) / 1048576.0).toUtf8().constData());
    return {};
}
