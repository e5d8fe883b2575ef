#include "Features/Annotate/InlineArea/InlineAreaMagnifierHostView.h"

#include "Features/Annotate/InlineArea/InlineSessionFixture.h"
#include "Shared/Localization/Texts/CaptureMagnifier.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Crosshair = AreaSelectionOverlayCursors::CrosshairStyle;
using Color = AreaSelectionMagnifier::SampledColor;
using Format = AreaSelectionMagnifier::ColorFormat;

namespace {

// A dark main display and a white one to its right, 200 points lower at the top.
const InlineTestDisplay kDark{1, QRectF(0, 0, 800, 600), 1.0, QColor(40, 20, 10)};
const InlineTestDisplay kWhite{2, QRectF(800, 0, 600, 400), 2.0, Qt::white};

// The rectangles every paint event of a widget covered.
struct PaintRecorder : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class InlineAreaMagnifierHostViewTest : public ::testing::Test, public InlineSessionFixture {
protected:
    // A session over the displays with one panel and host view per display.
    void open(const std::vector<InlineTestDisplay>& displays)
    {
        s = session(displays);
        for (const InlineAreaAnnotateDisplay& display : s->displays()) {
            // The panel stands in for the frozen picture beneath the chrome: black.
            auto panel = std::make_unique<QWidget>();
            panel->resize(display.localFrame.size().toSize());
            QPalette palette = panel->palette();
            palette.setColor(QPalette::Window, Qt::black);
            panel->setPalette(palette);
            panel->setAutoFillBackground(true);
            hosts[display.displayID] = new InlineAreaMagnifierHostView(*s, display, panel.get());
            panels[display.displayID] = std::move(panel);
        }
    }
    InlineAreaMagnifierHostView& host(uint32_t id) { return *hosts.at(id); }

    std::unique_ptr<InlineAreaAnnotateSession> s;
    std::map<uint32_t, std::unique_ptr<QWidget>> panels;
    std::map<uint32_t, InlineAreaMagnifierHostView*> hosts;
};

}  // namespace

TEST(InlineAreaMagnifierHostView, CrosshairFollowsThePixelsBrightness)
{
    const struct {
        std::optional<Color> color;
        Crosshair expected;
    } cases[] = {
        {std::nullopt, Crosshair::highContrast}, {Color{0, 0, 0}, Crosshair::light},
        {Color{255, 255, 255}, Crosshair::highContrast}, {Color{128, 128, 128}, Crosshair::highContrast},
        {Color{127, 127, 127}, Crosshair::light},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InlineAreaMagnifierHostView::crosshairCursor(c.color), c.expected) << (c.color ? c.color->hexString().toStdString() : "none");
}

TEST(InlineAreaMagnifierHostView, BubbleFlipsNearTheRightAndBottomEdges)
{
    const QRectF bounds(0, 0, 1000, 800);
    const QSizeF text(30, 26);
    const struct {
        QPointF point;
        QPointF origin;
    } cases[] = {
        {{500, 400}, {516, 366}},
        {{960, 400}, {914, 366}},  // 960 + 16 + 30 + 4 passes 1000: left of the pointer
        {{500, 30}, {516, 44}},    // 30 - 26 - 8 - 2 is below 0: above the pointer
    };
    for (const auto& c : cases)
        EXPECT_EQ(InlineAreaMagnifierHostView::bubbleTextRect(c.point, text, bounds).topLeft(), c.origin) << c.point.x();
}

