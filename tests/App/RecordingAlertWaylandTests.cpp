// The recording's alert on the sway desktop: readable without the focus, and found again.

#include "App/Wiring/RecordingWiring.h"

#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Sway's node of our window titled `title` (Qt may add the program's name), and the output it is on.
struct SwayNode {
    QJsonObject node;
    QString output;
};

std::optional<SwayNode> swayNodeTitled(const QString& title)
{
    QProcess sway;
    sway.start(u"swaymsg"_s, {u"-r"_s, u"-t"_s, u"get_tree"_s});
    if (!sway.waitForFinished(10000))
        return std::nullopt;
    std::optional<SwayNode> found;
    std::function<void(const QJsonObject&, const QString&)> walk = [&](const QJsonObject& node, QString output) {
        if (node.value(u"type"_s).toString() == u"output")
            output = node.value(u"name"_s).toString();
        if (node.value(u"name"_s).toString().startsWith(title) && node.value(u"pid"_s).toInteger() == QCoreApplication::applicationPid())
            found = SwayNode{node, output};
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
                walk(child.toObject(), output);
    };
    walk(QJsonDocument::fromJson(sway.readAllStandardOutput()).object(), {});
    return found;
}

QRect rectOf(const QJsonObject& rect)
{
    return {rect.value(u"x"_s).toInt(), rect.value(u"y"_s).toInt(), rect.value(u"width"_s).toInt(), rect.value(u"height"_s).toInt()};
}

// A click of the session's virtual pointer at `at`, in the layout's logical points.
bool waylandClick(QPoint at)
{
    const QString pointer = qEnvironmentVariable("DZ_WL_POINTER");
    QRect layout;
    for (QScreen* screen : QGuiApplication::screens())
        layout |= screen->geometry();
    QProcess click;
    click.start(pointer, {u"%1x%2"_s.arg(layout.right() + 1).arg(layout.bottom() + 1), u"move"_s, QString::number(at.x()),
                          QString::number(at.y()), u"click"_s});
    return !pointer.isEmpty() && QTest::qWaitFor([&] { return click.state() == QProcess::NotRunning; }, 10000)
           && click.exitStatus() == QProcess::NormalExit && click.exitCode() == 0;
}

// What the desktop shows of `area` (layout points) now.
QImage waylandPicture(const QRect& area)
{
    QProcess grim;
    grim.start(u"grim"_s, {u"-g"_s, u"%1,%2 %3x%4"_s.arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()), u"-"_s});
    if (!grim.waitForFinished(10000))
        return {};
    return QImage::fromData(grim.readAllStandardOutput()).convertToFormat(QImage::Format_RGB32);
}

// The share of the picture's pixels within 24 of `colour` in each channel.
double shareNear(const QImage& picture, QColor colour)
{
    qint64 near = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (std::abs(qRed(line[x]) - colour.red()) <= 24 && std::abs(qGreen(line[x]) - colour.green()) <= 24
                && std::abs(qBlue(line[x]) - colour.blue()) <= 24)
                ++near;
    }
    return picture.isNull() ? 0 : double(near) / (qint64(picture.width()) * picture.height());
}

// Counts the paints a widget gets while its window is the active one, and while it is not.
class Paints final : public QObject {
public:
    int active = 0;
    int inactive = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++(static_cast<QWidget*>(watched)->isActiveWindow() ? active : inactive);
        return false;
    }
};

}  // namespace

// The alert keeps its body painted as the focus leaves it and comes back, also after it went to
// the output at scale 1.5 while it had no focus (Qt then paints into buffers of the new scale).
// Asked for again while it waits, it comes back in front, with the focus, on the output in use;
// its button then answers.
TEST(RecordingAlertWayland, StaysReadableAsTheFocusComesAndGoesAndComesForwardWhenAskedFor)
{
    DZ_REQUIRE_WAYLAND();
    ASSERT_FALSE(qEnvironmentVariable("DZ_WL_POINTER").isEmpty()) << "the session has no virtual pointer";
    const QString title = u"Unable to record screen. Please try again"_s;
    WaylandOutputFocus first(u"HEADLESS-1"_s);
    ASSERT_TRUE(first.focused);

    bool checked = false;
    QTimer::singleShot(0, [&] {
        const auto answer = qScopeGuard([] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->defaultButton()->click();
        });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        Paints paints;
        box->defaultButton()->installEventFilter(&paints);
        const QColor body = box->palette().color(QPalette::Window);
        std::optional<SwayNode> shown;
        QRect content;
        // Sway's node of the alert on `output` once the desktop shows its body there.
        const auto bodyShownOn = [&](const QString& output) {
            shown = swayNodeTitled(title);
            if (!shown || shown->output != output)
                return false;
            content = rectOf(shown->node.value(u"window_rect"_s).toObject())
                          .translated(rectOf(shown->node.value(u"rect"_s).toObject()).topLeft());
            return shareNear(waylandPicture(content), body) > 0.5;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return bodyShownOn(u"HEADLESS-1"_s); }, 10000)) << "the alert never showed its body";
        EXPECT_TRUE(shown->node.value(u"focused"_s).toBool());

        // A click on the desktop beside it; the paint that follows has reached the desktop before
        // the picture is asked for.
        ASSERT_TRUE(waylandClick(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !box->isActiveWindow() && paints.inactive > 0; }, 10000));
        QCoreApplication::processEvents();
        EXPECT_GT(shareNear(waylandPicture(content), body), 0.5) << "the body is gone without the focus";

        // To the other output while unfocused, then focused there.
        const QString container = QString::number(shown->node.value(u"id"_s).toInteger());
        ASSERT_TRUE(swayCommand({u"[con_id=%1]"_s.arg(container), u"move"_s, u"to"_s, u"output"_s, u"HEADLESS-2"_s}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return bodyShownOn(u"HEADLESS-2"_s) && box->screen()->name() == u"HEADLESS-2"_s; }, 10000));
        const int activePaints = paints.active;
        ASSERT_TRUE(swayCommand({u"[con_id=%1]"_s.arg(container), u"focus"_s}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->isActiveWindow() && paints.active > activePaints; }, 10000));
        QCoreApplication::processEvents();
        EXPECT_GT(shareNear(waylandPicture(content), body), 0.5) << "the body is gone on the second output";

        // The user works on the first output again, and asks for a recording again.
        ASSERT_TRUE(focusWaylandOutput(u"HEADLESS-1"_s));
        bringRecordingAlertForward();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            shown = swayNodeTitled(title);
            return shown && shown->node.value(u"focused"_s).toBool();
        }, 10000)) << "the alert did not come forward";
        EXPECT_EQ(shown->output, u"HEADLESS-1"_s);
        EXPECT_TRUE(box->isVisible());
        checked = true;
    });
    const int chosen = runRecordingAlert({title, u"The recording could not be written."_s, {u"OK"_s}});
    EXPECT_TRUE(checked);
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !swayNodeTitled(title).has_value(); }, 10000)) << "the alert stays after its answer";
}
