#include "Features/History/HistoryFloatingPanel.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Desktop/NotificationCenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Command = HistoryPanelKeyCommand;

namespace {

constexpr quint32 kLock = 0x2, kNumLock = 0x10;
const ShortcutConfig kCtrlE{14, ShortcutConfig::commandMask};

// A key press as the X server hands it to Qt: the key's X keycode, Qt's modifiers and the X state.
QKeyEvent keyPress(uint32_t macKeyCode, Qt::KeyboardModifiers modifiers, quint32 nativeState = 0)
{
    const quint32 keycode = KeyCodeMapping::xKeycode(macKeyCode).value_or(0);
    return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, modifiers, keycode, 0, nativeState);
}

std::optional<Command> commandOf(uint32_t key, Qt::KeyboardModifiers modifiers, quint32 state = 0, bool text = false,
                                 std::optional<ShortcutConfig> toggle = kCtrlE)
{
    return historyPanelKeyCommand(HistoryPanelKeyPress::from(keyPress(key, modifiers, state)), toggle, text);
}

}  // namespace

TEST(HistoryFloatingPanel, KeyCommands)
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, none = Qt::NoModifier;
    const struct { uint32_t key; Qt::KeyboardModifiers modifiers; quint32 state; std::optional<Command> command; } cases[] = {
        {8, ctrl, 0, Command::copySelection},
        {0, ctrl, 0, Command::selectAll},
        {35, ctrl, 0, Command::togglePin},
        {14, ctrl, 0, Command::toggleMode},
        {51, none, 0, Command::deleteSelection},
        {117, none, 0, Command::deleteSelection},
        {36, none, 0, Command::activateSelection},
        {76, Qt::KeypadModifier, 0, Command::activateSelection},
        // Num Lock and the keypad flag do not count; Caps Lock does.
        {8, ctrl, kNumLock, Command::copySelection},
        {36, none, kNumLock, Command::activateSelection},
        {8, ctrl, kLock, std::nullopt},
        {51, none, kLock, std::nullopt},
        // The toggle-mode shortcut does not look at Caps Lock.
        {14, ctrl, kLock, Command::toggleMode},
        {8, ctrl | Qt::ShiftModifier, 0, std::nullopt},
        {51, Qt::ShiftModifier, 0, std::nullopt},
        {36, ctrl, 0, std::nullopt},
        {8, none, 0, std::nullopt},
        {14, none, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandOf(c.key, c.modifiers, c.state), c.command) << c.key << " " << c.modifiers.toInt() << " " << c.state;

    // Nothing while a text field has the focus; the toggle only when it is on and set.
    EXPECT_EQ(commandOf(8, ctrl, 0, true), std::nullopt);
    EXPECT_EQ(commandOf(36, none, 0, true), std::nullopt);
    EXPECT_EQ(commandOf(14, ctrl, 0, false, std::nullopt), std::nullopt);
    // The fixed keys come first: a toggle of Ctrl+C never fires.
    EXPECT_EQ(commandOf(8, ctrl, 0, false, ShortcutConfig{8, ShortcutConfig::commandMask}), Command::copySelection);
}

// Keys pressed in any widget of the panel post the panel's notifications with the panel as
// sender, before the widget sees them; a focused text field keeps its keys.
TEST(HistoryFloatingPanel, KeysInsideThePanelPostItsNotifications)
{
    HistoryFloatingPanel panel(QRect(0, 0, 400, 300), true);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* button = new QPushButton(u"Card"_s);
    auto* search = new QLineEdit;
    layout->addWidget(button);
    layout->addWidget(search);
    panel.setContentView(content);
    int pins = 0, toggles = 0;
    panel.onTogglePin = [&] { ++pins; };
    panel.onToggleMode = [&] { ++toggles; };
    bool toggleOn = true;
    panel.toggleModeShortcut = [&]() -> std::optional<ShortcutConfig> {
        if (toggleOn)
            return kCtrlE;
        return std::nullopt;
    };

    QStringList posted;
    std::vector<NotificationCenter::Token> tokens;
    for (const QString& name : {u"historyCopySelection"_s, u"historySelectAll"_s, u"historyDeleteSelection"_s, u"historyActivateSelection"_s})
        tokens.push_back(NotificationCenter::shared().addObserver(name, [&](const Notification& n) {
            if (n.sender == static_cast<const QWidget*>(&panel))
                posted << n.name;
        }));

    const auto press = [](QWidget* target, uint32_t key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event = keyPress(key, modifiers);
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    };
    button->setFocus();
    press(button, 8, Qt::ControlModifier);
    press(button, 0, Qt::ControlModifier);
    press(button, 117, Qt::NoModifier);
    press(button, 36, Qt::NoModifier);
    press(button, 8, Qt::ControlModifier | Qt::ShiftModifier);
    press(button, 35, Qt::ControlModifier);
    press(button, 14, Qt::ControlModifier);
    toggleOn = false;
    press(button, 14, Qt::ControlModifier);
    EXPECT_EQ(posted, (QStringList{u"historyCopySelection"_s, u"historySelectAll"_s, u"historyDeleteSelection"_s, u"historyActivateSelection"_s}));
    EXPECT_EQ(pins, 1);
    EXPECT_EQ(toggles, 1);

    posted.clear();
    search->setFocus();
    EXPECT_TRUE(panel.isTextInputActive());
    press(search, 8, Qt::ControlModifier);
    press(search, 36, Qt::NoModifier);
    press(search, 51, Qt::NoModifier);
    EXPECT_TRUE(posted.isEmpty());

    // Another window's keys are its own.
    QWidget other;
    press(&other, 8, Qt::ControlModifier);
    EXPECT_TRUE(posted.isEmpty());
    for (NotificationCenter::Token token : tokens)
        NotificationCenter::shared().removeObserver(token);
}

// Losing the active state is told a turn later; a loss undone within the turn (the window system
// taking the focus away and giving it straight back, as X11 does to a busy program) is not.
TEST(HistoryFloatingPanel, ResignKeyIsToldATurnLaterUnlessThePanelIsActiveAgain)
{
    HistoryFloatingPanel panel(QRect(0, 0, 400, 300), true);
    QWidget other;
    other.setGeometry(500, 0, 200, 200);
    int resigned = 0;
    panel.onDidResignKey = [&] { ++resigned; };
    const auto active = [](const QWidget& window) { return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }); };
    other.show();
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(active(panel));

    // Away and back in one batch of window system events.
    int deactivations = 0;
    struct Counter : QObject {
        int& count;
        explicit Counter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::WindowDeactivate;
            return false;
        }
    } counter(deactivations);
    panel.installEventFilter(&counter);
    other.activateWindow();
    panel.activateWindow();
    QTest::qWait(50);
    ASSERT_EQ(deactivations, 1);
    EXPECT_EQ(QApplication::activeWindow(), &panel);
    EXPECT_EQ(resigned, 0);

    other.activateWindow();
    ASSERT_TRUE(active(other));
    EXPECT_TRUE(QTest::qWaitFor([&] { return resigned == 1; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(resigned, 1);
}
