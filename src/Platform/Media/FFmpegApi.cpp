#include "Platform/Media/FFmpegApi.h"

#include "Platform/Core/SharedLibrary.h"

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

FFmpegLibraryNames FFmpegLibraryNames::builtAgainst()
{
    const auto soname = [](const char* base, int major) { return QByteArray(base) + ".so." + QByteArray::number(major); };
    return {
        .avutil = soname("libavutil", LIBAVUTIL_VERSION_MAJOR),
        .swscale = soname("libswscale", LIBSWSCALE_VERSION_MAJOR),
        .swresample = soname("libswresample", LIBSWRESAMPLE_VERSION_MAJOR),
        .avcodec = soname("libavcodec", LIBAVCODEC_VERSION_MAJOR),
        .avformat = soname("libavformat", LIBAVFORMAT_VERSION_MAJOR),
        .avfilter = soname("libavfilter", LIBAVFILTER_VERSION_MAJOR),
    };
}

std::expected<FFmpegApi, QString> FFmpegLibrary::load(const FFmpegLibraryNames& names, bool filters)
{
    struct {
        std::optional<SharedLibrary> avutil, swscale, swresample, avcodec, avformat, avfilter;
    } libraries;
    // Opened in this order, up to the first that is missing.
    for (const auto& [name, library] : {std::pair {&names.avutil, &libraries.avutil}, std::pair {&names.swscale, &libraries.swscale},
             std::pair {&names.swresample, &libraries.swresample}, std::pair {&names.avcodec, &libraries.avcodec},
             std::pair {&names.avformat, &libraries.avformat}, std::pair {&names.avfilter, &libraries.avfilter}}) {
        if (library == &libraries.avfilter && !filters)
            continue;
        auto opened = SharedLibrary::open(*name);
        if (!opened)
            return std::unexpected(opened.error().description());
        library->emplace(std::move(*opened));
    }
    FFmpegApi api;
#define DZ_FFMPEG_RESOLVE(library, function)                                                                                               \
    if (libraries.library) {                                                                                                               \
        if (const auto resolved = libraries.library->resolve(#function, api.function); !resolved)                                          \
            return std::unexpected(resolved.error().description());                                                                        \
    }
    DZ_FFMPEG_FUNCTIONS(DZ_FFMPEG_RESOLVE)
#undef DZ_FFMPEG_RESOLVE
    return api;
}

namespace {

std::expected<FFmpegApi, QString> loadBuiltAgainst(bool filters)
{
    auto loaded = FFmpegLibrary::load(FFmpegLibraryNames::builtAgainst(), filters);
    if (loaded)
        loaded->av_log_set_level(AV_LOG_ERROR);
    return loaded;
}

}  // namespace

const std::expected<FFmpegApi, QString>& FFmpegLibrary::process()
{
    static const std::expected<FFmpegApi, QString> api = loadBuiltAgainst(false);
    return api;
}

const std::expected<FFmpegApi, QString>& FFmpegLibrary::processWithFilters()
{
    static const std::expected<FFmpegApi, QString> api = loadBuiltAgainst(true);
    return api;
}

QString FFmpegLibrary::errorText(const FFmpegApi& api, int code)
{
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    api.av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

SwsContext* FFmpegLibrary::scaler(const FFmpegApi& api, std::span<const std::pair<const char*, int64_t>> options)
{
    SwsContext* scaler = api.sws_alloc_context();
    if (!scaler)
        return nullptr;
    for (const auto& [name, value] : options)
        if (api.av_opt_set_int(scaler, name, value, 0) < 0) {
            api.sws_freeContext(scaler);
            return nullptr;
        }
    if (api.sws_init_context(scaler, nullptr, nullptr) < 0) {
        api.sws_freeContext(scaler);
        return nullptr;
    }
    return scaler;
}

int FFmpegLibrary::resampler(const FFmpegApi& api, SwrContext** resampler, const AVChannelLayout& out, AVSampleFormat outFormat,
                             int outRate, const AVChannelLayout& in, AVSampleFormat inFormat, int inRate)
{
    // Older libswresample takes the layouts as non-const; it only reads them.
    int rc = api.swr_alloc_set_opts2(resampler, const_cast<AVChannelLayout*>(&out), outFormat, outRate, const_cast<AVChannelLayout*>(&in),
                                     inFormat, inRate, 0, nullptr);
    if (rc >= 0 && in.nb_channels == 1 && out.nb_channels == 2) {
        // One input column, one row per output channel.
        static constexpr double kBoth[] = {1.0, 1.0};
        rc = api.swr_set_matrix(*resampler, kBoth, 1);
    }
    if (rc >= 0)
        rc = api.swr_init(*resampler);
    return rc < 0 ? rc : 0;
}
