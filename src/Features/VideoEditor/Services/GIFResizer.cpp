#include "Features/VideoEditor/Services/GIFResizer.h"

#include "Common/VideoEditor/VideoEditorExportLayout.h"
#include "Features/VideoEditor/Services/GIFFrameDecoder.h"
#include "Platform/Core/FileNameLimit.h"
#include "Platform/Core/RegularFileReader.h"
#include "Services/MediaAnalysis/GIFConverter.h"
#include "Services/MediaAnalysis/PalettedGIFFrameWriter.h"
#include "Services/MediaAnalysis/StreamingGIFWriter.h"
#include "Shared/Localization/Texts/GIF.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QTemporaryFile>

#include <algorithm>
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

// Frames the palette is made from, at most, spread evenly over the animation.
constexpr int kMaxPaletteFrames = 100;

// The share of the progress each of the two passes over the frames takes, before the file is named.
constexpr double kPassProgress = 0.475;

// `decoded` fitted in and centred on black, on a canvas of `size`; null when it cannot be made.
QImage fittedFrame(const QImage& decoded, QSize size)
{
    QImage canvas(size, QImage::Format_RGBX8888);
    if (canvas.isNull())
        return canvas;
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(VideoEditorExportLayout::aspectFitRect(decoded.size(), canvas.size()), decoded);
    return canvas;
}

// One palette for the whole animation, from its frames as they will be written (every one, or in
// a long animation some spread over it).
std::expected<GIFPalette, GIFResizeError> makePalette(ResizeSource& source, QSize size, const GIFResizer::Progress& onProgress)
{
    const int count = source.frameCount();
    const int step = std::max(1, (count + kMaxPaletteFrames - 1) / kMaxPaletteFrames);
    GIFPaletteBuilder builder;
    bool added = false;
    for (int i = 0; i < count; ++i) {
        std::optional<QImage> decoded = source.nextFrame();
        if (decoded && i % step == 0) {
            const QImage canvas = fittedFrame(*decoded, size);
            if (canvas.isNull())
                return std::unexpected(GIFResizeError{Code::cannotCreateDestination});
            if (auto counted = builder.add(canvas); !counted)
                return std::unexpected(GIFResizeError{counted.error() == GIFImageEncodeError::encoderUnavailable
                                                          ? Code::cannotCreateDestination
                                                          : Code::finalizationFailed});
            added = true;
        }
        if (onProgress)
            onProgress(double(i + 1) / double(count) * kPassProgress);
    }
    if (!added)
        return std::unexpected(GIFResizeError{Code::finalizationFailed});
    auto palette = builder.build();
    if (!palette)
        return std::unexpected(GIFResizeError{Code::finalizationFailed});
    return std::move(*palette);
}

// Decodes, fits and writes every frame through `frames`; returns the frames written. A frame the
// decoder skipped counts as done for the progress and is left out.
std::expected<int, GIFResizeError> writeFrames(ResizeSource& source, PalettedGIFFrameWriter& frames, QSize size,
                                               const GIFResizer::Progress& onProgress)
{
    const int count = source.frameCount();
    int written = 0;
    for (int i = 0; i < count; ++i) {
        if (std::optional<QImage> decoded = source.nextFrame()) {
            QImage canvas = fittedFrame(*decoded, size);
            decoded.reset();  // lets the decoder draw the next frame without a copy
            if (canvas.isNull())
                return std::unexpected(GIFResizeError{Code::cannotCreateDestination});
            if (auto appended = frames.append(std::move(canvas), source.delayCentiseconds(i)); !appended)
                return std::unexpected(writeError(appended.error()));
            ++written;
        }
        if (onProgress)
            onProgress(kPassProgress + double(i + 1) / double(count) * kPassProgress);
    }
    if (auto flushed = frames.flush(); !flushed)
        return std::unexpected(writeError(flushed.error()));
    return written;
}

} // namespace

std::expected<void, GIFResizeError> GIFResizer::resize(const QString& sourcePath, QSizeF targetSize,
                                                       const QString& outputPath, const Progress& onProgress)
{
    auto bytes = readRegularFile(sourcePath, maximumFileBytes);
    if (!bytes)
        return std::unexpected(GIFResizeError{Code::cannotReadSource});
    auto source = ResizeSource::open(*bytes);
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

    const QSize size(width, height);
    const std::expected<GIFPalette, GIFResizeError> palette = makePalette(*source, size, onProgress);
    if (!palette) {
        QFile::remove(temporaryPath);
        return std::unexpected(palette.error());
    }
    source = ResizeSource::open(*bytes);  // the frames again, from the first
    std::expected<int, GIFResizeError> written = 0;
    if (!source) {
        written = std::unexpected(source.error());
    } else {
        auto writer = StreamingGIFWriter::open(temporaryPath, width, height, source->loopCount(), encodeSingleImageGIF,
                                               PalettedGIFFrameWriter::colourTable(*palette));
        if (!writer) {
            QFile::remove(temporaryPath);
            return std::unexpected(writeError(writer.error()));
        }
        {
            PalettedGIFFrameWriter frames(**writer, size, *palette, remapToGIFPalette, 0, GIFConverter::kMaxEncodeThreads);
            written = writeFrames(*source, frames, size, onProgress);
        }  // its encoders have stopped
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
