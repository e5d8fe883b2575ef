#include "Services/ScreenRecording/RecordingContentFilter.h"

#include "Services/Capture/DesktopIconManager.h"
#include "Services/Capture/RecordingCaptureGeometry.h"
#include "Services/Capture/ShareableContentCache.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool ownedBy(const WindowInfo& window, const RunningApplication& application)
{
    if (application.processId)
        return window.ownerPid == application.processId;
    return !window.ownerPid && window.ownerName == application.applicationName;
}

template <typename T>
void appendAll(std::vector<T>& to, const std::vector<T>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

AreaFrameFilter RecordingContentFilterValue::frameFilter(const ShareableContent& content) const
{
    AreaFrameFilter filter;
    switch (form) {
    case Form::includingWindows:
        for (const WindowInfo& w : windows)
            filter.includedWindows.push_back(w.windowId);
        break;
    case Form::excludingWindows:
        for (const WindowInfo& w : windows)
            filter.excludedWindows.push_back(w.windowId);
        break;
    case Form::excludingApplications: {
        QSet<uint32_t> excepted;
        for (const WindowInfo& w : windows) {
            excepted.insert(w.windowId);
            filter.exceptedWindows.push_back(w.windowId);
        }
        for (const RunningApplication& application : applications)
            if (application.processId)
                filter.excludedProcesses.push_back(*application.processId);
        for (const WindowInfo& w : content.windows)
            if (!excepted.contains(w.windowId)
                && std::any_of(applications.begin(), applications.end(), [&](const RunningApplication& a) { return ownedBy(w, a); }))
                filter.excludedWindows.push_back(w.windowId);
        break;
    }
    }
    return filter;
}

RecordingContentFilter::RecordingContentFilter(Dependencies dependencies, Engine engine, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_engine(std::move(engine))
{
}

void RecordingContentFilter::beginRecording(const std::vector<uint32_t>& excludedWindowIDs)
{
    m_excluded = QSet<uint32_t>(excludedWindowIDs.begin(), excludedWindowIDs.end());
    m_excepted.clear();
}

void RecordingContentFilter::reset()
{
    m_excluded.clear();
    m_excepted.clear();
    m_settings = Settings{};
}

ShareableContentTask RecordingContentFilter::loadShareableContentForCurrentFilters()
{
    return m_deps.content.fetch(m_settings.excludeDesktopIcons || m_settings.excludeDesktopWidgets);
}

std::vector<WindowInfo> RecordingContentFilter::windowsIn(const ShareableContent& content, const QSet<uint32_t>& ids) const
{
    std::vector<WindowInfo> out;
    for (const WindowInfo& w : content.windows)
        if (ids.contains(w.windowId))
            out.push_back(w);
    return out;
}

std::vector<WindowInfo> RecordingContentFilter::exceptedWindowsIn(const ShareableContent& content) const
{
    std::vector<WindowInfo> out = windowsIn(content, m_excepted);
    // An overlay registered just after it was shown may not be listed yet (the window manager has
    // not taken it in): it is still ours to keep in the frames, by its number.
    QSet<uint32_t> unlisted = m_excepted;
    for (const WindowInfo& w : out)
        unlisted.remove(w.windowId);
    std::vector<uint32_t> missing(unlisted.begin(), unlisted.end());
    std::ranges::sort(missing);
    for (const uint32_t id : missing) {
        WindowInfo w;
        w.windowId = id;
        if (m_deps.ownProcessId != 0)
            w.ownerPid = m_deps.ownProcessId;
        out.push_back(w);
    }
    return out;
}

RecordingContentFilterValue RecordingContentFilter::makeContentFilter(const DisplayInfo& display, const ShareableContent& content) const
{
    RecordingContentFilterValue filter;
    filter.displayID = display.id;
    const bool icons = m_settings.excludeDesktopIcons, widgets = m_settings.excludeDesktopWidgets;

    if (const std::optional<WindowCaptureTarget>& target = m_settings.windowTarget) {
        const auto recorded = std::find_if(content.windows.begin(), content.windows.end(), [&](const WindowInfo& w) {
            return w.windowId == target->windowID && w.isOnScreen;
        });
        if (recorded != content.windows.end()) {
            filter.form = RecordingContentFilterValue::Form::includingWindows;
            filter.windows.push_back(*recorded);
            appendAll(filter.windows, exceptedWindowsIn(content));
            filter.windows = uniqueWindows(filter.windows);
            return filter;
        }
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                          u"Recording application window missing from shareable content; falling back to rect filter"_s,
                          {{u"windowID"_s, QString::number(target->windowID)}});
    }

    if (m_settings.excludeOwnApplication) {
        filter.form = RecordingContentFilterValue::Form::excludingApplications;
        for (const RunningApplication& application : content.applications)
            if (m_deps.ownProcessId != 0 && application.processId == m_deps.ownProcessId)
                filter.applications.push_back(application);
        if (icons)
            appendAll(filter.applications, m_deps.desktopIcons.getFinderApps(content));
        if (widgets)
            appendAll(filter.applications, m_deps.desktopIcons.getWidgetApps(content));
        filter.windows = exceptedWindowsIn(content);
        if (icons)
            appendAll(filter.windows, m_deps.desktopIcons.getVisibleFinderWindows(content));
        filter.applications = uniqueApplications(filter.applications);
        filter.windows = uniqueWindows(filter.windows);
        return filter;
    }

    if (icons || widgets) {
        std::vector<RunningApplication> applications;
        std::vector<WindowInfo> excepting;
        if (icons) {
            applications = m_deps.desktopIcons.getFinderApps(content);
            excepting = m_deps.desktopIcons.getVisibleFinderWindows(content);
        }
        if (widgets)
            appendAll(applications, m_deps.desktopIcons.getWidgetApps(content));
        if (!applications.empty()) {
            filter.form = RecordingContentFilterValue::Form::excludingApplications;
            filter.applications = uniqueApplications(applications);
            filter.windows = uniqueWindows(excepting);
            return filter;
        }
    }

    filter.form = RecordingContentFilterValue::Form::excludingWindows;
    filter.windows = windowsIn(content, m_excluded);
    if (icons)
        appendAll(filter.windows, m_deps.desktopIcons.getDesktopIconWindows(content));
    if (widgets)
        appendAll(filter.windows, m_deps.desktopIcons.getWidgetWindows(content));
    filter.windows = uniqueWindows(filter.windows);
    return filter;
}

void RecordingContentFilter::updateContentFilter()
{
    loadShareableContentForCurrentFilters()->then(this, [this](const ShareableContentResult& result) {
        if (!result || !*result) {
            const ScreenGrabError error = result ? ScreenGrabError{} : result.error();
            m_deps.logger.logError(DiagnosticLogCategory::recording, error, u"Failed to update recording content filter"_s);
            return;
        }
        const ShareableContent& content = **result;
        const std::optional<DisplayInfo> display = currentDisplay(content, m_engine.recordingRect(), m_deps.screens());
        if (!display) {
            m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                              u"Recording content filter update skipped: no current display"_s,
                              {{u"displays"_s, QString::number(content.displays().size())},
                               {u"windows"_s, QString::number(content.windows.size())}});
            return;
        }
        // The stream may have gone while the content loaded.
        if (!m_engine.hasStream()) {
            m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                              u"Recording content filter update skipped: stream ended"_s);
            return;
        }
        m_engine.applyFilter(makeContentFilter(*display, content).frameFilter(content));
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Recording content filter updated"_s,
                          {{u"displayID"_s, QString::number(display->id)},
                           {u"excludedWindows"_s, QString::number(m_excluded.size())},
                           {u"exceptedWindows"_s, QString::number(m_excepted.size())}});
    });
}

