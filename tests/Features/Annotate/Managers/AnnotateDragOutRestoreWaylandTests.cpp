// How the editor window comes back after a drag-out on the test command's two-output sway desktop,
// where the editor stays shown while its drag runs and the drop leaves sway's focus with the
// window dropped on: in front with the keyboard, or behind and without it, as the settings and the
// drop say.
#include "Features/Annotate/Managers/AnnotateEditorOutputsFixture.h"
#include "Platform/Wayland/SwayWindowPlacement.h"
#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

TEST_F(AnnotateEditorOutputsTest, AfterADragOutOnSwayTheEditorHasTheKeyboardExactlyWhenItComesForward)
{
    DZ_REQUIRE_WAYLAND();
    // The process's own placement follows the windows, as the program's loader starts it.
    ASSERT_TRUE(dynamic_cast<SwayWindowPlacement*>(OwnWindowKeyboard::current())) << "not a sway session";
    // The window the user works in and drops on, on the first output.
    const WaylandOutputFocus first(u"HEADLESS-1"_s);
    ASSERT_TRUE(first.focused);
    FootWindow foot(u"dz-drop-target"_s);
    ASSERT_TRUE(foot.container) << "foot is not installed or did not open";

    // The editor floats on the second output, as editors do.
    ASSERT_TRUE(focusWaylandOutput(u"HEADLESS-2"_s));
    window->setProperty(SwayWindowPlacement::floatsAtOwnSize, true);
    window->setWindowTitle(u"dz-editor-dragged-from"_s);
    windowHidesDuringDrag = false;
    open({.sourcePath = writeImageFile(u"shot.png"_s)});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    std::optional<qint64> editor;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (editor = ownSwayContainerTitled(u"dz-editor-dragged-from"_s)).has_value(); }, 5000));

    const struct {
        const char* name;
        bool success;
        bool bringForward;
        bool inFront;
    } cases[] = {
        {"dropped, brought forward", true, true, true},
        {"not dropped, the pointer on the other output", false, false, true},
        {"dropped, neither closed nor brought forward", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(swayCommand({u"[con_id=%1] focus"_s.arg(*editor)}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == *editor && QGuiApplication::focusWindow() == window->windowHandle(); }, 5000));
        defaults.set(u"annotate.closeAfterDrag"_s, false);
        defaults.set(u"annotate.bringForwardAfterDrag"_s, c.bringForward);

        outputs->dragOut().handleDragStarted();
        ASSERT_TRUE(window->isVisible()) << "a Wayland drag keeps its source window";
        // The drag ends over foot, which sway focuses.
        ASSERT_TRUE(swayCommand({u"[con_id=%1] focus"_s.arg(*foot.container)}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocus() == *foot.container; }, 5000));
        outputs->dragOut().handleDragEnded(c.success);

        const qint64 expected = c.inFront ? *editor : *foot.container;
        EXPECT_TRUE(QTest::qWaitFor([&] { return swayFocus() == expected; }, 5000))
            << "sway's focus: " << swayFocus() << ", the editor " << *editor << ", foot " << *foot.container;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (QGuiApplication::focusWindow() == window->windowHandle()) == c.inFront; }, 5000));
        EXPECT_TRUE(state->hasUnsavedChanges()) << "the edits stay in the window";
    }
    window->hide();
}
