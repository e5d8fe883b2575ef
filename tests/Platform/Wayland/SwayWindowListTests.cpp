#include "Platform/Wayland/SwayWindowList.h"

#include "Platform/ScreenTopology.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Two outputs side by side, the second at scale 1.5: logical 1280x720 each; in root pixels the
// second's 1920x1080 begins at 1280.
ScreenTopology twoOutputs()
{
    DisplayInfo one{displayIdForName(u"HEADLESS-1"_s), u"HEADLESS-1"_s, QRect(0, 0, 1280, 720), QRectF(0, 360, 1280, 720), {}, 1.0, true};
    DisplayInfo two{displayIdForName(u"HEADLESS-2"_s), u"HEADLESS-2"_s, QRect(1280, 0, 1920, 1080), QRectF(1280, 360, 1280, 720), {}, 1.5, false};
    return ScreenTopology({one, two});
}

// sway's tree: a tiled terminal and two floating windows (the later one on top) on the first
// output, an Xwayland client full screen over a tiled one on the second, a client on a hidden
// workspace and one in the scratchpad.
const char* kTree = R"({"id": 1, "type": "root", "nodes": [
  {"id": 2, "type": "output", "name": "__i3", "rect": {"x": 0, "y": 0, "width": 1280, "height": 720}, "nodes": [
    {"id": 3, "type": "workspace", "name": "__i3_scratch", "nodes": [], "floating_nodes": [
      {"id": 30, "type": "floating_con", "pid": 77, "app_id": "scratch", "name": "scratch", "visible": false,
       "rect": {"x": 10, "y": 10, "width": 100, "height": 100}, "nodes": [], "floating_nodes": []}]}]},
  {"id": 4, "type": "output", "name": "HEADLESS-1", "rect": {"x": 0, "y": 0, "width": 1280, "height": 720}, "nodes": [
    {"id": 5, "type": "workspace", "name": "1", "nodes": [
      {"id": 10, "type": "con", "pid": 100, "app_id": "foot", "name": "shell", "visible": true, "focused": false,
       "rect": {"x": 0, "y": 0, "width": 1280, "height": 720}, "nodes": [], "floating_nodes": []}],
     "floating_nodes": [
      {"id": 11, "type": "floating_con", "pid": 101, "app_id": "below", "name": "below", "visible": true,
       "rect": {"x": 100, "y": 100, "width": 300, "height": 200}, "nodes": [], "floating_nodes": []},
      {"id": 12, "type": "floating_con", "pid": 102, "app_id": "above", "name": "above", "visible": true, "focused": true,
       "rect": {"x": 200, "y": 150, "width": 300, "height": 200}, "nodes": [], "floating_nodes": []}]},
    {"id": 6, "type": "workspace", "name": "3", "nodes": [
      {"id": 13, "type": "con", "pid": 103, "app_id": "hidden", "name": "hidden", "visible": false,
       "rect": {"x": 0, "y": 0, "width": 1280, "height": 720}, "nodes": [], "floating_nodes": []}], "floating_nodes": []}]},
  {"id": 7, "type": "output", "name": "HEADLESS-2", "rect": {"x": 1280, "y": 0, "width": 1280, "height": 720}, "nodes": [
    {"id": 8, "type": "workspace", "name": "2", "nodes": [
      {"id": 9, "type": "con", "layout": "splith", "nodes": [
        {"id": 20, "type": "con", "pid": 200, "app_id": "tiled", "name": "tiled", "visible": true,
         "rect": {"x": 1280, "y": 0, "width": 640, "height": 720}, "nodes": [], "floating_nodes": []},
        {"id": 21, "type": "con", "pid": 201, "app_id": null, "window_properties": {"class": "XTerm"}, "name": "xterm",
         "visible": true, "fullscreen_mode": 1, "rect": {"x": 1280, "y": 0, "width": 1280, "height": 720}, "nodes": [],
         "floating_nodes": []}]}], "floating_nodes": []}]}]})";

} // namespace

