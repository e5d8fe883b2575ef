#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowView.h"

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowSizing.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"
#include "Features/QuickAccess/PinWindow/PinWindowZoomOptionButton.h"
#include "Features/QuickAccess/PinWindow/PinWindowZoomPicker.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindow.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinDragHandle.h"

#include "support/CountingFileAccess.h"
#include "support/TestLogger.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QImage pinnedImage()
{
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    return image;
}

// The picker's rows as "title" with "*" after the selected ones.
QStringList rowsOf(const PinWindowZoomPicker& picker)
{
    QStringList rows;
    for (const PinWindowZoomOptionButton* row : picker.options())
        rows << row->title() + (row->isSelected() ? u"*"_s : QString());
    return rows;
}

struct ViewFixture {
    QTemporaryDir dir;
    TestLogger log;
    CountingFileAccess access;
    QuickAccessPinWindowState state{QUuid::createUuid(), dir.filePath(u"Shot.png"_s), pinnedImage(), pinnedImage(),
                                    QSizeF(400, 300), QSizeF(1200, 900)};
    int closes = 0, lockChanges = 0;
    bool reduceMotion = false;
    std::vector<QSizeF> sizes;
    QuickAccessPinWindowView view{state,
                                  {[this] { ++closes; }, [this](QSizeF s) { sizes.push_back(s); }, [this] { ++lockChanges; },
                                   [this] { return reduceMotion; }},
                                  {dir.path(), log, access}};
    ViewFixture()
    {
        view.resize(400, 300);
        view.show();
    }
};

TEST(QuickAccessPinWindowView, LockShowsOnlyTheLockAndFadesTheImageUnderThePointer)
{
    struct Case {
        bool locked, inside;
        bool othersVisible;
        double opacity;
        const char* lockTip;
    };
    const Case cases[] = {
        {false, false, true, 1.0, "Lock and hide on mouse over"},
        {false, true, true, 1.0, "Lock and hide on mouse over"},
        {true, false, false, 1.0, "Unlock pinned window"},
        {true, true, false, 0.18, "Unlock pinned window"},
    };
    ViewFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locked << c.inside);
        f.state.setLocked(c.locked);
        f.state.setMouseInside(c.inside);
        EXPECT_EQ(f.view.closeButton()->isVisible(), c.othersVisible);
        EXPECT_EQ(f.view.zoomButton()->isVisible(), c.othersVisible);
        EXPECT_EQ(f.view.dragHandle()->isVisible(), c.othersVisible);
        EXPECT_TRUE(f.view.lockButton()->isVisible());
        EXPECT_EQ(f.view.targetImageOpacity(), c.opacity);
        EXPECT_EQ(f.view.lockButton()->toolTip(), QString::fromUtf8(c.lockTip));
    }
    // Controls sit at their corners, 12 points in; the lock inside the panel's 48-point square.
    f.state.setLocked(false);
    EXPECT_EQ(f.view.closeButton()->geometry(), QRect(12, 12, 28, 28));
    EXPECT_EQ(f.view.lockButton()->geometry(), QRect(400 - 40, 12, 28, 28));
    EXPECT_EQ(f.view.dragHandle()->geometry(), QRect(164, 300 - 12 - 32, 72, 32));
    EXPECT_EQ(f.view.zoomButton()->y(), 12);
    EXPECT_EQ(f.view.zoomButton()->text(), u"100%");
    EXPECT_EQ(f.view.closeButton()->toolTip(), u"Unpin");
    EXPECT_EQ(f.view.zoomButton()->toolTip(), u"Zoom pinned window");
    EXPECT_EQ(f.view.dragHandle()->toolTip(), u"Drag this to another app to share the annotated image");
    for (QWidget* control : {static_cast<QWidget*>(f.view.closeButton()), static_cast<QWidget*>(f.view.lockButton()),
                             static_cast<QWidget*>(f.view.zoomButton()), static_cast<QWidget*>(f.view.dragHandle())})
        EXPECT_TRUE(PinWindowDragExclusion::isMarked(*control));
}

