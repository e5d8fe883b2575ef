#include "Platform/Wayland/SwayWindowPlacement.h"

#include "Platform/OwnWindowKeyboard.h"
#include "Platform/WindowLevel.h"

#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Our window's container in sway's tree, by the title the test gives it.
QJsonObject swayContainer(const QString& title)
{
    QJsonObject found;
    forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
        // Qt adds the program's name to the title.
        if (node.value(u"name"_s).toString().startsWith(title) && node.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid())
            found = node;
    });
    return found;
}

QRect rectOf(const QJsonObject& container)
{
    const QJsonObject r = container.value(u"rect"_s).toObject();
    return {r.value(u"x"_s).toInt(), r.value(u"y"_s).toInt(), r.value(u"width"_s).toInt(), r.value(u"height"_s).toInt()};
}

// The placement of this process's windows, following sway's events.
std::unique_ptr<SwayWindowPlacement> followedPlacement()
{
    std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    if (placement)
        placement->follow();
    return placement;
}

// The title of the window sway has focused.
QString swayFocusedTitle()
{
    QString title;
    forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
        if (node.value(u"focused"_s).toBool())
            title = node.value(u"name"_s).toString();
    });
    return title;
}

// The size sway gives the content of our window of that title (inside its borders).
QSize swayContentSize(const QString& title)
{
    const QJsonObject r = swayContainer(title).value(u"window_rect"_s).toObject();
    return {r.value(u"width"_s).toInt(), r.value(u"height"_s).toInt()};
}

// The titles of the floating windows on the workspace that holds our window `title`, bottom first.
QStringList swayFloatingOrder(const QString& title)
{
    QStringList order;
    forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
        if (node.value(u"type"_s).toString() != u"workspace"_s)
            return;
        QStringList names;
        bool holds = false;
        for (const QJsonValue child : node.value(u"floating_nodes"_s).toArray()) {
            names << child.toObject().value(u"name"_s).toString();
            holds |= names.last().startsWith(title);
        }
        if (holds)
            order = names;
    });
    return order;
}

} // namespace

// Of our windows that stay on top, one of a higher level comes up again over one of a lower level
// shown after it, which sway puts on top: a pin over a floating card.
TEST(SwayWindowPlacementWayland, AWindowOfAHigherLevelStaysAboveOneOfALowerLevel)
{
    DZ_REQUIRE_WAYLAND();
    std::unique_ptr<SwayWindowPlacement> placement = SwayWindowPlacement::create();
    ASSERT_NE(placement, nullptr) << "no sway socket";
    placement->follow();
    QWidget pin(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    WindowLevel::set(pin, WindowLevel::pinnedImage);
    pin.setWindowTitle(u"level pin"_s);
    pin.setGeometry(300, 200, 300, 200);
    pin.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rectOf(swayContainer(u"level pin"_s)) == QRect(300, 200, 300, 200); }, 5000));
    QWidget card(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    WindowLevel::set(card, WindowLevel::floating);
    card.setWindowTitle(u"level card"_s);
    card.setGeometry(350, 250, 300, 200);
    card.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rectOf(swayContainer(u"level card"_s)) == QRect(350, 250, 300, 200); }, 5000));
    const auto pinOnTop = [] {
        const QStringList order = swayFloatingOrder(u"level pin"_s);
        const auto at = [&](const QString& title) {
            for (qsizetype i = 0; i < order.size(); ++i)
                if (order[i].startsWith(title))
                    return i;
            return qsizetype(-1);
        };
        return at(u"level card"_s) >= 0 && at(u"level pin"_s) > at(u"level card"_s);
    };
    EXPECT_TRUE(QTest::qWaitFor(pinOnTop, 5000)) << swayFloatingOrder(u"level pin"_s).join(u", "_s).toStdString();
}

// A container found by its title and pid, anywhere in the tree.
TEST(SwayWindowPlacement, FindsTheContainerByTitleAndPid)
{
    const QJsonObject tree = QJsonDocument::fromJson(R"({"id": 1, "name": "root", "nodes": [
        {"id": 4, "name": "HEADLESS-1", "nodes": [{"id": 7, "name": "ws", "nodes": [{"id": 9, "name": "dz-place-42-1.", "pid": 41}],
            "floating_nodes": [{"id": 12, "name": "dz-place-42-1. — Dezavovuru V", "pid": 42}]}]}]})")
                                 .object();
    EXPECT_EQ(SwayWindowPlacement::containerNamed(tree, u"dz-place-42-1."_s, 42), 12) << "with Qt's addition";
    EXPECT_EQ(SwayWindowPlacement::containerNamed(tree, u"dz-place-42-1."_s, 41), 9) << "another process's window of that name";
    EXPECT_EQ(SwayWindowPlacement::containerNamed(tree, u"dz-place-42-11."_s, 42), std::nullopt);
    EXPECT_EQ(SwayWindowPlacement::containerNamed(QJsonObject(), u"dz-place-42-1."_s, 42), std::nullopt);
}

