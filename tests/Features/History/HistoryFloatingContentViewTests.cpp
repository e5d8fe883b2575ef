#include "Features/History/HistoryAnimatedValue.h"
#include "Features/History/HistoryCompactCarouselView.h"
#include "Features/History/HistoryCompactContentView.h"
#include "Features/History/HistoryExpandedGridView.h"
#include "Features/History/HistoryFloatingPanel.h"
#include "Features/History/HistoryFloatingScrollbar.h"
#include "Features/History/HistoryPanelControls.h"
#include "Features/History/HistoryScrollController.h"
#include "Features/History/HistorySearchViewModel.h"
#include "HistoryPanelViewFixture.h"
#include "Platform/Desktop/SystemAppearance.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "Shared/Styles/ThemeManager.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace history_view_test;

namespace {

using Mode = HistoryFloatingPresentationMode;

class OtherWindow final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

struct ContentViewTest : ::testing::Test, PanelViewFixture {
    HistoryFloatingPanel panel {QRect(0, 0, 920, 316), false};
    ~ContentViewTest() override { view.reset(); } // before its window

    HistoryFloatingContentView& shown(int records)
    {
        addRecords(records);
        HistoryFloatingContentView& v = makeView(&panel);
        panel.resize(v.sizeHint());
        panel.show();
        // The search model publishes its first list once the first text has passed its pause.
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.searchViewModel().filteredRecords().size() == records; }, 5000));
        return v;
    }
    void expand()
    {
        manager.showExpanded();
        // The first search pass waits out its pause; the grid its warm-up.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return view->state().isExpandedGridReady() && !view->state().expandedRecords().isEmpty(); }, 5000));
    }
    TestCard* gridCard(int n) { return static_cast<TestCard*>(view->expandedContent().grid().cards().card(record(n).id)); }
    void click(int n, Qt::KeyboardModifiers modifiers = {})
    {
        TestCard* card = gridCard(n);
        ASSERT_NE(card, nullptr) << n;
        QTest::mouseClick(card, Qt::LeftButton, modifiers);
    }
    QSet<QUuid> ids(std::initializer_list<int> ns) const
    {
        QSet<QUuid> out;
        for (int n : ns)
            out << record(n).id;
        return out;
    }
    void post(const QString& name, const void* sender) { notifications.post(name, sender); }
};

} // namespace

TEST(HistoryCarouselMetrics, ContentAndClamping)
{
    const struct {
        qsizetype count;
        double viewport;
        double content;
        double maxOffset;
        bool scrollable;
    } cases[] = {
        {0, 900, 0, 0, false},
        {1, 900, 204, 0, false},
        {2, 900, 426, 0, false},
        {5, 900, 1092, 192, true},
        {5, 1091, 1092, 1, false}, // one point over: fits
        {5, 1090.9, 1092, 1.1, true},
    };
    for (const auto& c : cases) {
        const HistoryCarouselMetrics m = HistoryCarouselMetrics::of(c.count, c.viewport);
        EXPECT_DOUBLE_EQ(m.contentWidth, c.content) << c.count;
        EXPECT_NEAR(m.maxScrollOffset(), c.maxOffset, 1e-9) << c.count;
        EXPECT_EQ(m.isScrollable(), c.scrollable) << c.count << " " << c.viewport;
    }
    const HistoryCarouselMetrics m = HistoryCarouselMetrics::of(5, 900);
    EXPECT_EQ(m.clampedOffset(-30), 0);
    EXPECT_EQ(m.clampedOffset(500), 192);
    // Content that fits is centred; scrolled content moves left by the offset.
    EXPECT_EQ(HistoryCarouselMetrics::of(2, 900).stackX(50), (900 - 426) / 2.0);
    EXPECT_EQ(m.stackX(40), -40);
}

