#include "Features/Recording/Session/RecordingRegionOverlayWindow.h"

#include "Features/Recording/Session/RecordingRegionOverlayScreenSpace.h"
#include "Features/Recording/Session/RecordingRegionOverlayView.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "support/ColorNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString text(const QRectF& r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Records every report and, like the recording's coordinator, writes each proposed area back.
struct Owner final : RecordingRegionOverlayDelegate {
    std::vector<RecordingRegionOverlayWindow*> overlays;
    QStringList calls;
    RecordingRegionOverlayWindow* lastSender = nullptr;

    void write(const QRectF& r)
    {
        for (auto* o : overlays)
            o->updateHighlightRect(r);
    }
    void overlayDidMoveRegionTo(RecordingRegionOverlayWindow& w, const QRectF& r) override
    {
        lastSender = &w;
        calls << u"move "_s + text(r);
        write(r);
    }
    void overlayDidFinishMoving(RecordingRegionOverlayWindow&) override { calls << u"finish move"_s; }
    void overlayDidReselectWithRect(RecordingRegionOverlayWindow&, const QRectF& r) override
    {
        calls << u"reselect "_s + text(r);
        write(r);
    }
    void overlayDidResizeRegionTo(RecordingRegionOverlayWindow&, const QRectF& r) override
    {
        calls << u"resize "_s + text(r);
        write(r);
    }
    void overlayDidFinishResizing(RecordingRegionOverlayWindow&) override { calls << u"finish resize"_s; }
    void overlayDidRequestCancel(RecordingRegionOverlayWindow&) override { calls << u"cancel"_s; }
};

// One that takes the protocol's default for the cancel request.
struct FrameOwner final : RecordingRegionOverlayDelegate {
    int moves = 0;
    void overlayDidMoveRegionTo(RecordingRegionOverlayWindow&, const QRectF&) override { ++moves; }
    void overlayDidFinishMoving(RecordingRegionOverlayWindow&) override {}
    void overlayDidReselectWithRect(RecordingRegionOverlayWindow&, const QRectF&) override {}
    void overlayDidResizeRegionTo(RecordingRegionOverlayWindow&, const QRectF&) override {}
    void overlayDidFinishResizing(RecordingRegionOverlayWindow&) override {}
};

RecordingRegionOverlayEnvironment environment(bool compositing, QImage picture = {}, int* pictures = nullptr)
{
    return {[compositing] { return compositing; }, [picture, pictures](QScreen&) {
                if (pictures)
                    ++*pictures;
                return picture;
            }};
}

QScreen& screen()
{
    return *QGuiApplication::primaryScreen();
}

// The widget pixel that holds a view point (view points count upwards from the bottom edge).
QPoint widgetPoint(const RecordingRegionOverlayWindow& w, QPointF viewPoint)
{
    return QPoint(static_cast<int>(std::floor(viewPoint.x())), static_cast<int>(std::floor(w.height() - viewPoint.y())));
}

void drag(RecordingRegionOverlayWindow& w, QPointF from, std::initializer_list<QPointF> through)
{
    QWidget* view = &w.overlayView();
    QTest::mousePress(view, Qt::LeftButton, {}, widgetPoint(w, from));
    for (QPointF p : through) {
        QMouseEvent move(QEvent::MouseMove, widgetPoint(w, p), view->mapToGlobal(widgetPoint(w, p)), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view, &move);
    }
    const QPointF last = through.size() ? *(through.end() - 1) : from;
    QTest::mouseRelease(view, Qt::LeftButton, {}, widgetPoint(w, last));
}

QColor pixelAt(const QImage& image, const RecordingRegionOverlayWindow& w, QPointF viewPoint)
{
    return image.pixelColor(widgetPoint(w, viewPoint));
}

}  // namespace

