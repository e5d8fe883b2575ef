#pragma once

#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Desktop/ApplicationInstance.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Desktop/DesktopNotifier.h"
#include "Platform/EscapeKeyGrab.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/WindowList.h"
#include "Platform/WorkspaceDesktopMonitor.h"

// The services of a session without a display system we can reach: every screen call fails
// with displayUnavailable, nothing is listed, hot keys and the Escape key are refused, workspace
// switches are never reported, no compositor runs, in-place sessions grab and hide nothing, and
// no other start can reach this one.
class UnavailableScreenCapture final : public ScreenTopologySource, public ScreenGrabber, public WindowList, public ScreenCapturePermission {
public:
    std::expected<ScreenTopology, ScreenGrabError> currentTopology() override { return std::unexpected(error()); }
    std::expected<QImage, ScreenGrabError> grabArea(const QRect&, const GrabOptions&) override { return std::unexpected(error()); }
    std::expected<std::vector<DisplayImage>, ScreenGrabError> grabDisplays(const std::vector<uint32_t>&, const GrabOptions&) override
    {
        return std::unexpected(error());
    }
    bool canGrabWindowsAlone() override { return false; }
    std::expected<QImage, ScreenGrabError> grabWindow(uint32_t, const GrabOptions&) override { return std::unexpected(error()); }
    std::vector<WindowInfo> windows(const WindowListOptions&) override { return {}; }
    std::optional<uint32_t> activeWindow() override { return std::nullopt; }
    bool preflight() override { return false; }
    bool request() override { return false; }

private:
    static ScreenGrabError error();
};

class UnavailableHotKeyRegistrar final : public HotKeyRegistrar {
    Q_OBJECT
public:
    using HotKeyRegistrar::HotKeyRegistrar;
    std::expected<void, HotKeyRegistrationError> registerHotKey(uint32_t, uint32_t, uint32_t) override
    {
        return std::unexpected(HotKeyRegistrationError{HotKeyRegistrationError::Kind::displayUnavailable, 0});
    }
    void unregisterHotKey(uint32_t) override {}
    void unregisterAll() override {}
    bool offersHotKeys() const override { return false; }
};

class UnavailableWorkspaceDesktopMonitor final : public WorkspaceDesktopMonitor {
public:
    std::shared_ptr<void> observeDesktopChanges(std::function<void()>) override { return nullptr; }
};

class UnavailableCompositorStatus final : public CompositorStatus {
public:
    bool isCompositing() const override { return false; }
};

// No notification server: nothing is shown and every call answers unavailable.
class UnavailableDesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    using DesktopNotifier::DesktopNotifier;
    void checkAvailable(std::function<void(bool)> done) override { done(false); }
    void post(const DesktopNotification&, std::function<void(PostResult)> done) override
    {
        done(std::unexpected(DesktopNotificationError{DesktopNotificationErrorCode::unavailable, {}}));
    }
};

// Never grabs: Escape stays with whoever has the focus.
class UnavailableEscapeKeyGrab final : public EscapeKeyGrab {
    Q_OBJECT
public:
    using EscapeKeyGrab::EscapeKeyGrab;
    bool grab() override { return false; }
    void release() override {}
    bool isGrabbed() const override { return false; }
};

// Grabs and hides nothing; the pointer is read from Qt.
class UnavailableInlineSessionPlatform final : public InlineSessionPlatform {
public:
    QPointF pointerLocation() const override { return qtPointerLocation(); }
    void hideCursor(uint32_t) override {}
    void showCursor(uint32_t) override {}
    bool grabKeyboard(QWindow&) override { return false; }
    void releaseKeyboard() override {}
    bool isKeyboardGrabbed() const override { return false; }
    std::optional<uint32_t> activeWindow() const override { return std::nullopt; }
    void activateWindow(uint32_t) override {}
    void heartbeat() override {}
};

// No instance to claim or reach: the program runs alone and a request is handed to nobody. Says
// so in the log once.
class UnavailableApplicationInstance final : public ApplicationInstance {
    Q_OBJECT
public:
    using ApplicationInstance::ApplicationInstance;
    Claim claim() override;
    void release() override {}
    bool forward(const InstanceRequest& request) override;

private:
    void logOnce();
    bool m_logged = false;
};
