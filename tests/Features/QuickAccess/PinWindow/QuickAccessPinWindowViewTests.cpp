#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowView.h"

#include "Features/QuickAccess/Models/QuickAccessPinWindowSizing.h"
#include "Features/QuickAccess/Models/QuickAccessPinWindowState.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindow.h"

#include "support/CountingFileAccess.h"
#include "support/TestLogger.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage pinnedImage()
{
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    return image;
}

struct ViewFixture {
    QTemporaryDir dir;
    TestLogger log;
    CountingFileAccess access;
    QuickAccessPinWindowState state{QUuid::createUuid(), dir.filePath(u"Shot.png"_s), pinnedImage(), pinnedImage(),
                                    QSizeF(400, 300), QSizeF(1200, 900)};
    int closes = 0, lockChanges = 0;
    std::vector<QSizeF> sizes;
    QuickAccessPinWindowView view{state,
                                  {[this] { ++closes; }, [this](QSizeF s) { sizes.push_back(s); }, [this] { ++lockChanges; }},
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
        EXPECT_EQ(f.view.imageOpacity(), c.opacity);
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
        QStringList rows;  // titles, the checked ones marked with "*" (50% is below this image's smallest zoom)
    };
    const Case cases[] = {
        {1.0, {u"75%"_s, u"100%*"_s, u"125%"_s, u"150%"_s, u"200%"_s, u"Fit*"_s}},
        {1.13, {u"75%"_s, u"100%"_s, u"113%*"_s, u"125%"_s, u"150%"_s, u"200%"_s, u"Fit"_s}},
    };
    for (const Case& c : cases) {
        ViewFixture f;
        f.state.updateZoomFactor(c.factor);
        f.view.openZoomPicker();
        QMenu* picker = f.view.zoomPicker();
        ASSERT_TRUE(picker);
        QStringList rows;
        for (QAction* a : picker->actions())
            if (!a->isSeparator())
                rows << a->text() + (a->isChecked() ? u"*"_s : QString());
        EXPECT_EQ(rows, c.rows);
        // Choosing a row sets the zoom through the state and reports the size it returned.
        picker->actions().at(4)->trigger();
        ASSERT_EQ(f.sizes.size(), 1u);
        EXPECT_EQ(f.sizes.back(), f.state.displaySize());
        picker->actions().last()->trigger();
        EXPECT_EQ(f.state.zoomPercent(), 100);
        EXPECT_EQ(f.sizes.back(), QSizeF(400, 300));
    }
}

// A screenshot of the whole screen is fitted to three quarters of its size: the label says so.
TEST(QuickAccessPinWindowView, TheZoomLabelNamesThePicturesShownSize)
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
    EXPECT_EQ(view.zoomButton()->text(), u"75%");
    view.openZoomPicker();
    ASSERT_TRUE(view.zoomPicker());
    QStringList rows;
    for (QAction* a : view.zoomPicker()->actions())
        if (!a->isSeparator())
            rows << a->text() + (a->isChecked() ? u"*"_s : QString());
    EXPECT_EQ(rows, (QStringList{u"50%"_s, u"75%*"_s, u"Fit*"_s}));
    view.zoomPicker()->actions().first()->trigger();
    EXPECT_EQ(view.zoomButton()->text(), u"50%");
}

}  // namespace