TEST(HistoryCarouselMetrics, RevealOffsets)
{
    const HistoryCarouselMetrics m = HistoryCarouselMetrics::of(5, 900); // card i at 4 + 222 i
    const struct {
        std::optional<qsizetype> index;
        double offset;
        double expected;
    } cases[] = {
        {0, 150, 4}, // the first card from further right: its left edge on the left edge
        {4, 0, 188}, // cut off at the right: its right edge on the right edge
        {1, 100, 100}, // fully visible: no move
        {std::nullopt, 500, 192}, // no selection: only clamped
        {2, -20, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.revealOffset(c.index, c.offset), c.expected) << c.index.value_or(-1) << " at " << c.offset;
    EXPECT_EQ(HistoryCarouselMetrics::of(2, 900).revealOffset(1, 80), 0); // cannot scroll
}

TEST(HistoryCarouselMetrics, ScrollSteps)
{
    const struct {
        double dx, dy;
        bool precise;
        std::optional<double> step;
    } cases[] = {
        {0, 1, false, 18},
        {0, -1, false, -18},
        {0.4, 0.4, true, std::nullopt},
        {0.5, 7, true, 7},
        {-3, 9, true, -3},
        {0, 0.02, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(historyCarouselScrollStep(c.dx, c.dy, c.precise), c.step) << c.dx << "," << c.dy;
}

TEST(HistoryGridLayout, ColumnsRowsAndVisibleRange)
{
    HistoryGridLayout l {.viewportWidth = 1000, .cardHeight = 100, .count = 10};
    EXPECT_DOUBLE_EQ(l.cardWidth(), (1000 - 12 - 36) / 4.0);
    EXPECT_EQ(l.rows(), 3);
    EXPECT_EQ(l.cardRect(5).topLeft(), QPointF(6 + l.cardWidth() + 12, 4 + 112));
    EXPECT_DOUBLE_EQ(l.contentHeight(), 4 + 3 * 100 + 2 * 12 + 88);
    EXPECT_EQ(l.visibleRange(0, 50), (std::pair<qsizetype, qsizetype> {0, 4}));
    EXPECT_EQ(l.visibleRange(120, 150), (std::pair<qsizetype, qsizetype> {4, 10}));
    EXPECT_EQ(HistoryGridLayout {}.visibleRange(0, 100), (std::pair<qsizetype, qsizetype> {0, 0}));
}

// The strip through the view: wheel lines of 18 points, Ctrl+wheel and wheels elsewhere passing
// on, a sideways drag that starts on a card, the reserved axis, and a reveal at either end.
TEST_F(ContentViewTest, StripScrollsAndReveals)
{
    manager.setMaxDisplayedItems(8);
    HistoryFloatingContentView& v = shown(8);
    HistoryCompactCarouselView& strip = v.compactContent().carousel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ASSERT_TRUE(strip.metrics().isScrollable());
    EXPECT_EQ(strip.reservedScrollAxis(), QuickAccessDragScrollAxis::horizontal);
    const double maxOffset = strip.metrics().maxScrollOffset();
    EXPECT_EQ(v.state().selectedId(), record(0).id);

    EXPECT_EQ(strip.scrollOffset(), 0);
    const QPointF inside = QPointF(strip.width() / 2.0, strip.height() - 3.0);
    const auto wheel = [&](QWidget* target, QPointF at, QPoint angle, Qt::KeyboardModifiers mods) {
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, mods, Qt::NoScrollPhase, false);
        return QApplication::sendEvent(target, &event);
    };
    wheel(&strip, inside, QPoint(0, -120), {});
    EXPECT_EQ(strip.scrollOffset(), 18);
    EXPECT_EQ(v.state().compactScrollOffset(), 18);
    wheel(&strip, inside, QPoint(0, -120), Qt::ControlModifier);
    EXPECT_EQ(strip.scrollOffset(), 18);
    wheel(&v.compactContent().openButton(), QPointF(2, 2), QPoint(0, -120), {}); // outside the strip
    EXPECT_EQ(strip.scrollOffset(), 18);

    // A drag to the left from the second card, past the end: held at the end.
    auto* card = static_cast<TestCard*>(strip.cards().card(record(1).id));
    ASSERT_NE(card, nullptr);
    const QPoint start = card->rect().center();
    QTest::mousePress(card, Qt::LeftButton, {}, start);
    for (int dx = 0; dx <= 1400; dx += 70) {
        QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(dx, 0)), card->mapToGlobal(QPointF(start - QPoint(dx, 0))), Qt::NoButton,
            Qt::LeftButton, {});
        QApplication::sendEvent(card, &move);
    }
    EXPECT_TRUE(strip.isDraggingContent());
    EXPECT_EQ(strip.displayedOffset(), maxOffset);
    QTest::mouseRelease(card, Qt::LeftButton, {}, start - QPoint(1400, 0));
    EXPECT_FALSE(strip.isDraggingContent());
    EXPECT_EQ(strip.scrollOffset(), maxOffset);

    // The newest record arrives while the selected one drops out of the newest eight: the new
    // newest is selected and the strip goes back to reveal it.
    v.state().selectRecord(record(7));
    store.add([&] {
        CaptureHistoryRecord r = record(100);
        r.capturedAt = kNow.addSecs(10);
        return r;
    }());
    waitForRecords(9);
    EXPECT_EQ(v.state().selectedId(), record(100).id);
    EXPECT_EQ(strip.scrollOffset(), HistoryCarouselMetrics::horizontalPadding);

    // Picking the pill that is already active goes back to the start.
    strip.setScrollOffset(100);
    v.compactContent().pills()[0]->click();
    EXPECT_EQ(strip.scrollOffset(), 0);
}

