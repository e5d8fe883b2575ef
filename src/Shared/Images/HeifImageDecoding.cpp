#include "Shared/Images/HeifImageDecoding.h"

#include "Platform/Media/HeifApi.h"

#include <cstring>
#include <memory>

namespace HeifImageDecoding {
namespace {

// The process's libheif, opened (with its built-in codecs and installed plug-ins) on first use;
// null when it cannot be opened: no HEIF image is then recognised or read.
const HeifApi* heif()
{
    const auto& api = HeifLibrary::process();
    return api ? &*api : nullptr;
}

// Only made once heif() gave the library.
struct ContextDeleter {
    void operator()(heif_context* c) const { heif()->heif_context_free(c); }
};
struct HandleDeleter {
    void operator()(heif_image_handle* h) const { heif()->heif_image_handle_release(h); }
};
struct ImageDeleter {
    void operator()(heif_image* i) const { heif()->heif_image_release(i); }
};
using Context = std::unique_ptr<heif_context, ContextDeleter>;
using Handle = std::unique_ptr<heif_image_handle, HandleDeleter>;
using Image = std::unique_ptr<heif_image, ImageDeleter>;

// The opened file (reading `bytes` in place: they must outlive it) and its primary image.
struct Primary {
    Context context;
    Handle handle;
};

std::optional<Primary> openPrimary(const QByteArray& bytes)
{
    const HeifApi* api = heif();
    if (!api)
        return std::nullopt;
    Context context(api->heif_context_alloc());
    if (!context)
        return std::nullopt;
    if (api->heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()), nullptr).code
        != heif_error_Ok)
        return std::nullopt;
    heif_image_handle* raw = nullptr;
    if (api->heif_context_get_primary_image_handle(context.get(), &raw).code != heif_error_Ok || !raw)
        return std::nullopt;
    return Primary{std::move(context), Handle(raw)};
}

} // namespace

bool isHeif(const QByteArray& bytes)
{
    if (bytes.size() < 12)
        return false;
    const HeifApi* api = heif();
    if (!api)
        return false;
    const heif_filetype_result result
        = api->heif_check_filetype(reinterpret_cast<const uint8_t*>(bytes.constData()), int(std::min<qsizetype>(bytes.size(), 64)));
    return result == heif_filetype_yes_supported;
}

QImage decode(const QByteArray& bytes, qint64 allocationLimitBytes)
{
    std::optional<Primary> primary = openPrimary(bytes);
    if (!primary)
        return {};
    const HeifApi& api = *heif();
    const int width = api.heif_image_handle_get_width(primary->handle.get());
    const int height = api.heif_image_handle_get_height(primary->handle.get());
    if (width <= 0 || height <= 0 || qint64(width) * qint64(height) * 4 > allocationLimitBytes)
        return {};

    heif_image* raw = nullptr;
    if (api.heif_decode_image(primary->handle.get(), &raw, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code != heif_error_Ok
        || !raw)
        return {};
    const Image decoded(raw);
    int stride = 0;
    const uint8_t* pixels = api.heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int w = api.heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int h = api.heif_image_get_height(decoded.get(), heif_channel_interleaved);
    if (!pixels || w <= 0 || h <= 0 || stride < w * 4 || qint64(w) * qint64(h) * 4 > allocationLimitBytes)
        return {};
    QImage image(w, h, QImage::Format_RGBA8888);
    if (image.isNull())
        return {};
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), pixels + qsizetype(y) * stride, size_t(w) * 4);
    return image;
}

std::optional<QByteArray> exifTiff(const QByteArray& bytes)
{
    std::optional<Primary> primary = openPrimary(bytes);
    if (!primary)
        return std::nullopt;
    const HeifApi& api = *heif();
    heif_item_id id = 0;
    if (api.heif_image_handle_get_list_of_metadata_block_IDs(primary->handle.get(), "Exif", &id, 1) < 1)
        return std::nullopt;
    const size_t size = api.heif_image_handle_get_metadata_size(primary->handle.get(), id);
    if (size < 4 || size > size_t(64) << 20)
        return std::nullopt;
    QByteArray block(qsizetype(size), Qt::Uninitialized);
    if (api.heif_image_handle_get_metadata(primary->handle.get(), id, block.data()).code != heif_error_Ok)
        return std::nullopt;
    // The block begins with the offset of the TIFF header behind these four bytes.
    const quint32 offset = (quint32(uchar(block[0])) << 24) | (quint32(uchar(block[1])) << 16)
                           | (quint32(uchar(block[2])) << 8) | quint32(uchar(block[3]));
    if (offset > size - 4)
        return std::nullopt;
    return block.sliced(qsizetype(4 + offset));
}

}  // namespace HeifImageDecoding
