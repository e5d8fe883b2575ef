#include "Services/ScreenRecording/MouseClickHighlightService.h"

#include "support/FakeGlobalInputMonitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Rig {
    std::shared_ptr<FakeGlobalInputMonitor> monitor = std::make_shared<FakeGlobalInputMonitor>();
    QPointF pointer{0, 0};
    double time = 100;
    MouseClickHighlightService service{{.input = monitor, .pointerLocation = [this] { return pointer; }, .mediaTime = [this] { return time; }}};
    std::vector<QString> heard;

    void listen(bool moves)
    {
        service.onMouseDown = [this](QPointF p) { heard.push_back(QStringLiteral("down %1,%2").arg(p.x()).arg(p.y())); };
        service.onMouseUp = [this] { heard.push_back(QStringLiteral("up")); };
        service.onMouseDragged = [this](QPointF p) { heard.push_back(QStringLiteral("drag %1,%2").arg(p.x()).arg(p.y())); };
        if (moves)
            service.onMouseMoved = [this](QPointF p) { heard.push_back(QStringLiteral("move %1,%2").arg(p.x()).arg(p.y())); };
    }
    void at(double x, double y, double seconds)
    {
        pointer = {x, y};
        time += seconds;
    }
};

const QRectF kArea(100, 100, 400, 300);

}  // namespace

TEST(MouseClickHighlightService, PressesInsideTheAreaStartARingThatTheReleaseEnds)
{
    Rig rig;
    rig.listen(false);
    rig.service.start(kArea);
    rig.service.start(QRectF(0, 0, 10, 10));  // already running: the area stays
    ASSERT_TRUE(rig.monitor->isRunning());

    rig.at(150, 150, 0.1);
    rig.monitor->button(Qt::LeftButton, true);
    rig.monitor->button(Qt::LeftButton, false);
    // The right button as the left; the middle one draws nothing.
    rig.at(499, 399, 0.1);
    rig.monitor->button(Qt::RightButton, true);
    rig.monitor->button(Qt::RightButton, false);
    rig.monitor->button(Qt::MiddleButton, true);
    rig.monitor->button(Qt::MiddleButton, false);
    // Outside (the right and top edges are outside): nothing, and its release ends nothing.
    rig.at(500, 200, 0.1);
    rig.monitor->button(Qt::LeftButton, true);
    rig.at(200, 400, 0.1);
    rig.monitor->button(Qt::LeftButton, true);
    rig.monitor->button(Qt::LeftButton, false);
    rig.at(100, 100, 0.1);
    rig.monitor->button(Qt::LeftButton, true);
    EXPECT_EQ(rig.heard, (std::vector<QString>{"down 150,150", "up", "down 499,399", "up", "down 100,100"}));
}

TEST(MouseClickHighlightService, DragsFollowAHeldPressOutsideTheAreaAtMostEvery8Ms)
{
    Rig rig;
    rig.listen(false);
    rig.service.start(kArea);
    rig.at(200, 200, 0.1);
    rig.monitor->motion();  // no press yet: no drag, and moves are not followed
    rig.monitor->button(Qt::LeftButton, true);
    rig.at(300, 300, 0.001);
    rig.monitor->motion();
    rig.at(600, 50, 0.004);  // 5 ms after the last report: dropped
    rig.monitor->motion();
    rig.at(700, 20, 0.004);
    rig.monitor->motion();
    rig.monitor->button(Qt::LeftButton, false);
    rig.at(710, 20, 0.1);
    rig.monitor->motion();
    EXPECT_EQ(rig.heard, (std::vector<QString>{"down 200,200", "drag 300,300", "drag 700,20", "up"}));
}

TEST(MouseClickHighlightService, MovesAreFollowedOnlyWhenAskedForAtTheStartAndEveryCallbackGoesAtTheStop)
{
    Rig rig;
    rig.listen(true);
    rig.service.start(kArea);
    rig.at(20, 20, 0.1);
    rig.monitor->motion();
    rig.at(21, 20, 0.002);
    rig.monitor->motion();
    rig.at(150, 150, 0.01);
    rig.monitor->button(Qt::LeftButton, true);
    rig.at(160, 150, 0.01);
    rig.monitor->motion();  // a drag is a move too
    EXPECT_EQ(rig.heard, (std::vector<QString>{"move 20,20", "down 150,150", "drag 160,150", "move 160,150"}));

    rig.service.stop();
    EXPECT_FALSE(rig.monitor->isRunning());
    EXPECT_FALSE(rig.service.onMouseDown || rig.service.onMouseUp || rig.service.onMouseDragged || rig.service.onMouseMoved);

    // Set after the start: moves stay unheard.
    Rig late;
    late.listen(false);
    late.service.start(kArea);
    late.service.onMouseMoved = [&](QPointF) { late.heard.push_back(QStringLiteral("move")); };
    late.at(20, 20, 0.1);
    late.monitor->motion();
    EXPECT_TRUE(late.heard.empty());
}