// The floating scrollbar through the grid: thumb geometry, shown while scrolling and hidden 0.8 s
// later, and a thumb drag of the whole track scrolling exactly to the end.
// The cards are drawn in the panel's scheme: a dark desktop gives the strip's and the grid's cards
// a dark palette with light labels, and a change of scheme reaches them.
TEST_F(ContentViewTest, CardsFollowTheColourScheme)
{
    FixedSystemAppearance system(SystemColorScheme::dark);
    ThemeManager theme(defaults, system);
    addRecords(2);
    HistoryFloatingContentView::Dependencies d = dependencies();
    d.theme = &theme;
    view = std::make_unique<HistoryFloatingContentView>(manager, d, &panel);
    panel.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->compactContent().carousel().cards().card(record(0).id); }, 5000));
    QWidget* card = view->compactContent().carousel().cards().card(record(0).id);
    EXPECT_EQ(OvetDadevovizaTheme::colorScheme(card->palette()), ColorScheme::dark);
    EXPECT_GT(card->palette().color(QPalette::WindowText).lightness(), 200);
    EXPECT_EQ(OvetDadevovizaTheme::colorScheme(view->expandedContent().palette()), ColorScheme::dark);

    system.setColorScheme(SystemColorScheme::light);
    EXPECT_EQ(OvetDadevovizaTheme::colorScheme(card->palette()), ColorScheme::light);
    EXPECT_LT(card->palette().color(QPalette::WindowText).lightness(), 60);
}

TEST_F(ContentViewTest, GridScrollbar)
{
    HistoryFloatingContentView& v = shown(40);
    expand();
    HistoryExpandedGridView& grid = v.expandedContent().grid();
    HistoryScrollController& scroll = v.scrollController();
    HistoryFloatingScrollbar& bar = grid.scrollbar();
    ASSERT_TRUE(scroll.contentHeight() > scroll.visibleHeight());
    EXPECT_EQ(scroll.visibleHeight(), std::floor(grid.viewport()->height() / v.resolvedPanelScale()));
    EXPECT_DOUBLE_EQ(scroll.contentHeight(), std::ceil(grid.layout().contentHeight()));
    EXPECT_FALSE(bar.isShown());
    EXPECT_EQ(grid.reservedScrollAxis(), QuickAccessDragScrollAxis::vertical);

    scroll.scrollTo(-50);
    EXPECT_EQ(scroll.offset(), 0);
    scroll.scrollTo(1e6);
    EXPECT_EQ(scroll.offset(), scroll.metrics().maxOffset());
    EXPECT_TRUE(bar.isShown());
    QTRY_VERIFY_WITH_TIMEOUT(!bar.isShown(), 5000);

    scroll.scrollTo(0);
    ASSERT_TRUE(bar.isShown());
    const HistoryScrollMetrics m = scroll.metrics();
    const QPoint thumb = bar.thumbRect().center().toPoint();
    const int track = qRound((m.visibleHeight - m.thumbHeight()) * v.resolvedPanelScale());
    QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
    QMouseEvent move(QEvent::MouseMove, QPointF(thumb + QPoint(0, track)), bar.mapToGlobal(QPointF(thumb + QPoint(0, track))), Qt::NoButton,
        Qt::LeftButton, {});
    QApplication::sendEvent(&bar, &move);
    EXPECT_NEAR(scroll.offset(), m.maxOffset(), 1);
    EXPECT_TRUE(bar.isDragging());
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(0, track));
    // Only the cards in view exist, at their scrolled place.
    EXPECT_LT(grid.cards().cards().size(), 40);
    EXPECT_EQ(gridCard(0), nullptr);
    EXPECT_NE(gridCard(39), nullptr);
}

