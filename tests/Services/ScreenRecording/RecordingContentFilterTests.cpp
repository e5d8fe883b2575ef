#include "Services/ScreenRecording/RecordingContentFilter.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/DesktopIconManager.h"
#include "Services/Capture/ShareableContentCache.h"

#include "support/FakeScreenGrabber.h"
#include "support/FakeWindowList.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int32_t kFilterOwnPid = 100;

WindowInfo filterWindow(uint32_t id, QString owner, int32_t pid, bool desktop = false)
{
    WindowInfo w = fakeWindow(id, QRect(0, 0, 100, 100), desktop ? WindowLayer::desktop : WindowLayer::normal, std::move(owner), pid);
    w.isDesktopElement = desktop;
    return w;
}

// Own windows 1 and 6, a browser 2, the desktop icons' program (desktop window 3, ordinary
// window 4) and a widget host 5; frontmost first.
std::vector<WindowInfo> filterWindows()
{
    return {filterWindow(1, u"dezavovuru"_s, kFilterOwnPid), filterWindow(2, u"Firefox"_s, 200),
            filterWindow(4, u"Pcmanfm"_s, 300),              filterWindow(5, u"Conky"_s, 400),
            filterWindow(6, u"dezavovuru"_s, kFilterOwnPid), filterWindow(3, u"Pcmanfm"_s, 300, true)};
}

DisplayInfo filterDisplay()
{
    DisplayInfo d;
    d.id = 7;
    d.name = u"screen"_s;
    d.frame = QRectF(0, 0, 1920, 1080);
    d.pixelGeometry = QRect(0, 0, 1920, 1080);
    d.isMain = true;
    return d;
}

ShareableContent filterContent(std::vector<WindowInfo> windows)
{
    ShareableContent content;
    content.topology = ScreenTopology({filterDisplay()});
    content.windows = std::move(windows);
    content.applications = ShareableContent::applicationsOf(content.windows);
    return content;
}

std::vector<uint32_t> ids(const std::vector<WindowInfo>& windows)
{
    std::vector<uint32_t> out;
    for (const WindowInfo& w : windows)
        out.push_back(w.windowId);
    return out;
}

std::vector<int32_t> pids(const std::vector<RunningApplication>& applications)
{
    std::vector<int32_t> out;
    for (const RunningApplication& a : applications)
        out.push_back(a.processId.value_or(-1));
    return out;
}

struct FilterRig {
    UserDefaults defaults{QString()};
    DesktopIconManager icons{defaults};
    TestLogger log;
    std::shared_ptr<FakeScreenGrabber> grabber = std::make_shared<FakeScreenGrabber>(ScreenTopology({filterDisplay()}));
    std::shared_ptr<FakeWindowList> windows = std::make_shared<FakeWindowList>();
    SystemClock clock;
    ShareableContentCache cache{{grabber, windows, &clock, &log.logger(), [] { return true; }, [](std::function<void()> f) { f(); }}};
    RecordingState state = RecordingState::preparing;
    bool stream = true;
    std::vector<AreaFrameFilter> applied;
    RecordingContentFilter filter{{cache, icons, log.logger(), kFilterOwnPid, [this] { return grabber->topology; }},
                                  {[this] { return state; }, [this] { return stream; },
                                   [this](const AreaFrameFilter& f) { applied.push_back(f); }, [] { return QRectF(10, 10, 100, 100); }}};

    FilterRig() { windows->all = filterWindows(); }

    bool waitForApplied(size_t count)
    {
        return QTest::qWaitFor([&] { return applied.size() >= count; }, 5000);
    }
    int entries(const QString& message) { return int(log.lines().filter(message).size()); }
};

} // namespace

