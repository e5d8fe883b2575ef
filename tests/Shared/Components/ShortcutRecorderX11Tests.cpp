#include "Shared/Components/ShortcutRecorderModel.h"
#include "Shared/Components/ShortcutRecorderView.h"

#include "Platform/Core/DelayScheduler.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/XcbHotKeyRegistrar.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Shortcuts/KeyboardShortcutDelegate.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/ShortcutAction.h"
#include "Shared/Components/GlobalShortcutSuppression.h"
#include "Shared/Components/ShortcutButtonStyle.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QAction>
#include <QGuiApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// X keycodes of the server's evdev keyboard.
constexpr uint8_t kEscape = 9, kControl = 37, kShift = 50, kAlt = 64, kA = 38, kB = 56, kQ = 24, kPrint = 107;

class RecordingDelegate final : public KeyboardShortcutDelegate {
public:
    void shortcutTriggered(ShortcutAction action) override { actions.push_back(action); }
    std::vector<ShortcutAction> actions;
};

// The program's real hot keys on the test's X server, a settings window with recorder rows, and
// XTest typing into it.
class ShortcutRecorderX11 : public testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_X11();
        ASSERT_TRUE(registrar.isConnected());
        ASSERT_TRUE(input.isConnected());
        manager.setDelegate(&delegate);
        ASSERT_TRUE(hotKeysRegistered());
        window.setGeometry(100, 100, 600, 200);
        new QVBoxLayout(&window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
        // Without a window manager Qt's own focus request carries its last server time and may be
        // ignored after an earlier window's: XTest keys go where the server's focus is.
        ASSERT_TRUE(focusServerOn(static_cast<xcb_window_t>(window.winId())));
    }

    static bool focusServerOn(xcb_window_t target)
    {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return false;
        }
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, target, XCB_CURRENT_TIME);
        xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const bool focused = reply && reply->focus == target;
        std::free(reply);
        xcb_disconnect(c);
        return focused && QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }, 5000);
    }
    void TearDown() override { manager.setDelegate(nullptr); }

    bool hotKeysRegistered() const
    {
        const auto ids = manager.registeredHotkeyIDs();
        return std::find(ids.begin(), ids.end(), KeyboardShortcutManager::areaHotkeyID) != ids.end();
    }

    ShortcutRecorderModel* addRow()
    {
        auto& model = models.emplace_back() = std::make_unique<ShortcutRecorderModel>(
            ShortcutRecorderModel::Fields{.label = u"Area"_s,
                                          .shortcut = ShortcutConfig::defaultArea,
                                          .defaultShortcut = ShortcutConfig::defaultArea,
                                          .onShortcutChanged =
                                              [this](std::optional<ShortcutConfig> value) {
                                                  reports.push_back(value);
                                                  return owner ? owner(value) : true;
                                              }},
            suppression);
        auto* view = new ShortcutRecorderView(*model, DelayScheduler::system(), &window);
        window.layout()->addWidget(view);
        view->show();
        views.push_back(view);
        return model.get();
    }

    void click(QAbstractButton* button)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(button->window()));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void typeWith(std::initializer_list<uint8_t> modifiers, uint8_t key)
    {
        for (const uint8_t m : modifiers)
            input.keyState(m, true);
        input.key(key);
        for (const uint8_t m : modifiers)
            input.keyState(m, false);
    }

    UserDefaults defaults{QString()};
    XcbHotKeyRegistrar registrar{QString()};
    KeyboardShortcutManager manager{defaults, registrar, DiagnosticLogger::shared()};
    ForwardingShortcutSuppression<KeyboardShortcutManager> suppression{manager};
    RecordingDelegate delegate;
    // Outlive the window and its rows.
    std::vector<std::unique_ptr<ShortcutRecorderModel>> models;
    XTestInput input{qEnvironmentVariable("DISPLAY")};
    QWidget window;
    std::vector<ShortcutRecorderView*> views;
    std::vector<std::optional<ShortcutConfig>> reports;
    // The settings pane's part: stores what it accepts; empty accepts without storing.
    std::function<bool(std::optional<ShortcutConfig>)> owner;
};

