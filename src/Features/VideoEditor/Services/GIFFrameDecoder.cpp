#include "Features/VideoEditor/Services/GIFFrameDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

struct GIFFrameDecoder::Input {
    QByteArray bytes;
    qsizetype position = 0;
};

void GIFFrameDecoder::GifClose::operator()(GifFileType* gif) const
{
    int error = 0;
    DGifCloseFile(gif, &error);
}

namespace {

// giflib keeps a record of every image descriptor it read, also when it reads one at a time;
// dropping them keeps a file of many frames from growing the decoder's memory.
void forgetImageRecords(GifFileType* gif)
{
    GifFreeSavedImages(gif);
    gif->SavedImages = nullptr;
    gif->ImageCount = 0;
}

// Reads past the LZW data of the image whose descriptor was just read.
bool skipImageData(GifFileType* gif)
{
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR)
        return false;
    while (block) {
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

// Reads past the rest of an extension whose first sub-block was `block`; `onBlock` sees each
// later sub-block (length byte first).
template <typename OnBlock>
bool skipExtension(GifFileType* gif, GifByteType* block, OnBlock onBlock)
{
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            return false;
        if (block)
            onBlock(block);
    }
    return true;
}

} // namespace

GIFFrameDecoder::GIFFrameDecoder(QByteArray bytes) : m_input(std::make_unique<Input>(Input{std::move(bytes)})) {}
GIFFrameDecoder::GIFFrameDecoder(GIFFrameDecoder&&) noexcept = default;
GIFFrameDecoder& GIFFrameDecoder::operator=(GIFFrameDecoder&&) noexcept = default;
GIFFrameDecoder::~GIFFrameDecoder() = default;

std::optional<GIFFrameDecoder> GIFFrameDecoder::open(QByteArray bytes)
{
    GIFFrameDecoder decoder(std::move(bytes));
    if (!decoder.scan())
        return std::nullopt;
    return decoder;
}

// Opens the bytes once to learn their structure, then again for decoding.
bool GIFFrameDecoder::scan()
{
    const InputFunc read = [](GifFileType* gif, GifByteType* into, int length) -> int {
        auto* input = static_cast<Input*>(gif->UserData);
        const qsizetype count = std::clamp<qsizetype>(input->bytes.size() - input->position, 0, length);
        std::memcpy(into, input->bytes.constData() + input->position, size_t(count));
        input->position += count;
        return int(count);
    };
    const auto openGif = [&] {
        m_input->position = 0;
        int error = 0;
        return std::unique_ptr<GifFileType, GifClose>(DGifOpen(m_input.get(), read, &error));
    };

    auto gif = openGif();
    if (!gif || gif->SWidth <= 0 || gif->SHeight <= 0 || qint64(gif->SWidth) * gif->SHeight > maximumScreenPixels)
        return false;
    m_screenSize = QSize(gif->SWidth, gif->SHeight);
    int delay = defaultDelayCentiseconds;
    for (bool more = true; more;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR)
            break;
        switch (type) {
        case IMAGE_DESC_RECORD_TYPE:
            // Only frames whose data is complete count.
            more = DGifGetImageDesc(gif.get()) != GIF_ERROR && skipImageData(gif.get());
            forgetImageRecords(gif.get());
            if (more) {
                m_delays.push_back(delay);
                delay = defaultDelayCentiseconds;
            }
            break;
        case EXTENSION_RECORD_TYPE: {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) {
                more = false;
                break;
            }
            GraphicsControlBlock control;
            if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                delay = control.DelayTime;
            bool isLoop = code == APPLICATION_EXT_FUNC_CODE && block && block[0] == 11
                       && (std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0 || std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0);
            more = skipExtension(gif.get(), block, [&](const GifByteType* sub) {
                if (isLoop && sub[0] >= 3 && sub[1] == 1)
                    m_loopCount = sub[2] | (sub[3] << 8);
                isLoop = false;
            });
            break;
        }
        default:  // the trailer, or bytes that are no record
            more = false;
            break;
        }
    }
    gif.reset();
    m_gif = openGif();
    return bool(m_gif);
}