TEST(RecordingContentFilter, BuildsTheFormThatTheSettingsAsk)
{
    using Form = RecordingContentFilterValue::Form;
    WindowCaptureTarget browser;
    browser.windowID = 2;
    WindowCaptureTarget closed;
    closed.windowID = 99;
    const struct {
        const char* name;
        RecordingContentFilter::Settings settings;
        std::vector<uint32_t> excluded, excepted;
        std::vector<WindowInfo> windows;
        Form form;
        std::vector<uint32_t> filterWindows;
        std::vector<int32_t> applications;
    } cases[] = {
        {"window recording with an own overlay", {true, false, false, browser}, {1}, {6, 2}, filterWindows(), Form::includingWindows, {2, 6}, {}},
        {"closed window falls back to the display", {true, false, false, closed}, {}, {6}, filterWindows(),
         Form::excludingApplications, {6}, {kFilterOwnPid}},
        {"own app, icons and widgets hidden", {true, true, true, {}}, {2}, {6}, filterWindows(), Form::excludingApplications, {6, 4},
         {kFilterOwnPid, 300, 400}},
        {"icons hidden, own app shown: exclusions not applied", {false, true, false, {}}, {2}, {}, filterWindows(),
         Form::excludingApplications, {4}, {300}},
        {"icons hidden without their program", {false, true, false, {}}, {2}, {}, {filterWindow(2, u"Firefox"_s, 200)},
         Form::excludingWindows, {2}, {}},
        {"own app shown: the named windows", {false, false, false, {}}, {2, 1}, {6}, filterWindows(), Form::excludingWindows, {1, 2}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilterRig rig;
        rig.filter.setSettings(c.settings);
        rig.filter.beginRecording(c.excluded);
        for (uint32_t w : c.excepted)
            rig.filter.addExceptedWindow(w);
        const RecordingContentFilterValue filter = rig.filter.makeContentFilter(filterDisplay(), filterContent(c.windows));
        EXPECT_EQ(filter.form, c.form);
        EXPECT_EQ(filter.displayID, 7u);
        EXPECT_EQ(ids(filter.windows), c.filterWindows);
        EXPECT_EQ(pids(filter.applications), c.applications);
        EXPECT_EQ(rig.entries(u"falling back to rect filter"_s), c.settings.windowTarget == closed ? 1 : 0);
    }
}

TEST(RecordingContentFilter, TheFrameFilterNamesProcessesAndTheirWindowsBarTheExcepted)
{
    FilterRig rig;
    rig.filter.setSettings({true, true, true, {}});
    rig.filter.addExceptedWindow(6);
    const ShareableContent content = filterContent(filterWindows());
    const AreaFrameFilter frames = rig.filter.makeContentFilter(filterDisplay(), content).frameFilter(content);
    EXPECT_EQ(frames.excludedProcesses, (std::vector<int32_t>{kFilterOwnPid, 300, 400}));
    EXPECT_EQ(frames.excludedWindows, (std::vector<uint32_t>{1, 5, 3}));
    EXPECT_EQ(frames.exceptedWindows, (std::vector<uint32_t>{6, 4}));
    EXPECT_TRUE(frames.includedWindows.empty());
}

TEST(RecordingContentFilter, AnOverlayTheWindowListDoesNotShowYetStaysInTheFrames)
{
    // Window 9 was shown a moment before it was registered; the window manager has not listed it.
    WindowCaptureTarget browser;
    browser.windowID = 2;
    const struct {
        const char* name;
        RecordingContentFilter::Settings settings;
        std::vector<uint32_t> excepted, included, excludedWindows;
    } cases[] = {
        {"display recording, own app hidden", {true, false, false, {}}, {6, 9}, {}, {1}},
        {"window recording", {true, false, false, browser}, {}, {2, 6, 9}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilterRig rig;
        rig.filter.setSettings(c.settings);
        rig.filter.addExceptedWindow(9);
        rig.filter.addExceptedWindow(6);
        const ShareableContent content = filterContent(filterWindows());
        const AreaFrameFilter frames = rig.filter.makeContentFilter(filterDisplay(), content).frameFilter(content);
        EXPECT_EQ(frames.exceptedWindows, c.excepted);
        EXPECT_EQ(frames.includedWindows, c.included);
        EXPECT_EQ(frames.excludedWindows, c.excludedWindows);
    }
}

TEST(RecordingContentFilter, UniqueListsKeepTheFirstOccurrence)
{
    const std::vector<WindowInfo> windows{filterWindow(2, u"a"_s, 1), filterWindow(1, u"b"_s, 1), filterWindow(2, u"c"_s, 1)};
    EXPECT_EQ(ids(RecordingContentFilter::uniqueWindows(windows)), (std::vector<uint32_t>{2, 1}));
    const std::vector<RunningApplication> applications{{5, u"x"_s}, {std::nullopt, u"y"_s}, {5, u"z"_s}, {std::nullopt, u"y"_s}};
    const auto unique = RecordingContentFilter::uniqueApplications(applications);
    ASSERT_EQ(unique.size(), 2u);
    EXPECT_EQ(unique[0].applicationName, u"x"_s);
    EXPECT_EQ(unique[1].applicationName, u"y"_s);
}

TEST(RecordingContentFilter, RuntimeExclusionsFollowTheStateAndTheStream)
{
    const struct {
        const char* name;
        RecordingState state;
        bool stream;
        std::vector<uint32_t> adds, removes;
        QString entry;
        std::vector<uint32_t> excludedAfter;
        size_t updates;
    } cases[] = {
        {"idle", RecordingState::idle, true, {2}, {}, u"Runtime window exclusion ignored: recorder idle"_s, {}, 0},
        {"twice", RecordingState::recording, true, {2, 2}, {}, u"Runtime window exclusion already present"_s, {2}, 1},
        {"no stream", RecordingState::preparing, false, {2}, {}, u"Runtime window exclusion skipped: no active stream"_s, {2}, 0},
        {"removed", RecordingState::paused, true, {2}, {2}, u"Runtime window exclusion removed"_s, {}, 2},
        {"unknown removal", RecordingState::recording, true, {}, {9}, u"Runtime window exclusion removal skipped: unknown window"_s, {}, 0},
        {"idle removal", RecordingState::idle, true, {}, {9}, u"Runtime window exclusion removal ignored: recorder idle"_s, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilterRig rig;
        rig.filter.setSettings({false, false, false, {}});
        rig.state = c.state;
        rig.stream = c.stream;
        for (uint32_t w : c.adds)
            rig.filter.addRuntimeExcludedWindow(w);
        for (uint32_t w : c.removes)
            rig.filter.removeRuntimeExcludedWindow(w);
        EXPECT_EQ(rig.entries(c.entry), 1);
        const QSet<uint32_t> expected(c.excludedAfter.begin(), c.excludedAfter.end());
        EXPECT_EQ(rig.filter.excludedWindowIDs(), expected);
        if (c.updates > 0) {
            ASSERT_TRUE(rig.waitForApplied(c.updates));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.applied.size(), c.updates);
    }
}

TEST(RecordingContentFilter, AnUpdateRebuildsTheWholeFilterFromFreshContent)
{
    FilterRig rig;
    rig.state = RecordingState::recording;
    // Own app hidden: a runtime exclusion rebuilds the filter, which does not list it.
    rig.filter.addRuntimeExcludedWindow(2);
    ASSERT_TRUE(rig.waitForApplied(1));
    EXPECT_EQ(rig.applied[0].excludedWindows, (std::vector<uint32_t>{1, 6}));
    // A window opened since is in the next filter.
    rig.windows->all.push_back(filterWindow(8, u"dezavovuru"_s, kFilterOwnPid));
    rig.filter.addExceptedWindow(6);
    ASSERT_TRUE(rig.waitForApplied(2));
    EXPECT_EQ(rig.applied[1].excludedWindows, (std::vector<uint32_t>{1, 8}));
    EXPECT_EQ(rig.applied[1].exceptedWindows, (std::vector<uint32_t>{6}));
    EXPECT_EQ(rig.entries(u"Recording content filter updated"_s), 2);

    // Excepted windows: skipped without a stream, and while the own app shows in a display recording.
    FilterRig shown;
    shown.filter.setSettings({false, false, false, {}});
    shown.filter.addExceptedWindow(6);
    shown.stream = false;
    shown.filter.addExceptedWindow(1);
    EXPECT_TRUE(shown.filter.exceptedWindowIDs().isEmpty());
    EXPECT_EQ(shown.entries(u"Excepted recording window skipped: own app is included"_s), 1);
    EXPECT_EQ(shown.entries(u"Excepted recording window skipped: no active stream"_s), 1);

    // Content that cannot be read, or without a display: logged, the old filter stays.
    FilterRig failing;
    failing.state = RecordingState::recording;
    failing.grabber->failure = ScreenGrabError{ScreenGrabErrorCode::displayUnavailable, u"gone"_s};
    failing.filter.updateContentFilter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return failing.entries(u"Failed to update recording content filter"_s) == 1; }, 5000));
    failing.grabber->failure.reset();
    failing.grabber->topology = ScreenTopology();
    failing.filter.updateContentFilter();
    ASSERT_TRUE(QTest::qWaitFor([&] { return failing.entries(u"Recording content filter update skipped: no current display"_s) == 1; }, 5000));
    EXPECT_TRUE(failing.applied.empty());
}