TEST(QuickAccessPinWindowView, ButtonsReportThroughTheCallbacks)
{
    ViewFixture f;
    QTest::mouseClick(f.view.lockButton(), Qt::LeftButton);
    EXPECT_TRUE(f.state.isLocked());
    EXPECT_EQ(f.lockChanges, 1);
    QTest::mouseClick(f.view.lockButton(), Qt::LeftButton);
    EXPECT_FALSE(f.state.isLocked());
    QTest::mouseClick(f.view.closeButton(), Qt::LeftButton);
    EXPECT_EQ(f.closes, 1);
}

TEST(QuickAccessPinWindowView, ThePickerListsTheStatesPercentsAndFit)
{
    struct Case {
        double factor;
        QStringList rows;  // 50% is below this image's smallest zoom
    };
    const Case cases[] = {
        {1.0, {u"75%"_s, u"100%*"_s, u"125%"_s, u"150%"_s, u"200%"_s, u"Fit*"_s}},
        {1.13, {u"75%"_s, u"100%"_s, u"113%*"_s, u"125%"_s, u"150%"_s, u"200%"_s, u"Fit"_s}},
    };
    for (const Case& c : cases) {
        ViewFixture f;
        f.state.updateZoomFactor(c.factor);
        f.view.openZoomPicker();
        PinWindowZoomPicker* picker = f.view.zoomPicker();
        ASSERT_TRUE(picker);
        EXPECT_EQ(rowsOf(*picker), c.rows);
        EXPECT_EQ(picker->width(), 122);
        const PinWindowZoomOptionButton* fit = picker->options().back();
        EXPECT_EQ(fit->systemImage(), std::optional<QString>(u"arrow.down.right.and.arrow.up.left"_s));
        EXPECT_EQ(picker->options().front()->systemImage(), std::nullopt);
        // Choosing a row sets the zoom through the state, reports the size it returned and closes the picker.
        QTest::mouseClick(picker->options().at(3), Qt::LeftButton);
        ASSERT_EQ(f.sizes.size(), 1u);
        EXPECT_EQ(f.state.zoomPercent(), c.rows.at(3).chopped(c.rows.at(3).endsWith(u'*') ? 2 : 1).toInt());
        EXPECT_EQ(f.sizes.back(), f.state.displaySize());
        EXPECT_FALSE(f.view.zoomPicker());
        EXPECT_EQ(f.view.zoomButton()->text(), u"%1%"_s.arg(f.state.zoomPercent()));
        // "Fit" goes back to the fitted size.
        f.view.openZoomPicker();
        ASSERT_TRUE(f.view.zoomPicker());
        QTest::mouseClick(f.view.zoomPicker()->options().back(), Qt::LeftButton);
        EXPECT_EQ(f.state.zoomPercent(), 100);
        EXPECT_EQ(f.sizes.back(), QSizeF(400, 300));
        EXPECT_FALSE(f.view.zoomPicker());
    }
}

// The zoom button opens and closes the picker; Escape closes it; the keys move between the rows
// and choose one.
TEST(QuickAccessPinWindowView, ThePickerOpensAndClosesAndTakesTheKeys)
{
    ViewFixture f;
    QTest::mouseClick(f.view.zoomButton(), Qt::LeftButton);
    ASSERT_TRUE(f.view.zoomPicker());
    QTest::mouseClick(f.view.zoomButton(), Qt::LeftButton);
    EXPECT_FALSE(f.view.zoomPicker());
    QTest::mouseClick(f.view.zoomButton(), Qt::LeftButton);
    ASSERT_TRUE(f.view.zoomPicker());
    QTest::keyClick(f.view.zoomPicker(), Qt::Key_Escape);
    EXPECT_FALSE(f.view.zoomPicker());
    EXPECT_TRUE(f.sizes.empty());

    // From the selected 100% row: down twice is 150%.
    f.view.openZoomPicker();
    PinWindowZoomPicker* picker = f.view.zoomPicker();
    ASSERT_TRUE(picker);
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(f.state.zoomPercent(), 150);
    EXPECT_FALSE(f.view.zoomPicker());
    // Up from the top wraps to "Fit".
    f.view.openZoomPicker();
    picker = f.view.zoomPicker();
    ASSERT_TRUE(picker);
    picker->options().front()->setFocus();
    QTest::keyClick(picker, Qt::Key_Up);
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(f.state.zoomPercent(), 100);
    // Locking closes an open picker.
    f.view.openZoomPicker();
    ASSERT_TRUE(f.view.zoomPicker());
    f.state.setLocked(true);
    EXPECT_FALSE(f.view.zoomPicker());
}

