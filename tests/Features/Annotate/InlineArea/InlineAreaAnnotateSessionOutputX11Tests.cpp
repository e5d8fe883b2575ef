#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Annotate/Views/OCRResultPopoverWindow.h"
#include "Platform/X11/DialogWindowLevel.h"
#include "Platform/X11/X11Connection.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The position of a window's top-level ancestor (its window manager frame, or itself) among the
// root's children, bottom first; -1 when it is not there.
int stackingIndex(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_window_t topLevel = window;
    for (;;) {
        auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, topLevel), nullptr);
        if (!tree)
            return -1;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            break;
        topLevel = parent;
    }
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return -1;
    int index = -1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        if (children[i] == topLevel)
            index = i;
    std::free(tree);
    return index;
}

struct InlineOutputX11Test : ::testing::Test, InlineSessionFixture {
    // Before the coordinator: its end cancels the running session, which answers here.
    std::vector<CaptureResult> answers;
    InlineAreaAnnotateCoordinator coordinator{[this] { return environment(); }};

    ~InlineOutputX11Test() override
    {
        if (QWidget* panel = OCRResultPopoverWindow::shared().currentPanel())
            panel->close();
    }

    // A session over the whole primary screen, its one panel shown: that panel, or null.
    InlineAreaAnnotatePanel* startOnPrimaryScreen()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return nullptr;
        coordinator.start(wholeScreenRequest(screen), [this](CaptureResult r) { answers.push_back(std::move(r)); });
        const QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
        if (panels.size() != 1 || !QTest::qWaitForWindowExposed(panels.front()) || !coordinator.activeSession())
            return nullptr;
        return panels.front();
    }
};

}  // namespace

// The panel opened from a running session's "Image to Text" stacks above the session's panels,
// which stay up, with or without a window manager restacking its own windows.
TEST_F(InlineOutputX11Test, TheImageToTextPanelShowsAboveTheSessionsPanels)
{
    InlineAreaAnnotatePanel* shown = startOnPrimaryScreen();
    ASSERT_TRUE(shown);
    const auto session = coordinator.activeSession();
    session->beginAnnotating(QRectF(200, 300, 400, 200));
    session->showImageToText();
    QWidget* ocr = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (ocr = OCRResultPopoverWindow::shared().currentPanel()) && ocr->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ocr));

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const auto above = [&] {
        X11::roundTrip(c);
        const int panelIndex = stackingIndex(c, xcb_window_t(shown->winId()));
        const int ocrIndex = stackingIndex(c, xcb_window_t(ocr->winId()));
        return panelIndex >= 0 && ocrIndex > panelIndex;
    };
    EXPECT_TRUE(QTest::qWaitFor(above, 3000));
    // It stays there while the session goes on.
    QTest::qWait(300);
    EXPECT_TRUE(above());
    EXPECT_TRUE(coordinator.isActive());
    EXPECT_TRUE(answers.empty());
    xcb_disconnect(c);
}

// With "download.asksForLocation" on, the save panel of the session's download comes above the
// session's panels, where it can be seen and used; dismissed, the session goes on.
TEST_F(InlineOutputX11Test, TheSavePanelOfADownloadShowsAboveTheSessionsPanels)
{
    DialogWindowLevel::follow();
    defaults.set(QStringLiteral("download.asksForLocation"), true);
    InlineAreaAnnotatePanel* shown = startOnPrimaryScreen();
    ASSERT_TRUE(shown);
    const auto session = coordinator.activeSession();
    session->beginAnnotating(QRectF(200, 300, 400, 200));

    session->download();
    QFileDialog* panel = nullptr;
    const auto findPanel = [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible())
                panel = dialog;
        return panel && QTest::qWaitForWindowExposed(panel, 100);
    };
    ASSERT_TRUE(QTest::qWaitFor(findPanel, 10000));

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const auto above = [&] {
        X11::roundTrip(c);
        const int panelIndex = stackingIndex(c, xcb_window_t(shown->winId()));
        const int dialogIndex = stackingIndex(c, xcb_window_t(panel->winId()));
        return panelIndex >= 0 && dialogIndex > panelIndex;
    };
    EXPECT_TRUE(QTest::qWaitFor(above, 3000));
    xcb_disconnect(c);

    panel->reject();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !session->isOutputPending(); }, 3000));
    EXPECT_TRUE(coordinator.isActive());
    EXPECT_TRUE(answers.empty());
}

// Each result panel opened from the area's toolbar lies beside the area clear of the toolbar, so
// the toolbar's buttons stay in sight: with the panel on the area's right and on its left.
TEST_F(InlineOutputX11Test, ResultPanelsOpenClearOfTheAreasToolbar)
{
    InlineAreaAnnotatePanel* shown = startOnPrimaryScreen();
    ASSERT_TRUE(shown);
    const auto session = coordinator.activeSession();

    // Small areas whose toolbar, wider than they are, reaches past the side the panel takes; and a
    // wide one with no room beside it and its toolbar, where the panel may cover the area alone.
    const double width = shown->screen()->geometry().width();
    const struct {
        const char* side;
        QRectF rect;
        bool beside;
    } areas[] = {
        {"panel on the right", {40, 300, 200, 100}, true},
        {"panel on the left", {width - 240, 300, 200, 100}, true},
        {"no room beside", {200, 450, width - 420, 200}, false},
    };
    const struct {
        const char* name;
        void (InlineAreaAnnotateSession::*open)();
    } outputs[] = {
        {"translate", &InlineAreaAnnotateSession::showTranslate},
        {"QR code", &InlineAreaAnnotateSession::readQRCode},
        {"image to text", &InlineAreaAnnotateSession::showImageToText},
    };
    CaptureOutputPanelPresenter& presenter = CaptureOutputPanelPresenter::shared();
    for (const auto& [side, area, beside] : areas) {
        SCOPED_TRACE(side);
        session->beginAnnotating(area);
        QWidget* deck = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const InlineAreaAnnotatingControls* controls = shown->rootView()->annotatingControls();
            deck = controls ? controls->deck() : nullptr;
            return deck && deck->isVisible();
        }, 5000));
        const QRect toolbar(deck->mapToGlobal(QPoint(0, 0)), deck->size());
        for (const auto& output : outputs) {
            SCOPED_TRACE(output.name);
            (session.get()->*output.open)();
            CaptureOutputPanel* panel = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (panel = presenter.panel()) && panel->isVisible(); }, 5000));
            const QRect frame = panel->geometry();
            EXPECT_FALSE(frame.intersects(toolbar)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
            if (beside)
                EXPECT_FALSE(frame.intersects(area.toRect()));
            presenter.dismiss();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !presenter.panel(); }, 5000));
        }
    }
    EXPECT_TRUE(coordinator.isActive());
    EXPECT_TRUE(answers.empty());
}
