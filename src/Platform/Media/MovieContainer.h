#pragma once

// The container a movie is written in.
enum class MovieContainer {
    quickTimeMovie,  // .mov
    mpeg4,           // .mp4, with its index before the media data (faststart)
};
