#include "Features/Preferences/Components/PreferencesShortcutsSettingsView.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/XcbHotKeyRegistrar.h"
#include "Services/Shortcuts/KeyboardShortcutDelegate.h"
#include "Services/Shortcuts/ShortcutAction.h"
#include "Shared/Components/GlobalShortcutSuppression.h"
#include "Shared/Components/ShortcutButtonStyle.h"
#include "Shared/Components/ShortcutRecorderView.h"
#include "Shared/Localization/Texts/ShortcutValidation.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include "../Models/ShortcutsPaneParts.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

using Kind = GlobalShortcutKind;
constexpr uint32_t kCmd = ShortcutConfig::commandMask, kOpt = ShortcutConfig::optionMask;
// X keycodes of the server's evdev keyboard.
constexpr uint8_t kControlKeycode = 37, kAltKeycode = 64;

// A program of its own on the same server, holding a key grab.
class GrabbingProgram {
public:
    GrabbingProgram() : m_c(xcb_connect(nullptr, nullptr)), m_root(xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root) {}
    ~GrabbingProgram() { xcb_disconnect(m_c); }
    bool grab(const ShortcutConfig& shortcut)
    {
        xcb_generic_error_t* error = xcb_request_check(
            m_c, xcb_grab_key_checked(m_c, 1, m_root, KeyCodeMapping::xModifiers(shortcut.modifiers),
                                      KeyCodeMapping::xKeycode(shortcut.keyCode).value_or(0), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_root;
};

class RecordingDelegate final : public KeyboardShortcutDelegate {
public:
    void shortcutTriggered(ShortcutAction action) override { actions.push_back(action); }
    std::vector<ShortcutAction> actions;
};

class NoDialogs final : public AnnotateWindowDialogs {
public:
    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest&) override { return {}; }
    void showError(QWidget*, const QString&, const QString&) override {}
};

class ShortcutsPaneX11 : public testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_X11();
        ASSERT_TRUE(registrar.isConnected());
        ASSERT_TRUE(input.isConnected());
    }

    bool holds(uint32_t id) const
    {
        const auto ids = parts->manager.registeredHotkeyIDs();
        return std::ranges::find(ids, id) != ids.end();
    }

    // The pane on screen, with the server's focus on it, so XTest keys reach its recorders.
    std::unique_ptr<PreferencesShortcutsSettingsView> showPane()
    {
        auto view = std::make_unique<PreferencesShortcutsSettingsView>(PreferencesShortcutsSettingsView::Parts{
            .model = *pane, .cardShortcuts = *cards, .suppression = suppression, .scheduler = parts->scheduler, .dialogs = dialogs});
        view->setGeometry(100, 100, 800, 900);
        view->show();
        view->activateWindow();
        if (!QTest::qWaitForWindowExposed(view.get(), 5000))
            return nullptr;
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(view->winId()), XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        xcb_disconnect(c);
        if (!QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }, 5000))
            return nullptr;
        return view;
    }

    XcbHotKeyRegistrar registrar{QString()};
    std::unique_ptr<ShortcutsPaneParts> parts = std::make_unique<ShortcutsPaneParts>(registrar);
    std::unique_ptr<PreferencesShortcutsSettingsModel> pane = parts->makePane();
    std::unique_ptr<PreferencesQuickAccessActionShortcutsModel> cards = parts->makeCardSection();
    ForwardingShortcutSuppression<KeyboardShortcutManager> suppression{parts->manager};
    NoDialogs dialogs;
    XTestInput input{qEnvironmentVariable("DISPLAY")};
};

