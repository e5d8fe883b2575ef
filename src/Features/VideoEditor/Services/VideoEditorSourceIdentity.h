#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// One version of a file as the file system names it: the device and inode it lives on, its size
// and its last modification. A rename keeps it; replacing, rewriting or truncating the file
// changes it.
struct VideoEditorSourceIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;  // since the epoch

    bool operator==(const VideoEditorSourceIdentity&) const = default;

    // Of the regular file at `path` (links followed); none when it cannot be read or is no
    // regular file. Any thread.
    static std::optional<VideoEditorSourceIdentity> of(const QString& path);
};
