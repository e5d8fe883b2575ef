#pragma once

#include "Platform/Wayland/PortalRequest.h"

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>

#include <chrono>
#include <expected>
#include <functional>

// Why the portal's screenshot gave no picture.
struct PortalScreenshotError {
    enum class Kind {
        request,     // the portal request failed (see `request`)
        notAFile,    // the answer named no local file
        unreadable,  // the file is missing, not a regular file or could not be read
        tooLarge,    // the file is over the size cap
        notAnImage,  // its bytes decode to no picture
    };
    Kind kind = Kind::request;
    PortalRequestError request;
    QString detail;  // the answer's address, the path or the system's words, for the log

    QString description() const;
};

// A picture of the whole desktop taken by the desktop portal (org.freedesktop.portal.Screenshot,
// not interactive, not modal): the file the portal names is read, as a regular file of at most
// `maximumFileBytes`, and decoded on a worker thread. Once read, the file is removed when it is a
// regular file made after the request started (the portal's copy for it; KDE keeps each in
// ~/Pictures). No dialog is shown, so a response 1 reads as the portal failing, not a cancel.
class PortalScreenshot final {
public:
    static constexpr qint64 maximumFileBytes = qint64(512) << 20;

    struct Result {
        QImage image;  // Format_RGB32
        QString path;  // the file the portal wrote
    };
    using Completion = std::function<void(std::expected<Result, PortalScreenshotError>)>;

    // `done` runs once on the thread of `context` (the calling thread, which runs an event loop),
    // never from inside take(), and not after `context` was destroyed.
    static void take(QDBusConnection bus, QObject* context, Completion done,
                     std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // The picture in the file at `path`: opened without blocking (a pipe or device is refused
    // before anything is read), at most `maximumBytes`. Any thread.
    static std::expected<QImage, PortalScreenshotError> readImage(const QString& path, qint64 maximumBytes = maximumFileBytes);
};