TEST(RecordingRegionOverlayWindow, CoversItsScreenAndTakesNoInputUntilEnabled)
{
    Owner owner;
    RecordingRegionOverlayWindow w(&screen(), QRectF(100, 100, 200, 150), environment(true));
    owner.overlays = {&w};
    w.setInteractionDelegate(&owner);
    EXPECT_EQ(w.frame(), RecordingOverlayScreenSpace::current().frameOf(screen()));
    EXPECT_EQ(w.geometry(), screen().geometry());
    const Qt::WindowFlags flags = w.windowFlags();
    for (Qt::WindowType f : {Qt::Tool, Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus})
        EXPECT_TRUE(flags.testFlag(f)) << f;
    EXPECT_TRUE(w.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(w.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(w.surface(), RecordingRegionOverlayWindow::Surface::translucent);
    EXPECT_NE(w.windowNumber(), 0u);
    EXPECT_FALSE(w.isVisible()) << "the owner shows it";
    EXPECT_EQ(w.overlayView().accentColor(), OvetDadevovizaTheme::brandBlueNS());
    w.orderFrontRegardless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // Interaction starts disabled: nothing reaches the owner.
    drag(w, {200, 175}, {{250, 200}});
    QTest::mousePress(&w.overlayView(), Qt::RightButton, {}, widgetPoint(w, {500, 500}));
    EXPECT_TRUE(owner.calls.isEmpty()) << owner.calls.join(u" | ").toStdString();
    EXPECT_EQ(w.overlayView().cursor().shape(), Qt::ArrowCursor);

    w.setFrame(QRectF(0, 0, 640, 480));
    EXPECT_EQ(w.minimumSize(), QSize(640, 480));
    EXPECT_EQ(w.maximumSize(), QSize(640, 480));
    w.close();
    EXPECT_FALSE(w.isVisible());
}

TEST(RecordingRegionOverlayWindow, GesturesGoToTheDelegateWhichMovesTheArea)
{
    Owner owner;
    RecordingRegionOverlayWindow w(&screen(), QRectF(100, 100, 200, 150), environment(true));
    owner.overlays = {&w};
    w.setInteractionDelegate(&owner);
    w.setAccentColor(OvetDadevovizaTheme::recordAccentNS());
    w.setInteractionEnabled(true);
    w.orderFrontRegardless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    const struct {
        const char* gesture;
        QPointF from;
        std::vector<QPointF> through;
        QStringList calls;
        QRectF area;
    } cases[] = {
        {"move from inside", {150, 150}, {{160, 170}, {200, 200}}, {u"move 110,120 200x150"_s, u"move 150,150 200x150"_s, u"finish move"_s},
         {150, 150, 200, 150}},
        {"resize by the top-right handle", {350, 300}, {{400, 320}}, {u"resize 150,150 250x170"_s, u"finish resize"_s}, {150, 150, 250, 170}},
        {"a new area", {500, 400}, {{520, 380}, {600, 300}}, {u"resize 500,380 20x20"_s, u"resize 500,300 100x100"_s, u"reselect 500,300 100x100"_s},
         {500, 300, 100, 100}},
        {"a new area of 4 x 4 points puts the old area back", {50, 50}, {{54, 54}},
         {u"resize 50,50 4x4"_s, u"resize 500,300 100x100"_s}, {500, 300, 100, 100}},
        {"a click beside the area", {50, 50}, {}, {}, {500, 300, 100, 100}},
    };
    for (const auto& c : cases) {
        owner.calls.clear();
        QTest::mousePress(&w.overlayView(), Qt::LeftButton, {}, widgetPoint(w, c.from));
        for (QPointF p : c.through) {
            QMouseEvent move(QEvent::MouseMove, widgetPoint(w, p), w.overlayView().mapToGlobal(widgetPoint(w, p)), Qt::NoButton,
                             Qt::LeftButton, {});
            QCoreApplication::sendEvent(&w.overlayView(), &move);
        }
        QTest::mouseRelease(&w.overlayView(), Qt::LeftButton, {}, widgetPoint(w, c.through.empty() ? c.from : c.through.back()));
        EXPECT_EQ(owner.calls, c.calls) << c.gesture << ": " << owner.calls.join(u" | ").toStdString();
        EXPECT_EQ(w.overlayView().highlightRect(), c.area) << c.gesture;
        EXPECT_FALSE(w.overlayView().gesture().isActive()) << c.gesture;
    }
    EXPECT_EQ(owner.lastSender, &w);

    // The cancel request comes from the event loop, so the owner may destroy the overlays then.
    owner.calls.clear();
    QTest::mousePress(&w.overlayView(), Qt::RightButton, {}, widgetPoint(w, {520, 320}));
    EXPECT_TRUE(owner.calls.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.calls == QStringList{u"cancel"_s}; }, 1000)) << owner.calls.join(u" | ").toStdString();
    {
        auto doomed = std::make_unique<RecordingRegionOverlayWindow>(&screen(), QRectF(100, 100, 200, 150), environment(true));
        struct Closer final : RecordingRegionOverlayDelegate {
            std::unique_ptr<RecordingRegionOverlayWindow>* window = nullptr;
            void overlayDidMoveRegionTo(RecordingRegionOverlayWindow&, const QRectF&) override {}
            void overlayDidFinishMoving(RecordingRegionOverlayWindow&) override {}
            void overlayDidReselectWithRect(RecordingRegionOverlayWindow&, const QRectF&) override {}
            void overlayDidResizeRegionTo(RecordingRegionOverlayWindow&, const QRectF&) override {}
            void overlayDidFinishResizing(RecordingRegionOverlayWindow&) override {}
            void overlayDidRequestCancel(RecordingRegionOverlayWindow&) override { window->reset(); }
        } closer;
        closer.window = &doomed;
        doomed->setInteractionDelegate(&closer);
        doomed->setInteractionEnabled(true);
        doomed->orderFrontRegardless();
        QTest::mousePress(&doomed->overlayView(), Qt::RightButton, {}, widgetPoint(*doomed, {500, 500}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !doomed; }, 1000));
    }
    // A request still on its way when the overlay is locked is dropped.
    QTest::mousePress(&w.overlayView(), Qt::RightButton, {}, widgetPoint(w, {520, 320}));
    w.setInteractionEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.calls, QStringList{u"cancel"_s});

    // Locked again: handles, badge and gestures are gone.
    w.setInteractionEnabled(false);
    owner.calls.clear();
    drag(w, {550, 350}, {{560, 360}});
    EXPECT_TRUE(owner.calls.isEmpty());
    w.setInteractionEnabledIfNeeded(true);
    drag(w, {550, 350}, {{560, 360}});
    EXPECT_EQ(owner.calls.size(), 2);
}