void RecordingContentFilter::addRuntimeExcludedWindow(uint32_t w)
{
    const QString id = QString::number(w);
    if (m_engine.state() == RecordingState::idle) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Runtime window exclusion ignored: recorder idle"_s,
                          {{u"windowID"_s, id}});
        return;
    }
    if (m_excluded.contains(w)) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Runtime window exclusion already present"_s,
                          {{u"windowID"_s, id}});
        return;
    }
    m_excluded.insert(w);
    if (!m_engine.hasStream()) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                          u"Runtime window exclusion skipped: no active stream"_s,
                          {{u"windowID"_s, id}, {u"state"_s, toRaw(m_engine.state()).toString()}});
        return;
    }
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Runtime window exclusion added"_s,
                      {{u"windowID"_s, id}, {u"excludedWindows"_s, QString::number(m_excluded.size())}});
    updateContentFilter();
}

void RecordingContentFilter::removeRuntimeExcludedWindow(uint32_t w)
{
    const QString id = QString::number(w);
    if (m_engine.state() == RecordingState::idle) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                          u"Runtime window exclusion removal ignored: recorder idle"_s, {{u"windowID"_s, id}});
        return;
    }
    if (!m_excluded.remove(w)) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                          u"Runtime window exclusion removal skipped: unknown window"_s, {{u"windowID"_s, id}});
        return;
    }
    if (!m_engine.hasStream()) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                          u"Runtime window exclusion removal skipped: no active stream"_s,
                          {{u"windowID"_s, id}, {u"state"_s, toRaw(m_engine.state()).toString()}});
        return;
    }
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Runtime window exclusion removed"_s,
                      {{u"windowID"_s, id}, {u"excludedWindows"_s, QString::number(m_excluded.size())}});
    updateContentFilter();
}

void RecordingContentFilter::addExceptedWindow(uint32_t w)
{
    const QString id = QString::number(w);
    if (!m_engine.hasStream()) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                          u"Excepted recording window skipped: no active stream"_s, {{u"windowID"_s, id}});
        return;
    }
    if (!m_settings.windowTarget && !m_settings.excludeOwnApplication) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                          u"Excepted recording window skipped: own app is included"_s, {{u"windowID"_s, id}});
        return;
    }
    m_excepted.insert(w);
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Excepted recording window added"_s,
                      {{u"windowID"_s, id}, {u"exceptedWindows"_s, QString::number(m_excepted.size())}});
    updateContentFilter();
}

std::vector<WindowInfo> RecordingContentFilter::uniqueWindows(const std::vector<WindowInfo>& windows)
{
    std::vector<WindowInfo> out;
    QSet<uint32_t> seen;
    for (const WindowInfo& w : windows)
        if (!seen.contains(w.windowId)) {
            seen.insert(w.windowId);
            out.push_back(w);
        }
    return out;
}

std::vector<RunningApplication> RecordingContentFilter::uniqueApplications(const std::vector<RunningApplication>& applications)
{
    std::vector<RunningApplication> out;
    QSet<QString> seen;
    for (const RunningApplication& a : applications) {
        const QString key = a.processId ? u"pid:"_s + QString::number(*a.processId) : u"name:"_s + a.applicationName;
        if (!seen.contains(key)) {
            seen.insert(key);
            out.push_back(a);
        }
    }
    return out;
}
