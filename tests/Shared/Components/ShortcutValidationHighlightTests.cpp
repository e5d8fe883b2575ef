#include "Shared/Components/ShortcutValidationHighlight.h"

#include "Shared/Components/ShortcutButtonStyle.h"
#include "Shared/Components/ShortcutValidationFrame.h"

#include "support/ManualDelayScheduler.h"

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
namespace Popovers = ShortcutValidationPopoverCoordinator;

const ShortcutValidationIssue warning{ShortcutValidationSeverity::warning, "Used by Area"};
const ShortcutValidationIssue error{ShortcutValidationSeverity::error, "Used by Area"};

TEST(ShortcutValidationHighlight, AnIssuePresentAtTheStartTintsButOpensNoPopover)
{
    ManualDelayScheduler scheduler;
    ShortcutValidationHighlight highlight(error, scheduler);
    EXPECT_FALSE(highlight.showPopover());
    EXPECT_EQ(highlight.pillFill().alphaF(), QColor::fromRgbF(0, 0, 0, 0.12f).alphaF());
    EXPECT_EQ(highlight.pillFill().rgb(), QColor(255, 59, 48).rgb());
    EXPECT_EQ(Popovers::activeID(), std::nullopt);
}

TEST(ShortcutValidationHighlight, EachUnequalIssueReopensAndRestartsTheTimerAnEqualOneChangesNothing)
{
    ManualDelayScheduler scheduler;
    ShortcutValidationHighlight highlight(std::nullopt, scheduler);
    EXPECT_EQ(highlight.pillFill().alpha(), 0);
    highlight.setIssue(warning);
    EXPECT_TRUE(highlight.showPopover());
    EXPECT_EQ(Popovers::activeID(), highlight.instanceID());
    scheduler.advance(3s);
    highlight.setIssue(warning);  // equal: no restart
    scheduler.advance(1s);
    EXPECT_FALSE(highlight.showPopover()) << "closed 4 s after the first warning";
    EXPECT_EQ(Popovers::activeID(), std::nullopt);
    EXPECT_TRUE(highlight.issue()) << "the tint stays with the issue";

    highlight.setIssue(error);  // same message, other severity: a change
    EXPECT_TRUE(highlight.showPopover());
    scheduler.advance(3s);
    highlight.setIssue(ShortcutValidationIssue{ShortcutValidationSeverity::error, "Used by History"});
    scheduler.advance(3s);
    EXPECT_TRUE(highlight.showPopover()) << "the new issue restarted the timer";
    highlight.setIssue(std::nullopt);
    EXPECT_FALSE(highlight.showPopover());
    EXPECT_EQ(highlight.pillBorder().alpha(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    EXPECT_EQ(Popovers::activeID(), std::nullopt);
}

TEST(ShortcutValidationHighlight, ASecondRowsPopoverClosesTheFirstWhoseLateClearKeepsTheSecond)
{
    ManualDelayScheduler scheduler;
    ShortcutValidationHighlight first(std::nullopt, scheduler), second(std::nullopt, scheduler);
    first.setIssue(warning);
    second.setIssue(error);
    EXPECT_FALSE(first.showPopover());
    EXPECT_TRUE(first.issue()) << "the first row keeps its tint";
    EXPECT_TRUE(second.showPopover());
    EXPECT_EQ(Popovers::activeID(), second.instanceID());
    EXPECT_EQ(scheduler.pendingCount(), 1u) << "the first row's timer was cancelled";

    Popovers::clear(first.instanceID());
    EXPECT_EQ(Popovers::activeID(), second.instanceID());
    second.dismissPopover();  // a click outside
    EXPECT_FALSE(second.showPopover());
    EXPECT_EQ(Popovers::activeID(), std::nullopt);
}

TEST(ShortcutValidationHighlight, ADestroyedRowClearsItsEntryAndTheNextShowSurvivesIt)
{
    ManualDelayScheduler scheduler;
    ShortcutValidationHighlight survivor(std::nullopt, scheduler);
    {
        ShortcutValidationHighlight destroyed(std::nullopt, scheduler);
        destroyed.setIssue(warning);
        EXPECT_EQ(Popovers::activeID(), destroyed.instanceID());
    }
    EXPECT_EQ(Popovers::activeID(), std::nullopt);
    survivor.setIssue(error);  // would call a dismiss action of the destroyed row if it were kept
    EXPECT_TRUE(survivor.showPopover());
    scheduler.advance(4s);
    EXPECT_FALSE(survivor.showPopover());
}

TEST(ShortcutValidationPopoverCoordinator, ShowReplacesTheSameIdWithoutCallingItsAction)
{
    int firstDismissals = 0, otherDismissals = 0;
    Popovers::show("row", [&] { ++firstDismissals; });
    Popovers::show("row", [&] { ++otherDismissals; });
    EXPECT_EQ(firstDismissals, 0);
    Popovers::show("next", [] {});
    EXPECT_EQ(otherDismissals, 1);
    EXPECT_EQ(firstDismissals, 0);
    Popovers::clear("row");
    EXPECT_EQ(Popovers::activeID(), "next");
    Popovers::clear("next");
    EXPECT_EQ(Popovers::activeID(), std::nullopt);
}

} // namespace

// The frame eases into an issue's tint and out of it again, never through black.
TEST(ShortcutValidationFrame, ThePillFadesItsOwnTintInAndOut)
{
    ManualDelayScheduler scheduler;
    ShortcutValidationHighlight highlight(std::nullopt, scheduler);
    ShortcutValidationFrame frame(new QWidget, highlight);
    highlight.setIssue(error);
    EXPECT_LT(frame.paintedFill().alpha(), highlight.pillFill().alpha()) << "not at once";
    const QRgb red = QColor(255, 59, 48).rgb();
    EXPECT_EQ(frame.paintedFill().rgb(), red);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.paintedFill().rgba() == highlight.pillFill().rgba(); }));
    EXPECT_EQ(frame.paintedBorder().rgba(), highlight.pillBorder().rgba());

    highlight.setIssue(std::nullopt);
    EXPECT_GT(frame.paintedFill().alpha(), 0) << "not at once";
    EXPECT_TRUE(QTest::qWaitFor([&] {
        EXPECT_EQ(frame.paintedFill().rgb(), red);
        return frame.paintedFill().alpha() == 0 && frame.paintedBorder().alpha() == 0;
    }));
}

