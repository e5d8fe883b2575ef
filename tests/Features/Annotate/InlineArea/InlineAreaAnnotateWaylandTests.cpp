#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Platform/WaylandScreenCapture.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "support/Session.h"
#include "support/WaylandDesktop.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fine detail on the scaled output: a gradient crossed by one-pixel lines.
class InlineWaylandPatternWindow final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor(230, 180, 20));
        gradient.setColorAt(1, QColor(20, 120, 200));
        painter.fillRect(QRect(QPoint(0, 0), size()), gradient);
        painter.setPen(QPen(Qt::black, 0));
        for (int x = 0; x < width(); x += 23)
            painter.drawLine(x, 0, x + 40, height());
    }
};

QString inlineWaylandSway(const QStringList& arguments)
{
    QProcess sway;
    sway.start(u"swaymsg"_s, arguments);
    sway.waitForFinished(10000);
    return QString::fromUtf8(sway.readAllStandardOutput());
}


// The outputs on which sway shows a full-screen window of ours.
QStringList inlineWaylandFullScreenOutputs()
{
    QStringList outputs;
    const QJsonObject tree = QJsonDocument::fromJson(inlineWaylandSway({u"-t"_s, u"get_tree"_s}).toUtf8()).object();
    std::function<void(const QJsonObject&, const QString&)> walk = [&](const QJsonObject& node, QString output) {
        if (node.value(u"type"_s).toString() == u"output"_s)
            output = node.value(u"name"_s).toString();
        if (node.value(u"fullscreen_mode"_s).toInt() == 1 && node.value(u"visible"_s).toBool())
            outputs << output;
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
                walk(child.toObject(), output);
    };
    walk(tree, {});
    return outputs;
}

QScreen* inlineWaylandScreen(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

struct InlineWaylandTest : ::testing::Test, InlineSessionFixture {
    std::vector<CaptureResult> answers;
    InlineAreaAnnotateCoordinator coordinator{[this] { return environment(); }};
};

} // namespace

// The in-place session over the portal's frozen desktop: one full-screen panel on each output, and
// a drag on the output at scale 1.5 takes exactly the dragged pixels of that output's picture.
TEST_F(InlineWaylandTest, OpensOnBothOutputsAndADragTakesTheDraggedPixelsAtScaleOneAndAHalf)
{
    DZ_REQUIRE_WAYLAND();
    QScreen* second = inlineWaylandScreen(u"HEADLESS-2"_s);
    ASSERT_NE(second, nullptr);
    // Something to see on the second output.
    const WaylandOutputFocus focus(u"HEADLESS-2"_s);
    ASSERT_TRUE(focus.focused);
    InlineWaylandPatternWindow pattern;
    pattern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pattern.screen() == second; }, 5000)) << "the pattern is not on HEADLESS-2";
    QTest::qWait(500);

    WaylandScreenCapture capture;
    const auto images = capture.grabDisplays({}, GrabOptions{});
    ASSERT_TRUE(images) << images.error().description().toStdString();
    FrozenSnapshots snapshots;
    QImage secondPicture;
    uint32_t secondId = 0;
    for (const DisplayImage& grabbed : *images) {
        snapshots[grabbed.display.id] = FrozenDisplaySnapshot{grabbed.display.id, grabbed.display.frame,
                                                              grabbed.display.scaleFactor, std::nullopt, grabbed.image};
        if (grabbed.display.name == u"HEADLESS-2"_s) {
            secondPicture = grabbed.image;
            secondId = grabbed.display.id;
        }
    }
    ASSERT_EQ(secondPicture.size(), QSize(1280, 720));
    ASSERT_NE(secondPicture.pixel(640, 360), qRgb(0x3f, 0x3f, 0x3f)) << "the pattern is not in the picture";
    pattern.hide();

    // The screens as the capture flow gives them: Qt's, identified as the topology names them.
    InlineAreaAnnotateRequest request;
    for (QScreen* screen : QGuiApplication::screens())
        request.screens.push_back({AreaSelectionWindow::displayID(*screen), AreaSelectionWindow::screenFrame(*screen),
                                   AreaSelectionWindow::screenFrame(*screen), screen});
    auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(snapshots));
    request.backdrops = frozen->backdrops();
    request.frozenSession = frozen;
    request.primaryDisplayID = secondId;
    coordinator.start(request, [this](CaptureResult r) { answers.push_back(std::move(r)); });

    const QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
    ASSERT_EQ(panels.size(), 2);
    InlineAreaAnnotatePanel* onSecond = nullptr;
    for (InlineAreaAnnotatePanel* panel : panels) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        if (panel->displayID() == secondId)
            onSecond = panel;
    }
    ASSERT_NE(onSecond, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([] { return inlineWaylandFullScreenOutputs().size() == 2; }, 5000))
        << inlineWaylandFullScreenOutputs().join(u", "_s).toStdString();
    QStringList outputs = inlineWaylandFullScreenOutputs();
    outputs.sort();
    EXPECT_EQ(outputs, (QStringList{u"HEADLESS-1"_s, u"HEADLESS-2"_s}));
    EXPECT_EQ(onSecond->size(), second->geometry().size());

    auto* root = onSecond->findChild<InlineAreaAnnotateRootView*>();
    ASSERT_NE(root, nullptr);
    const QPoint from(100, 100);
    const QPoint to(300, 200);
    QTest::mousePress(root, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(root, from + (to - from) * step / 10);
    QTest::mouseRelease(root, Qt::LeftButton, {}, to);
    const auto& selection = coordinator.activeSession()->selectionRect();
    ASSERT_TRUE(selection);
    const auto crop = coordinator.activeSession()->cropImage(*selection);
    ASSERT_TRUE(crop);
    EXPECT_DOUBLE_EQ(crop->image.devicePixelRatio(), 1.5);
    QImage taken = crop->image.convertToFormat(QImage::Format_RGB32);
    taken.setDevicePixelRatio(1.0);
    EXPECT_EQ(taken.size(), QSize(300, 150));
    EXPECT_EQ(taken, secondPicture.copy(150, 150, 300, 150)) << "the dragged 200 x 100 points, 1.5 pixels each";

    coordinator.deleteWindows();
}