TEST_F(ShortcutsPaneX11, ACombinationAnotherProgramHoldsIsStoredAndItsRowSaysItDoesNotReachUs)
{
    const ShortcutConfig held{40, kCmd | kOpt};  // Ctrl+Alt+K
    GrabbingProgram other;
    ASSERT_TRUE(other.grab(held));
    EXPECT_TRUE(pane->handleGlobalShortcutChange(held, Kind::videoEditor));
    EXPECT_EQ(ShortcutConfig::fromJson(*parts->defaults.data(u"videoEditorShortcut"_s)), held);
    const auto refused = parts->manager.refusedHotkeyIDs();
    EXPECT_NE(std::ranges::find(refused, KeyboardShortcutManager::videoEditorHotkeyID), refused.end());
    const auto issue = pane->globalIssue(Kind::videoEditor);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->message, L10n::ShortcutValidation::heldByAnotherProgram());

    // A free combination is held by us and the warning goes.
    EXPECT_TRUE(pane->handleGlobalShortcutChange(ShortcutConfig{38, kCmd | kOpt}, Kind::videoEditor));
    EXPECT_TRUE(holds(KeyboardShortcutManager::videoEditorHotkeyID));
    EXPECT_FALSE(pane->globalIssue(Kind::videoEditor));
}

TEST_F(ShortcutsPaneX11, ARecordedShortcutIsStoredAndGrabbed)
{
    auto view = showPane();
    ASSERT_TRUE(view);
    // The first recorder of the capture section is the full-screen one, unassigned at first.
    auto* row = view->findChildren<ShortcutRecorderView*>().first();
    ASSERT_FALSE(parts->manager.shortcut(Kind::fullscreen));
    QTest::mouseClick(row->recordButton(), Qt::LeftButton);
    ASSERT_TRUE(parts->manager.isTemporarilySuspended());
    EXPECT_TRUE(parts->manager.registeredHotkeyIDs().empty());

    const uint8_t j = KeyCodeMapping::xKeycode(38).value();
    input.keyState(kControlKeycode, true);
    input.keyState(kAltKeycode, true);
    input.key(j);
    input.keyState(kAltKeycode, false);
    input.keyState(kControlKeycode, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !parts->manager.isTemporarilySuspended(); }, 5000));
    const ShortcutConfig recorded{38, kCmd | kOpt};
    EXPECT_EQ(parts->manager.shortcut(Kind::fullscreen), recorded);
    EXPECT_EQ(pane->globalShortcut(Kind::fullscreen), recorded);
    EXPECT_TRUE(holds(KeyboardShortcutManager::fullscreenHotkeyID));

    // And it works from anywhere: the press reaches the capture side.
    RecordingDelegate delegate;
    parts->manager.setDelegate(&delegate);
    input.keyState(kControlKeycode, true);
    input.keyState(kAltKeycode, true);
    input.key(j);
    input.keyState(kAltKeycode, false);
    input.keyState(kControlKeycode, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !delegate.actions.empty(); }, 5000));
    parts->manager.setDelegate(nullptr);
    ASSERT_FALSE(delegate.actions.empty());
    EXPECT_EQ(delegate.actions.front(), *KeyboardShortcutManager::action(KeyboardShortcutManager::fullscreenHotkeyID));
}

TEST_F(ShortcutsPaneX11, ClosingThePaneWhileAnOverlayRowRecordsGivesTheHotKeysBack)
{
    auto view = showPane();
    ASSERT_TRUE(view);
    auto rows = view->findChildren<CaptureOverlayShortcutRecorderRow*>();
    ASSERT_EQ(rows.size(), 2);
    QTest::mouseClick(rows[0]->recordButton(), Qt::LeftButton);
    ASSERT_TRUE(parts->manager.isTemporarilySuspended());
    view->close();
    EXPECT_FALSE(parts->manager.isTemporarilySuspended());
    EXPECT_TRUE(holds(KeyboardShortcutManager::areaHotkeyID));

    // And destroying one while it records does too.
    view = showPane();
    ASSERT_TRUE(view);
    QTest::mouseClick(view->findChildren<CaptureOverlayShortcutRecorderRow*>()[1]->recordButton(), Qt::LeftButton);
    ASSERT_TRUE(parts->manager.isTemporarilySuspended());
    view.reset();
    EXPECT_FALSE(parts->manager.isTemporarilySuspended());
    EXPECT_TRUE(holds(KeyboardShortcutManager::areaHotkeyID));
}

}  // namespace
