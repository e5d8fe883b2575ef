// How the editor window comes back after a drag-out, under a real window manager: behind the
// other windows and not active, or in front and active, as the settings and the drop say.
#include "Features/Annotate/Managers/AnnotateEditorOutputsFixture.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct AnnotateDragOutRestoreTest : AnnotateEditorOutputsTest {
    X11WindowFixture desktop{qEnvironmentVariable("DISPLAY")};

    uint32_t editorWindow() const { return uint32_t(window->winId()); }
    // Whether the window manager stacks the editor above `other` (its clients, bottom first).
    std::optional<bool> editorIsAbove(uint32_t other) const
    {
        const QList<uint32_t> stacking = desktop.clientStacking();
        const qsizetype editor = stacking.indexOf(editorWindow());
        const qsizetype below = stacking.indexOf(other);
        if (editor < 0 || below < 0)
            return std::nullopt;
        return editor > below;
    }
    // The window manager's word (Qt's active window follows it a few events later).
    bool editorHasFocus() const { return desktop.inputFocus() == editorWindow(); }
};

}  // namespace

TEST_F(AnnotateDragOutRestoreTest, TheWindowComesBackBehindOrInFrontAsTheDropAndSettingsSay)
{
    DZ_REQUIRE_X11();
    ASSERT_TRUE(desktop.isConnected());
    const struct {
        const char* name;
        bool success;
        bool bringForward;
        bool inFront;
    } cases[] = {
        {"dropped, neither closed nor brought forward", true, false, false},
        {"dropped, brought forward", true, true, true},
        {"not dropped", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The drop target: another program's window, where the user dropped the image.
        const uint32_t target = desktop.showManaged(QRect(200, 150, 500, 400), Qt::darkGreen, u"Drop target"_s);
        open({.sourcePath = writeImageFile(u"shot.png"_s)});
        window->setGeometry(300, 200, 400, 300);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(desktop.activate(editorWindow()));
        ASSERT_TRUE(desktop.waitForWindowManager());
        ASSERT_EQ(editorIsAbove(target), std::optional(true));
        defaults.set(u"annotate.closeAfterDrag"_s, false);
        defaults.set(u"annotate.bringForwardAfterDrag"_s, c.bringForward);

        outputs->dragOut().handleDragStarted();
        ASSERT_FALSE(window->isVisible());
        ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
            QCoreApplication::processEvents();
            return !desktop.isViewable(editorWindow());
        }));
        ASSERT_TRUE(desktop.activate(target));  // the drop lands on the target, which the user works in
        outputs->dragOut().handleDragEnded(c.success);

        // Back once the window manager has framed and stacked it again.
        EXPECT_TRUE(X11WindowFixture::waitUntil([&] {
            QCoreApplication::processEvents();
            return desktop.isViewable(editorWindow()) && editorIsAbove(target) == std::optional(c.inFront);
        })) << "the editor's place in the stack: " << (editorIsAbove(target) ? *editorIsAbove(target) ? "above" : "below" : "none");
        ASSERT_TRUE(desktop.waitForWindowManager());
        settle();
        EXPECT_EQ(editorIsAbove(target), std::optional(c.inFront));
        EXPECT_EQ(editorHasFocus(), c.inFront) << "the focus is on " << desktop.inputFocus() << ", the editor is "
                                               << editorWindow() << ", the drop target " << target;
        EXPECT_TRUE(state->hasUnsavedChanges()) << "the edits stay in the window";

        window->hide();
        desktop.destroy(target);
        desktop.sync();
    }
}
