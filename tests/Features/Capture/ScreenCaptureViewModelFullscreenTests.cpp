#include "Features/Capture/ScreenCaptureViewModel.h"

#include "support/CaptureManagerFixture.h"
#include "support/SyntheticTopologies.h"
#include "ViewModelFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The full-screen command over fake screens, with one window of the program's own whose hiding
// and showing are recorded against the grabs made so far.
struct FullscreenFixture : AfterCaptureParts {
    CaptureManagerFixture capture{SyntheticTopologies::sideBySide()};
    QWidget window;
    std::vector<std::pair<QString, std::size_t>> windowEvents;  // "out" / "front", grabs made by then
    std::unique_ptr<ScreenCaptureViewModel> model;

    FullscreenFixture()
    {
        capture.make();

        OwnWindowOperations ops;
        ops.windows = [this] { return QList<QWidget*>{&window}; };
        ops.keyWindow = [] { return nullptr; };
        ops.mainWindow = [] { return nullptr; };
        ops.isApplicationActive = [] { return false; };
        ops.isHideable = [](QWidget*) { return true; };
        ops.canBecomeKey = [](QWidget*) { return false; };
        ops.orderOut = [this](QWidget*) { windowEvents.emplace_back(u"out"_s, capture.grabber->calls.size()); };
        ops.orderFront = [this](QWidget*) { windowEvents.emplace_back(u"front"_s, capture.grabber->calls.size()); };
        ops.orderFrontWithoutActivating = ops.orderFront;
        ops.makeKeyAndOrderFront = [](QWidget*) {};
        ops.activateApplication = [] {};
        ops.postMouseMoved = [] {};

        ScreenCaptureViewModel::Dependencies d = dependencies(*capture.manager);
        d.ownWindows = ops;
        d.isWindowOnScreen = [](uintptr_t) { return false; };
        d.activeDisplayID = [this] { return capture.grabber->topology.displays().back().id; };
        model = std::make_unique<ScreenCaptureViewModel>(std::move(d));
        model->setWindowHideSettleDelays(std::chrono::nanoseconds(0));
    }

    CaptureResult run()
    {
        model->captureFullscreen();
        // The windows come back and the sound plays in the same step that publishes the result.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->lastCaptureResult().has_value(); }, 10000));
        return model->lastCaptureResult().value_or(CaptureResult::failure(CaptureError::cancelled()));
    }
};

} // namespace

// The program's windows go before the grab and come back after it, unless the program is to be
// in the picture; a capture that saves nothing plays no sound and still gives the windows back.
TEST(ScreenCaptureViewModelFullscreen, OwnWindowsStayOutOfTheGrabAndComeBack)
{
    const struct {
        const char* name;
        bool includeOwnApp;
        bool displayFails;
        std::vector<std::pair<QString, std::size_t>> windowEvents;
        bool saved;
    } cases[] = {
        {"own windows hidden", false, false, {{u"out"_s, 0}, {u"front"_s, 1}}, true},
        {"own application included", true, false, {}, true},
        {"the display fails", false, true, {{u"out"_s, 0}, {u"front"_s, 1}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FullscreenFixture f;
        f.defaults.set(u"dadevoviza.includeOwnApp"_s, c.includeOwnApp);
        const uint32_t target = f.capture.grabber->topology.displays().back().id;
        if (c.displayFails)
            f.capture.grabber->failingDisplays.insert(target);

        const CaptureResult result = f.run();
        EXPECT_EQ(f.windowEvents, c.windowEvents);
        ASSERT_EQ(f.capture.grabber->calls.size(), 1u);
        // Only the display under the pointer.
        EXPECT_EQ(f.capture.grabber->calls.front().ids, std::vector<uint32_t>{target});
        EXPECT_EQ(result.isSuccess(), c.saved);
        EXPECT_EQ(f.sounds, c.saved ? 1 : 0);
        EXPECT_EQ(QDir(f.exportDir.path()).entryList(QDir::Files).size(), c.saved ? 1 : 0);
        EXPECT_FALSE(f.model->isCapturing());
    }
}