TEST_F(ShortcutRecorderX11, AnAssignedHotKeyReachesTheRecordingRowAndIsGrabbedAgainAfterEscape)
{
    auto row = addRow();
    click(views[0]->recordButton());
    ASSERT_TRUE(row->isRecording());
    EXPECT_FALSE(hotKeysRegistered());

    typeWith({kControl, kShift}, kA);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 5000));
    EXPECT_EQ(reports.front(), ShortcutConfig::defaultArea);
    EXPECT_FALSE(row->isRecording());
    QCoreApplication::processEvents();
    EXPECT_TRUE(delegate.actions.empty()) << "no capture runs for a recorded combination";
    EXPECT_TRUE(hotKeysRegistered());

    click(views[0]->recordButton());
    ASSERT_TRUE(row->isRecording());
    input.key(kEscape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row->isRecording(); }, 5000));
    EXPECT_EQ(reports.size(), 1u) << "Escape reports nothing";

    XcbHotKeyRegistrar other{QString()};
    const auto taken = other.registerHotKey(1, ShortcutConfig::defaultArea.keyCode, ShortcutConfig::defaultArea.modifiers);
    ASSERT_FALSE(taken.has_value()) << "the program holds its hot key again";
    EXPECT_EQ(taken.error().kind, HotKeyRegistrationError::Kind::alreadyTaken);
}

TEST_F(ShortcutRecorderX11, NoMenuShortcutFiresWhileRecordingCtrlQIsRecorded)
{
    QAction quit(u"Quit"_s, &window);
    quit.setShortcut(QKeySequence(u"Ctrl+Q"_s));
    window.addAction(&quit);
    int quits = 0;
    QObject::connect(&quit, &QAction::triggered, [&] { ++quits; });
    auto row = addRow();

    click(views[0]->recordButton());
    typeWith({kControl}, kQ);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 5000));
    EXPECT_EQ(reports.front(), (ShortcutConfig{12, ShortcutConfig::commandMask}));
    EXPECT_EQ(quits, 0);

    typeWith({kControl}, kQ);
    EXPECT_TRUE(QTest::qWaitFor([&] { return quits == 1; }, 5000)) << "the menu shortcut works once the row is idle";
}

TEST_F(ShortcutRecorderX11, TwoRowsRecordingGiveTheHotKeysBackOnlyAfterBoth)
{
    auto first = addRow();
    auto second = addRow();
    click(views[0]->recordButton());
    click(views[1]->recordButton());
    ASSERT_TRUE(first->isRecording() && second->isRecording());

    views[0]->hide();  // its pane left the screen
    EXPECT_FALSE(first->isRecording());
    EXPECT_FALSE(hotKeysRegistered());
    second->stopRecording();
    EXPECT_TRUE(hotKeysRegistered());
    EXPECT_TRUE(reports.empty());
}

TEST_F(ShortcutRecorderX11, ARecordedShortcutTheOwnerStoresFiresAsTheNewHotKey)
{
    owner = [&](std::optional<ShortcutConfig> value) {
        manager.setShortcut(GlobalShortcutKind::area, value);
        return true;
    };
    const struct {
        std::initializer_list<uint8_t> modifiers;
        uint8_t key;
        ShortcutConfig recorded;
        const char16_t* caps;
    } cases[] = {
        {{kControl, kAlt}, kB, {11, ShortcutConfig::commandMask | ShortcutConfig::optionMask}, u"Ctrl+Alt+B"},
        {{kControl}, kPrint, {105, ShortcutConfig::commandMask}, u"Ctrl+Print"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.caps).toStdString());
        reports.clear();
        delegate.actions.clear();
        auto* row = addRow();
        click(views.back()->recordButton());
        typeWith(c.modifiers, c.key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 5000));
        EXPECT_EQ(reports.front(), c.recorded);
        row->setShortcut(manager.shortcut(GlobalShortcutKind::area));
        EXPECT_EQ(row->shortcut(), c.recorded);
        EXPECT_EQ(views.back()->shownKeyCaps().join(u'+'), QString::fromUtf16(c.caps));
        EXPECT_TRUE(delegate.actions.empty());

        typeWith(c.modifiers, c.key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !delegate.actions.empty(); }, 5000));
        EXPECT_EQ(delegate.actions.front(), ShortcutAction::area);
        EXPECT_FALSE(row->isRecording());
    }
}

} // namespace
