#include "Features/VideoEditor/Components/VideoEditorAnimatedGIFView.h"

#include "Common/VideoEditor/VideoEditorExportLayout.h"
#include "Platform/Core/RegularFileReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

VideoEditorAnimatedGIFView::VideoEditorAnimatedGIFView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // may be smaller than the GIF itself
    auto changed = [this] {
        watch();  // a file replaced by a rename leaves the watch list
        refresh();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    // A save that renames a new file over the old one shows in the folder.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
}

VideoEditorAnimatedGIFView::~VideoEditorAnimatedGIFView() = default;

void VideoEditorAnimatedGIFView::setPath(const QString& path)
{
    if (path == m_path)
        return;
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_path = path;
    m_shown.reset();
    watch();
    refresh();
}

void VideoEditorAnimatedGIFView::watch()
{
    if (m_path.isEmpty())
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher.addPath(folder);
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

void VideoEditorAnimatedGIFView::refresh()
{
    if (m_path.isEmpty())
        return;
    const quint64 request = ++m_request;
    const QString path = m_path;
    const std::optional<Signature> shown = m_shown;
    QPointer<VideoEditorAnimatedGIFView> self(this);
    (void)QtConcurrent::run([self, request, path, shown] {
        const QFileInfo info(path);
        std::optional<Signature> signature;
        QByteArray bytes;
        if (info.exists()) {
            signature = Signature {info.size(), info.lastModified()};
            if (signature != shown) {
                auto read = readRegularFile(path, maximumFileBytes);
                if (read)
                    bytes = std::move(*read);
            }
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, request, path, signature, bytes = std::move(bytes)]() mutable {
                if (self)
                    self->apply(request, path, signature, std::move(bytes));
            },
            Qt::QueuedConnection);
    });
}

void VideoEditorAnimatedGIFView::apply(quint64 request, const QString& path, std::optional<Signature> signature, QByteArray bytes)
{
    if (request != m_request || path != m_path)
        return;  // a newer read is under way
    if (signature && signature == m_shown && m_movie)
        return;  // unchanged
    if (bytes.isEmpty()) {
        emit loaded(false);
        return;
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    auto movie = std::make_unique<QMovie>(buffer.get());
    if (!movie->isValid() || !movie->jumpToFrame(0)) {
        emit loaded(false);
        return;
    }
    m_movie.reset();
    m_buffer = std::move(buffer);
    m_movie = std::move(movie);
    m_shown = signature;
    connect(m_movie.get(), &QMovie::frameChanged, this, [this] { update(); });
    m_movie->start();
    update();
    emit loaded(true);
}

QSize VideoEditorAnimatedGIFView::pictureSize() const
{
    return m_movie ? m_movie->currentImage().size() : QSize();
}

QRectF VideoEditorAnimatedGIFView::pictureRect() const
{
    const QSize picture = pictureSize();
    if (picture.isEmpty())
        return {};
    return VideoEditorExportLayout::aspectFitRect(QSizeF(picture), QSizeF(size()));
}

QImage VideoEditorAnimatedGIFView::currentFrame() const
{
    return m_movie ? m_movie->currentImage() : QImage();
}

void VideoEditorAnimatedGIFView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void VideoEditorAnimatedGIFView::paintEvent(QPaintEvent*)
{
    if (!m_movie)
        return;
    const QImage frame = m_movie->currentImage();
    if (frame.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), frame);
}
