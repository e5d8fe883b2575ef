#pragma once

#include <QHash>
#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

// The small copies of background pictures that the sidebar's tiles preview. A picture is scaled
// to tile size on a pool thread, once, and kept by its cache key (the last `cacheLimit` pictures);
// the answer reaches the caller on the GUI thread. Owned by a section; GUI thread.
class SidebarTilePreviews : public QObject {
    Q_OBJECT
public:
    // The shorter side of a preview, in pixels (the tiles are at most about 30 points wide, twice
    // that on a dense screen).
    static constexpr int pixelSize = 96;
    static constexpr int cacheLimit = 8;
    using Completion = std::function<void(const QImage& preview)>;

    explicit SidebarTilePreviews(QObject* parent = nullptr);

    // The preview of `picture` when it was made before.
    std::optional<QImage> cached(const QImage& picture) const;
    // The preview of `picture`: at once from the cache, else once scaled. `done` runs on the GUI
    // thread, never after this object is gone; a null picture gets no answer.
    void preview(const QImage& picture, Completion done);
    // The picture scaled so that its shorter side is `pixelSize` (never enlarged). Any thread.
    static QImage scaled(const QImage& picture);

    qsizetype cachedCount() const { return m_cache.size(); }

private:
    void store(qint64 key, const QImage& preview);

    QHash<qint64, QImage> m_cache;
    // The last `cacheLimit` pictures asked for, oldest first: a preview is kept only while its
    // picture is among them, whatever order the scaling jobs finish in.
    QList<qint64> m_order;
    QHash<qint64, QList<Completion>> m_waiting;
};
