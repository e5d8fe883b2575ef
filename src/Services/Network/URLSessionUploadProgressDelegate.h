#pragma once

#include <QtGlobal>

#include <functional>

// Turns an upload's byte counts into one fraction for the caller's progress function. The
// function runs on the session's thread, from inside the upload; a caller that updates the user
// interface moves to the GUI thread itself.
class URLSessionUploadProgressDelegate {
public:
    using Progress = std::function<void(double)>;

    explicit URLSessionUploadProgressDelegate(Progress progress) : progress(std::move(progress)) {}

    // Reports totalBytesSent / totalBytesExpectedToSend, at most 1; nothing when the expected
    // total is unknown (0 or less). The latest chunk's size is not used.
    void didSendBodyData(qint64 bytesSent, qint64 totalBytesSent, qint64 totalBytesExpectedToSend) const;

    const Progress progress;
};