// The list the store published reaches the grid shared, not copied record by record: neither an
// unfiltered search pass nor a layout at any scroll offset makes a copy of its own.
TEST_F(ContentViewTest, TheGridLaysOutTheStoresListWithoutCopyingIt)
{
    HistoryFloatingContentView& v = shown(40);
    expand();
    HistoryExpandedGridView& grid = v.expandedContent().grid();
    for (double offset : {0.0, 300.0, 1e6, 0.0}) {
        v.scrollController().scrollTo(offset);
        EXPECT_TRUE(grid.records().isSharedWith(store.records())) << offset;
        EXPECT_FALSE(grid.cards().cards().isEmpty()) << offset;
    }
}

// Clicks on grid cards: a plain click alone, Shift ranges in either direction from the anchor,
// Ctrl toggling, and a Shift-click whose anchor left the list adding only the card.
TEST_F(ContentViewTest, GridClickSelection)
{
    HistoryFloatingContentView& v = shown(8);
    expand();
    const HistoryFloatingContentState& s = v.state();
    click(2);
    EXPECT_EQ(s.expandedSelectedIds(), ids({2}));
    click(5, Qt::ShiftModifier);
    EXPECT_EQ(s.expandedSelectedIds(), ids({2, 3, 4, 5}));
    click(0, Qt::ShiftModifier); // from the same anchor, backwards
    EXPECT_EQ(s.expandedSelectedIds(), ids({0, 1, 2, 3, 4, 5}));
    click(3, Qt::ControlModifier);
    EXPECT_EQ(s.expandedSelectedIds(), ids({0, 1, 2, 4, 5}));
    EXPECT_EQ(s.expandedLastSelectedId(), record(3).id);
    EXPECT_EQ(s.selectedId(), record(3).id);
    EXPECT_TRUE(gridCard(2)->isSelected);
    EXPECT_FALSE(gridCard(3)->isSelected);
    EXPECT_TRUE(v.expandedContent().selectionBar().isVisibleTo(&panel));
    EXPECT_EQ(focused, 4);

    // The anchor (3) leaves the list: pruning makes a selected record the anchor.
    click(6);
    EXPECT_EQ(s.expandedSelectedIds(), ids({6}));
    store.remove({record(6).id});
    waitForRecords(7);
    QTRY_VERIFY_WITH_TIMEOUT(s.expandedRecords().size() == 7, 5000);
    EXPECT_TRUE(s.expandedSelectedIds().isEmpty());
    EXPECT_EQ(s.expandedLastSelectedId(), std::nullopt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v.expandedContent().selectionBar().isVisibleTo(&panel); }, 5000));
    click(4, Qt::ShiftModifier);
    EXPECT_EQ(s.expandedSelectedIds(), ids({4}));

    // Select All hides once every listed record is selected; Clear empties.
    v.expandedContent().selectAllButton().click();
    EXPECT_EQ(s.expandedSelectedIds().size(), 7);
    EXPECT_FALSE(v.expandedContent().selectAllButton().isVisibleTo(&panel));
    v.expandedContent().clearButton().click();
    EXPECT_TRUE(s.expandedSelectedIds().isEmpty());
}

