#include "Features/Annotate/InlineArea/InlineAreaTooltip.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A shown window with one 32 × 32 control at (100, 100).
struct TooltipWindow {
    QWidget window;
    QPointer<QPushButton> control = new QPushButton(&window);

    TooltipWindow(const QString& text = u"Rectangle"_s, InlineAreaTooltipEdge edge = InlineAreaTooltipEdge::top)
    {
        window.resize(400, 300);
        control->setGeometry(100, 100, 32, 32);
        ovetTooltip(control, text, edge);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // From outside the control, so the control sees the pointer come in.
    void enter()
    {
        leave();
        QTest::mouseMove(window.windowHandle(), QPoint(116, 116));
    }
    void leave() { QTest::mouseMove(window.windowHandle(), QPoint(300, 250)); }
    InlineAreaTooltipBubble* bubble() const { return ovetTooltipBubble(control); }
    bool waitForBubble() const
    {
        return QTest::qWaitFor([this] { return bubble() != nullptr; }, 4 * ovetTooltipDelayMs);
    }
};

}  // namespace

TEST(InlineAreaTooltip, ShowsAfterTheDelayAndHidesOnLeave)
{
    TooltipWindow w;
    w.enter();
    EXPECT_EQ(w.bubble(), nullptr) << "not before the delay";
    ASSERT_TRUE(w.waitForBubble());
    InlineAreaTooltipBubble* bubble = w.bubble();
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->parentWidget(), &w.window);
    EXPECT_EQ(bubble->text(), u"Rectangle"_s);
    EXPECT_TRUE(bubble->testAttribute(Qt::WA_TransparentForMouseEvents));

    QPointer<InlineAreaTooltipBubble> shown = bubble;
    w.leave();
    EXPECT_TRUE(shown.isNull()) << "gone at once on leave";
    EXPECT_EQ(w.bubble(), nullptr);
}

TEST(InlineAreaTooltip, QuickPassShowsNothing)
{
    TooltipWindow w;
    w.enter();
    w.leave();
    QTest::qWait(2 * ovetTooltipDelayMs);
    EXPECT_EQ(w.bubble(), nullptr);
}

// Only leaving the control or its going hides the bubble: a click, pressed or released, keeps it.
TEST(InlineAreaTooltip, ARemovedControlShowsNothingAndAClickKeepsTheBubble)
{
    {
        TooltipWindow w;
        w.enter();
        delete w.control.data();
        QTest::qWait(2 * ovetTooltipDelayMs);
        EXPECT_TRUE(w.window.findChildren<InlineAreaTooltipBubble*>().isEmpty());
    }
    {
        TooltipWindow w;
        w.enter();
        ASSERT_TRUE(w.waitForBubble());
        QPointer<InlineAreaTooltipBubble> shown = w.bubble();
        int clicks = 0;
        QObject::connect(w.control, &QPushButton::clicked, [&clicks] { ++clicks; });
        QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(116, 116));
        EXPECT_EQ(w.bubble(), shown.data()) << "kept while pressed";
        QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(116, 116));
        EXPECT_EQ(clicks, 1);
        ASSERT_FALSE(shown.isNull()) << "kept after the click";
        EXPECT_TRUE(shown->isVisible());
        QTest::mouseDClick(w.window.windowHandle(), Qt::LeftButton, {}, QPoint(116, 116));
        EXPECT_EQ(w.bubble(), shown.data()) << "and after a double click";

        // A click that moves the control (a bar that grows) takes the bubble along.
        w.control->move(96, 104);  // still under the pointer
        EXPECT_EQ(shown->geometry().bottom() + 1, w.control->geometry().top() - 8);
        EXPECT_NEAR(QRectF(shown->geometry()).center().x(), QRectF(w.control->geometry()).center().x(), 0.5);
        w.leave();
        EXPECT_TRUE(shown.isNull()) << "leaving hides it";
    }
}

TEST(InlineAreaTooltip, BubbleSitsOutsideTheControlOnItsEdge)
{
    for (const auto edge : {InlineAreaTooltipEdge::top, InlineAreaTooltipEdge::bottom}) {
        TooltipWindow w(u"Pin to the screen, a text longer than the control"_s, edge);
        w.enter();
        ASSERT_TRUE(w.waitForBubble());
        const QRect bubble = w.bubble()->geometry();
        const QRect control = w.control->geometry();
        if (edge == InlineAreaTooltipEdge::top)
            EXPECT_EQ(bubble.bottom() + 1, control.top() - 8);
        else
            EXPECT_EQ(bubble.top(), control.bottom() + 1 + 8);
        EXPECT_NEAR(QRectF(bubble).center().x(), QRectF(control).center().x(), 0.5);
        EXPECT_GT(bubble.width(), control.width()) << "one line, wider than the control";
        EXPECT_LT(bubble.height(), 40) << "one line";

        // The arrow is drawn on the side facing the control.
        const QImage image = w.bubble()->grab().toImage();
        const int arrowRow = edge == InlineAreaTooltipEdge::top ? image.height() - 2 : 1;
        const int labelRow = edge == InlineAreaTooltipEdge::top ? 1 : image.height() - 2;
        const int middle = image.width() / 2;
        EXPECT_GT(qAlpha(image.pixel(middle, arrowRow)), 128);
        EXPECT_EQ(qAlpha(image.pixel(middle - 8, arrowRow)), 0);
        EXPECT_GT(qAlpha(image.pixel(middle - 8, labelRow)), 128);

        // A new text or edge changes the bubble in place.
        ovetTooltip(w.control, u"Oval"_s, InlineAreaTooltipEdge::bottom);
        EXPECT_EQ(w.bubble()->text(), u"Oval"_s);
        EXPECT_EQ(w.bubble()->geometry().top(), control.bottom() + 1 + 8);
        ovetTooltip(w.control, QString(), edge);
        EXPECT_EQ(w.bubble(), nullptr) << "an empty text removes the tooltip";
    }
}

TEST(InlineAreaTooltip, TriangleShape)
{
    const QRectF r(0, 0, 10, 5);
    const QPainterPath up = inlineAreaTriangle(r, true);
    EXPECT_EQ(up.elementAt(0), QPointF(0, 5));
    EXPECT_EQ(up.elementAt(1), QPointF(5, 0));
    EXPECT_EQ(up.elementAt(2), QPointF(10, 5));
    const QPainterPath down = inlineAreaTriangle(r, false);
    EXPECT_EQ(down.elementAt(0), QPointF(0, 0));
    EXPECT_EQ(down.elementAt(1), QPointF(5, 5));
    EXPECT_EQ(down.elementAt(2), QPointF(10, 0));
}