// Under sway a frameless window goes where the program puts it, shown or moved, and keeps its
// title; a window with a frame is left to sway.
TEST(SwayWindowPlacementWayland, FramelessWindowsGoWhereTheProgramPutsThem)
{
    DZ_REQUIRE_WAYLAND();
    const std::unique_ptr<SwayWindowPlacement> placement = followedPlacement();
    ASSERT_NE(placement, nullptr) << "no sway socket";

    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    panel.setWindowTitle(u"placed panel"_s);
    panel.resize(240, 80);
    panel.move(300, 200);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // At its place and size: sway's tiling layout sizes a new window before it floats.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rectOf(swayContainer(u"placed panel"_s)) == QRect(300, 200, 240, 80); }, 5000))
        << "sway put it at " << rectOf(swayContainer(u"placed panel"_s)).x() << "," << rectOf(swayContainer(u"placed panel"_s)).y()
        << " " << rectOf(swayContainer(u"placed panel"_s)).width() << "x" << rectOf(swayContainer(u"placed panel"_s)).height();
    const QJsonObject container = swayContainer(u"placed panel"_s);
    EXPECT_EQ(container.value(u"type"_s).toString(), u"floating_con"_s);
    EXPECT_EQ(panel.size(), QSize(240, 80));
    EXPECT_EQ(panel.windowHandle()->title(), u"placed panel"_s);

    // Moved later, onto the second output.
    panel.move(1500, 120);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rectOf(swayContainer(u"placed panel"_s)) == QRect(1500, 120, 240, 80); }, 5000));

    // Hidden and shown again (a new container for sway), at a new place.
    panel.hide();
    panel.move(80, 90);
    panel.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rectOf(swayContainer(u"placed panel"_s)) == QRect(80, 90, 240, 80); }, 5000));

    // Its window hidden and shown again alone, as around a grab that leaves the program's windows
    // out: where it was.
    panel.windowHandle()->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayContainer(u"placed panel"_s).isEmpty(); }, 5000));
    panel.windowHandle()->setVisible(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rectOf(swayContainer(u"placed panel"_s)) == QRect(80, 90, 240, 80); }, 5000))
        << "sway put it at " << rectOf(swayContainer(u"placed panel"_s)).x() << "," << rectOf(swayContainer(u"placed panel"_s)).y();

    QWidget framed;
    framed.setWindowTitle(u"framed window"_s);
    framed.resize(300, 200);
    framed.move(500, 400);
    framed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&framed));
    QTest::qWait(300);
    EXPECT_EQ(swayContainer(u"framed window"_s).value(u"type"_s).toString(), u"con"_s) << "tiled by sway";
}

// A panel that took the keys when it was first shown, hidden before it was placed and shown again
// as one that takes no focus, leaves the focus where the user has it: it is looked for under a new
// title, which tells sway so as it maps.
TEST(SwayWindowPlacementWayland, APanelShownAgainWithoutTheKeysLeavesTheFocusWhereItIs)
{
    DZ_REQUIRE_WAYLAND();
    const std::unique_ptr<SwayWindowPlacement> placement = followedPlacement();
    ASSERT_NE(placement, nullptr) << "no sway socket";

    QWidget user;
    user.setWindowTitle(u"the user's window"_s);
    user.resize(300, 200);
    user.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return swayFocusedTitle().startsWith(u"the user's window"_s); }, 5000));

    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    panel.setWindowTitle(u"panel without the keys"_s);
    panel.resize(240, 80);
    panel.move(300, 200);
    panel.winId();
    panel.windowHandle()->setProperty(OwnWindowKeyboard::takesKeysProperty, true);
    panel.show();
    panel.hide();  // at once, before it is placed
    panel.windowHandle()->setProperty(OwnWindowKeyboard::takesKeysProperty, false);
    panel.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rectOf(swayContainer(u"panel without the keys"_s)) == QRect(300, 200, 240, 80); }, 5000));
    QTest::qWait(200);
    EXPECT_TRUE(swayFocusedTitle().startsWith(u"the user's window"_s)) << "sway focused " << qPrintable(swayFocusedTitle());
}

