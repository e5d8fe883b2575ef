#include "Platform/Media/PlayableMovieRewrite.h"

#include "Platform/Core/FileNameLimit.h"
#include "Platform/Media/FFmpegApi.h"
#include "Platform/Media/MovieVideoEncoderSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct MovieBox {
    int64_t start = 0;    // of the header, in the buffer or file
    int64_t payload = 0;  // where the contents begin
    int64_t end = 0;
    QByteArray type;
};

uint64_t movieBigEndian(const char* bytes, int count)
{
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | uint8_t(bytes[i]);
    return value;
}

// The boxes of `data` between `from` and `to`, each whole inside that range.
std::vector<MovieBox> movieChildBoxes(const QByteArray& data, int64_t from, int64_t to)
{
    std::vector<MovieBox> boxes;
    int64_t at = from;
    while (at + 8 <= to) {
        uint64_t size = movieBigEndian(data.constData() + at, 4);
        int64_t payload = at + 8;
        if (size == 1) {
            if (at + 16 > to)
                break;
            size = movieBigEndian(data.constData() + at + 8, 8);
            payload = at + 16;
        } else if (size == 0) {
            size = uint64_t(to - at);
        }
        if (size < uint64_t(payload - at) || at + int64_t(size) > to)
            break;
        boxes.push_back({at, payload, at + int64_t(size), data.mid(at + 4, 4)});
        at += int64_t(size);
    }
    return boxes;
}

const MovieBox* movieFind(const std::vector<MovieBox>& boxes, const char* type)
{
    for (const auto& box : boxes)
        if (box.type == type)
            return &box;
    return nullptr;
}

// The header of the top-level box at `at` of a file of `length` bytes: its type and whole size,
// with the header's bytes read (up to 16); none when the box is cut short or cannot be read.
struct MovieFileBox {
    QByteArray type;
    int64_t size = 0;
    QByteArray header;
};

std::optional<MovieFileBox> movieReadBoxHeader(QFile& file, int64_t at, int64_t length)
{
    if (at + 8 > length || !file.seek(at))
        return std::nullopt;
    const QByteArray header = file.read(16);
    if (header.size() < 8)
        return std::nullopt;
    uint64_t size = movieBigEndian(header.constData(), 4);
    if (size == 1) {
        if (header.size() < 16)
            return std::nullopt;
        size = movieBigEndian(header.constData() + 8, 8);
    } else if (size == 0) {
        size = uint64_t(length - at);
    }
    if (size < 8 || size > uint64_t(length - at))
        return std::nullopt;
    return MovieFileBox{header.mid(4, 4), int64_t(size), header};
}

// The top-level "moov" of the file: its offset and its bytes.
std::optional<std::pair<int64_t, QByteArray>> movieReadMovieBox(QFile& file)
{
    const int64_t length = file.size();
    for (int64_t at = 0; const std::optional<MovieFileBox> box = movieReadBoxHeader(file, at, length);) {
        if (box->type != "moov") {
            at += box->size;
            continue;
        }
        QByteArray bytes = file.read(box->size - box->header.size());
        bytes.prepend(box->header);
        if (bytes.size() != box->size)
            return std::nullopt;
        return std::pair{at, bytes};
    }
    return std::nullopt;
}

// Bytes the rewrite may need beside the file: the copy, with a margin for its index.
int64_t movieRewriteNeeds(int64_t size)
{
    return size + size / 20 + 1024 * 1024;
}

}  // namespace