// Client windows front to back on each output, in root pixels through their output's display,
// shown ones only unless asked; the outputs and workspaces themselves are no windows.
TEST(SwayWindowList, ListsTheClientWindowsFrontToBackInRootPixels)
{
    const QJsonObject tree = QJsonDocument::fromJson(kTree).object();
    const ScreenTopology topology = twoOutputs();
    struct Row {
        uint32_t id;
        QRect frame;
        bool onScreen;
        QString owner;
    };
    const struct {
        const char* name;
        bool onScreenOnly;
        std::vector<Row> rows;
    } cases[] = {
        {"shown",
         true,
         {{12, QRect(200, 150, 300, 200), true, u"above"_s},
          {11, QRect(100, 100, 300, 200), true, u"below"_s},
          {10, QRect(0, 0, 1280, 720), true, u"foot"_s},
          {21, QRect(1280, 0, 1920, 1080), true, u"XTerm"_s},
          {20, QRect(1280, 0, 960, 1080), true, u"tiled"_s}}},
        {"with hidden workspaces",
         false,
         {{12, QRect(200, 150, 300, 200), true, u"above"_s},
          {11, QRect(100, 100, 300, 200), true, u"below"_s},
          {10, QRect(0, 0, 1280, 720), true, u"foot"_s},
          {13, QRect(0, 0, 1280, 720), false, u"hidden"_s},
          {21, QRect(1280, 0, 1920, 1080), true, u"XTerm"_s},
          {20, QRect(1280, 0, 960, 1080), true, u"tiled"_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<WindowInfo> windows = SwayWindowList::windowsOfTree(tree, topology, {.onScreenOnly = c.onScreenOnly});
        ASSERT_EQ(windows.size(), c.rows.size());
        for (size_t i = 0; i < windows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(windows[i].windowId, c.rows[i].id);
            EXPECT_EQ(windows[i].frame, c.rows[i].frame);
            EXPECT_EQ(windows[i].isOnScreen, c.rows[i].onScreen);
            EXPECT_EQ(windows[i].ownerName, c.rows[i].owner);
        }
    }
    EXPECT_EQ(SwayWindowList::windowsOfTree(tree, topology, {})[1].title, u"below"_s);
    EXPECT_EQ(SwayWindowList::windowsOfTree(tree, topology, {})[1].ownerPid, 101);
    EXPECT_TRUE(SwayWindowList::windowsOfTree(tree, ScreenTopology(), {}).empty()) << "no display to place them on";
}

// The focused client and the focused output, as sway marks them.
TEST(SwayWindowList, TakesTheFocusedWindowAndOutput)
{
    EXPECT_EQ(SwayWindowList::focusedWindowOfTree(QJsonDocument::fromJson(kTree).object()), 12u);
    EXPECT_EQ(SwayWindowList::focusedWindowOfTree(QJsonObject()), std::nullopt);
    const QJsonArray outputs = QJsonDocument::fromJson(R"([{"name": "HEADLESS-1", "active": true, "focused": false},
        {"name": "HEADLESS-2", "active": true, "focused": true}])")
                                   .array();
    EXPECT_EQ(SwayWindowList::focusedOutputOf(outputs), u"HEADLESS-2"_s);
    EXPECT_EQ(SwayWindowList::focusedOutputOf(QJsonArray()), std::nullopt);
}

// sway knows our windows by container ids of its own: a window of ours is shown when a visible
// client of our process with its title is on its screen's output.
TEST(SwayWindowList, FindsOurShownWindowsByProcessTitleAndOutput)
{
    const QJsonObject tree = QJsonDocument::fromJson(kTree).object();
    const struct {
        const char* name;
        qint64 pid;
        std::vector<OwnWindow> own;
        std::set<uint64_t> shown;
    } cases[] = {
        {"full screen on its output", 201, {{7001, u"xterm"_s, u"HEADLESS-2"_s}}, {7001}},
        {"one of two", 201, {{7001, u"xterm"_s, u"HEADLESS-2"_s}, {7002, u"other"_s, u"HEADLESS-2"_s}}, {7001}},
        {"on another output", 201, {{7001, u"xterm"_s, u"HEADLESS-1"_s}}, {}},
        {"another process's", 200, {{7001, u"xterm"_s, u"HEADLESS-2"_s}}, {}},
        {"on a hidden workspace", 103, {{7001, u"hidden"_s, u"HEADLESS-1"_s}}, {}},
        {"in the scratchpad", 77, {{7001, u"scratch"_s, u"__i3"_s}}, {}},
        {"none of ours", 201, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SwayWindowList::ownWindowsShownInTree(tree, c.pid, c.own), c.shown);
    }
    // Qt may add the application's name to a title.
    const QJsonObject named = QJsonDocument::fromJson(R"({"type": "root", "nodes": [
      {"type": "output", "name": "HEADLESS-1", "nodes": [{"type": "workspace", "nodes": [
        {"id": 40, "type": "con", "pid": 300, "app_id": "dezavovuru", "name": "Selection \u2014 Dezavovuru V", "visible": true,
         "fullscreen_mode": 1, "nodes": [], "floating_nodes": []}], "floating_nodes": []}]}]})")
                                  .object();
    EXPECT_EQ(SwayWindowList::ownWindowsShownInTree(named, 300, {{9, u"Selection"_s, u"HEADLESS-1"_s}}), (std::set<uint64_t>{9}));
}
