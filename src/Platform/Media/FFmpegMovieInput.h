#pragma once

// Opening movies from outside for reading. FFmpeg's headers: include from Platform sources only.
#include "Platform/Media/FFmpegApi.h"

#include <QString>
#include <QTransform>

#include <expected>

// Opens a QuickTime/MP4 file of the local file system: the path must name a regular file (checked
// with fstat on the descriptor that FFmpeg then reads through, so a named pipe or a device cannot
// hold the thread), only the QuickTime demuxer sees it ("mov", "mp4"), only the file protocol is
// allowed and data references are not followed, so nothing in the file (a playlist, a
// concatenation list, a reference movie) can make FFmpeg open another file or reach an address.
// `findStreamInfo` false leaves the streams as the header describes them (no frame decoded).
// The caller closes the context with avformat_close_input. The error is the reason in a few
// words (the system's or FFmpeg's). Any thread; blocks on the file.
// The container's length, when the file gives one, is that of its tracks if the movie header
// says nothing usable about it (see movieHeaderLacksTimescale).
std::expected<AVFormatContext*, QString> openLocalQuickTime(const FFmpegApi& api, const QString& path, bool findStreamInfo = true);

// Whether the movie header ("mvhd" in "moov") of the QuickTime/MP4 file open at `fd` gives a time
// scale of 0. FFmpeg then takes the header's length for seconds (a 5 s movie of time scale 1000
// reads as 5,000 s), so its container length must not be believed: clear it before
// avformat_find_stream_info, which then takes the tracks' lengths. Reads box headers with pread
// only; false for a file without such a header or one that cannot be read. Any thread.
bool movieHeaderLacksTimescale(int fd);

// The orientation part of the stream's display matrix in image pixels (y down): the matrix maps a
// source point (p, q) to (a p + c q, b p + d q). Any scale in it is taken out; no matrix, or an
// unusable one, is the identity.
QTransform movieDisplayOrientation(const FFmpegApi& api, const AVStream& stream);
