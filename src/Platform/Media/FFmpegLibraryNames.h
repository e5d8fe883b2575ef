#pragma once

#include <QByteArray>

// The shared libraries of FFmpeg the program opens, by soname or path.
struct FFmpegLibraryNames {
    QByteArray avutil;
    QByteArray swscale;
    QByteArray swresample;
    QByteArray avcodec;
    QByteArray avformat;
    QByteArray avfilter;

    // The sonames of the major versions the program was built against ("libavformat.so.59" …).
    static FFmpegLibraryNames builtAgainst();
};
