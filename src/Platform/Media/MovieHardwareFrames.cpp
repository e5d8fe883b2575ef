#include "Platform/Media/MovieHardwareFrames.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

bool movieIsRenderNode(const QString& path)
{
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    return ::stat(name.constData(), &info) == 0 && S_ISCHR(info.st_mode) && ::access(name.constData(), R_OK | W_OK) == 0;
}

}  // namespace

std::optional<QString> movieRenderNode(const QString& asked)
{
    if (!asked.isEmpty())
        return movieIsRenderNode(asked) ? std::optional(asked) : std::nullopt;
    const QDir folder(u"/dev/dri"_s);
    for (const QString& name : folder.entryList({u"renderD*"_s}, QDir::System | QDir::Files, QDir::Name))
        if (const QString path = folder.filePath(name); movieIsRenderNode(path))
            return path;
    return std::nullopt;
}

std::expected<std::unique_ptr<MovieHardwareFrames>, int> MovieHardwareFrames::open(const FFmpegApi& api, const QString& node,
                                                                                  int width, int height)
{
    std::unique_ptr<MovieHardwareFrames> opened(new MovieHardwareFrames(api));
    const QByteArray device = QFile::encodeName(node);
    if (const int created = api.av_hwdevice_ctx_create(&opened->m_device, AV_HWDEVICE_TYPE_VAAPI, device.constData(), nullptr, 0);
        created < 0)
        return std::unexpected(created);
    opened->m_frames = api.av_hwframe_ctx_alloc(opened->m_device);
    if (!opened->m_frames)
        return std::unexpected(AVERROR(ENOMEM));
    auto* pool = reinterpret_cast<AVHWFramesContext*>(opened->m_frames->data);
    pool->format = AV_PIX_FMT_VAAPI;
    pool->sw_format = AV_PIX_FMT_NV12;
    pool->width = width;
    pool->height = height;
    pool->initial_pool_size = 16;
    if (const int initialised = api.av_hwframe_ctx_init(opened->m_frames); initialised < 0)
        return std::unexpected(initialised);
    return opened;
}

MovieHardwareFrames::~MovieHardwareFrames()
{
    m_api.av_buffer_unref(&m_frames);
    m_api.av_buffer_unref(&m_device);
}

int MovieHardwareFrames::upload(const AVFrame& picture, AVFrame& surface) const
{
    m_api.av_frame_unref(&surface);
    if (const int taken = m_api.av_hwframe_get_buffer(m_frames, &surface, 0); taken < 0)
        return taken;
    return m_api.av_hwframe_transfer_data(&surface, &picture, 0);
}
