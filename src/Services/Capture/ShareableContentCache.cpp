#include "Services/Capture/ShareableContentCache.h"

#include "Platform/Core/Clock.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>

using namespace Qt::StringLiterals;

// The capture manager's category: the cache is its part.
Q_LOGGING_CATEGORY(lcShareableContentCache, "dezavovuru.ScreenCaptureManager")

ShareableContentCache::ShareableContentCache(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
}

std::optional<ShareableContentCacheEntry>& ShareableContentCache::slot(ShareableContentCacheMode mode)
{
    return mode == ShareableContentCacheMode::standard ? m_standard : m_desktopInclusive;
}

const std::optional<ShareableContentCacheEntry>& ShareableContentCache::entry(ShareableContentCacheMode mode) const
{
    return mode == ShareableContentCacheMode::standard ? m_standard : m_desktopInclusive;
}

void ShareableContentCache::setEntry(std::optional<ShareableContentCacheEntry> entry, ShareableContentCacheMode mode)
{
    slot(mode) = std::move(entry);
}

void ShareableContentCache::invalidate(std::optional<ShareableContentCacheMode> mode)
{
    if (!mode || *mode == ShareableContentCacheMode::standard)
        m_standard.reset();
    if (!mode || *mode == ShareableContentCacheMode::desktopInclusive)
        m_desktopInclusive.reset();
}

void ShareableContentCache::observeScreens()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &ShareableContentCache::screenParametersChanged);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ShareableContentCache::screenParametersChanged);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
        watch(screen);
        screenParametersChanged();
    });
    connect(app, &QGuiApplication::screenRemoved, this, &ShareableContentCache::screenParametersChanged);
    connect(app, &QGuiApplication::primaryScreenChanged, this, &ShareableContentCache::screenParametersChanged);
}

void ShareableContentCache::screenParametersChanged()
{
    QMetaObject::invokeMethod(this, [this] { invalidate(); }, Qt::QueuedConnection);
}

ShareableContentTask ShareableContentCache::prefetch(bool includeDesktopWindows, bool forceRefresh)
{
    if (!m_deps.hasPermission || !m_deps.hasPermission())
        return nullptr;
    const ShareableContentCacheMode mode = shareableContentCacheMode(includeDesktopWindows);
    if (!forceRefresh) {
        if (const auto& cached = entry(mode))
            return cached->task;
    }
    ShareableContentTask task = fetch(includeDesktopWindows);
    setEntry(ShareableContentCacheEntry{mode, task}, mode);
    return task;
}

ShareableContentTask ShareableContentCache::fetch(bool includeDesktopWindows)
{
    auto task = SharedTask<ShareableContentResult>::create();
    const ShareableContentCacheMode mode = shareableContentCacheMode(includeDesktopWindows);
    // The query holds the platform, not the cache; its result returns to the GUI thread and
    // finishes the task even when the cache is gone.
    auto query = [topology = m_deps.topology, windows = m_deps.windows, mode, task] {
        ShareableContentResult result = queryShareableContent(*topology, *windows, mode);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [task, result = std::move(result)]() mutable { task->finish(std::move(result)); },
                                  Qt::QueuedConnection);
    };
    if (m_deps.runInBackground)
        m_deps.runInBackground(std::move(query));
    else
        QThreadPool::globalInstance()->start(std::move(query));
    return task;
}

void ShareableContentCache::load(ShareableContentTask prefetchedContentTask, bool includeDesktopWindows,
                                 std::function<void(const ShareableContentResult&)> done)
{
    const ShareableContentCacheMode mode = shareableContentCacheMode(includeDesktopWindows);
    const QDateTime startedAt = m_deps.clock->now();
    auto succeed = [this, mode, startedAt, done](QStringView source, const ShareableContentResult& content) {
        logLoad(mode, source, startedAt);
        done(content);
    };

    // A forced refresh, else (no permission) a direct query.
    auto refresh = [this, includeDesktopWindows, mode, succeed, done] {
        if (ShareableContentTask forced = prefetch(includeDesktopWindows, true)) {
            forced->then(this, [this, mode, succeed, done](const ShareableContentResult& content) {
                if (content) {
                    succeed(u"refreshed", content);
                    return;
                }
                invalidate(mode);
                done(content);
            });
            return;
        }
        fetch(includeDesktopWindows)->then(this, [succeed, done](const ShareableContentResult& content) {
            if (content)
                succeed(u"direct", content);
            else
                done(content);
        });
    };

    // The cached task, or a new one when the cache is empty.
    auto cached = [this, includeDesktopWindows, mode, succeed, refresh] {
        if (ShareableContentTask task = prefetch(includeDesktopWindows, false)) {
            task->then(this, [this, mode, succeed, refresh](const ShareableContentResult& content) {
                if (content) {
                    succeed(u"cached", content);
                    return;
                }
                invalidate(mode);
                qCDebug(lcShareableContentCache) << "Cached shareable content failed; forcing refresh";
                refresh();
            });
            return;
        }
        refresh();
    };

    // The caller's own prefetch.
    if (prefetchedContentTask) {
        prefetchedContentTask->then(this, [this, mode, succeed, cached](const ShareableContentResult& content) {
            if (content) {
                succeed(u"prefetch", content);
                return;
            }
            invalidate(mode);
            qCDebug(lcShareableContentCache) << "Prefetched shareable content failed; refetching current content";
            cached();
        });
        return;
    }
    cached();
}

void ShareableContentCache::logLoad(ShareableContentCacheMode mode, QStringView source, const QDateTime& startedAt)
{
    DiagnosticLogger& logger = *m_deps.logger;
    if (!logger.isEnabled())
        return;
    const qint64 duration = std::max<qint64>(0, startedAt.msecsTo(m_deps.clock->now()));
    logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, u"Shareable content loaded"_s,
               {{u"mode"_s, toRaw(mode)}, {u"source"_s, source}, {u"duration_ms"_s, duration}});
}