// The four commands act for the hosting panel only, in each presentation as they should.
TEST_F(ContentViewTest, SelectionCommandsFromThePanelOnly)
{
    HistoryFloatingContentView& v = shown(6);
    OtherWindow other;
    const void* fromPanel = static_cast<const QWidget*>(&panel);
    for (const QString& name :
        {u"historyCopySelection"_s, u"historyActivateSelection"_s, u"historyDeleteSelection"_s, u"historySelectAll"_s}) {
        post(name, &other);
        post(name, nullptr);
    }
    EXPECT_TRUE(actions.copied.isEmpty() && actions.opened.isEmpty() && actions.deleted.isEmpty());

    // The strip: copy and open the selected record; delete and select all do nothing.
    post(u"historyCopySelection"_s, fromPanel);
    post(u"historyActivateSelection"_s, fromPanel);
    post(u"historyDeleteSelection"_s, fromPanel);
    post(u"historySelectAll"_s, fromPanel);
    EXPECT_EQ(actions.copied, (QList<QList<QString>> {{u"capture-0.png"_s}}));
    EXPECT_EQ(actions.opened, (QList<QString> {u"capture-0.png"_s}));
    EXPECT_TRUE(actions.deleted.isEmpty());

    // The browser: select all, copy all in list order, open nothing for several, delete them.
    expand();
    post(u"historySelectAll"_s, &other);
    EXPECT_TRUE(v.state().expandedSelectedIds().isEmpty());
    post(u"historySelectAll"_s, fromPanel);
    EXPECT_EQ(v.state().expandedSelectedIds().size(), 6);
    post(u"historyCopySelection"_s, fromPanel);
    EXPECT_EQ(actions.copied.last().size(), 6);
    EXPECT_EQ(actions.copied.last().first(), u"capture-0.png"_s);
    post(u"historyActivateSelection"_s, fromPanel);
    EXPECT_EQ(actions.opened.size(), 1);
    actions.deleteAnswer = 0; // cancelled: the selection stays
    post(u"historyDeleteSelection"_s, fromPanel);
    EXPECT_EQ(actions.deleted.size(), 1);
    EXPECT_EQ(v.state().expandedSelectedIds().size(), 6);
    actions.deleteAnswer = 6;
    post(u"historyDeleteSelection"_s, fromPanel);
    EXPECT_TRUE(v.state().expandedSelectedIds().isEmpty());
    click(1);
    post(u"historyActivateSelection"_s, fromPanel);
    EXPECT_EQ(actions.opened.last(), u"capture-1.png"_s);
}

// Switching presentations: to the browser the strip's selection stays when listed; back to the
// strip the browser's selection and anchor are cleared and the grid is not ready again.
TEST_F(ContentViewTest, PresentationSwitchKeepsOrClearsSelection)
{
    HistoryFloatingContentView& v = shown(6);
    v.compactContent().carousel().recordSelected(record(3));
    EXPECT_EQ(v.state().selectedId(), record(3).id);
    expand();
    EXPECT_EQ(v.state().selectedId(), record(3).id);
    EXPECT_TRUE(v.expandedContent().grid().isVisibleTo(&panel));
    click(1);
    click(2, Qt::ControlModifier);
    manager.collapse();
    EXPECT_TRUE(v.state().expandedSelectedIds().isEmpty());
    EXPECT_EQ(v.state().expandedLastSelectedId(), std::nullopt);
    EXPECT_FALSE(v.state().isExpandedGridReady());
    EXPECT_EQ(v.state().selectedId(), record(2).id);
    EXPECT_TRUE(v.compactContent().isVisibleTo(&panel));
    EXPECT_EQ(v.sizeHint(), QSize(920, 316));
    // Again into the browser: the skeleton first, then the grid.
    manager.showExpanded();
    EXPECT_TRUE(v.expandedContent().placeholder().isVisibleTo(&panel));
    QTRY_VERIFY_WITH_TIMEOUT(v.expandedContent().grid().isVisibleTo(&panel), 5000);
    EXPECT_FALSE(v.expandedContent().placeholder().isVisibleTo(&panel));
}