TEST_F(InlineAreaMagnifierHostViewTest, RegistrationConfiguresTheMagnifierFromTheSettings)
{
    const struct {
        QVariant stored;
        Format expected;
    } formats[] = {{QVariant(), Format::rgb}, {u"hex"_s, Format::hex}, {u"rgb"_s, Format::rgb}, {u"HEX"_s, Format::rgb}, {5, Format::rgb}};
    for (const auto& c : formats) {
        defaults.set(u"dadevoviza.magnifierColorFormat"_s, c.stored);
        open({kDark});
        const AreaSelectionMagnifier& m = host(1).magnifier();
        EXPECT_EQ(m.colorFormat(), c.expected) << c.stored.toString().toStdString();
        EXPECT_TRUE(m.showsColorPanel());
        EXPECT_TRUE(m.showsCoordinatesInPanel());
        EXPECT_EQ(m.copyShortcutDisplay(), u"Ctrl+C"_s);
        EXPECT_EQ(m.formatToggleShortcutDisplay(), u"Shift"_s);
        EXPECT_EQ(m.detectionHint(), L10n::CaptureMagnifier::detectUIElementsHint());
        EXPECT_EQ(m.zoom(), 7);
        EXPECT_EQ(host(1).displayBounds(), QRectF(0, 0, 800, 600));
        EXPECT_EQ(host(1).lastPoint(), std::nullopt) << "hidden until the pointer is placed";
    }
    // The detection line follows the detection mode.
    s->toggleDetectionMode();
    EXPECT_EQ(host(1).magnifier().detectionHint(), L10n::CaptureMagnifier::detectWindowsHint());

    defaults.set(u"dadevoviza.showMagnifierByDefault"_s, false);
    defaults.set(u"dadevoviza.showMagnifierColorPanel"_s, false);
    open({kDark});
    EXPECT_EQ(host(1).magnifier().zoom(), 1);
    EXPECT_FALSE(host(1).magnifier().showsColorPanel());
}

TEST_F(InlineAreaMagnifierHostViewTest, LoupeSitsBesideThePointerOfItsDisplayOnly)
{
    open({kDark, kWhite});
    s->updatePointer(QPointF(100, 100));  // desktop space, y down
    ASSERT_EQ(host(1).lastPoint(), QPointF(100, 500));
    EXPECT_EQ(host(2).lastPoint(), std::nullopt);
    const AreaSelectionMagnifier& loupe = host(1).magnifier();
    ASSERT_TRUE(loupe.isVisible());
    // Right of and below the pointer by 20 points (view points, y up).
    const QRectF frame = loupe.containerFrame();
    EXPECT_EQ(frame.left(), 120);
    EXPECT_EQ(frame.y() + frame.height(), 480);
    EXPECT_EQ(host(1).activeCrosshair(), Crosshair::light);
    EXPECT_FALSE(host(1).isBubbleVisible()) << "the loupe shows the coordinates";

    // What the panel shows: the frozen pixels in the preview's centre, the crosshair on the pointer.
    const QImage shown = panels.at(1)->grab().toImage();
    const QPoint previewCentre(int(frame.center().x()), int(600 - (frame.top() + loupe.panelHeight() + 60)));
    EXPECT_EQ(QColor(shown.pixel(previewCentre)), kDark.fill);
    EXPECT_GT(qGray(shown.pixel(100, 92)), 150) << "the light crosshair's vertical line";
    EXPECT_EQ(qGray(shown.pixel(92, 92)), 0) << "beside it";

    // On the white display's bottom-right corner the point is clamped into it; the first hides.
    s->updatePointer(QPointF(1400, 600));
    EXPECT_EQ(host(2).lastPoint(), QPointF(600, 0));
    EXPECT_EQ(host(2).activeCrosshair(), Crosshair::highContrast);
    EXPECT_EQ(host(1).lastPoint(), std::nullopt);
    EXPECT_FALSE(host(1).magnifier().isVisible());
    const QImage after = panels.at(1)->grab().toImage();
    EXPECT_NE(QColor(after.pixel(previewCentre)), kDark.fill);
}

TEST_F(InlineAreaMagnifierHostViewTest, ChromeHidesOverControlsWhileAnnotatingAndAfterTheEnd)
{
    open({kDark, kWhite});
    s->updatePointer(QPointF(100, 100));
    ASSERT_TRUE(host(1).lastPoint());
    s->setPointerOverChrome(true);
    EXPECT_EQ(host(1).lastPoint(), std::nullopt);
    s->setPointerOverChrome(false);
    EXPECT_TRUE(host(1).lastPoint());

    s->beginAnnotating(QRectF(50, 50, 200, 100));
    ASSERT_EQ(s->phase(), InlineAreaAnnotatePhase::annotating);
    EXPECT_EQ(host(1).lastPoint(), std::nullopt);
    s->renderPointerChrome();
    EXPECT_EQ(host(1).lastPoint(), std::nullopt);
    EXPECT_EQ(host(2).lastPoint(), std::nullopt);

    s->returnToSelecting();
    s->updatePointer(QPointF(100, 100));
    ASSERT_TRUE(host(1).lastPoint());
    s->cancel();
    EXPECT_EQ(host(1).lastPoint(), std::nullopt);
}

