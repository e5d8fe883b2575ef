#include "Features/Annotate/AnnotateMainView.h"

#include "Features/Annotate/Components/AnnotateCanvasPresetControls.h"
#include "Features/Annotate/Components/AnnotateCombineControlsView.h"
#include "Features/Annotate/Components/AnnotateSidebarFixture.h"
#include "Features/Annotate/Components/MockupControlsSection.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Platform/Desktop/NotificationCenter.h"

#include <QPropertyAnimation>

#include <gtest/gtest.h>

namespace {

// The editor's root view with the real sidebar and placeholders for every other part.
struct RootHarness : AnnotateSidebarFixture {
    NotificationCenter center;
    QWidget window;
    AnnotateWindowEventRouter router{&window, center};
    std::unique_ptr<AnnotateMainView> root;

    RootHarness()
    {
        wallpapers = std::make_unique<SystemWallpaperManager>(wallpaperDefaults, resources());
        AnnotateMainView::Parts parts;
        parts.sidebar = AnnotateMainView::sidebarOver(*wallpapers, palette, dialogs);
        root = std::make_unique<AnnotateMainView>(*state, router, std::move(parts), &window);
        window.resize(1000, 700);
        window.show();
    }

    AnnotateSidebarView* sidebarView() const { return qobject_cast<AnnotateSidebarView*>(root->sidebar()); }
};

} // namespace

TEST(AnnotateSidebarRootView, SidebarHoldsThePresetMockupAndCombineParts)
{
    RootHarness h;
    AnnotateSidebarView* sidebar = h.sidebarView();
    ASSERT_NE(sidebar, nullptr);
    EXPECT_NE(qobject_cast<AnnotateCanvasPresetControls*>(sidebar->presetControls()), nullptr);
    EXPECT_NE(qobject_cast<MockupControlsSection*>(sidebar->mockupControls()), nullptr);
    EXPECT_NE(qobject_cast<AnnotateCombineControlsView*>(sidebar->combineControls()), nullptr);
    EXPECT_EQ(h.root->combineControls(), sidebar->combineControls()) << "no second copy in the column";
    EXPECT_EQ(h.root->findChildren<AnnotateCombineControlsView*>().size(), 1);
    EXPECT_EQ(sidebar->parentWidget()->width(), AnnotateMainView::sidebarWidth);
}

TEST(AnnotateSidebarRootView, SidebarShowsOutsidePreviewWhileShowSidebarIsOn)
{
    RootHarness h;
    QWidget* sidebar = h.root->sidebar();
    const struct {
        const char* name;
        bool showSidebar;
        AnnotateEditorMode mode;
        bool shown;
    } cases[] = {
        {"annotate", true, AnnotateEditorMode::annotate, true},
        {"mockup", true, AnnotateEditorMode::mockup, true},
        {"preview", true, AnnotateEditorMode::preview, false},
        {"hidden", false, AnnotateEditorMode::annotate, false},
    };
    for (const auto& c : cases) {
        h.state->setShowSidebar(c.showSidebar);
        h.state->setEditorMode(c.mode);
        EXPECT_EQ(sidebar->isVisible(), c.shown) << c.name;
    }
    h.state->setShowSidebar(true);
    h.state->setEditorMode(AnnotateEditorMode::annotate);
    h.state->setIsCombineMode(true);
    EXPECT_TRUE(sidebar->isVisible());
    EXPECT_TRUE(h.root->combineControls()->isVisible());
}

TEST(AnnotateSidebarRootView, ToggleMovesTheSidebarInAndOutOverAFifthOfASecond)
{
    RootHarness h;
    QWidget* column = h.root->sidebar()->parentWidget()->parentWidget();
    QPropertyAnimation* transition = h.root->sidebarTransition();
    EXPECT_EQ(transition->duration(), 200);
    EXPECT_EQ(transition->easingCurve().type(), QEasingCurve::InOutQuad);
    // The transition is driven by its clock here; nothing waits on time.
    const struct {
        int time;
        int width;
    } steps[] = {{0, 0}, {50, 30}, {100, 120}, {150, 210}};
    h.state->toggleSidebarVisibility();
    EXPECT_TRUE(h.root->sidebar()->isVisible());
    for (const auto& s : steps) {
        transition->setCurrentTime(s.time);
        EXPECT_EQ(column->maximumWidth(), s.width) << s.time;
    }
    transition->setCurrentTime(200);
    EXPECT_EQ(transition->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(column->maximumWidth(), AnnotateMainView::sidebarWidth);

    h.state->toggleSidebarVisibility();
    EXPECT_FALSE(h.state->showSidebar());
    EXPECT_TRUE(h.root->sidebar()->isVisible()) << "still moving out";
    for (const auto& s : steps) {
        transition->setCurrentTime(s.time);
        EXPECT_EQ(column->maximumWidth(), AnnotateMainView::sidebarWidth - s.width) << s.time;
    }
    transition->setCurrentTime(200);
    EXPECT_FALSE(h.root->sidebar()->isVisible());
    EXPECT_FALSE(column->isVisible());

    // Turned back while moving out: it moves in again from where it was; a plain assignment shows at once.
    h.state->toggleSidebarVisibility();
    transition->setCurrentTime(100);
    h.state->toggleSidebarVisibility();
    transition->setCurrentTime(100);
    h.state->toggleSidebarVisibility();
    EXPECT_EQ(transition->startValue().toInt(), 60) << "from the width it had reached";
    h.state->setShowSidebar(false);
    EXPECT_EQ(transition->state(), QAbstractAnimation::Stopped);
    EXPECT_FALSE(h.root->sidebar()->isVisible());
    h.state->setShowSidebar(true);
    EXPECT_TRUE(h.root->sidebar()->isVisible());
    EXPECT_EQ(column->maximumWidth(), AnnotateMainView::sidebarWidth);
}

TEST(AnnotateSidebarRootView, TheToggleDoesNothingInPreview)
{
    RootHarness h;
    h.state->setEditorMode(AnnotateEditorMode::preview);
    h.state->toggleSidebarVisibility();
    EXPECT_FALSE(h.state->showSidebar());
    EXPECT_EQ(h.root->sidebarTransition()->state(), QAbstractAnimation::Stopped);
}

TEST(AnnotateSidebarRootView, CropEditingMovesTheSidebarOutAndBackIn)
{
    RootHarness h;
    QWidget* column = h.root->sidebar()->parentWidget()->parentWidget();
    QPropertyAnimation* transition = h.root->sidebarTransition();
    h.state->setShowSidebar(true);
    ASSERT_EQ(transition->state(), QAbstractAnimation::Stopped);

    h.state->beginCropInteraction();
    EXPECT_FALSE(h.state->showSidebar());
    EXPECT_EQ(transition->state(), QAbstractAnimation::Running);
    EXPECT_TRUE(h.root->sidebar()->isVisible()) << "still moving out";
    transition->setCurrentTime(200);
    EXPECT_FALSE(column->isVisible());

    h.state->confirmCropInteraction();
    EXPECT_TRUE(h.state->showSidebar());
    EXPECT_EQ(transition->state(), QAbstractAnimation::Running);
    transition->setCurrentTime(100);
    EXPECT_EQ(column->maximumWidth(), 120);
    transition->setCurrentTime(200);
    EXPECT_EQ(column->maximumWidth(), AnnotateMainView::sidebarWidth);
}
