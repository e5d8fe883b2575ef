#include "Services/Capture/AreaSelection/CrossDisplaySelectionTracker.h"

#include <gtest/gtest.h>

#include <map>

namespace {

AreaSelectionKeyEvent space(AreaSelectionKeyEvent::Type type)
{
    return AreaSelectionKeyEvent{AreaSelectionKeyEvent::spaceKeyCode, 0, type, false};
}

}  // namespace

// Space pressed during a drag whose key-up comes only after the drag ended; and a global monitor
// that still calls after its removal, the way one whose removal lands late does.
TEST(CrossDisplaySelectionTracker, AMoveEndsWithItsDragAndLateMonitorCallsDoNothing)
{
    using KeyHandler = CrossDisplaySelectionTracker::KeyHandler;
    std::map<int, KeyHandler> localHandlers;
    int nextLocal = 0;
    KeyHandler globalHandler;
    const auto installLocal = [&](KeyHandler handler) {
        const int id = nextLocal++;
        localHandlers[id] = std::move(handler);
        return std::shared_ptr<void>(new int(id), [&localHandlers](void* token) {
            localHandlers.erase(*static_cast<int*>(token));
            delete static_cast<int*>(token);
        });
    };
    const auto installGlobal = [&](KeyHandler handler) {
        globalHandler = std::move(handler);
        return std::make_shared<int>(0);
    };
    const auto sendLocal = [&](const AreaSelectionKeyEvent& event) {
        auto handlers = localHandlers;
        bool taken = false;
        for (auto& [id, handler] : handlers)
            taken = handler(event) || taken;
        return taken;
    };

    auto tracker = std::make_unique<CrossDisplaySelectionTracker>(installLocal, installGlobal);
    EXPECT_FALSE(tracker->isDragging());
    EXPECT_EQ(tracker->rect(), std::nullopt);

    tracker->begin(QPointF(100, 100), nullptr);
    EXPECT_TRUE(tracker->applyPointerSample(QPointF(200, 150)));
    EXPECT_FALSE(tracker->applyPointerSample(QPointF(200, 150))) << "the same sample changes nothing";
    EXPECT_TRUE(sendLocal(space(AreaSelectionKeyEvent::Type::keyDown)));
    EXPECT_TRUE(tracker->applyPointerSample(QPointF(300, 250)));
    EXPECT_EQ(tracker->rect(), QRectF(200, 200, 100, 50)) << "held Space moves without resizing";

    // The button comes up while Space is still down.
    tracker->stopWatchingSpace();
    tracker->clear();
    EXPECT_TRUE(localHandlers.empty());
    EXPECT_FALSE(tracker->isDragging());
    ASSERT_TRUE(globalHandler);
    globalHandler(space(AreaSelectionKeyEvent::Type::keyDown));

    tracker->begin(QPointF(10, 10), nullptr);
    tracker->applyPointerSample(QPointF(60, 40));
    EXPECT_EQ(tracker->rect(), QRectF(10, 10, 50, 30)) << "the next drag resizes again";
    EXPECT_EQ(tracker->currentPoint(), QPointF(60, 40));

    tracker.reset();
    EXPECT_FALSE(globalHandler(space(AreaSelectionKeyEvent::Type::keyUp)));
}