bool setMovieVideoTrackDisplaySize(const QString& path, QSize size)
{
    QFile file(path);
    if (size.isEmpty() || !file.open(QIODevice::ReadWrite))
        return false;
    const auto movie = movieReadMovieBox(file);
    if (!movie)
        return false;
    const auto& [offset, data] = *movie;
    const auto top = movieChildBoxes(data, 0, data.size());
    if (top.empty())
        return false;
    for (const MovieBox& trak : movieChildBoxes(data, top.front().payload, top.front().end)) {
        if (trak.type != "trak")
            continue;
        const auto inTrack = movieChildBoxes(data, trak.payload, trak.end);
        const MovieBox* header = movieFind(inTrack, "tkhd");
        const MovieBox* media = movieFind(inTrack, "mdia");
        if (!header || !media)
            continue;
        const auto inMedia = movieChildBoxes(data, media->payload, media->end);
        const MovieBox* handler = movieFind(inMedia, "hdlr");
        if (!handler || handler->end - handler->payload < 12 || data.mid(handler->payload + 8, 4) != "vide")
            continue;
        // Version 0 has 32-bit times, version 1 64-bit ones, before the layer, volume and matrix.
        const int64_t sizeAt = header->payload + (data[header->payload] == 1 ? 88 : 76);
        if (sizeAt + 8 > header->end)
            return false;
        const auto fixed = [](int value) {
            const uint32_t v = uint32_t(value) << 16;
            const char bytes[] = {char(v >> 24), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
            return QByteArray(bytes, 4);
        };
        return file.seek(offset + sizeAt) && file.write(fixed(size.width()) + fixed(size.height())) == 8 && file.flush();
    }
    return false;
}

bool trimMovieToWholeFragments(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    const int64_t length = file.size();
    // Where the file may end: after a whole box outside a fragment, or after a fragment's "mdat".
    int64_t keep = 0;
    bool inFragment = false;
    for (int64_t at = 0; const std::optional<MovieFileBox> box = movieReadBoxHeader(file, at, length);) {
        at += box->size;
        if (box->type == "moof") {
            inFragment = true;
        } else if (box->type == "mdat" || !inFragment) {
            inFragment = false;
            keep = at;
        }
    }
    // A box that could not be read is no cut: the file stays.
    if (file.error() != QFileDevice::NoError)
        return false;
    if (keep == 0 || keep == length)
        return true;
    return file.resize(keep);
}

std::expected<void, MediaDeviceError> rewriteMovieAsPlain(const FFmpegApi& api, const QString& path, MovieContainer container,
                                                          QSize displaySize, const std::function<bool(int64_t bytes)>& hasRoom)
{
    const auto failed = [&](int code, const QString& step) {
        return std::unexpected(MediaDeviceError{MediaDeviceError::Domain::ffmpeg, code,
                                                u"%1: %2"_s.arg(step, FFmpegLibrary::errorText(api, code))});
    };
    const QFileInfo info(path);
    if (hasRoom && !hasRoom(movieRewriteNeeds(info.size())))
        return failed(AVERROR(ENOSPC), u"No room to rewrite the movie"_s);
    const QString temporary = FileNameLimit::fittedPath(
        info.absolutePath(), u".", info.completeBaseName(),
        u"-plain-%1.%2"_s.arg(QUuid::createUuid().toString(QUuid::WithoutBraces), info.suffix()));
    const QByteArray source = QFile::encodeName(path);
    const QByteArray target = QFile::encodeName(temporary);

    AVFormatContext* input = nullptr;
    AVFormatContext* output = nullptr;
    AVPacket* packet = api.av_packet_alloc();
    const auto release = [&] {
        if (input)
            api.avformat_close_input(&input);
        if (output) {
            if (output->pb)
                api.avio_closep(&output->pb);
            api.avformat_free_context(output);
            output = nullptr;
        }
        api.av_packet_free(&packet);
    };
    const auto fail = [&](int code, const QString& step) {
        release();
        QFile::remove(temporary);
        return failed(code, step);
    };
    if (!packet)
        return fail(AVERROR(ENOMEM), u"Cannot rewrite the movie"_s);
    if (const int opened = api.avformat_open_input(&input, source.constData(), api.av_find_input_format("mov"), nullptr);
        opened < 0)
        return fail(opened, u"Cannot read the movie"_s);
    if (const int allocated = api.avformat_alloc_output_context2(&output, nullptr, movieMuxerName(container), target.constData());
        allocated < 0 || !output)
        return fail(allocated < 0 ? allocated : AVERROR(ENOMEM), u"Cannot rewrite the movie"_s);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* from = input->streams[i];
        AVStream* to = api.avformat_new_stream(output, nullptr);
        if (!to || api.avcodec_parameters_copy(to->codecpar, from->codecpar) < 0)
            return fail(AVERROR(ENOMEM), u"Cannot rewrite the movie"_s);
        to->time_base = from->time_base;
        to->avg_frame_rate = from->avg_frame_rate;
        to->sample_aspect_ratio = from->sample_aspect_ratio;
    }
    if (const int opened = api.avio_open2(&output->pb, target.constData(), AVIO_FLAG_WRITE, nullptr, nullptr); opened < 0)
        return fail(opened, u"Cannot create the movie file"_s);
    AVDictionary* options = nullptr;
    api.av_dict_set(&options, "movflags", movieMuxerFlags(container), 0);
    const int header = api.avformat_write_header(output, &options);
    api.av_dict_free(&options);
    if (header < 0)
        return fail(header, u"Cannot write the movie header"_s);
    while (true) {
        const int read = api.av_read_frame(input, packet);
        if (read == AVERROR_EOF)
            break;
        if (read < 0)
            return fail(read, u"Cannot read the movie"_s);
        const int index = packet->stream_index;
        api.av_packet_rescale_ts(packet, input->streams[index]->time_base, output->streams[index]->time_base);
        packet->pos = -1;
        const int written = api.av_interleaved_write_frame(output, packet);
        api.av_packet_unref(packet);
        if (written < 0)
            return fail(written, u"Cannot write the movie"_s);
    }
    if (const int trailer = api.av_write_trailer(output); trailer < 0)
        return fail(trailer, u"Cannot write the movie index"_s);
    if (output->pb->error < 0)
        return fail(output->pb->error, u"Cannot write the movie"_s);
    if (const int closed = api.avio_closep(&output->pb); closed < 0)
        return fail(closed, u"Cannot close the movie"_s);
    release();
    if (!displaySize.isEmpty() && !setMovieVideoTrackDisplaySize(temporary, displaySize))
        return fail(AVERROR(EIO), u"Cannot write the movie's display size"_s);
    // The copy is on the disk before it takes the name: a power cut leaves one file or the other.
    const int fd = ::open(target.constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int syncError = synced ? 0 : errno;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        return fail(AVERROR(syncError), u"Cannot write the movie"_s);
    if (std::rename(target.constData(), source.constData()) != 0)
        return fail(AVERROR(errno), u"Cannot replace the movie"_s);
    return {};
}

bool movieFileHasIndex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const int64_t length = file.size();
    for (int64_t at = 0; const std::optional<MovieFileBox> box = movieReadBoxHeader(file, at, length);) {
        if (box->type == "moov")
            return true;
        at += box->size;
    }
    return false;
}

std::expected<void, MediaDeviceError> finishInterruptedMovie(const QString& path, MovieContainer container)
{
    if (!trimMovieToWholeFragments(path))
        return std::unexpected(MediaDeviceError{MediaDeviceError::Domain::posix, EIO, u"Cannot read the movie"_s});
    bool fragmented = false;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::unexpected(MediaDeviceError{MediaDeviceError::Domain::posix, EIO, u"Cannot read the movie"_s});
        const int64_t length = file.size();
        for (int64_t at = 0; const std::optional<MovieFileBox> box = movieReadBoxHeader(file, at, length);) {
            if ((fragmented = box->type == "moof"))
                break;
            at += box->size;
        }
    }
    if (!fragmented)
        return {};
    const auto& api = FFmpegLibrary::process();
    if (!api)
        return std::unexpected(MediaDeviceError{MediaDeviceError::Domain::other, 0, api.error()});
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return rewriteMovieAsPlain(*api, path, container, QSize(), [&folder](int64_t bytes) {
        struct statvfs volume {};
        return ::statvfs(folder.constData(), &volume) == 0 && int64_t(volume.f_bavail) * int64_t(volume.f_frsize) >= bytes;
    });
}
