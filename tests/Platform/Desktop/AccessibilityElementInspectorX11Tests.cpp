#include "Platform/Desktop/AccessibilityElementFinder.h"

#include "support/ChildTestSession.h"
#include "support/PrivateAccessibilityBus.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"

#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kChildVariable = "DZ_INSPECTOR_CHILD";

// The widgets the child shows, by index in its "FRAME <index> x y w h" lines.
enum Widget { button, group, tinyButton, scrollBar, fullLabel, window, fullWindow, widgetCount };

}  // namespace

// The child: a window with a button, a group holding a button under 12 × 12 and a scroll bar, and
// a second window filled by a label; reports the accessible frames and stays until told.
TEST(AccessibilityElementInspectorChild, ShowsKnownWidgets)
{
    const QStringList entries = ChildTestSession::entries(kChildVariable);
    if (entries.isEmpty())
        GTEST_SKIP() << "runs only as the child of the inspector tests";
    QWidget first;
    first.setWindowTitle(u"Inspector widgets"_s);
    first.setGeometry(60, 80, 400, 300);
    auto* save = new QPushButton(u"Save"_s, &first);
    save->setGeometry(20, 20, 120, 30);
    auto* box = new QGroupBox(u"Group"_s, &first);
    box->setGeometry(20, 80, 240, 160);
    auto* tiny = new QPushButton(box);
    tiny->setGeometry(30, 50, 8, 8);
    auto* bar = new QScrollBar(Qt::Vertical, box);
    bar->setGeometry(200, 30, 16, 110);
    QWidget second;
    second.setWindowTitle(u"Inspector full label"_s);
    second.setGeometry(700, 80, 300, 200);
    auto* label = new QLabel(u"Everything"_s, &second);
    label->setGeometry(0, 0, 300, 200);
    first.show();
    second.show();
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return first.isVisible() && second.isVisible() && QAccessible::isActive(); }, 10000));
    const QWidget* widgets[widgetCount] = {save, box, tiny, bar, label, &first, &second};
    for (int i = 0; i < widgetCount; ++i) {
        const QRect r = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widgets[i]))->rect();
        ChildTestSession::say(u"FRAME %1 %2 %3 %4 %5"_s.arg(i).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    }
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return QFile::exists(entries.at(0)); }, 60000));
}

TEST(AccessibilityElementInspectorX11, FindsTheMeaningfulQtWidgetOverARealAccessibilityBus)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    PrivateAccessibilityBus accessibility;
    ASSERT_TRUE(accessibility.isRunning()) << accessibility.failure().toStdString();
    QTemporaryDir dir;
    const QString done = dir.filePath(u"done"_s);
    ChildTestSession child(server, {.variable = kChildVariable,
                                    .entries = {done},
                                    .testFilter = u"AccessibilityElementInspectorChild.ShowsKnownWidgets"_s,
                                    .forwardStandardError = true,
                                    .environment = {{u"DBUS_SESSION_BUS_ADDRESS"_s, accessibility.sessionAddress()},
                                                    {u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s}}});
    std::vector<QRect> frames;
    for (int i = 0; i < widgetCount; ++i) {
        const QStringList n = child.await(u"FRAME"_s, i).split(u' ');
        ASSERT_EQ(n.size(), 4) << n.join(u' ').toStdString();
        frames.emplace_back(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
    }
    ASSERT_FALSE(frames[window].intersects(frames[fullWindow]));

    struct Line {
        AXInspectorLogLevel level;
        QString message;
        AXInspectorLogDetails details;
    };
    std::vector<Line> lines;
    auto finder = AccessibilityElementFinder::createAtspi({
        .sessionBusAddress = accessibility.sessionAddress(),
        .callTimeout = std::chrono::milliseconds(2000),
        .lookupDeadline = std::chrono::milliseconds(5000),
        .log = [&](AXInspectorLogLevel level, const QString& message, const AXInspectorLogDetails& details) {
            lines.push_back({level, message, details});
        },
    });
    ASSERT_TRUE(finder->isAvailable());
    // The child's windows reach the registry on their own time.
    const QPoint onButton = frames[button].center();
    const auto frameAt = [&](QPoint point) -> std::optional<QRect> {
        const AccessibilityElementResult result = finder->elementFrame({point, std::nullopt});
        return result && *result ? std::optional((*result)->frame) : std::nullopt;
    };
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return frameAt(onButton) == frames[button]; },
                                          20000))
        << "the child's button never showed on the accessibility bus";

    const struct {
        const char* name;
        QPoint point;
        std::optional<Widget> found;
        QString rejection;  // the first line logged
    } cases[] = {
        {"a push button", onButton, button, {}},
        {"a button under 12 x 12: its group", frames[tinyButton].center(), group,
         u"isMeaningful(depth: 0): false (size too small)"_s},
        {"a scroll bar: its group", frames[scrollBar].center(), group,
         u"isMeaningful(depth: 0): false (role not in acceptableRoles)"_s},
        {"a label filling its window", frames[fullLabel].center(), std::nullopt,
         u"isMeaningful(depth: 0): false (window ratio > 0.95)"_s},
        // Qt's top-level widget: a filler as big as its window.
        {"a window's bare background", frames[window].bottomRight() - QPoint(10, 10), std::nullopt,
         u"isMeaningful(depth: 0): false (window ratio > 0.95)"_s},
    };
    for (const auto& c : cases) {
        lines.clear();
        const AccessibilityElementResult result = finder->elementFrame({c.point, std::nullopt});
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(*result ? std::optional((*result)->frame) : std::nullopt, c.found ? std::optional(frames[*c.found]) : std::nullopt)
            << c.name;
        // The look-up first logs the element it hit, then weighs it.
        ASSERT_GE(lines.size(), 2u) << c.name;
        EXPECT_TRUE(lines.front().message.startsWith(u"snapshot returned element: role="_s)) << c.name;
        EXPECT_EQ(lines[1].message, c.rejection.isEmpty() ? u"findMeaningful: accepted element at depth 0"_s : c.rejection)
            << c.name;
        if (c.found && !c.rejection.isEmpty()) {
            EXPECT_EQ(lines.back().message, u"findMeaningful: accepted element at depth 1"_s) << c.name;
        }
    }

    QFile(done).open(QIODevice::WriteOnly);
    EXPECT_TRUE(child.finishedCleanly());
}
