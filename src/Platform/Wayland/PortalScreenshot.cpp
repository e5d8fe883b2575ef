#include "Platform/Wayland/PortalScreenshot.h"

#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

PortalScreenshotError portalScreenshotError(PortalScreenshotError::Kind kind, QString detail)
{
    PortalScreenshotError error;
    error.kind = kind;
    error.detail = std::move(detail);
    return error;
}

}  // namespace

QString PortalScreenshotError::description() const
{
    switch (kind) {
    case Kind::request: return request.description();
    case Kind::notAFile: return u"The desktop portal gave no screenshot file."_s;
    case Kind::unreadable: return u"The desktop portal's screenshot could not be read."_s;
    case Kind::tooLarge: return u"The desktop portal's screenshot is too large to open."_s;
    case Kind::notAnImage: return u"The desktop portal's screenshot is not a picture."_s;
    }
    return {};
}

std::expected<QImage, PortalScreenshotError> PortalScreenshot::readImage(const QString& path, qint64 maximumBytes)
{
    using Kind = PortalScreenshotError::Kind;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::unexpected(portalScreenshotError(Kind::unreadable, path + u": "_s + QString::fromLocal8Bit(std::strerror(errno))));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::unexpected(portalScreenshotError(Kind::unreadable, path + u": not a regular file"_s));
    if (info.st_size > maximumBytes)
        return std::unexpected(portalScreenshotError(Kind::tooLarge, u"%1: %2 bytes"_s.arg(path).arg(qint64(info.st_size))));
    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::unexpected(portalScreenshotError(Kind::unreadable, path + u": "_s + QString::fromLocal8Bit(std::strerror(errno))));
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return std::unexpected(portalScreenshotError(Kind::notAnImage, path));
    return image.convertToFormat(QImage::Format_RGB32);
}

namespace {

// Removes the portal's file once read when it is a regular file made after `start`: the portal's
// copy for this request (KDE keeps each in ~/Pictures), never a file that was there before. `start`
// is the fine clock: a file changed just before may carry a fine time past the coarse clock.
void removePortalCopy(const QString& path, const timespec& start)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    // Strictly after: a file of the same tick may have been there before.
    const auto after = [](const timespec& a, const timespec& b) { return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec); };
    if (!after(info.st_ctim, start) || !after(info.st_mtim, start))
        return;
    ::unlink(native.constData());
}

// The thread the portal's files are read on. Not Qt's global pool: a grab waits for the picture
// on a thread of that pool, and where it has one thread (one processor) the read would wait
// behind the grab for good.
QThreadPool& portalFileReaders()
{
    static QThreadPool* readers = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        pool->setObjectName(u"dz-portal-screenshot-read"_s);
        return pool;
    }();
    return *readers;
}

}  // namespace

void PortalScreenshot::take(QDBusConnection bus, QObject* context, Completion done, std::chrono::milliseconds timeout)
{
    timespec start {};
    ::clock_gettime(CLOCK_REALTIME, &start);
    const QPointer<QObject> guard = context;
    const bool hasContext = context != nullptr;
    PortalRequest::call(
        std::move(bus), u"org.freedesktop.portal.Screenshot"_s, u"Screenshot"_s, {QString()},
        {{u"interactive"_s, false}, {u"modal"_s, false}}, timeout, context,
        [guard, hasContext, start, done = std::move(done)](std::expected<QVariantMap, PortalRequestError> answer) {
            if (!answer) {
                PortalScreenshotError error;
                error.kind = PortalScreenshotError::Kind::request;
                error.request = answer.error();
                // Not interactive: no dialog was shown, so a response 1 is the portal failing, not
                // the user cancelling.
                if (error.request.kind == PortalRequestError::Kind::cancelled) {
                    error.request.kind = PortalRequestError::Kind::failed;
                    error.request.detail += u" without a dialog"_s;
                }
                error.detail = error.request.detail;
                done(std::unexpected(error));
                return;
            }
            const QString uri = answer->value(u"uri"_s).toString();
            const QUrl url(uri);
            if (!url.isLocalFile()) {
                done(std::unexpected(portalScreenshotError(PortalScreenshotError::Kind::notAFile, uri)));
                return;
            }
            const QString path = url.toLocalFile();
            // The answer goes back to this thread (the context's) through a relay of its own that
            // only the answer deletes, so the context is looked at only on its own thread.
            auto* relay = new QObject;
            portalFileReaders().start([relay, guard, hasContext, done, path, start] {
                std::expected<QImage, PortalScreenshotError> image = readImage(path);
                if (image)
                    removePortalCopy(path, start);
                QMetaObject::invokeMethod(
                    relay,
                    [relay, guard, hasContext, done, path, image = std::move(image)]() mutable {
                        relay->deleteLater();
                        if (hasContext && !guard)
                            return;
                        if (!image)
                            done(std::unexpected(image.error()));
                        else
                            done(Result{std::move(*image), path});
                    },
                    Qt::QueuedConnection);
            });
        });
}
