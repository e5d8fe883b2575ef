#include "Platform/FFmpegApi.h"

#include <dlfcn.h>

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

std::expected<FFmpegApi, QString> FFmpegLibrary::load(const FFmpegLibraryNames& names)
{
    const auto missing = [](const QByteArray& library, const char* function) {
        QString detail = QString::fromUtf8(library);
        if (function)
            detail += u" (%1)"_s.arg(QLatin1StringView(function));
        return std::unexpected(detail);
    };
    struct {
        void* avutil = nullptr;
        void* swscale = nullptr;
        void* swresample = nullptr;
        void* avcodec = nullptr;
        void* avformat = nullptr;
        void* avfilter = nullptr;
    } handles;
    for (const auto& [handle, name] :
         {std::pair{&handles.avutil, &names.avutil}, std::pair{&handles.swscale, &names.swscale},
          std::pair{&handles.swresample, &names.swresample}, std::pair{&handles.avcodec, &names.avcodec},
          std::pair{&handles.avformat, &names.avformat}, std::pair{&handles.avfilter, &names.avfilter}}) {
        *handle = name->isEmpty() ? nullptr : dlopen(name->constData(), RTLD_NOW | RTLD_LOCAL);
        if (!*handle)
            return missing(*name, nullptr);
    }
    FFmpegApi api;
#define DZ_FFMPEG_RESOLVE(library, function)                                                                           \
    api.function = reinterpret_cast<decltype(api.function)>(dlsym(handles.library, #function));                        \
    if (!api.function)                                                                                                 \
        return missing(names.library, #function);
    DZ_FFMPEG_FUNCTIONS(DZ_FFMPEG_RESOLVE)
#undef DZ_FFMPEG_RESOLVE
    return api;
}

const std::expected<FFmpegApi, QString>& FFmpegLibrary::process()
{
    static const std::expected<FFmpegApi, QString> api = [] {
        auto loaded = load(FFmpegLibraryNames::builtAgainst());
        if (loaded)
            loaded->av_log_set_level(AV_LOG_ERROR);
        return loaded;
    }();
    return api;
}

QString FFmpegLibrary::errorText(const FFmpegApi& api, int code)
{
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    api.av_strerror(code, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}
