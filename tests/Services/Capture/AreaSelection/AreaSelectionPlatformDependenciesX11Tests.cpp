#include "Services/Capture/AreaSelection/AreaSelectionPlatformDependencies.h"

#include "Platform/X11/XcbGlobalInputMonitor.h"
#include "support/PrivateXServer.h"
#include "support/XTestInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// X keycodes of Xvfb's US keyboard.
constexpr uint8_t kXKeyEscape = 9, kXKeySpace = 65, kXKeyShift = 50;

}  // namespace

TEST(AreaSelectionGlobalKeyMonitor, KeysSentElsewhereReachTheHandlerUntilTheTokenGoes)
{
    PrivateXServer server(PrivateXServer::Options{.windowManager = false});
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    auto monitor = std::make_shared<XcbGlobalInputMonitor>(server.displayName());
    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());

    std::vector<AreaSelectionKeyEvent> heard;
    std::shared_ptr<void> token = installGlobalKeyMonitor(monitor, [&](const AreaSelectionKeyEvent& event) {
        heard.push_back(event);
        return true;  // a global monitor cannot swallow: the answer changes nothing
    });
    ASSERT_TRUE(token);
    EXPECT_TRUE(monitor->isRunning());

    input.key(kXKeyEscape);
    input.keyState(kXKeyShift, true);
    input.keyState(kXKeySpace, true);
    input.keyState(kXKeySpace, false);
    input.keyState(kXKeyShift, false);
    QDeadlineTimer deadline(10000);
    while (heard.size() < 4 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    using Type = AreaSelectionKeyEvent::Type;
    // Shift itself has no key code of the table: only its mask is seen.
    const uint32_t shift = AreaSelectionKeyEvent::shiftModifier;
    EXPECT_EQ(heard, (std::vector<AreaSelectionKeyEvent>{
                         {AreaSelectionKeyEvent::escapeKeyCode, 0, Type::keyDown},
                         {AreaSelectionKeyEvent::escapeKeyCode, 0, Type::keyUp},
                         {AreaSelectionKeyEvent::spaceKeyCode, shift, Type::keyDown},
                         {AreaSelectionKeyEvent::spaceKeyCode, shift, Type::keyUp},
                     }));

    token.reset();
    EXPECT_FALSE(monitor->isRunning());
    EXPECT_EQ(installGlobalKeyMonitor(nullptr, [](const AreaSelectionKeyEvent&) { return false; }), nullptr);
}
