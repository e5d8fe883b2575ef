#include "Platform/Media/GIFImageEncoder.h"

#include <dlfcn.h>
#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// libimagequant's speed 1 … 10 (its default 4): 8 gives up a little palette quality for time
// (bench/GIFConversionBench.cpp).
constexpr int kQuantizerSpeed = 8;

struct AttrFree {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
};
struct ImageFree {
    void operator()(liq_image* i) const { liq_image_destroy(i); }
};
struct ResultFree {
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};
struct HistogramFree {
    void operator()(liq_histogram* h) const { liq_histogram_destroy(h); }
};
struct MapFree {
    void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// Rows of an RGBX or RGBA copy of `image`, for libimagequant to read.
struct QuantizerInput {
    QImage rgba;
    std::vector<void*> rows;

    explicit QuantizerInput(const QImage& image)
        : rgba(image.format() == QImage::Format_RGBX8888 || image.format() == QImage::Format_RGBA8888
                   ? image
                   : image.convertToFormat(QImage::Format_RGBX8888))
    {
        rows.resize(size_t(std::max(0, rgba.height())));
        for (int y = 0; y < rgba.height(); ++y)
            rows[size_t(y)] = const_cast<uchar*>(rgba.constScanLine(y));  // read only by libimagequant
    }
    std::unique_ptr<liq_image, ImageFree> create(liq_attr* attr)
    {
        return std::unique_ptr<liq_image, ImageFree>(
            liq_image_create_rgba_rows(attr, rows.data(), rgba.width(), rgba.height(), 0));
    }
};

bool isEncodable(const QImage& image)
{
    return !image.isNull() && image.width() <= 65535 && image.height() <= 65535;
}

liq_color liqColour(uint32_t rgb)
{
    return liq_color{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
}

int squaredDistance(uint32_t a, uint32_t b)
{
    const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

}  // namespace

struct GIFPaletteBuilder::State {
    std::unique_ptr<liq_attr, AttrFree> attr;
    std::unique_ptr<liq_histogram, HistogramFree> histogram;
    bool isEmpty = true;
};

GIFPaletteBuilder::GIFPaletteBuilder() : m_state(std::make_unique<State>())
{
    m_state->attr.reset(liq_attr_create());
    if (!m_state->attr)
        return;
    liq_set_speed(m_state->attr.get(), kQuantizerSpeed);
    liq_set_max_colors(m_state->attr.get(), GIFPalette::kTransparentIndex);
    m_state->histogram.reset(liq_histogram_create(m_state->attr.get()));
}

GIFPaletteBuilder::~GIFPaletteBuilder() = default;

std::expected<void, GIFImageEncodeError> GIFPaletteBuilder::add(const QImage& image)
{
    if (!m_state->histogram)
        return std::unexpected(GIFImageEncodeError::encoderUnavailable);
    if (!isEncodable(image))
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    QuantizerInput input(image);
    const auto liqImage = input.create(m_state->attr.get());
    if (!liqImage || liq_histogram_add_image(m_state->histogram.get(), m_state->attr.get(), liqImage.get()) != LIQ_OK)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    m_state->isEmpty = false;
    return {};
}

std::expected<GIFPalette, GIFImageEncodeError> GIFPaletteBuilder::build()
{
    if (!m_state->histogram)
        return std::unexpected(GIFImageEncodeError::encoderUnavailable);
    if (m_state->isEmpty)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    liq_result* rawResult = nullptr;
    if (liq_histogram_quantize(m_state->histogram.get(), m_state->attr.get(), &rawResult) != LIQ_OK || !rawResult)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    std::unique_ptr<liq_result, ResultFree> result(rawResult);
    const liq_palette* palette = liq_get_palette(result.get());
    GIFPalette built;
    for (unsigned i = 0; i < palette->count && i < GIFPalette::kTransparentIndex; ++i) {
        const liq_color& c = palette->entries[i];
        built.colours.push_back(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    }
    return built;
}

std::expected<std::vector<uint8_t>, GIFImageEncodeError> remapToGIFPalette(const GIFPalette& palette, const QImage& image)
{
    if (!isEncodable(image) || palette.colours.empty() || palette.colours.size() > GIFPalette::kTransparentIndex)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    // A quantisation whose colours are all fixed gives back the palette, in an order of its own.
    // (libimagequant keeps its remapping state in the result, so each call makes its own.)
    std::unique_ptr<liq_attr, AttrFree> attr(liq_attr_create());
    if (!attr)
        return std::unexpected(GIFImageEncodeError::encoderUnavailable);
    liq_set_speed(attr.get(), kQuantizerSpeed);
    liq_set_max_colors(attr.get(), std::max(2, int(palette.colours.size())));
    std::unique_ptr<liq_histogram, HistogramFree> histogram(liq_histogram_create(attr.get()));
    if (!histogram)
        return std::unexpected(GIFImageEncodeError::encoderUnavailable);
    // The colours as fixed ones and as the histogram itself: an empty histogram is refused.
    std::vector<liq_histogram_entry> entries;
    for (const uint32_t colour : palette.colours) {
        if (liq_histogram_add_fixed_color(histogram.get(), liqColour(colour), 0) != LIQ_OK)
            return std::unexpected(GIFImageEncodeError::encodeFailed);
        entries.push_back(liq_histogram_entry{liqColour(colour), 1});
    }
    if (liq_histogram_add_colors(histogram.get(), attr.get(), entries.data(), int(entries.size()), 0) != LIQ_OK)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    liq_result* rawResult = nullptr;
    if (liq_histogram_quantize(histogram.get(), attr.get(), &rawResult) != LIQ_OK || !rawResult)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    std::unique_ptr<liq_result, ResultFree> result(rawResult);
    liq_set_dithering_level(result.get(), 1.0f);

    QuantizerInput input(image);
    const auto liqImage = input.create(attr.get());
    if (!liqImage)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    std::vector<uint8_t> indices(size_t(image.width()) * size_t(image.height()));
    if (liq_write_remapped_image(result.get(), liqImage.get(), indices.data(), indices.size()) != LIQ_OK)
        return std::unexpected(GIFImageEncodeError::encodeFailed);

    // The quantiser's indices to the palette's: the same colour, else the nearest.
    const liq_palette* used = liq_get_palette(result.get());
    uint8_t toPalette[256] = {};
    for (unsigned i = 0; i < used->count && i < 256; ++i) {
        const liq_color& c = used->entries[i];
        const uint32_t rgb = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        int best = 0;
        for (size_t j = 1; j < palette.colours.size(); ++j)
            if (squaredDistance(palette.colours[j], rgb) < squaredDistance(palette.colours[size_t(best)], rgb))
                best = int(j);
        toPalette[i] = uint8_t(best);
    }
    for (uint8_t& index : indices)
        index = toPalette[index];
    return indices;
}

namespace {

// One image of `width` × `height` colour indices (rows `stride` apart) as a whole GIF file, its colour
// table (a power of two entries) given as the screen's or the image's own.
enum class ColourTablePlace { screen, image };

std::expected<QByteArray, GIFImageEncodeError> writeOneImageGIF(const GifByteType* indices, int width, int height,
                                                                qsizetype stride, const std::vector<GifColorType>& colours,
                                                                ColourTablePlace place)
{
    std::unique_ptr<ColorMapObject, MapFree> map(GifMakeMapObject(int(colours.size()), colours.data()));
    if (!map)
        return std::unexpected(GIFImageEncodeError::encoderUnavailable);
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif)
        return std::unexpected(GIFImageEncodeError::encoderUnavailable);
    EGifSetGifVersion(gif, true);
    ColorMapObject* screenMap = place == ColourTablePlace::screen ? map.get() : nullptr;
    ColorMapObject* imageMap = place == ColourTablePlace::image ? map.get() : nullptr;
    bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, screenMap) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, width, height, false, imageMap) == GIF_OK;
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, const_cast<GifByteType*>(indices + qsizetype(y) * stride), width) == GIF_OK;
    if (EGifCloseFile(gif, &error) != GIF_OK)  // frees `gif` in every case
        ok = false;
    if (!ok)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    return bytes;
}

}  // namespace

