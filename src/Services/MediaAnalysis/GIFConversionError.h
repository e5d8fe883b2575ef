#pragma once

#include <QString>

// A failure of turning a video into a GIF, with the text shown to the user.
struct GIFConversionError {
    enum class Code {
        invalidVideo,               // no positive length, no video stream or an empty picture
        noFrames,                   // no frame could be decoded, rendered or written
        destinationCreationFailed,  // the GIF file or the frame encoder could not be set up
        finalizationFailed,         // a frame could not be encoded
        sizeOutOfRange,             // a side or the loop count does not fit the format's 16 bits
        cancelled,                  // the caller cancelled the conversion
        fileFailed,                 // writing, closing or naming the file failed; detail: the system's words
        videoFailed,                // the video could not be read; detail: the reader's description
    };

    GIFConversionError(Code code = Code::invalidVideo, QString detail = {}) : code(code), detail(std::move(detail)) {}

    Code code;
    QString detail;

    QString description() const;
    bool operator==(const GIFConversionError&) const = default;
};