std::optional<QImage> GIFFrameDecoder::nextFrame()
{
    if (m_isBroken)
        return std::nullopt;
    if (m_canvas.isNull()) {
        m_canvas = QImage(m_screenSize, QImage::Format_ARGB32_Premultiplied);
        if (m_canvas.isNull()) {
            m_isBroken = true;
            return std::nullopt;
        }
        m_canvas.fill(Qt::transparent);
    }
    int transparentIndex = NO_TRANSPARENT_COLOR;
    int disposal = DISPOSAL_UNSPECIFIED;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(m_gif.get(), &type) == GIF_ERROR)
            break;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(m_gif.get(), &code, &block) == GIF_ERROR)
                break;
            GraphicsControlBlock control;
            if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
                transparentIndex = control.TransparentColor;
                disposal = control.DisposalMode;
            }
            if (!skipExtension(m_gif.get(), block, [](const GifByteType*) {}))
                break;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(m_gif.get()) == GIF_ERROR)
            break;
        const bool isDrawn = decodeImage(transparentIndex, disposal);
        forgetImageRecords(m_gif.get());
        if (isDrawn)
            return m_canvas;
        return std::nullopt;
    }
    m_isBroken = true;
    return std::nullopt;
}

// Applies the previous frame's disposal, then draws the image whose descriptor was just read.
// False when it is not drawn; m_isBroken when its data could not be read.
bool GIFFrameDecoder::decodeImage(int transparentIndex, int disposal)
{
    uchar* const bits = m_canvas.bits();
    const qsizetype stride = m_canvas.bytesPerLine();
    const auto pixelRow = [&](int y) { return reinterpret_cast<uint32_t*>(bits + stride * y); };

    if (m_pendingDisposal == DISPOSE_BACKGROUND) {
        for (int y = m_pendingRect.top(); y <= m_pendingRect.bottom(); ++y)
            std::fill_n(pixelRow(y) + m_pendingRect.left(), m_pendingRect.width(), 0u);
    } else if (m_pendingDisposal == DISPOSE_PREVIOUS && !m_restoreImage.isNull()) {
        for (int y = 0; y < m_restoreImage.height(); ++y)
            std::memcpy(pixelRow(m_pendingRect.top() + y) + m_pendingRect.left(), m_restoreImage.constScanLine(y),
                        size_t(m_restoreImage.width()) * 4);
    }
    m_pendingDisposal = DISPOSAL_UNSPECIFIED;
    m_restoreImage = QImage();

    const GifImageDesc& image = m_gif->Image;
    const ColorMapObject* map = image.ColorMap ? image.ColorMap : m_gif->SColorMap;
    if (!map || image.Width <= 0 || image.Height <= 0) {
        m_isBroken = !skipImageData(m_gif.get());
        return false;
    }
    // Entries past the table and the transparent one leave the canvas as it is.
    std::array<uint32_t, 256> palette{};
    std::array<bool, 256> isDrawn{};
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i) {
        const GifColorType& colour = map->Colors[i];
        palette[size_t(i)] = qRgb(colour.Red, colour.Green, colour.Blue);
        isDrawn[size_t(i)] = i != transparentIndex;
    }

    const QRect rect = QRect(image.Left, image.Top, image.Width, image.Height) & QRect(QPoint(0, 0), m_screenSize);
    m_pendingDisposal = disposal;
    m_pendingRect = rect;
    if (disposal == DISPOSE_PREVIOUS && !rect.isEmpty())
        m_restoreImage = m_canvas.copy(rect);

    // Columns of the frame that lie on the screen.
    const int firstColumn = rect.isEmpty() ? 0 : rect.left() - image.Left;
    const int endColumn = rect.isEmpty() ? 0 : rect.right() + 1 - image.Left;
    std::vector<GifPixelType> line(size_t(image.Width));
    const auto drawRow = [&](int row) {
        if (DGifGetLine(m_gif.get(), line.data(), image.Width) == GIF_ERROR)
            return false;
        const int y = image.Top + row;
        if (y < 0 || y >= m_screenSize.height())
            return true;
        uint32_t* out = pixelRow(y);
        for (int x = firstColumn; x < endColumn; ++x) {
            const GifPixelType index = line[size_t(x)];
            if (isDrawn[index])
                out[image.Left + x] = palette[index];
        }
        return true;
    };
    if (image.Interlace) {
        constexpr int offsets[] = {0, 4, 2, 1};
        constexpr int steps[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int row = offsets[pass]; row < image.Height; row += steps[pass])
                if (!drawRow(row)) {
                    m_isBroken = true;
                    return false;
                }
    } else {
        for (int row = 0; row < image.Height; ++row)
            if (!drawRow(row)) {
                m_isBroken = true;
                return false;
            }
    }
    return true;
}