// A row's hover fill comes in and goes out again.
TEST(QuickAccessPinWindowView, APickerRowFillsWhileHovered)
{
    ViewFixture f;
    f.view.openZoomPicker();
    ASSERT_TRUE(f.view.zoomPicker());
    PinWindowZoomOptionButton* row = f.view.zoomPicker()->options().front();
    QEnterEvent enter(QPointF(5, 5), row->mapToGlobal(QPointF(5, 5)), row->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(row, &enter);
    EXPECT_TRUE(row->isHovering());
    EXPECT_LT(row->hoverProgress(), 1.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return row->hoverProgress() == 1.0; }, 5000));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    EXPECT_FALSE(row->isHovering());
    EXPECT_TRUE(QTest::qWaitFor([&] { return row->hoverProgress() == 0.0; }, 5000));
}

// Over a locked window the image fades to 0.18 and back; with less motion asked for it jumps.
TEST(QuickAccessPinWindowView, TheLockedImageFadesUnderThePointer)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion);
        ViewFixture f;
        f.reduceMotion = reduceMotion;
        f.state.setLocked(true);
        EXPECT_EQ(f.view.imageOpacity(), 1.0);
        f.state.setMouseInside(true);
        if (reduceMotion) {
            EXPECT_EQ(f.view.imageOpacity(), 0.18);
        } else {
            EXPECT_EQ(f.view.imageOpacity(), 1.0) << "the fade starts from where the image is";
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.view.imageOpacity() == 0.18; }, 5000));
        }
        f.state.setMouseInside(false);
        if (!reduceMotion)
            EXPECT_TRUE(QTest::qWaitFor([&] { return f.view.imageOpacity() == 1.0; }, 5000));
        EXPECT_EQ(f.view.imageOpacity(), 1.0);
    }
}

// The zoom button's hover and open look and the drag handle's hover look ease in and out; with
// less motion asked for they jump.
TEST(QuickAccessPinWindowView, TheZoomButtonAndTheDragHandleEaseTheirActiveLook)
{
    struct Case {
        const char* name;
        std::function<double(ViewFixture&)> progress;
        std::function<void(ViewFixture&, bool)> activate;
    };
    const auto hover = [](QWidget& w, bool on) {
        if (on) {
            QEnterEvent enter(QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), w.mapToGlobal(QPointF(5, 5)));
            QApplication::sendEvent(&w, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&w, &leave);
        }
    };
    const Case cases[] = {
        {"zoom button hovered", [](ViewFixture& f) { return f.view.zoomButtonActiveProgress(); },
         [&](ViewFixture& f, bool on) { hover(*f.view.zoomButton(), on); }},
        {"zoom menu open", [](ViewFixture& f) { return f.view.zoomButtonActiveProgress(); },
         [](ViewFixture& f, bool on) {
             if (on)
                 f.view.openZoomPicker();
             else if (f.view.zoomPicker())
                 f.view.zoomPicker()->close();
         }},
        {"drag handle hovered", [](ViewFixture& f) { return f.view.dragHandle()->activeProgress(); },
         [&](ViewFixture& f, bool on) { hover(*f.view.dragHandle(), on); }},
    };
    for (const Case& c : cases) {
        for (const bool reduceMotion : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (reduceMotion ? ", less motion" : ""));
            ViewFixture f;
            f.reduceMotion = reduceMotion;
            EXPECT_EQ(c.progress(f), 0.0);
            c.activate(f, true);
            if (reduceMotion) {
                EXPECT_EQ(c.progress(f), 1.0);
            } else {
                EXPECT_LT(c.progress(f), 1.0) << "switched at once";
                EXPECT_TRUE(QTest::qWaitFor([&] { return c.progress(f) == 1.0; }, 5000));
            }
            c.activate(f, false);
            if (reduceMotion)
                EXPECT_EQ(c.progress(f), 0.0);
            else
                EXPECT_TRUE(QTest::qWaitFor([&] { return c.progress(f) == 0.0; }, 5000));
        }
    }
}