std::expected<QByteArray, GIFImageEncodeError> encodeIndexedGIF(const uint8_t* indices, int width, int height,
                                                                qsizetype stride, const GIFPalette& palette)
{
    if (!indices || width <= 0 || height <= 0 || width > 65535 || height > 65535 || stride < width
        || palette.colours.size() > GIFPalette::kTransparentIndex)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.colours.size(); ++i) {
        const uint32_t c = palette.colours[i];
        colours[i] = GifColorType{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)};
    }
    return writeOneImageGIF(indices, width, height, stride, colours, ColourTablePlace::screen);
}

void keepGIFEncodingOnThisThread()
{
    thread_local const bool limited = [] {
        // Looked up rather than linked: libimagequant brings libgomp in when it is built with it.
        using SetThreads = void (*)(int);
        if (const auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
            set(1);
        return true;
    }();
    (void)limited;
}

std::expected<QByteArray, GIFImageEncodeError> encodeSingleImageGIF(const QImage& image)
{
    if (image.isNull() || image.width() > 65535 || image.height() > 65535)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    const QImage rgba = image.format() == QImage::Format_RGBX8888 || image.format() == QImage::Format_RGBA8888
                            ? image
                            : image.convertToFormat(QImage::Format_RGBX8888);
    const int width = rgba.width();
    const int height = rgba.height();

    std::unique_ptr<liq_attr, AttrFree> attr(liq_attr_create());
    if (!attr)
        return std::unexpected(GIFImageEncodeError::encoderUnavailable);
    liq_set_speed(attr.get(), kQuantizerSpeed);
    std::vector<void*> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = const_cast<uchar*>(rgba.constScanLine(y));  // read only by libimagequant
    std::unique_ptr<liq_image, ImageFree> input(liq_image_create_rgba_rows(attr.get(), rows.data(), width, height, 0));
    if (!input)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    liq_result* rawResult = nullptr;
    if (liq_image_quantize(input.get(), attr.get(), &rawResult) != LIQ_OK || !rawResult)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    std::unique_ptr<liq_result, ResultFree> result(rawResult);
    liq_set_dithering_level(result.get(), 1.0f);
    std::vector<GifByteType> indices(size_t(width) * size_t(height));
    if (liq_write_remapped_image(result.get(), input.get(), indices.data(), indices.size()) != LIQ_OK)
        return std::unexpected(GIFImageEncodeError::encodeFailed);
    const liq_palette* palette = liq_get_palette(result.get());

    int tableSize = 2;  // a GIF colour table holds a power of two entries, at least 2
    while (tableSize < int(palette->count))
        tableSize *= 2;
    std::vector<GifColorType> colours(size_t(tableSize), GifColorType{0, 0, 0});
    for (unsigned i = 0; i < palette->count; ++i)
        colours[i] = GifColorType{palette->entries[i].r, palette->entries[i].g, palette->entries[i].b};
    return writeOneImageGIF(indices.data(), width, height, width, colours, ColourTablePlace::image);
}
