#include "Platform/Media/FFmpegMovieInput.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The payload and end of a box, as file offsets.
struct MovieInputBox {
    qint64 payload = 0;
    qint64 end = 0;
};

constexpr quint32 movieInputFourCC(const char (&type)[5])
{
    return quint32(uchar(type[0])) << 24 | quint32(uchar(type[1])) << 16 | quint32(uchar(type[2])) << 8 | quint32(uchar(type[3]));
}

// The first box of `type` among the boxes from `begin` to `end`.
std::optional<MovieInputBox> movieInputChild(int fd, qint64 begin, qint64 end, quint32 type)
{
    qint64 at = begin;
    while (end - at >= 8) {
        uchar header[16];
        if (::pread(fd, header, 8, at) != 8)
            return std::nullopt;
        quint64 size = qFromBigEndian<quint32>(header);
        qint64 headerSize = 8;
        if (size == 1) {
            if (end - at < 16 || ::pread(fd, header + 8, 8, at + 8) != 8)
                return std::nullopt;
            size = qFromBigEndian<quint64>(header + 8);
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(end - at);
        }
        if (size < quint64(headerSize) || size > quint64(end - at))
            return std::nullopt;
        if (qFromBigEndian<quint32>(header + 4) == type)
            return MovieInputBox{at + headerSize, at + qint64(size)};
        at += qint64(size);
    }
    return std::nullopt;
}

} // namespace

bool movieHeaderLacksTimescale(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const auto moov = movieInputChild(fd, 0, info.st_size, movieInputFourCC("moov"));
    const auto mvhd = moov ? movieInputChild(fd, moov->payload, moov->end, movieInputFourCC("mvhd")) : std::nullopt;
    if (!mvhd)
        return false;
    // Version and flags, then the creation and modification times (32 or, in version 1, 64 bits
    // each), then the time scale.
    uchar version = 0;
    if (::pread(fd, &version, 1, mvhd->payload) != 1)
        return false;
    const qint64 at = mvhd->payload + (version == 1 ? 20 : 12);
    uchar timescale[4];
    if (at + 4 > mvhd->end || ::pread(fd, timescale, 4, at) != 4)
        return false;
    return qFromBigEndian<quint32>(timescale) == 0;
}

std::expected<AVFormatContext*, QString> openLocalQuickTime(const FFmpegApi& api, const QString& path, bool findStreamInfo)
{
    if (path.isEmpty())
        return std::unexpected(u"no file"_s);
    const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    // Without blocking (a pipe without a writer would hold the open) and judged as opened.
    const int fd = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return std::unexpected(QString::fromLocal8Bit(std::strerror(error)));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::unexpected(u"not a regular file"_s);
    }
    AVDictionary* options = nullptr;
    api.av_dict_set(&options, "protocol_whitelist", "file", 0);
    api.av_dict_set(&options, "format_whitelist", "mov,mp4", 0);
    api.av_dict_set(&options, "enable_drefs", "0", 0);
    // FFmpeg opens the checked file anew through its descriptor's link, so it reads that file even
    // when the name is replaced meanwhile; ours is closed once it has.
    const QByteArray url = "file:/proc/self/fd/" + QByteArray::number(fd);
    AVFormatContext* format = nullptr;
    const int opened = api.avformat_open_input(&format, url.constData(), api.av_find_input_format("mov"), &options);
    api.av_dict_free(&options);
    const bool unscaled = opened >= 0 && movieHeaderLacksTimescale(fd);
    ::close(fd);
    if (opened < 0)  // the context is freed on failure
        return std::unexpected(FFmpegLibrary::errorText(api, opened));
    if (unscaled)
        format->duration = AV_NOPTS_VALUE;
    if (findStreamInfo)
        api.avformat_find_stream_info(format, nullptr);  // fills in what the header left out; optional
    return format;
}

QTransform movieDisplayOrientation(const FFmpegApi& api, const AVStream& stream)
{
    const int32_t* m = nullptr;
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 29, 100)
    const AVPacketSideData* data = api.av_packet_side_data_get(stream.codecpar->coded_side_data,
                                                               stream.codecpar->nb_coded_side_data, AV_PKT_DATA_DISPLAYMATRIX);
    if (data && data->size >= 9 * sizeof(int32_t))
        m = reinterpret_cast<const int32_t*>(data->data);
#else
    size_t size = 0;
    const uint8_t* data = api.av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (data && size >= 9 * sizeof(int32_t))
        m = reinterpret_cast<const int32_t*>(data);
#endif
    if (!m)
        return {};
    const auto fixed = [](int32_t v) { return double(v) / 65536.0; };
    const double a = fixed(m[0]), b = fixed(m[1]), c = fixed(m[3]), d = fixed(m[4]);
    const double determinant = a * d - b * c;
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-9)
        return {};
    const double norm = std::sqrt(std::abs(determinant));
    return QTransform(a / norm, b / norm, c / norm, d / norm, 0, 0);
}
