#include "Services/Capture/WindowSelectionQueryService.h"

#include "Platform/ScreenGrabber.h"
#include "Platform/Core/SerialQueue.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/WindowCaptureSelectionPolicy.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kMinimumCandidateSide = 32;

std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    if (text && !text->isEmpty())
        return text;
    return std::nullopt;
}

double area(const QRectF& r)
{
    return r.isEmpty() ? 0 : r.width() * r.height();
}

} // namespace

WindowSelectionQueryService::WindowSelectionQueryService(Options options, QObject* parent)
    : QObject(parent),
      m_options(std::move(options)),
      m_logger(*m_options.logger),
      m_ownProcessId(m_options.ownProcessId ? m_options.ownProcessId : std::optional<int32_t>(int32_t(QCoreApplication::applicationPid())))
{
    Q_ASSERT(m_options.logger);
}

namespace {

WindowSelectionQueryService::Options optionsFor(ScreenCaptureManager& manager)
{
    WindowSelectionQueryService::Options options;
    options.windows = manager.services().windows;
    options.topology = manager.services().topology;
    options.grabber = manager.services().grabber;
    options.permission = manager.services().permission;
    options.logger = &manager.logger();
    options.fetchShareableContent = [manager = QPointer<ScreenCaptureManager>(&manager)]() -> ShareableContentTask {
        if (manager)
            return manager->fetchShareableContent(false);
        auto failed = SharedTask<ShareableContentResult>::create();
        failed->finish(std::unexpected(ScreenGrabError{ScreenGrabErrorCode::displayUnavailable, u"no capture manager"_s}));
        return failed;
    };
    return options;
}

} // namespace

WindowSelectionQueryService::WindowSelectionQueryService(ScreenCaptureManager& manager, QObject* parent)
    : WindowSelectionQueryService(optionsFor(manager), parent)
{
}

WindowSelectionQueryService::~WindowSelectionQueryService() = default;

WindowSelectionQueryService& WindowSelectionQueryService::shared()
{
    return ProcessWiring<&WindowSelectionQueryService::shared>::make();
}

// --- Window list

std::vector<WindowSelectionQueryService::RawWindowInfo> WindowSelectionQueryService::rawWindowInfo(const std::vector<WindowInfo>& windows,
                                                                                                    const ScreenTopology& screens)
{
    std::vector<RawWindowInfo> list;
    list.reserve(windows.size());
    for (const WindowInfo& w : windows) {
        if (w.windowId == 0)
            continue;
        RawWindowInfo raw;
        raw.windowID = w.windowId;
        raw.layer = w.layer;
        if (!w.frame.isNull())
            raw.quartzBounds = screens.topLeftFromRootPixels(QRectF(w.frame.normalized()));
        raw.alpha = w.alpha;
        raw.isOnScreen = w.isOnScreen;
        raw.ownerPID = w.ownerPid;
        raw.ownerName = w.ownerName;
        raw.title = w.title;
        list.push_back(std::move(raw));
    }
    return list;
}

std::vector<WindowSelectionQueryService::RawWindowInfo> WindowSelectionQueryService::rawWindowInfoList(bool includeOffscreen)
{
    if (!m_options.windows)
        return {};
    WindowListOptions options;
    options.onScreenOnly = !includeOffscreen;
    options.includeDesktopElements = false;
    return rawWindowInfo(m_options.windows->windows(options), currentScreens());
}

ScreenTopology WindowSelectionQueryService::currentScreens() const
{
    if (!m_options.topology)
        return {};
    return m_options.topology->currentTopology().value_or(ScreenTopology());
}

// --- Geometry

QRectF WindowSelectionQueryService::appKitGlobalRect(const QRectF& quartzGlobalRect, const ScreenTopology& screens)
{
    return screens.bottomLeftFromTopLeft(quartzGlobalRect);
}

