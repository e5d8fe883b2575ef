// Keys typed by wtype on the test command's sway desktop: a keyboard that brings its own keymap,
// whose first symbol sits on the keycode of the Escape key's position.

#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"

#include "support/Session.h"

#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A focused window that keeps what each key press reads as.
class KeyReader final : public QWidget {
public:
    std::vector<std::optional<uint32_t>> codes;

protected:
    void keyPressEvent(QKeyEvent* event) override { codes.push_back(AreaSelectionKeyEvent::fromQKeyEvent(*event).transform(
                                                        [](const AreaSelectionKeyEvent& key) { return key.keyCode; })); }
};

}  // namespace

TEST(AreaSelectionKeyEventWayland, WtypesKeysReadAsTheKeysTyped)
{
    DZ_REQUIRE_WAYLAND();
    const QString wtype = QStandardPaths::findExecutable(u"wtype"_s);
    if (wtype.isEmpty())
        GTEST_SKIP() << "wtype is not installed";
    const struct {
        const char* name;
        QStringList arguments;
        uint32_t keyCode;
    } cases[] = {
        {"a letter", {u"a"_s}, AreaSelectionKeyEvent::letterKeyCodes[0]},
        {"a digit", {u"5"_s}, AreaSelectionKeyEvent::digitKeyCodes[5]},
        {"Escape", {u"-k"_s, u"Escape"_s}, AreaSelectionKeyEvent::escapeKeyCode},
        {"Return", {u"-k"_s, u"Return"_s}, AreaSelectionKeyEvent::returnKeyCode},
    };
    KeyReader reader;
    reader.setWindowTitle(u"dz-key-reader"_s);
    reader.resize(300, 200);
    reader.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reader));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.isActiveWindow(); }, 5000)) << "the desktop gave the window no keyboard focus";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reader.codes.clear();
        // The headless seat has no keyboard of its own: wtype's comes with it, and the window
        // binds it while the event loop runs. A pause first lets the keys reach it.
        QProcess typing;
        typing.start(wtype, QStringList{u"-s"_s, u"300"_s} + c.arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return typing.state() == QProcess::NotRunning; }, 10000));
        ASSERT_EQ(typing.exitCode(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !reader.codes.empty(); }, 5000));
        EXPECT_EQ(reader.codes.front(), std::optional(c.keyCode));
    }
}