namespace {

QLabel* popoverMessage(const ShortcutValidationFrame& frame)
{
    return frame.popover() ? frame.popover()->findChild<QLabel*>(QStringLiteral("message")) : nullptr;
}

// The popover's icon as drawn.
QImage popoverIcon(const ShortcutValidationFrame& frame)
{
    return frame.popover()->findChildren<QLabel*>().front()->pixmap().toImage();
}

// The icon a popover opened for `issue` alone shows.
QImage iconFor(const ShortcutValidationIssue& issue)
{
    ManualDelayScheduler scheduler;
    ShortcutValidationHighlight highlight(std::nullopt, scheduler);
    ShortcutValidationFrame frame(new QWidget, highlight);
    highlight.setIssue(issue);
    return popoverIcon(frame);
}

}  // namespace

// A second, different issue while the popover is open: the popover says it, with its icon.
TEST(ShortcutValidationFrame, ANewIssueWhileThePopoverIsOpenReplacesItsMessageAndIcon)
{
    // Made first: another row's popover closes this one's.
    const ShortcutValidationIssue other{ShortcutValidationSeverity::error, "Used by History"};
    const QImage warningIcon = iconFor(warning), otherIcon = iconFor(other);
    ASSERT_NE(warningIcon, otherIcon);
    ManualDelayScheduler scheduler;
    ShortcutValidationHighlight highlight(std::nullopt, scheduler);
    QWidget window;
    auto* frame = new ShortcutValidationFrame(new QWidget, highlight, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    highlight.setIssue(warning);
    ASSERT_TRUE(popoverMessage(*frame));
    EXPECT_TRUE(frame->popover()->isVisible());
    EXPECT_EQ(popoverMessage(*frame)->text(), QStringLiteral("Used by Area"));
    EXPECT_EQ(popoverIcon(*frame), warningIcon);

    highlight.setIssue(other);
    QCoreApplication::processEvents();
    ASSERT_TRUE(popoverMessage(*frame));
    EXPECT_TRUE(highlight.showPopover()) << "replacing the popover is no dismissal";
    EXPECT_TRUE(frame->popover()->isVisible());
    EXPECT_EQ(popoverMessage(*frame)->text(), QStringLiteral("Used by History"));
    EXPECT_EQ(popoverIcon(*frame), otherIcon);
    scheduler.advance(4s);
    EXPECT_FALSE(frame->popover());
}

// A message wraps within the popover and keeps every word, however many lines its key names
// (Ctrl, Alt, Super) and its language take; a short one stays on one line.
TEST(ShortcutValidationFrame, TheMessageWrapsAndKeepsEveryWord)
{
    const struct {
        QString message;
        int minimumLines;
    } cases[] = {
        {u"Used by Area"_s, 1},
        {u"Add Ctrl, Alt, or Super. Card shortcuts capture the key while you hover."_s, 2},
        {u"Fügen Sie Ctrl, Alt oder Super hinzu. Kartenkürzel fangen die Taste ab, während der Zeiger über der Karte ist."_s, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ManualDelayScheduler scheduler;
        ShortcutValidationHighlight highlight(std::nullopt, scheduler);
        ShortcutValidationFrame frame(new QWidget, highlight);
        highlight.setIssue(ShortcutValidationIssue{ShortcutValidationSeverity::warning, c.message});
        QLabel* label = popoverMessage(frame);
        ASSERT_TRUE(label);
        const QStringList lines = label->text().split(u'\n');
        EXPECT_GE(lines.size(), c.minimumLines);
        EXPECT_EQ(c.minimumLines == 1, lines.size() == 1);
        EXPECT_EQ(lines.join(u' ').simplified(), c.message) << "nothing cut";
        const QFontMetrics metrics(label->font());
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), label->sizeHint().width());
        frame.popover()->adjustSize();
        EXPECT_GE(label->height(), label->sizeHint().height()) << "no line is clipped";
        EXPECT_LE(label->width(), 260);
    }
}