// Typing in the search field reaches the manager at once and the grid after the pause; the clear
// button empties both; a search with no match shows the empty state for a search.
TEST_F(ContentViewTest, SearchFieldFiltersTheGrid)
{
    HistoryFloatingContentView& v = shown(12);
    expand();
    QLineEdit& field = v.expandedContent().searchField().lineEdit();
    QTest::keyClicks(&field, u"capture-1"_s);
    EXPECT_EQ(manager.searchText(), u"capture-1"_s);
    EXPECT_TRUE(v.expandedContent().searchField().clearButton().isVisibleTo(&panel));
    QTRY_COMPARE_WITH_TIMEOUT(v.expandedContent().grid().records().size(), 3, 5000); // 1, 10, 11
    QTest::keyClicks(&field, u"zz"_s);
    QTRY_VERIFY_WITH_TIMEOUT(v.state().expandedRecords().isEmpty(), 5000);
    ASSERT_NE(v.expandedContent().emptyState(), nullptr);
    EXPECT_EQ(v.expandedContent().emptyState()->objectName(), u"emptySearch"_s);
    v.expandedContent().searchField().clearButton().click();
    EXPECT_EQ(manager.searchText(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(v.expandedContent().grid().records().size(), 12, 5000);
    // The manager's text shows in the field.
    manager.setSearchText(u"capture-2"_s);
    EXPECT_EQ(field.text(), u"capture-2"_s);
}

// Steps a move halfway.
void stepHalfway(HistoryAnimatedValue& value)
{
    value.animation().setCurrentTime(value.animation().duration() / 2);
}

// The scrollbar fades in and out and blends its thumb's colour; what it means to show, and
// whether it lets the pointer through, change at once. With reduced motion nothing moves.
TEST_F(ContentViewTest, ScrollbarFadesAndBlendsItsThumb)
{
    HistoryFloatingContentView& v = shown(40);
    expand();
    HistoryScrollController& scroll = v.scrollController();
    HistoryFloatingScrollbar& bar = v.expandedContent().grid().scrollbar();
    ASSERT_EQ(bar.opacity(), 0);

    scroll.scrollTo(200);
    EXPECT_TRUE(bar.isShown());
    EXPECT_FALSE(bar.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(bar.opacity(), 0);
    ASSERT_TRUE(bar.fade().isRunning());
    EXPECT_EQ(bar.fade().animation().duration(), 220);
    stepHalfway(bar.fade());
    EXPECT_GT(bar.opacity(), 0.3);
    EXPECT_LT(bar.opacity(), 0.7);
    bar.fade().finish();
    EXPECT_EQ(bar.opacity(), 1);

    // Hovering: the thumb darkens from the idle 0.22 to 0.28 over 0.15 s.
    QEnterEvent enter(QPointF(5, 5), bar.mapToGlobal(QPointF(5, 5)), bar.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&bar, &enter);
    EXPECT_TRUE(bar.isHovering());
    EXPECT_DOUBLE_EQ(bar.thumbTargetAlpha(), 0.28);
    EXPECT_DOUBLE_EQ(bar.thumbAlpha(), 0.22);
    EXPECT_EQ(bar.thumbFade().animation().duration(), 150);
    stepHalfway(bar.thumbFade());
    EXPECT_GT(bar.thumbAlpha(), 0.22);
    EXPECT_LT(bar.thumbAlpha(), 0.28);
    bar.thumbFade().finish();
    EXPECT_DOUBLE_EQ(bar.thumbAlpha(), 0.28);

    // Leaving: hidden one delay later, the pointer going through at once while it fades out.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar.isShown(); }, 5000));
    EXPECT_TRUE(bar.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(bar.fade().target(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.opacity() == 0; }, 5000));

    reduceMotion = true;
    scroll.scrollTo(0);
    EXPECT_EQ(bar.opacity(), 1);
    EXPECT_FALSE(bar.fade().isRunning());
    QApplication::sendEvent(&bar, &enter);
    EXPECT_DOUBLE_EQ(bar.thumbAlpha(), 0.28);
    EXPECT_FALSE(bar.thumbFade().isRunning());
}

// The selection bar grows in and fades in; once nothing is selected it fades out still showing
// what it showed, takes no clicks, and is gone when its transition ends. A selection made while
// it leaves brings it back from where it stands. With reduced motion it comes and goes at once.
TEST_F(ContentViewTest, SelectionBarTransitions)
{
    HistoryFloatingContentView& v = shown(8);
    expand();
    HistoryExpandedContentView& browser = v.expandedContent();
    QWidget& bar = browser.selectionBar();
    HistoryAnimatedValue& presence = browser.selectionBarTransition();
    EXPECT_FALSE(bar.isVisibleTo(&panel));

    click(2);
    EXPECT_TRUE(bar.isVisibleTo(&panel));
    EXPECT_EQ(presence.value(), 0);
    EXPECT_EQ(presence.target(), 1);
    presence.finish();
    EXPECT_EQ(presence.value(), 1);

    browser.clearButton().click();
    EXPECT_TRUE(v.state().expandedSelectedIds().isEmpty());
    EXPECT_TRUE(bar.isVisibleTo(&panel)); // leaving
    EXPECT_EQ(browser.selectionLabel().text(), u"1 selected"_s);
    EXPECT_TRUE(browser.selectAllButton().isVisibleTo(&panel));
    EXPECT_TRUE(browser.deleteButton().testAttribute(Qt::WA_TransparentForMouseEvents));
    stepHalfway(presence);
    EXPECT_GT(presence.value(), 0);
    EXPECT_LT(presence.value(), 1);

    const double midway = presence.value();
    click(3);
    EXPECT_EQ(presence.target(), 1);
    EXPECT_EQ(presence.value(), midway);
    EXPECT_FALSE(browser.deleteButton().testAttribute(Qt::WA_TransparentForMouseEvents));
    browser.clearButton().click();
    presence.finish();
    EXPECT_FALSE(bar.isVisibleTo(&panel));

    reduceMotion = true;
    click(4);
    EXPECT_TRUE(bar.isVisibleTo(&panel));
    EXPECT_EQ(presence.value(), 1);
    browser.clearButton().click();
    EXPECT_FALSE(bar.isVisibleTo(&panel));
    EXPECT_FALSE(presence.isRunning());
}

// A pill pick changes the state at once; the pills and the strip are drawn moving there with the
// presentation's spring, or jump with reduced motion.
TEST_F(ContentViewTest, PillPicksMoveWhatIsDrawnOnly)
{
    manager.setMaxDisplayedItems(8);
    HistoryFloatingContentView& v = shown(8);
    HistoryCompactCarouselView& strip = v.compactContent().carousel();
    const QList<HistorySelectionPill*>& pills = v.compactContent().pills();
    const auto scrollStrip = [&] { // five wheel lines
        QWheelEvent wheel(
            QPointF(10, 10), strip.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -600), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&strip, &wheel);
    };
    scrollStrip();
    ASSERT_EQ(strip.scrollOffset(), 90);

    pills[1]->click(); // "Dadevovizas": six of the eight, more than the strip's width
    EXPECT_EQ(v.state().effectiveCompactFilter(), CaptureHistoryType::dadevoviza);
    EXPECT_EQ(v.state().selectedId(), record(0).id);
    EXPECT_EQ(v.state().compactScrollOffset(), 0);
    EXPECT_EQ(strip.scrollOffset(), 0);
    EXPECT_TRUE(pills[1]->isSelected());
    EXPECT_FALSE(pills[0]->isSelected());
    ASSERT_TRUE(strip.metrics().isScrollable());
    EXPECT_EQ(strip.displayedOffset(), 90);
    EXPECT_EQ(pills[1]->drawnSelection(), 0);
    EXPECT_EQ(pills[0]->drawnSelection(), 1);
    const int springMs = HistoryFloatingContentView::compactFilterMotion().durationMs;
    EXPECT_EQ(strip.offsetMotion().animation().duration(), springMs);
    EXPECT_EQ(pills[1]->selectionMotion().animation().duration(), springMs);
    stepHalfway(strip.offsetMotion());
    EXPECT_GT(strip.displayedOffset(), 0);
    EXPECT_LT(strip.displayedOffset(), 90);
    strip.offsetMotion().finish();
    pills[0]->selectionMotion().finish();
    pills[1]->selectionMotion().finish();
    EXPECT_EQ(strip.displayedOffset(), 0);
    EXPECT_EQ(pills[0]->drawnSelection(), 0);
    EXPECT_EQ(pills[1]->drawnSelection(), 1);

    // The browser's kind and time pills, with their own spring.
    expand();
    HistoryExpandedContentView& browser = v.expandedContent();
    browser.typePills()[2]->click(); // "Videos"
    EXPECT_EQ(manager.expandedFilter(), CaptureHistoryType::video);
    EXPECT_TRUE(browser.typePills()[2]->isSelected());
    EXPECT_EQ(browser.typePills()[2]->drawnSelection(), 0);
    EXPECT_EQ(
        browser.typePills()[2]->selectionMotion().animation().duration(), HistoryFloatingContentView::expandedFilterMotion().durationMs);
    browser.timePills()[1]->click(); // "24H"
    EXPECT_EQ(manager.expandedTimeFilter(), HistoryFloatingTimeFilter::last24Hours);
    EXPECT_TRUE(browser.timePills()[1]->selectionMotion().isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser.timePills()[1]->drawnSelection() == 1; }, 5000));
    EXPECT_EQ(browser.timePills()[0]->drawnSelection(), 0);

    reduceMotion = true;
    browser.typePills()[0]->click();
    EXPECT_EQ(browser.typePills()[0]->drawnSelection(), 1);
    EXPECT_EQ(browser.typePills()[2]->drawnSelection(), 0);
    manager.collapse();
    scrollStrip();
    ASSERT_GT(strip.scrollOffset(), 0);
    pills[0]->click();
    EXPECT_EQ(strip.displayedOffset(), 0);
    EXPECT_EQ(pills[0]->drawnSelection(), 1);
    EXPECT_FALSE(strip.offsetMotion().isRunning());
}

