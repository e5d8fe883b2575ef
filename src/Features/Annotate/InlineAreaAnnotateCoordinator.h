#pragma once

#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"
#include "Platform/Core/ProcessMemory.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/WindowSelectionSnapshot.h"

#include <QList>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class InlineAreaAnnotatePanel;
class QScreen;
struct InlineAreaAnnotateDisplay;

// What one in-place annotation session works on.
struct InlineAreaAnnotateRequest {
    // The candidate screens in the system's order.
    std::vector<InlineAreaScreen> screens;
    // The display whose panel takes the keyboard first.
    uint32_t primaryDisplayID = 0;
    std::map<uint32_t, AreaSelectionBackdrop> backdrops;
    std::shared_ptr<FrozenAreaCaptureSession> frozenSession;
    ImageFormat outputFormat = ImageFormat::png();
    CaptureContext context;
    std::optional<WindowSelectionSnapshot> windowSnapshot;
    bool excludeOwnApplication = true;
};

// The entry into in-place annotation: keeps the screens that have a frozen image, makes one
// session shared by one panel per display, remembers the window that had the focus and gives it
// back when the session reports its one result, which it forwards to the caller. GUI thread only.
class InlineAreaAnnotateCoordinator {
public:
    using Completion = std::function<void(CaptureResult)>;
    using EnvironmentFactory = std::function<InlineAreaSessionEnvironment()>;

    // A panel kept for the next session lets go of its drawing memory once it has waited that long
    // unused, as the captured frames' pages do.
    static constexpr std::chrono::milliseconds keepParkedDrawingMemory = kCaptureMemoryKeep;

    explicit InlineAreaAnnotateCoordinator(
        EnvironmentFactory makeEnvironment, std::chrono::milliseconds keepDrawingMemory = keepParkedDrawingMemory);
    ~InlineAreaAnnotateCoordinator();

    // Over the process's settings, log and platform; the program wires the outputs in.
    static InlineAreaAnnotateCoordinator& shared();
    void setEnvironmentFactory(EnvironmentFactory makeEnvironment) { m_makeEnvironment = std::move(makeEnvironment); }

    // As the next session starts: a parked panel for each of `screens` (made now where none waits,
    // so the first session after the start finds one as later sessions do), and the parked panels'
    // drawing memory back, its pages coming while the screens are grabbed
    // (InlineAreaAnnotatePanel::restoreDrawingMemory), ahead of their first paint.
    void restoreParkedDrawingMemory(const QList<QScreen*>& screens = {});
    // A parked panel, without drawing memory, for each of `screens` where none waits: what the
    // first session after the start would otherwise make (native windows) done ahead of it.
    void parkPanels(const QList<QScreen*>& screens);

    bool isActive() const { return !m_activeWindows.isEmpty(); }
    QList<InlineAreaAnnotatePanel*> activeWindows() const;
    // The running session, if any.
    std::shared_ptr<InlineAreaAnnotateSession> activeSession() const { return m_session.lock(); }

    // Ends any running session (its caller gets the cancellation first), then opens one panel per
    // screen that has a backdrop. `onComplete` runs exactly once, on the GUI thread.
    void start(const InlineAreaAnnotateRequest& request, Completion onComplete);

    // Frames as the session uses them: the union of the screens' frames, and one frame in desktop space.
    static QRectF desktopFrame(const QList<QRectF>& screenFrames) { return InlineAreaAnnotateSession::desktopFrameFor(screenFrames); }

    // Ends any running session and deletes every panel it holds, at once: the application is ending.
    void deleteWindows();

private:
    void closeActiveWindows();
    // A closed panel gives up its session; once the session is gone its panels wait for the next
    // one (at most one per display geometry), else they are deleted at the next start.
    void recycle(InlineAreaAnnotatePanel* panel, const std::weak_ptr<InlineAreaAnnotateSession>& session);
    InlineAreaAnnotatePanel* takeIdlePanel(const InlineAreaAnnotateDisplay& display);
    void restorePreviouslyActiveWindow(InlineSessionPlatform& platform);

    EnvironmentFactory m_makeEnvironment;
    std::chrono::milliseconds m_keepDrawingMemory;
    QList<QPointer<InlineAreaAnnotatePanel>> m_activeWindows;
    // Closed, waiting for the next turn of the event loop to let go of their session.
    QList<QPointer<InlineAreaAnnotatePanel>> m_closingPanels;
    QList<QPointer<InlineAreaAnnotatePanel>> m_releasedPanels;
    QList<QPointer<InlineAreaAnnotatePanel>> m_idlePanels;
    std::weak_ptr<InlineAreaAnnotateSession> m_session;
    std::shared_ptr<InlineSessionPlatform> m_platform;
    std::optional<uint32_t> m_previouslyActiveWindow;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
