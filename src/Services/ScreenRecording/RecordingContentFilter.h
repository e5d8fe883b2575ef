#pragma once

#include "Platform/AreaFrameStream.h"
#include "Services/ScreenRecording/RecordingState.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Capture/WindowCaptureTarget.h"

#include <QObject>
#include <QRectF>
#include <QSet>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class DesktopIconManager;
class DiagnosticLogger;
class ShareableContentCache;

// What a recording may draw, built from one content snapshot, in one of three forms.
struct RecordingContentFilterValue {
    enum class Form {
        includingWindows,       // only `windows`: the recorded window first, then excepted own windows
        excludingApplications,  // everything but `applications`, except `windows`
        excludingWindows,       // everything but `windows`
    };
    Form form = Form::excludingWindows;
    uint32_t displayID = 0;
    std::vector<WindowInfo> windows;
    std::vector<RunningApplication> applications;

    // The frame stream's filter: applications by process (their later windows too) and by the
    // snapshot's windows of each application.
    AreaFrameFilter frameFilter(const ShareableContent& content) const;
};

// The recording's content filter and its window sets (GUI thread). The engine owns it, passes its
// settings in at preparation and forwards its operations of the same names here; the running
// stream is reached through the engine's hooks. Continuations of content loads run on the GUI
// thread and are dropped once this object is gone.
class RecordingContentFilter : public QObject {
    Q_OBJECT

public:
    struct Settings {
        bool excludeOwnApplication = true;
        bool excludeDesktopIcons = false;
        bool excludeDesktopWidgets = false;
        std::optional<WindowCaptureTarget> windowTarget;
    };

    struct Dependencies {
        ShareableContentCache& content;
        const DesktopIconManager& desktopIcons;
        DiagnosticLogger& logger;
        // This program's process: its windows are the own application's.
        int32_t ownProcessId = 0;
        // The screens as the desktop lists them now.
        std::function<ScreenTopology()> screens;
    };

    // What the engine answers about itself.
    struct Engine {
        std::function<RecordingState()> state;
        // Whether the capture stream exists (from setup to teardown).
        std::function<bool()> hasStream;
        // Hands a filter to the running stream.
        std::function<void(const AreaFrameFilter&)> applyFilter;
        // The recording's clipped rectangle, bottom-left global points.
        std::function<QRectF()> recordingRect;
    };

    RecordingContentFilter(Dependencies dependencies, Engine engine, QObject* parent = nullptr);

    const Settings& settings() const { return m_settings; }
    void setSettings(Settings settings) { m_settings = std::move(settings); }

    const QSet<uint32_t>& excludedWindowIDs() const { return m_excluded; }
    const QSet<uint32_t>& exceptedWindowIDs() const { return m_excepted; }
    // Preparation: the caller's excluded windows, no excepted ones.
    void beginRecording(const std::vector<uint32_t>& excludedWindowIDs);
    // Clean-up: empty sets, no window target, own application hidden, desktop shown.
    void reset();

    // A fresh content snapshot, with the desktop window when icons or widgets are hidden; never cached.
    ShareableContentTask loadShareableContentForCurrentFilters();
    RecordingContentFilterValue makeContentFilter(const DisplayInfo& display, const ShareableContent& content) const;
    // Rebuilds the filter from fresh content and hands it to the running stream; failures are logged.
    void updateContentFilter();

    void addRuntimeExcludedWindow(uint32_t windowID);
    void removeRuntimeExcludedWindow(uint32_t windowID);
    void addExceptedWindow(uint32_t windowID);

    // First occurrence wins: windows by number, applications by process (else by name).
    static std::vector<WindowInfo> uniqueWindows(const std::vector<WindowInfo>& windows);
    static std::vector<RunningApplication> uniqueApplications(const std::vector<RunningApplication>& applications);

private:
    std::vector<WindowInfo> windowsIn(const ShareableContent& content, const QSet<uint32_t>& ids) const;
    // The excepted windows the content lists, then those it does not list yet.
    std::vector<WindowInfo> exceptedWindowsIn(const ShareableContent& content) const;

    Dependencies m_deps;
    Engine m_engine;
    Settings m_settings;
    QSet<uint32_t> m_excluded;
    QSet<uint32_t> m_excepted;
};
