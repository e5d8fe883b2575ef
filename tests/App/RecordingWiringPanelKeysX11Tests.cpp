// The record panel of the wired coordinator under openbox, used from the keyboard through XTest
// while another program had the focus: the panel takes the keys when it shows and gives them back
// when it closes, Return presses the record button, and Escape closes an open menu before it ends
// the session.

#include "App/Wiring/RecordingWiring.h"

#include "Features/Recording/Components/OvetRecordPanelMenus.h"
#include "Features/Recording/Components/OvetRecordPanelView.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "support/FocusedProgram.h"
#include "support/KeptSettings.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// X keycodes of Xvfb's US keyboard.
constexpr uint8_t kXKeyEscape = 9, kXKeyReturn = 36;

RecordingToolbarWindow* shownToolbar()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* toolbar = qobject_cast<RecordingToolbarWindow*>(w); toolbar && toolbar->isVisible())
            return toolbar;
    return nullptr;
}

// A session of the wired coordinator over the area, begun while `program` has the focus; the
// record button's save folder is refused (and counted), its alert answered at once.
struct PanelSession {
    int folderRequests = 0;
    int alerts = 0;
    int ended = 0;
    std::unique_ptr<RecordingCoordinator> coordinator;

    PanelSession()
    {
        installRecordingWiring();
        RecordingCoordinator::Dependencies dependencies = recordingCoordinatorDependencies(recordingSessionWindows());
        dependencies.ensureExportDirectory = [this](const QString&) -> std::optional<QString> {
            ++folderRequests;
            return std::nullopt;
        };
        dependencies.runModalAlert = [this](const RecordingSessionUI::Alert&) {
            ++alerts;
            return -1;
        };
        coordinator = std::make_unique<RecordingCoordinator>(std::move(dependencies));
        coordinator->showToolbar(QRectF(300, 300, 400, 300), RecordingCaptureMode::area, std::nullopt, [this] { ++ended; });
    }
    ~PanelSession()
    {
        if (coordinator->isActive())
            coordinator->deleteFromShortcut();
        (void)QTest::qWaitFor([&] { return !coordinator->isActive(); }, 5000);
    }
};

void click(XTestInput& input, const QWidget* widget)
{
    input.move(widget->mapToGlobal(widget->rect().center()));
    input.button(1, true);
    input.button(1, false);
}

}  // namespace

TEST(RecordingWiringPanelKeys, EscapeClosesAnOpenMenuAloneAndASecondEndsTheSession)
{
    DZ_REQUIRE_X11();
    const QString display = qEnvironmentVariable("DISPLAY");
    FocusedProgram program(display, QRect(900, 100, 200, 200));
    XTestInput input(display);
    ASSERT_TRUE(input.isConnected());

    PanelSession session;
    QPointer<RecordingToolbarWindow> toolbar;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (toolbar = shownToolbar()) != nullptr; }, 5000));
    QPointer<OvetRecordPanelView> panel = qobject_cast<OvetRecordPanelView*>(toolbar->content());
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar));

    const KeptSettings kept(UserDefaults::shared(), {RecordingSettingKeys::outputMode.name()});
    toolbar->state().setOutputMode(RecordingOutputMode::video);
    const std::pair<QPointer<OvetDeviceMenuTile>, RecordingOutputMode> steps[] = {
        {panel->mouseEffectsTile(), RecordingOutputMode::gif},
        {panel->microphoneTile(), RecordingOutputMode::video},
    };
    for (const auto& [tile, format] : steps) {
        // The session's windows go with it.
        ASSERT_TRUE(tile && panel && toolbar) << "the session ended";
        SCOPED_TRACE(tile->objectName().toStdString());
        tile->setEnabled(true);  // the microphone's tile takes clicks without a sound server too
        const QPointer<QMenu> menu = tile->menu();
        click(input, tile);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        input.key(kXKeyEscape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu || !menu->isVisible(); }, 5000));
        ASSERT_TRUE(panel) << "the session ended with the menu";
        // A press on a format after it shows the Escape was handled in full.
        click(input, panel->formatButtons().at(format == RecordingOutputMode::video ? 0 : 1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !toolbar || !session.coordinator->isActive() || toolbar->state().outputMode() == format; },
                                    5000));
        ASSERT_TRUE(session.coordinator->isActive());
        EXPECT_EQ(session.ended, 0);
        EXPECT_EQ(shownToolbar(), toolbar);
    }

    input.key(kXKeyEscape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.ended == 1; }, 5000));
    EXPECT_FALSE(session.coordinator->isActive());
}
