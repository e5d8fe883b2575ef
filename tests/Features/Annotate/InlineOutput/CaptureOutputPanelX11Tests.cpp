#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Annotate/InlineOutput/CaptureOutputClipboard.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "support/TestLogger.h"
#include "support/TestToasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct OutputPanelOverSessionX11Test : ::testing::Test, InlineSessionFixture {
    std::vector<CaptureResult> answers;
    std::unique_ptr<InlineAreaAnnotateCoordinator> owner =
        std::make_unique<InlineAreaAnnotateCoordinator>([this] { return environment(); });
    InlineAreaAnnotateCoordinator& coordinator = *owner;
    CaptureOutputPanelPresenter presenter{CaptureOutputPanelPresenter::defaultDependencies()};

    ~OutputPanelOverSessionX11Test() override
    {
        presenter.dismiss();
        owner.reset();
        // The closed panels and sessions go before the fixture they point into.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts an in-place session over the primary screen and waits until its panel is shown.
    void startSession()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        const QRectF frame(QPointF(0, 0), screen->geometry().size());
        const InlineTestDisplay display{.id = 1, .frame = frame};
        InlineAreaAnnotateRequest request;
        request.screens = {InlineAreaScreen{1, frame, frame, screen}};
        request.primaryDisplayID = 1;
        auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(snapshots({display})));
        request.backdrops = frozen->backdrops();
        request.frozenSession = frozen;
        coordinator.start(request, [this](CaptureResult r) { answers.push_back(std::move(r)); });
        ASSERT_EQ(coordinator.activeWindows().size(), 1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(coordinator.activeWindows().front()));
        coordinator.activeSession()->beginAnnotating(QRectF(200, 300, 400, 200));
    }
    void present()
    {
        auto* content = new QLineEdit;
        content->setObjectName(u"content"_s);
        presenter.present(content, QSizeF(360, 260), QRectF(200, 300, 400, 200));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(presenter.panel()));
    }
};

}  // namespace

// Over a running session the panel is above the session's level; the first session panel that
// closes drops it to the floating level, and nothing else changes it.
TEST_F(OutputPanelOverSessionX11Test, AnInPlacePanelClosingDropsTheLevelOnce)
{
    ASSERT_NO_FATAL_FAILURE(startSession());
    ASSERT_NO_FATAL_FAILURE(present());
    CaptureOutputPanel* panel = presenter.panel();
    EXPECT_EQ(panel->level(), CaptureOutputPanel::raisedLevel);

    QWidget unrelated;
    unrelated.show();
    unrelated.close();
    EXPECT_EQ(panel->level(), CaptureOutputPanel::raisedLevel);
    EXPECT_TRUE(presenter.isObservingOverlayClose());

    // The coordinator's end cancels the session and closes its panel.
    owner.reset();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(presenter.panel(), panel);
    EXPECT_EQ(panel->level(), CaptureOutputPanel::floatingLevel);
    EXPECT_FALSE(presenter.isObservingOverlayClose());
    // It stays on screen after the session.
    EXPECT_TRUE(panel->isVisible());

    // No longer watching: a later in-place panel's close changes nothing.
    QWidget another;
    another.show();
    another.close();
    EXPECT_EQ(panel->level(), CaptureOutputPanel::floatingLevel);
}

// Keys typed in the panel over a running session are the panel's: Escape closes the panel and
// leaves the session running.
TEST_F(OutputPanelOverSessionX11Test, KeysInThePanelPassTheSession)
{
    ASSERT_NO_FATAL_FAILURE(startSession());
    ASSERT_NO_FATAL_FAILURE(present());
    auto* content = presenter.panel()->findChild<QLineEdit*>(u"content"_s);
    QTest::keyClicks(content, u"abc"_s);
    EXPECT_EQ(content->text(), u"abc"_s);
    QTest::keyClick(content, Qt::Key_Escape);
    EXPECT_EQ(presenter.panel(), nullptr);
    EXPECT_TRUE(coordinator.isActive());
    EXPECT_TRUE(answers.empty());
}

// On a real X clipboard: the text is taken, and the toast says so.
TEST(CaptureOutputClipboardX11, ToastOnlyOnceTheClipboardHoldsTheText)
{
    TestLogger logger;
    TestToasts toasts;
    const QString text = u"https://example.com/%1"_s.arg(QCoreApplication::applicationPid());
    EXPECT_TRUE(CaptureOutputClipboard::copy(text, {.clipboard = QGuiApplication::clipboard(), .toasts = &toasts.manager,
                                                    .logger = &logger.logger()}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    EXPECT_EQ(toasts.shownMessage(), u"Copied to clipboard"_s);
    ASSERT_TRUE(toasts.shown());
    EXPECT_EQ(toasts.dismissMilliseconds(), 1600);
    EXPECT_TRUE(logger.lines().filter(u"Copy to clipboard failed"_s).isEmpty());
}