// Each shown control casts its soft shadow on the image beneath it: black, 2 points down.
TEST(QuickAccessPinWindowView, ShownControlsCastSoftShadows)
{
    ViewFixture f;
    using Shadow = QuickAccessPinWindowView::ControlShadow;
    const auto matches = [](const Shadow& s, QRectF shape, double radius, double blur, double opacity) {
        return s.shape == shape && s.cornerRadius == radius && s.blurRadius == blur && s.offsetY == 2 && s.opacity == opacity;
    };
    const std::vector<Shadow> unlocked = f.view.controlShadows();
    ASSERT_EQ(unlocked.size(), 4u);
    EXPECT_TRUE(matches(unlocked[0], QRectF(f.view.closeButton()->geometry()), 14, 6, 0.12));
    EXPECT_TRUE(matches(unlocked[1], QRectF(f.view.lockButton()->geometry()), 14, 6, 0.12));
    EXPECT_TRUE(matches(unlocked[2], QRectF(f.view.zoomButton()->geometry()), 14, 5, 0.20));
    EXPECT_TRUE(matches(unlocked[3], QRectF(f.view.dragHandle()->geometry()).adjusted(1, 1, -1, -1), 8, 7, 0.12));
    // Drawn: just below the close button the image is darker than away from every control.
    const QImage shot = f.view.grab().toImage();
    const QRect close = f.view.closeButton()->geometry();
    const QColor clear = shot.pixelColor(f.view.width() / 2, f.view.height() / 2);
    const QColor shaded = shot.pixelColor(close.center().x(), close.bottom() + 3);
    EXPECT_LT(shaded.green(), clear.green() - 2) << shaded.name().toStdString() << " " << clear.name().toStdString();
    // Locked, only the lock button casts one.
    f.state.setLocked(true);
    const std::vector<Shadow> locked = f.view.controlShadows();
    ASSERT_EQ(locked.size(), 1u);
    EXPECT_EQ(locked[0].shape, QRectF(f.view.lockButton()->geometry()));
}

// The picker has room for its shadow, and casts it there, only in a translucent window; without
// one it fills its window.
TEST(QuickAccessPinWindowView, ThePickersShadowNeedsATranslucentWindow)
{
    for (const bool translucent : {true, false}) {
        SCOPED_TRACE(translucent);
        ViewFixture f;
        f.view.setAttribute(Qt::WA_TranslucentBackground, translucent);
        f.view.openZoomPicker();
        PinWindowZoomPicker* picker = f.view.zoomPicker();
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->body().width(), PinWindowZoomPicker::pickerWidth);
        if (!translucent) {
            EXPECT_EQ(picker->body(), picker->rect());
            continue;
        }
        const QMargins room = picker->shadowMargins();
        EXPECT_GT(room.bottom(), room.top()) << "the shadow falls 8 points down";
        EXPECT_GT(room.left(), 14);
        const QImage shot = picker->grab().toImage();
        const QRect body = picker->body();
        EXPECT_GT(shot.pixelColor(body.center().x(), body.bottom() + 4).alpha(), 0) << "no shadow below the picker";
        EXPECT_EQ(shot.pixelColor(0, 0).alpha(), 0) << "the shadow's room is painted over";
    }
}

// A screenshot of the whole screen fitted to three quarters of its size reads 100 %: the percents
// are of the fitted window.
TEST(QuickAccessPinWindowView, TheZoomLabelNamesTheFittedWindowsZoom)
{
    QTemporaryDir dir;
    TestLogger log;
    CountingFileAccess access;
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    const auto sizes = QuickAccessPinWindowSizing::sizes(QSizeF(image.size()), QSizeF(1600, 960));
    QuickAccessPinWindowState state(QUuid::createUuid(), dir.filePath(u"Shot.png"_s), image, image, sizes.base, sizes.max);
    QuickAccessPinWindowView view(state, {}, {dir.path(), log, access});
    view.resize(state.displaySize().toSize());
    EXPECT_EQ(view.zoomButton()->text(), u"100%");
    view.openZoomPicker();
    ASSERT_TRUE(view.zoomPicker());
    EXPECT_EQ(rowsOf(*view.zoomPicker()), (QStringList{u"50%"_s, u"75%"_s, u"100%*"_s, u"Fit*"_s}));
    view.zoomPicker()->options().front()->click();
    EXPECT_EQ(view.zoomButton()->text(), u"50%");
}

}  // namespace