TEST(RecordingRegionOverlayWindow, TheDelegateIsHeldWeaklyAndTheCancelDefaultDoesNothing)
{
    RecordingRegionOverlayWindow w(&screen(), QRectF(100, 100, 200, 150), environment(true));
    w.setInteractionEnabled(true);
    w.orderFrontRegardless();
    {
        FrameOwner frame;
        w.setInteractionDelegate(&frame);
        QTest::mousePress(&w.overlayView(), Qt::RightButton, {}, widgetPoint(w, {500, 500}));
        drag(w, {150, 150}, {{160, 160}});
        EXPECT_EQ(frame.moves, 1);
    }
    EXPECT_EQ(w.interactionDelegate(), nullptr);
    drag(w, {150, 150}, {{170, 170}});
    QTest::mousePress(&w.overlayView(), Qt::RightButton, {}, widgetPoint(w, {500, 500}));
}

TEST(RecordingRegionOverlayWindow, PaintsTheDimAroundTheAreaAndTheChromeOutsideIt)
{
    RecordingRegionOverlayWindow w(&screen(), QRectF(100, 100, 200, 150), environment(true));
    w.setAccentColor(OvetDadevovizaTheme::recordAccentNS());
    w.orderFrontRegardless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QColor accent = OvetDadevovizaTheme::recordAccentNS();

    QImage image = w.grab().toImage();
    EXPECT_EQ(pixelAt(image, w, {50, 50}), QColor(0, 0, 0, 128)) << "dimmed outside";
    EXPECT_EQ(pixelAt(image, w, {150, 150}).alpha(), 0) << "clear inside";
    EXPECT_EQ(pixelAt(image, w, {99.5, 150}), accent) << "the border lies just outside the left edge";
    EXPECT_EQ(pixelAt(image, w, {100.5, 150}).alpha(), 0) << "and not inside";
    EXPECT_EQ(pixelAt(image, w, {200, 250.5}), accent) << "just above the top edge";
    EXPECT_NE(pixelAt(image, w, {104, 262}), Qt::white) << "no badge while locked";

    w.setInteractionEnabled(true);
    image = w.grab().toImage();
    EXPECT_EQ(pixelAt(image, w, {104, 262}), Qt::white) << "the badge above the area";
    EXPECT_EQ(pixelAt(image, w, {100, 250}), accent) << "a handle's centre at the top-left corner";

    w.setDimEnabled(false);
    image = w.grab().toImage();
    EXPECT_EQ(pixelAt(image, w, {50, 50}).alpha(), 0) << "no dim";
    EXPECT_EQ(pixelAt(image, w, {99.5, 150}), accent) << "border kept";
}