// A pressed key cap shrinks to 0.97 over its animation and grows back on release.
TEST(ShortcutKeycapButton, APressEasesTheFrameToItsPressedScaleAndBack)
{
    ShortcutKeycapButton button;
    button.resize(80, 24);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_GT(button.pressScale(), 0.97);
    EXPECT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(button.pressScale(), 0.97); }));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(button.pressScale(), 1.0); }));
}

namespace {
// A content of one flat colour, so that its drawn extent is measured without fonts.
class SolidFace final : public QWidget {
public:
    QSize sizeHint() const override { return {100, 20}; }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

// The columns and rows of `image` where red is drawn at least half strength.
QRect redExtent(const QImage& image)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 128 && c.blue() < 128)
                extent |= QRect(x, y, 1, 1);
        }
    return extent;
}
} // namespace

// While pressed, the whole key cap (its content as well as the recording frame) is drawn at
// 0.97 about its centre; its place does not change and release restores it.
TEST(ShortcutKeycapButton, APressShrinksTheContentAboutTheCentreWithoutMovingIt)
{
    QWidget host;
    host.resize(140, 48);
    auto* button = new ShortcutKeycapButton(&host);
    button->setContent(new SolidFace);
    button->setRecording(true);
    button->resize(button->sizeHint());
    button->move(14, 10);
    const QRect place = button->geometry();
    const QRect rest = redExtent(host.grab().toImage());
    ASSERT_EQ(rest, QRect(20, 14, 100, 20));

    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(button->pressScale(), 0.97); }));
    const QImage pressed = host.grab().toImage();
    const QRect shrunk = redExtent(pressed);
    EXPECT_EQ(button->geometry(), place);
    EXPECT_LE(shrunk.width(), 98);
    EXPECT_GE(shrunk.width(), 96);
    EXPECT_LE(shrunk.height(), 20);
    EXPECT_LE(std::abs((shrunk.left() - rest.left()) - (rest.right() - shrunk.right())), 1) << "about the centre";
    // The frame shrinks with it: the button's outermost column is left to the host's background.
    EXPECT_EQ(pressed.pixelColor(place.left(), place.center().y()), pressed.pixelColor(place.left() - 2, place.center().y()));

    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(button->pressScale(), 1.0); }));
    EXPECT_EQ(redExtent(host.grab().toImage()), rest);
}