std::optional<uint32_t> WindowSelectionQueryService::displayID(const QRectF& rect, const ScreenTopology& screens)
{
    const QPointF mid(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2);
    for (const DisplayInfo& display : screens.displays())
        if (rectContainsPoint(display.frame, mid))
            return display.id;
    const DisplayInfo* best = nullptr;
    double bestArea = 0;
    for (const DisplayInfo& display : screens.displays()) {
        const double overlap = area(display.frame.intersected(rect));
        if (overlap > bestArea) {
            bestArea = overlap;
            best = &display;
        }
    }
    return best ? std::optional<uint32_t>(best->id) : std::nullopt;
}

QRectF WindowSelectionQueryService::integralRect(const QRectF& rect)
{
    if (rect.isNull())
        return rect;
    const QRectF r = rect.normalized();
    const double left = std::floor(r.x()), top = std::floor(r.y());
    const double right = std::ceil(r.x() + r.width()), bottom = std::ceil(r.y() + r.height());
    return QRectF(left, top, right - left, bottom - top);
}

// --- Candidates

QHash<uint32_t, ShareableWindow> WindowSelectionQueryService::shareableWindowsByID(const ShareableContent& content)
{
    QHash<int32_t, QString> namesByPid;
    for (const RunningApplication& application : content.applications)
        if (application.processId)
            namesByPid.insert(*application.processId, application.applicationName);
    QHash<uint32_t, ShareableWindow> byID;
    for (const WindowInfo& window : content.windows) {
        if (!window.isOnScreen)
            continue;
        QString name = window.ownerPid ? namesByPid.value(*window.ownerPid) : QString();
        if (name.isEmpty())
            name = window.ownerName.value_or(QString());
        byID.insert(window.windowId, ShareableWindow{window, name});
    }
    return byID;
}

WindowSelectionSnapshot WindowSelectionQueryService::snapshot(const std::vector<RawWindowInfo>& list,
                                                              const QHash<uint32_t, ShareableWindow>& shareableWindowsByID,
                                                              const ScreenTopology& screens, std::optional<int32_t> ownProcessId,
                                                              bool excludeOwnApplication, bool includesMenuBarPopovers)
{
    WindowSelectionSnapshot snapshot;
    QSet<uint32_t> seen;
    seen.reserve(qsizetype(list.size()));
    for (const RawWindowInfo& entry : list) {
        // Recorded first, so that a later duplicate is dropped even when this entry is not taken.
        if (seen.contains(entry.windowID))
            continue;
        seen.insert(entry.windowID);

        const auto found = shareableWindowsByID.constFind(entry.windowID);
        const ShareableWindow* shareable = found != shareableWindowsByID.constEnd() ? &*found : nullptr;
        const int layer = entry.layer ? *entry.layer : shareable ? shareable->window.layer : 0;
        if (!entry.quartzBounds)
            continue;
        const QRectF frame = integralRect(appKitGlobalRect(*entry.quartzBounds, screens));
        if (!(frame.width() > kMinimumCandidateSide && frame.height() > kMinimumCandidateSide))
            continue;
        const std::optional<uint32_t> display = displayID(frame, screens);
        if (!display)
            continue;
        if (!(entry.alpha > 0))
            continue;

        // The application's identity is its WM_CLASS class, the same for all of its windows.
        const std::optional<QString> bundleIdentifier = shareable ? nonEmpty(shareable->window.ownerName) : nonEmpty(entry.ownerName);
        // This program's windows are those its own process made (the X server names the maker).
        const bool isOwnApplication = ownProcessId && entry.ownerPID && *entry.ownerPID == *ownProcessId;
        if (excludeOwnApplication && isOwnApplication)
            continue;

        std::optional<QString> title = shareable ? nonEmpty(shareable->window.title) : std::nullopt;
        if (!title)
            title = nonEmpty(entry.title);
        QString ownerName = shareable ? shareable->applicationName : QString();
        if (ownerName.isEmpty())
            ownerName = entry.ownerName.value_or(QString());

        const DisplayInfo* screen = screens.display(*display);
        const std::optional<QRectF> visibleFrame = screen ? std::optional<QRectF>(screen->visibleFrame) : std::nullopt;
        const bool isSystemOwned = WindowCaptureSelectionPolicy::isSystemOwned(bundleIdentifier, ownerName)
                                   || WindowCaptureSelectionPolicy::isSystemLayer(layer);
        const auto kind = WindowCaptureSelectionPolicy::targetKind(layer, frame, visibleFrame, entry.alpha, isOwnApplication, isSystemOwned);
        if (!kind)
            continue;
        if (!includesMenuBarPopovers && *kind != WindowCaptureTargetKind::normal)
            continue;

        WindowSelectionCandidate candidate;
        candidate.target = WindowCaptureTarget{entry.windowID, frame, *display, title, bundleIdentifier, entry.ownerPID, *kind};
        candidate.ownerName = ownerName;
        candidate.windowLayer = layer;
        snapshot.orderedCandidates.push_back(std::move(candidate));
    }
    return snapshot;
}