TEST_F(InlineAreaMagnifierHostViewTest, BubbleShowsTheCoordinatesWhileTheLoupeIsOffAndScrollingTurnsItOn)
{
    defaults.set(u"dadevoviza.showMagnifierByDefault"_s, false);
    open({kDark});
    s->updatePointer(QPointF(0, 0));
    EXPECT_TRUE(host(1).isBubbleVisible());
    EXPECT_EQ(host(1).bubbleText(), u"0\n0"_s);
    s->updatePointer(QPointF(800, 600));
    EXPECT_EQ(host(1).lastPoint(), QPointF(800, 0));
    EXPECT_EQ(host(1).bubbleText(), u"800\n600"_s);
    // Close to the right and bottom edges the bubble goes left of and above the pointer.
    EXPECT_LT(host(1).bubbleTextFrame().right(), 800);
    EXPECT_GT(host(1).bubbleTextFrame().top(), 0);
    EXPECT_FALSE(host(1).magnifier().isVisible());
    EXPECT_EQ(host(1).activeCrosshair(), Crosshair::light) << "the pixel is sampled with the loupe off";

    s->updatePointer(QPointF(400, 300));
    EXPECT_FALSE(host(1).applyScroll(-1, false)) << "already at 1";
    EXPECT_TRUE(host(1).applyScroll(1, false));
    EXPECT_EQ(host(1).magnifier().zoom(), 2);
    EXPECT_TRUE(host(1).magnifier().isVisible());
    EXPECT_FALSE(host(1).isBubbleVisible());
    EXPECT_TRUE(host(1).applyScroll(-3, false));
    EXPECT_TRUE(host(1).isBubbleVisible());
    EXPECT_TRUE(host(1).applyScroll(0.4, true));
    EXPECT_NEAR(host(1).magnifier().zoom(), 1.2, 1e-9);
    EXPECT_TRUE(host(1).magnifier().isVisible());
}

TEST_F(InlineAreaMagnifierHostViewTest, FormatToggleAppliesToEveryMagnifierAndIsStored)
{
    open({kDark, kWhite});
    EXPECT_EQ(s->magnifierColorFormat(), Format::rgb);
    s->toggleMagnifierColorFormat();
    EXPECT_EQ(defaults.string(u"dadevoviza.magnifierColorFormat"_s), u"hex"_s);
    EXPECT_EQ(host(1).magnifier().colorFormat(), Format::hex);
    EXPECT_EQ(host(2).magnifier().colorFormat(), Format::hex);
    s->toggleMagnifierColorFormat();
    EXPECT_EQ(defaults.string(u"dadevoviza.magnifierColorFormat"_s), u"rgb"_s);
    EXPECT_EQ(host(2).magnifier().colorFormat(), Format::rgb);
}

TEST_F(InlineAreaMagnifierHostViewTest, CopyTriesTheKeysPanelThenThePointersDisplay)
{
    open({kDark, kWhite});
    s->updatePointer(QPointF(1000, 400));
    ASSERT_TRUE(host(2).magnifier().isVisible());
    QGuiApplication::clipboard()->clear();
    // The key came to the dark display's panel, whose loupe is hidden: the white one copies.
    EXPECT_TRUE(s->copyMagnifierColor(panels.at(1).get()));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"rgb(255,255,255)"_s);
    EXPECT_TRUE(host(2).magnifier().isShowingCopiedFeedback());

    host(2).magnifier().setZoom(1);  // the loupe off
    host(2).refresh();
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(s->copyMagnifierColor(nullptr));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(InlineAreaMagnifierHostViewTest, APointerMoveRepaintsOnlyAroundTheChrome)
{
    open({kDark});
    panels.at(1)->show();
    PaintRecorder recorder;
    host(1).installEventFilter(&recorder);
    s->updatePointer(QPointF(300, 300));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    recorder.painted = QRegion();
    s->updatePointer(QPointF(310, 305));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QRect bounds = recorder.painted.boundingRect();
    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_LT(bounds.width() * bounds.height(), 800 * 600 / 4);
    host(1).removeEventFilter(&recorder);
}
