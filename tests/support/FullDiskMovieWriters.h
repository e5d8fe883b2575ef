#pragma once

#include "Platform/Media/MovieWriter.h"

#include <cerrno>

// Real FFmpeg writers on a disk with `freeBytes` free: a write that would go past that many bytes
// of the file fails with ENOSPC, as write(2) does on a full disk.
inline std::unique_ptr<MovieWriterFactory> fullDiskMovieWriters(int64_t freeBytes)
{
    return ffmpegMovieWriters({}, [freeBytes](int64_t offset, int64_t bytes) { return offset + bytes > freeBytes ? ENOSPC : 0; });
}