// --- Queries

void WindowSelectionQueryService::runInBackground(std::function<void()> work)
{
    if (m_options.runInBackground)
        m_options.runInBackground(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
}

void WindowSelectionQueryService::loadShareableContent(ShareableContentTask prefetchedContentTask,
                                                       std::function<void(const ShareableContentResult&)> done)
{
    ShareableContentTask task = prefetchedContentTask ? std::move(prefetchedContentTask)
                                : m_options.fetchShareableContent ? m_options.fetchShareableContent()
                                                                  : nullptr;
    if (!task) {
        done(std::unexpected(ScreenGrabError{ScreenGrabErrorCode::displayUnavailable, u"no content query"_s}));
        return;
    }
    task->then(this, std::move(done));
}

void WindowSelectionQueryService::prepareSnapshot(ShareableContentTask prefetchedContentTask, bool excludeOwnApplication,
                                                  SnapshotCompletion done)
{
    loadShareableContent(std::move(prefetchedContentTask), [this, excludeOwnApplication, done](const ShareableContentResult& content) {
        if (!content) {
            m_logger.logError(DiagnosticLogCategory::capture, content.error(), u"Failed to prepare application mode window candidates"_s);
            done(std::nullopt);
            return;
        }
        auto windowsByID = shareableWindowsByID(**content);
        QPointer<WindowSelectionQueryService> self(this);
        const std::optional<int32_t> ownPid = m_ownProcessId;
        runInBackground([self, windows = m_options.windows, topology = m_options.topology, windowsByID = std::move(windowsByID), ownPid,
                         excludeOwnApplication, done]() mutable {
            WindowListOptions options;
            const ScreenTopology screens = topology ? topology->currentTopology().value_or(ScreenTopology()) : ScreenTopology();
            std::vector<RawWindowInfo> list = windows ? rawWindowInfo(windows->windows(options), screens) : std::vector<RawWindowInfo>();
            runOnGuiThread([self, list = std::move(list), screens, windowsByID = std::move(windowsByID), ownPid, excludeOwnApplication, done] {
                if (!self)
                    return;
                done(snapshot(list, windowsByID, screens, ownPid, excludeOwnApplication, false));
            });
        });
    });
}

WindowSelectionSnapshot WindowSelectionQueryService::immediateSnapshot(bool excludeOwnApplication)
{
    const ScreenTopology screens = currentScreens();
    std::vector<RawWindowInfo> list;
    if (m_options.windows)
        list = rawWindowInfo(m_options.windows->windows(WindowListOptions{}), screens);
    return snapshot(list, {}, screens, m_ownProcessId, excludeOwnApplication, true);
}

QSet<uint32_t> WindowSelectionQueryService::visibleWindowIDs(const std::vector<WindowCaptureTarget>& targets)
{
    QSet<uint32_t> visible;
    if (!m_options.windows)
        return visible;
    QHash<uint32_t, WindowInfo> listed;
    for (const WindowInfo& w : m_options.windows->windows(WindowListOptions{}))
        if (!listed.contains(w.windowId))
            listed.insert(w.windowId, w);
    for (const WindowCaptureTarget& target : targets) {
        const auto found = listed.constFind(target.windowID);
        if (found == listed.constEnd())
            continue;
        const WindowInfo& w = *found;
        if (!(w.alpha > 0) || w.frame.isEmpty())
            continue;
        if (target.ownerPID && w.ownerPid && *target.ownerPID != *w.ownerPid)
            continue;
        visible.insert(target.windowID);
    }
    return visible;
}

namespace {

std::optional<WindowInfo> shownWindow(const ShareableContent& content, uint32_t windowID)
{
    for (const WindowInfo& w : content.windows)
        if (w.windowId == windowID && w.isOnScreen)
            return w;
    return std::nullopt;
}

} // namespace

void WindowSelectionQueryService::resolveWindow(uint32_t windowID, ShareableContentTask prefetchedContentTask,
                                                std::function<void(std::optional<WindowInfo>)> done)
{
    const QString failure = u"Failed to resolve shareable window %1"_s.arg(windowID);
    loadShareableContent(std::move(prefetchedContentTask), [this, windowID, failure, done](const ShareableContentResult& content) {
        if (!content) {
            m_logger.logError(DiagnosticLogCategory::capture, content.error(), failure);
            done(std::nullopt);
            return;
        }
        if (auto window = shownWindow(**content, windowID)) {
            done(std::move(window));
            return;
        }
        // The window may have opened after the content was fetched: one fresh query.
        loadShareableContent(nullptr, [this, windowID, failure, done](const ShareableContentResult& fresh) {
            if (!fresh) {
                m_logger.logError(DiagnosticLogCategory::capture, fresh.error(), failure);
                done(std::nullopt);
                return;
            }
            done(shownWindow(**fresh, windowID));
        });
    });
}

// --- Immediate grabs

namespace {

constexpr double kPopoverCornerRadius = 12;

// The display images of one grab call: each display imaged at most once, none without permission.
class DisplayImageCache {
public:
    DisplayImageCache(ScreenGrabber* grabber, ScreenCapturePermission* permission)
        : m_grabber(grabber), m_permission(permission)
    {
    }

    const QImage* image(uint32_t displayID)
    {
        if (auto found = m_images.constFind(displayID); found != m_images.constEnd())
            return &*found;
        if (!m_granted)
            m_granted = m_grabber && m_permission && m_permission->preflight();
        if (!*m_granted)
            return nullptr;
        auto grabbed = m_grabber->grabDisplays({displayID}, GrabOptions{});
        if (!grabbed || grabbed->empty() || grabbed->front().image.isNull())
            return nullptr;
        return &*m_images.insert(displayID, grabbed->front().image);
    }

private:
    ScreenGrabber* m_grabber;
    ScreenCapturePermission* m_permission;
    std::optional<bool> m_granted;
    QHash<uint32_t, QImage> m_images;
};

// Pixels per point of a crop measured against a frame, each frame side at least 1.
double cropScaleFactor(const QImage& cropped, const QRectF& frame)
{
    const double sx = cropped.width() / std::max(frame.width(), 1.0);
    const double sy = cropped.height() / std::max(frame.height(), 1.0);
    return std::max({sx, sy, 1.0});
}

std::optional<QImage> cropped(const QImage& displayImage, const QRectF& frame, const QRectF& displayFrame)
{
    const auto rect = WindowCaptureSelectionPolicy::displaySnapshotCropRect(frame, displayFrame, displayImage.width(), displayImage.height());
    if (!rect)
        return std::nullopt;
    QImage crop = displayImage.copy(rect->toRect());
    if (crop.isNull())
        return std::nullopt;
    return crop;
}

} // namespace

std::vector<ImmediateMenuBarPopoverCapture> WindowSelectionQueryService::captureImmediateMenuBarPopoverCaptures(bool excludeOwnApplication)
{
    std::vector<ImmediateMenuBarPopoverCapture> grabs;
    const ScreenTopology screens = currentScreens();
    DisplayImageCache cache(m_options.grabber.get(), m_options.permission.get());
    for (const RawWindowInfo& entry : rawWindowInfoList(false)) {
        if (!entry.layer || *entry.layer == 0 || !entry.quartzBounds)
            continue;
        const QRectF frame = integralRect(appKitGlobalRect(*entry.quartzBounds, screens));
        if (!(frame.width() > kMinimumCandidateSide && frame.height() > kMinimumCandidateSide && entry.alpha > 0))
            continue;
        const std::optional<uint32_t> display = displayID(frame, screens);
        const DisplayInfo* screen = display ? screens.display(*display) : nullptr;
        if (!screen)
            continue;
        // The application's identity is its WM_CLASS class; this program's windows are its process's.
        const std::optional<QString> bundleIdentifier = nonEmpty(entry.ownerName);
        const bool isOwnApplication = m_ownProcessId && entry.ownerPID && *entry.ownerPID == *m_ownProcessId;
        if (excludeOwnApplication && isOwnApplication)
            continue;
        const QString ownerName = entry.ownerName.value_or(QString());
        const bool isSystemOwned = WindowCaptureSelectionPolicy::isSystemOwned(bundleIdentifier, ownerName)
                                   || WindowCaptureSelectionPolicy::isSystemLayer(*entry.layer);
        const auto kind = WindowCaptureSelectionPolicy::targetKind(*entry.layer, frame, screen->visibleFrame, entry.alpha,
                                                                   isOwnApplication, isSystemOwned);
        if (kind != WindowCaptureTargetKind::menuBarPopover)
            continue;
        const QImage* displayImage = cache.image(*display);
        if (!displayImage)
            continue;
        const std::optional<QImage> crop = cropped(*displayImage, frame, screen->frame);
        if (!crop)
            continue;
        const double scale = cropScaleFactor(*crop, frame);
        std::optional<QImage> masked = WindowCaptureSelectionPolicy::alphaMaskedMenuBarPopoverImage(*crop, kPopoverCornerRadius, scale);
        if (!masked)
            continue;
        WindowCaptureTarget target{entry.windowID, frame, *display, entry.title, bundleIdentifier, entry.ownerPID,
                                   WindowCaptureTargetKind::menuBarPopover};
        grabs.push_back(ImmediateMenuBarPopoverCapture{std::move(target), std::move(*masked), scale});
    }
    return grabs;
}

std::vector<ImmediateQuickLookCapture> WindowSelectionQueryService::captureImmediateQuickLookCaptures()
{
    std::vector<ImmediateQuickLookCapture> grabs;
    const ScreenTopology screens = currentScreens();
    DisplayImageCache cache(m_options.grabber.get(), m_options.permission.get());
    for (const RawWindowInfo& entry : rawWindowInfoList(false)) {
        if (!shouldRetainQuickLookWindow(entry))
            continue;
        const QRectF frame = integralRect(appKitGlobalRect(*entry.quartzBounds, screens));
        if (!(frame.width() > kMinimumCandidateSide && frame.height() > kMinimumCandidateSide))
            continue;
        const std::optional<uint32_t> display = displayID(frame, screens);
        const DisplayInfo* screen = display ? screens.display(*display) : nullptr;
        if (!screen)
            continue;
        const QImage* displayImage = cache.image(*display);
        if (!displayImage)
            continue;
        const std::optional<QImage> crop = cropped(*displayImage, frame, screen->frame);
        if (!crop)
            continue;
        const QRectF visibleFrame = frame.intersected(screen->frame);
        if (visibleFrame.isEmpty())
            continue;
        const double scale = cropScaleFactor(*crop, visibleFrame);
        grabs.push_back(ImmediateQuickLookCapture{entry.windowID, *display, visibleFrame, std::move(*crop), scale});
    }
    return grabs;
}

bool WindowSelectionQueryService::shouldRetainQuickLookWindow(const RawWindowInfo& window)
{
    return window.isOnScreen && window.alpha > 0 && window.quartzBounds && window.quartzBounds->width() > kMinimumCandidateSide
           && window.quartzBounds->height() > kMinimumCandidateSide && isQuickLookWindow(window);
}

bool WindowSelectionQueryService::isQuickLookWindow(const RawWindowInfo& window)
{
    // The owner name and the application identity are both the WM_CLASS class on X11, so the
    // identity test ("com.apple.quicklook.quicklookuiservice") is covered by the name test.
    return window.ownerName.value_or(QString()).toLower().contains(u"quicklook"_s);
}