// The panel is drawn at the effective scale for its screen: the widgets are the base layout times it.
TEST_F(ContentViewTest, DrawnAtThePanelScale)
{
    manager.setPanelScale(1.2);
    HistoryFloatingContentView& v = shown(3);
    const double scale = v.resolvedPanelScale();
    EXPECT_EQ(scale, 1.2); // no screen given: the user's scale
    EXPECT_EQ(v.sizeHint(), QSize(qRound(920 * scale), qRound(316 * scale)));
    HistoryControlButton& pin = v.compactContent().pinButton();
    EXPECT_EQ(pin.size(), QSize(36, 36));
    auto* card = static_cast<TestCard*>(v.compactContent().carousel().cards().card(record(0).id));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->panelScale, scale);
    EXPECT_EQ(card->width(), qRound(196 * scale));
    manager.setPanelScale(0.5);
    EXPECT_EQ(v.resolvedPanelScale(), 0.8);
}

#include "HistoryFloatingContentViewTests.moc"

// While the skeleton shows, the browser builds and lays out its grid's cards off screen (a turn
// after the skeleton came); the grid comes up with those very cards, now on screen. Leaving the
// browser drops them, the strip builds none, and the next skeleton builds new ones.
TEST(HistoryExpandedContentViewGrid, BuildsItsCardsOffScreenWhileTheSkeletonShows)
{
    HistoryScrollController scroll;
    HistoryExpandedContentView view(
        [](const CaptureHistoryRecord& r, QWidget* parent) { return new TestCard(r, 180, parent); }, {}, scroll);
    view.resize(1040, 680);
    view.show();
    QList<CaptureHistoryRecord> records;
    for (int n = 0; n < 40; ++n) {
        CaptureHistoryRecord r;
        r.id = QUuid::createUuid();
        r.fileName = u"capture-%1.png"_s.arg(n);
        records.append(r);
    }
    const auto cards = [&] {
        QMap<QUuid, TestCard*> out;
        for (HistoryCardWidget* card : view.grid().cards().cards())
            out.insert(card->record().id, static_cast<TestCard*>(card));
        return out;
    };
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    HistoryExpandedContentModel model;
    model.records = records;

    view.setModel(model);
    EXPECT_TRUE(cards().isEmpty()); // not in the skeleton's own turn
    EXPECT_TRUE(view.placeholder().isVisible());
    settle();
    const QMap<QUuid, TestCard*> built = cards();
    ASSERT_FALSE(built.isEmpty());
    EXPECT_FALSE(view.grid().isVisible());
    QMap<QUuid, QRect> laidOut;
    for (TestCard* card : built) {
        EXPECT_FALSE(card->isOnScreen) << qPrintable(card->record().fileName);
        laidOut.insert(card->record().id, card->geometry());
    }

    model.isGridReady = true;
    view.setModel(model);
    EXPECT_TRUE(view.grid().isVisible());
    EXPECT_FALSE(view.placeholder().isVisible());
    EXPECT_EQ(cards(), built);
    for (TestCard* card : built) {
        EXPECT_TRUE(card->isOnScreen) << qPrintable(card->record().fileName);
        EXPECT_EQ(card->geometry(), laidOut.value(card->record().id)) << qPrintable(card->record().fileName);
    }
    view.grid().verticalScrollBar()->setValue(400);
    const QPointer<TestCard> first = built.first();

    // The strip: no grid cards, none built later either.
    model.isGridReady = false;
    model.isPresented = false;
    view.setModel(model);
    settle();
    EXPECT_TRUE(cards().isEmpty());
    EXPECT_TRUE(first.isNull());

    // The next skeleton: a new grid at the top.
    model.isPresented = true;
    view.setModel(model);
    settle();
    const QMap<QUuid, TestCard*> again = cards();
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(view.grid().verticalScrollBar()->value(), 0);
    EXPECT_TRUE(again.contains(records.front().id));

    // No records: nothing to build.
    view.setModel(HistoryExpandedContentModel());
    settle();
    EXPECT_TRUE(cards().isEmpty());
}
