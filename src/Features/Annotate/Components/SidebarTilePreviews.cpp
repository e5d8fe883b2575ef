#include "Features/Annotate/Components/SidebarTilePreviews.h"

#include <QCoreApplication>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

SidebarTilePreviews::SidebarTilePreviews(QObject* parent) : QObject(parent) {}

std::optional<QImage> SidebarTilePreviews::cached(const QImage& picture) const
{
    if (picture.isNull())
        return std::nullopt;
    if (const auto found = m_cache.constFind(picture.cacheKey()); found != m_cache.constEnd())
        return *found;
    return std::nullopt;
}

QImage SidebarTilePreviews::scaled(const QImage& picture)
{
    if (picture.isNull() || std::min(picture.width(), picture.height()) <= pixelSize)
        return picture;
    return picture.scaled(pixelSize, pixelSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

void SidebarTilePreviews::preview(const QImage& picture, Completion done)
{
    if (picture.isNull())
        return;
    if (std::optional<QImage> ready = cached(picture)) {
        done(*ready);
        return;
    }
    const qint64 key = picture.cacheKey();
    QList<Completion>& waiting = m_waiting[key];
    waiting.append(std::move(done));
    if (waiting.size() > 1)
        return;
    m_order.removeOne(key);
    m_order.append(key);
    while (m_order.size() > cacheLimit)
        m_cache.remove(m_order.takeFirst());
    // The guard is read on the GUI thread only: the answer goes through the application object.
    (void)QtConcurrent::run([self = QPointer(this), picture, key]() mutable {
        QImage small = scaled(picture);
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [self = std::move(self), key, small = std::move(small)] {
                    if (self)
                        self->store(key, small);
                },
                Qt::QueuedConnection);
    });
}

void SidebarTilePreviews::store(qint64 key, const QImage& preview)
{
    if (m_order.contains(key))
        m_cache.insert(key, preview);
    for (const Completion& done : m_waiting.take(key))
        done(preview);
}