TEST(RecordingRegionOverlayWindow, WithoutACompositorShowsAPictureWhileInteractiveAndOnlyItsBorderOtherwise)
{
    QImage picture(screen().geometry().size(), QImage::Format_RGB32);
    picture.fill(QColor(200, 200, 200));
    int pictures = 0;
    RecordingRegionOverlayWindow w(&screen(), QRectF(100, 100, 200, 150), environment(false, picture, &pictures));
    EXPECT_FALSE(w.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(w.surface(), RecordingRegionOverlayWindow::Surface::cutToChrome);
    // Cut to the border: the area and the rest of the screen are not the window's.
    auto inShape = [&](QPointF viewPoint) { return w.mask().contains(widgetPoint(w, viewPoint)); };
    EXPECT_TRUE(inShape({99.5, 150}));
    EXPECT_FALSE(inShape({150, 150}));
    EXPECT_FALSE(inShape({50, 50}));
    EXPECT_EQ(pictures, 0);

    // Interactive: a picture taken before the window shows, dimmed outside the area.
    w.setInteractionEnabled(true);
    EXPECT_EQ(pictures, 1);
    w.orderFrontRegardless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(w.surface(), RecordingRegionOverlayWindow::Surface::screenPicture);
    EXPECT_TRUE(w.mask().isEmpty());
    QImage image = w.grab().toImage();
    EXPECT_TRUE(colorNear(pixelAt(image, w, {50, 50}), QColor(100, 100, 100), 2, true)) << pixelAt(image, w, {50, 50}).name().toStdString();
    EXPECT_EQ(pixelAt(image, w, {150, 150}), QColor(200, 200, 200));

    // A moved area follows in the shape once locked again.
    w.updateHighlightRect(QRectF(400, 300, 100, 100));
    w.setInteractionEnabled(false);
    EXPECT_EQ(w.surface(), RecordingRegionOverlayWindow::Surface::cutToChrome);
    EXPECT_TRUE(inShape({399.5, 350}));
    EXPECT_FALSE(inShape({99.5, 150}));
    EXPECT_FALSE(inShape({350, 350}));
    // Unlocked again: a fresh picture.
    w.setInteractionEnabled(true);
    EXPECT_EQ(pictures, 2);

    // No picture to be had: only the chrome shows, handles and badge included.
    RecordingRegionOverlayWindow blind(&screen(), QRectF(100, 100, 200, 150), environment(false));
    blind.setInteractionEnabled(true);
    EXPECT_EQ(blind.surface(), RecordingRegionOverlayWindow::Surface::cutToChrome);
    EXPECT_TRUE(blind.mask().contains(widgetPoint(blind, {104, 262})));
    EXPECT_FALSE(blind.mask().contains(widgetPoint(blind, {50, 50})));
}

TEST(RecordingRegionOverlayWindow, AHiddenWindowIsMadeNewForTheNextSessionUnlessTheCompositorChanged)
{
    bool compositing = false;
    QImage picture(screen().geometry().size(), QImage::Format_RGB32);
    picture.fill(QColor(200, 200, 200));
    RecordingRegionOverlayWindow w(&screen(), QRectF(100, 100, 200, 150),
                                   {[&compositing] { return compositing; }, [picture](QScreen&) { return picture; }});
    Owner owner;
    owner.overlays = {&w};
    w.setInteractionDelegate(&owner);
    w.setInteractionEnabled(true);
    w.setDimEnabled(false);
    w.orderFrontRegardless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const uint32_t number = w.windowNumber();
    drag(w, {200, 175}, {{260, 205}});
    ASSERT_EQ(owner.calls.size(), 2) << owner.calls.join(u" | ").toStdString();
    EXPECT_FALSE(w.prepareForReuse(&screen(), QRectF(10, 10, 50, 50))) << "shown";

    w.close();
    ASSERT_TRUE(w.prepareForReuse(&screen(), QRectF(300, 200, 120, 80)));
    EXPECT_EQ(w.windowNumber(), number);
    EXPECT_EQ(w.interactionDelegate(), nullptr);
    const RecordingRegionOverlayView& view = w.overlayView();
    EXPECT_EQ(view.highlightRect(), QRectF(300, 200, 120, 80));
    EXPECT_FALSE(view.isInteractionEnabled());
    EXPECT_TRUE(view.showsDim());
    EXPECT_FALSE(view.hasScreenPicture());
    EXPECT_EQ(w.surface(), RecordingRegionOverlayWindow::Surface::cutToChrome);
    EXPECT_TRUE(w.mask().contains(widgetPoint(w, {299.5, 240})));
    EXPECT_FALSE(w.mask().contains(widgetPoint(w, {99.5, 150}))) << "the old area's border is gone";
    w.setInteractionEnabled(true);
    w.orderFrontRegardless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QImage image = w.grab().toImage();
    EXPECT_TRUE(colorNear(pixelAt(image, w, {50, 50}), QColor(100, 100, 100), 2, true)) << "dimmed again";

    w.close();
    compositing = true;
    EXPECT_FALSE(w.prepareForReuse(&screen(), QRectF(10, 10, 50, 50)));
    EXPECT_EQ(w.overlayView().highlightRect(), QRectF(300, 200, 120, 80)) << "unchanged";
}

// The program's quit closes every window first; the overlay must not hold it up.
TEST(RecordingRegionOverlayWindow, TheProgramsQuitClosesIt)
{
    RecordingRegionOverlayWindow w(&screen(), QRectF(100, 100, 200, 150), environment(true));
    w.orderFrontRegardless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::closeAllWindows();
    EXPECT_FALSE(w.isVisible());
}
