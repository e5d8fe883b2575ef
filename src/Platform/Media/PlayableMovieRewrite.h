#pragma once

#include "Platform/Media/MediaSamples.h"
#include "Platform/Media/MovieContainer.h"

#include <QSize>
#include <QString>

#include <expected>
#include <functional>

struct FFmpegApi;

// Sets the width and height of the video track's header ("tkhd" in "moov") of the movie at
// `path`, in place, to `size`: the size players show when the coded picture is larger (an odd
// area coded at the next even size). Only the header's bytes change. False when the file has no
// such header or cannot be written.
bool setMovieVideoTrackDisplaySize(const QString& path, QSize size);

// Cuts a fragmented movie whose writing stopped part way (a full disk, a failed write) back to the
// end of its last whole fragment ("moof" and its "mdat"): players refuse a file whose last box
// is cut short inside a fragment's header. A file that ends on a whole box is left as it is, and
// so is one that is not a movie. False when the file cannot be read or cut. Blocks on the file.
bool trimMovieToWholeFragments(const QString& path);

// Rewrites a fragmented movie as a plain one of the container (MPEG-4 with its index first), the
// packets copied, not encoded again: a temporary file beside it, synced, then renamed over it. The
// video track header is given `displaySize` when set. On any failure the temporary file is
// removed and `path` is left as it was. `hasRoom(bytes)` is asked first with the bytes the copy
// needs; false refuses the rewrite. Blocks on the files.
std::expected<void, MediaDeviceError> rewriteMovieAsPlain(const FFmpegApi& api, const QString& path, MovieContainer container,
                                                          QSize displaySize, const std::function<bool(int64_t bytes)>& hasRoom);

// Whether the file begins with whole boxes that include the movie's index (a top-level "moov"): a
// fragmented writer that ends before its first fragment leaves a file without one, which holds
// nothing. Blocks on the file.
bool movieFileHasIndex(const QString& path);

// Finishes the file a writer that never got to its stop left (a kill, a crash, a power cut): cut
// back to its last whole fragment, then, when it still is fragmented, rewritten as a plain file of
// `container` where its volume has room for the copy. A failed rewrite leaves the trimmed,
// fragmented file, which plays as it is. Blocks on the files.
std::expected<void, MediaDeviceError> finishInterruptedMovie(const QString& path, MovieContainer container);