// A framed window that floats at its own size gets sway's frame around it, not cut out of it: its
// content keeps the size the program fixed (a fixed-size window cannot take a smaller one and would
// draw past the frame), and frame and all stay inside the workspace.
TEST(SwayWindowPlacementWayland, AFramedWindowKeepsItsSizeInsideSwaysFrame)
{
    DZ_REQUIRE_WAYLAND();
    const std::unique_ptr<SwayWindowPlacement> placement = followedPlacement();
    ASSERT_NE(placement, nullptr) << "no sway socket";

    QWidget framed;
    framed.setWindowTitle(u"own-size window"_s);
    framed.setProperty(SwayWindowPlacement::floatsAtOwnSize, true);
    framed.setFixedSize(400, 300);
    framed.move(200, 100);
    framed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&framed));
    const auto contentSize = [] { return swayContentSize(u"own-size window"_s); };
    const auto decorated = [] { return swayContainer(u"own-size window"_s).value(u"border"_s).toString() == u"normal"_s; };
    // In sway's coordinates, Qt's points times Qt's own scale factor.
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    const QSize expected = (QSizeF(400, 300) * scale).toSize();
    EXPECT_TRUE(QTest::qWaitFor([&] { return decorated() && contentSize() == expected; }, 5000))
        << "sway gives it " << contentSize().width() << "x" << contentSize().height();
    const QJsonObject container = swayContainer(u"own-size window"_s);
    const QJsonObject deco = container.value(u"deco_rect"_s).toObject();
    const QRect frame = rectOf(container).adjusted(0, -deco.value(u"height"_s).toInt(), 0, 0);
    EXPECT_TRUE(QRect(0, 0, 1280, 720).contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();

    // Higher than the workspace holds with the frame: it comes down to what is left, content
    // and window alike.
    QWidget tall;
    tall.setWindowTitle(u"tall window"_s);
    tall.setProperty(SwayWindowPlacement::floatsAtOwnSize, true);
    tall.setFixedSize((QSizeF(500, 720) / scale).toSize());
    tall.move(100, 0);
    tall.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tall));
    const auto tallContent = [] { return swayContentSize(u"tall window"_s); };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return tallContent().height() < 720 && tallContent() == (QSizeF(tall.size()) * scale).toSize(); }, 5000))
        << "sway gives it " << tallContent().width() << "x" << tallContent().height() << ", Qt has "
        << tall.width() << "x" << tall.height();
    EXPECT_EQ(tall.minimumSize(), tall.maximumSize()) << "still of one size";
}

// A window whose title the program sets again while it maps (marked modified, as the video editor
// is once its file has loaded, or renamed) floats all the same, and keeps the title it was given last.
TEST(SwayWindowPlacementWayland, AWindowRetitledWhileItMapsStillFloats)
{
    DZ_REQUIRE_WAYLAND();
    const std::unique_ptr<SwayWindowPlacement> placement = followedPlacement();
    ASSERT_NE(placement, nullptr) << "no sway socket";

    struct Case {
        const char* name;
        bool frameless;
        std::function<void(QWidget&)> retitle;
        QString finalTitle;
    };
    const QList<Case> cases{
        {"framed, marked modified", false, [](QWidget& w) { w.setWindowModified(false); }, u"edited window"_s},
        {"framed, renamed", false, [](QWidget& w) { w.setWindowTitle(u"renamed window"_s); }, u"renamed window"_s},
        {"frameless, renamed", true, [](QWidget& w) { w.setWindowTitle(u"renamed panel"_s); }, u"renamed panel"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window(nullptr, c.frameless ? Qt::Tool | Qt::FramelessWindowHint : Qt::Window);
        window.setWindowTitle(u"edited window[*]"_s);
        window.setProperty(SwayWindowPlacement::floatsAtOwnSize, true);
        window.resize(400, 300);
        window.move(200, 100);
        window.show();
        c.retitle(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Its content where the program put it, at its size (sway floats a window of one fixed
        // size by itself, but in the middle of the output).
        const auto content = [&] {
            const QJsonObject container = swayContainer(c.finalTitle);
            const QJsonObject inner = container.value(u"window_rect"_s).toObject();
            return QRect(inner.value(u"x"_s).toInt(), inner.value(u"y"_s).toInt(), inner.value(u"width"_s).toInt(),
                         inner.value(u"height"_s).toInt())
                .translated(rectOf(container).topLeft());
        };
        const auto placed = [&] {
            const QJsonObject container = swayContainer(c.finalTitle);
            return container.value(u"type"_s).toString() == u"floating_con"_s && content() == QRect(200, 100, 400, 300)
                   && (c.frameless || container.value(u"border"_s).toString() == u"normal"_s);
        };
        EXPECT_TRUE(QTest::qWaitFor(placed, 5000))
            << "sway has it as " << qPrintable(swayContainer(c.finalTitle).value(u"type"_s).toString()) << " at " << content().x()
            << "," << content().y() << " " << content().width() << "x" << content().height();
        EXPECT_EQ(window.windowHandle()->title(), c.finalTitle);
    }
}

// The same at Qt's scale factor 2, which Qt reads as it starts: in a child copy of this program.
TEST(SwayWindowPlacementWayland, AtQtsScaleFactorTwoAFramedWindowKeepsItsSizeInsideSwaysFrame)
{
    DZ_REQUIRE_WAYLAND();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        GTEST_SKIP() << "the child itself";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_SCALE_FACTOR"_s, u"2"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=SwayWindowPlacementWayland.AFramedWindowKeepsItsSizeInsideSwaysFrame"_s});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
}

