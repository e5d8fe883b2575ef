// The program's frameless windows that move by their background, on the test command's X server
// with openbox and XTest: a click leaves the window where it is and the next click lands where it
// is aimed; a drag with the button held moves it by the drag and no further.

#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"
#include "Features/Annotate/InlineOutput/DadevovizaPinWindow.h"
#include "Features/Capture/OCRLinkPromptView.h"
#include "Features/FeatureIntro/FeatureIntroWindowController.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/Recording/Components/OvetRecordingBarView.h"
#include "Features/Recording/RecordingBarTestEngine.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Platform/Core/UserDefaults.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A plain window that counts the presses it gets, where the pointer goes after the click.
class ClickTarget final : public QWidget {
public:
    ClickTarget() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setGeometry(1500, 700, 200, 150);
    }
    int presses = 0;
    QPoint lastPress;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        lastPress = event->globalPosition().toPoint();
    }
};

// One frameless window under test: the window, and a point of its background (window coordinates).
struct Subject {
    QWidget* window = nullptr;
    std::function<QPoint()> background;
    std::shared_ptr<void> keep;  // what the window needs to live
};

}  // namespace

TEST(FramelessWindowDragX11, AClickLeavesTheWindowInPlaceAndOnlyAHeldDragMovesIt)
{
    DZ_REQUIRE_X11();
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());

    const struct {
        const char* name;
        std::function<Subject()> make;
    } cases[] = {
        {"recording bar",
         [] {
             struct Parts {
                 UserDefaults defaults{QString()};
                 RunningRecorder recorder;
                 UnavailableAudioSourceMonitor sources;
                 std::unique_ptr<RecordingToolbarWindow> window;
             };
             auto parts = std::make_shared<Parts>();
             EXPECT_TRUE(parts->recorder.start());
             const RecordingToolbarWindow::Dependencies d = RecordingToolbarWindow::qtDependencies(
                 parts->defaults, RecordingAnnotationState::defaultDependencies(), [] { return false; },
                 [] { return ColorScheme::light; }, RecordingToolbarWindow::recordPanelFactory(OvetRecordPanelDependencies(parts->sources)));
             parts->window = std::make_unique<RecordingToolbarWindow>(d, QRectF(300, 300, 400, 200));
             parts->window->orderOut();
             parts->window->showRecordingBar(*parts->recorder.engine, true);
             RecordingToolbarWindow* window = parts->window.get();
             return Subject{window, [window] {
                                auto* bar = qobject_cast<OvetRecordingBarView*>(window->content());
                                return bar ? bar->grip()->mapTo(window, bar->grip()->rect().center()) : QPoint();
                            },
                            parts};
         }},
        {"link prompt",
         [] {
             auto* view = new OCRLinkPromptView({QUrl(u"https://example.com/a"_s)}, {}, false);
             view->adjustSize();
             return Subject{view, [] { return QPoint(6, 6); }, std::shared_ptr<QWidget>(view)};
         }},
        {"image to text panel",
         [] {
             auto* panel = new CaptureOutputPanel(QSize(380, 380), false);
             return Subject{panel, [] { return QPoint(190, 190); }, std::shared_ptr<QWidget>(panel)};
         }},
        {"feature introduction",
         [] {
             auto* card = new FeatureIntroWindow(false);
             return Subject{card, [] { return QPoint(30, 30); }, std::shared_ptr<QWidget>(card)};
         }},
        {"cloud uploads",
         [] {
             // Made where it shows, as its controller does: a window whose native window exists,
             // moved just before it maps, can be left with a wrong position in Qt under openbox.
             auto* panel = new CloudUploadHistoryPanel(QRect(400, 300, 600, 400), false);
             return Subject{panel, [] { return QPoint(300, 200); }, std::shared_ptr<QWidget>(panel)};
         }},
        {"pinned screenshot",
         [] {
             QImage image(300, 200, QImage::Format_RGB32);
             image.fill(Qt::darkCyan);
             auto pin = std::make_shared<DadevovizaPinController>(image, 1.0, QRect(400, 300, 300, 200), DadevovizaPinServices{});
             return Subject{&pin->panel(), [] { return QPoint(150, 100); }, pin};
         }},
    };

    // Each button change is let through once the program has taken the last one, at a person's
    // pace: the window manager then sees the release after any move the press asked it for.
    const auto held = [](bool down) {
        return QTest::qWaitFor([&] { return bool(QGuiApplication::mouseButtons() & Qt::LeftButton) == down; }, 10000);
    };
    const auto click = [&] {
        input.button(1, true);
        if (!held(true))
            return false;
        input.button(1, false);
        return held(false);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject subject = c.make();
        QWidget* window = subject.window;
        ASSERT_TRUE(window);
        window->move(400, 300);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(400, 300); }, 10000))
            << window->pos().x() << "," << window->pos().y();
        ClickTarget target;
        target.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));

        // A click, the pointer moved on, and a click on the other window: that window gets it, and
        // this one has not moved.
        input.move(window->mapToGlobal(subject.background()));
        ASSERT_TRUE(click());
        input.move(window->mapToGlobal(subject.background()) + QPoint(120, 80));
        const QPoint aimed = target.mapToGlobal(QPoint(100, 75));
        input.move(aimed);
        ASSERT_TRUE(click());
        EXPECT_TRUE(QTest::qWaitFor([&] { return target.presses == 1; }, 10000)) << target.presses;
        EXPECT_EQ(target.lastPress, aimed);
        EXPECT_EQ(window->pos(), QPoint(400, 300));

        // A drag with the button held moves it by the drag; the pointer's moves after the release
        // leave it there.
        const QPoint from = window->mapToGlobal(subject.background());
        input.move(from);
        input.button(1, true);
        ASSERT_TRUE(held(true));
        for (int step = 1; step <= 8; ++step)
            input.move(from + QPoint(-80, 60) * step / 8);
        input.button(1, false);
        ASSERT_TRUE(held(false));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(320, 360); }, 10000))
            << window->pos().x() << "," << window->pos().y();
        input.move(from + QPoint(200, 200));
        input.move(aimed);
        ASSERT_TRUE(click());
        EXPECT_TRUE(QTest::qWaitFor([&] { return target.presses == 2; }, 10000)) << target.presses;
        EXPECT_EQ(window->pos(), QPoint(320, 360));
        window->hide();
    }
}
