#include "Features/History/HistoryFloatingContentState.h"
#include "Platform/Core/Clock.h"

#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Mode = HistoryFloatingPresentationMode;
const QDateTime kContentStateNow = QDateTime(QDate(2026, 12, 18), QTime(12, 0), QTimeZone::utc());

CaptureHistoryRecord numberedRecord(int n, CaptureHistoryType type = CaptureHistoryType::dadevoviza)
{
    CaptureHistoryRecord r;
    r.id = QUuid(uint(n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    r.fileName = u"capture-%1.png"_s.arg(n);
    r.captureType = type;
    r.capturedAt = kContentStateNow.addSecs(-n);
    return r;
}

QList<CaptureHistoryRecord> records(int count)
{
    QList<CaptureHistoryRecord> list;
    for (int n = 0; n < count; ++n)
        list << numberedRecord(n, n % 3 == 2 ? CaptureHistoryType::video : CaptureHistoryType::dadevoviza);
    return list;
}

QUuid id(int n) { return numberedRecord(n).id; }

struct RecordingActions final : HistoryRecordActions {
    QList<QList<QUuid>> copied;
    QList<QUuid> opened;
    QList<QList<QUuid>> deleted;
    int deleteAnswer = 0;

    static QList<QUuid> ids(const QList<CaptureHistoryRecord>& rs)
    {
        QList<QUuid> out;
        for (const auto& r : rs)
            out << r.id;
        return out;
    }
    void copyToClipboard(const QList<CaptureHistoryRecord>& rs) override { copied << ids(rs); }
    void openItem(const CaptureHistoryRecord& r) override { opened << r.id; }
    int deleteRecords(const QList<CaptureHistoryRecord>& rs, bool asks) override
    {
        EXPECT_TRUE(asks);
        deleted << ids(rs);
        return deleteAnswer;
    }
};

struct ContentTest : ::testing::Test {
    ManualClock clock{kContentStateNow};
    RecordingActions actions;
    int focused = 0;
    QList<QList<QUuid>> preloaded;
    std::optional<std::optional<CaptureHistoryType>> shownExpanded;
    HistoryFloatingContentState state{{.actions = &actions,
                                       .clock = &clock,
                                       .focusPanel = [this] { ++focused; },
                                       .preloadThumbnails = [this](const QList<CaptureHistoryRecord>& rs) {
                                           preloaded << RecordingActions::ids(rs);
                                       },
                                       .showExpanded = [this](std::optional<CaptureHistoryType> f) { shownExpanded = f; }}};

    void expanded(const QList<CaptureHistoryRecord>& list)
    {
        state.setRecords(list);
        state.setExpandedRecords(list);
        state.setPresentationMode(Mode::expanded);
    }
    QSet<QUuid> selected(std::initializer_list<int> ns)
    {
        QSet<QUuid> out;
        for (int n : ns)
            out << id(n);
        return out;
    }
};

}  // namespace

// The strip: the newest records of its kind, a selection kept while its record stays listed,
// else the newest with a request to reveal it; the preference's kind until a pill is picked.
TEST_F(ContentTest, StripSelectionAndKind)
{
    EXPECT_EQ(state.selectedId(), std::nullopt);
    state.setMaxDisplayedItems(4);
    state.setRecords(records(6));
    state.appeared();
    EXPECT_EQ(RecordingActions::ids(state.compactRecords()), (QList<QUuid>{id(0), id(1), id(2), id(3)}));
    EXPECT_EQ(state.selectedId(), id(0));
    EXPECT_EQ(state.compactSelectionRevealTrigger(), 1);

    state.selectRecord(numberedRecord(2));
    EXPECT_EQ(focused, 1);
    // A new capture: record 2 is still among the newest four.
    QList<CaptureHistoryRecord> newer = records(6);
    newer.prepend(numberedRecord(100));
    state.setRecords(newer);
    EXPECT_EQ(state.selectedId(), id(2));
    EXPECT_EQ(state.compactSelectionRevealTrigger(), 1);
    // Two more: it drops out, the newest is selected and revealed.
    newer.prepend(numberedRecord(101));
    newer.prepend(numberedRecord(102));
    state.setRecords(newer);
    EXPECT_EQ(state.selectedId(), id(102));
    EXPECT_EQ(state.compactSelectionRevealTrigger(), 2);

    state.setDefaultFilter(CaptureHistoryType::video);
    EXPECT_EQ(RecordingActions::ids(state.compactRecords()), (QList<QUuid>{id(2), id(5)}));
    state.setCompactScrollOffset(120);
    state.selectCompactFilter(CaptureHistoryType::dadevoviza);
    EXPECT_EQ(state.selectedId(), id(102));
    EXPECT_EQ(state.compactScrollOffset(), 0);
    state.setDefaultFilter(CaptureHistoryType::gif);  // no longer followed
    EXPECT_EQ(state.effectiveCompactFilter(), CaptureHistoryType::dadevoviza);
    // The active pill again: its first record again, the strip back at its start.
    state.selectRecord(numberedRecord(0));
    state.setCompactScrollOffset(80);
    state.selectCompactFilter(CaptureHistoryType::dadevoviza);
    EXPECT_EQ(state.selectedId(), id(102));
    EXPECT_EQ(state.compactScrollOffset(), 0);
    state.openFullHistory();
    EXPECT_EQ(shownExpanded, std::optional<std::optional<CaptureHistoryType>>(CaptureHistoryType::dadevoviza));

    state.setMaxDisplayedItems(-1);
    EXPECT_TRUE(state.compactRecords().isEmpty());
    EXPECT_EQ(state.selectedId(), std::nullopt);
}

// Clicks in the browser: alone, Ctrl toggles, Shift ranges from the anchor both ways, and a
// Shift-click whose anchor is not listed acts as one without anchor.
TEST_F(ContentTest, BrowserClicks)
{
    expanded(records(8));
    const struct {
        const char* name;
        int card;
        bool shift, command;
        QSet<QUuid> selection;
        std::optional<int> anchor;
    } steps[] = {
        {"click", 2, false, false, selected({2}), 2},
        {"shift down", 5, true, false, selected({2, 3, 4, 5}), 2},
        {"shift up from the same anchor, adding", 0, true, false, selected({0, 1, 2, 3, 4, 5}), 2},
        {"ctrl deselects, still the anchor", 4, false, true, selected({0, 1, 2, 3, 5}), 4},
        {"ctrl selects", 7, false, true, selected({0, 1, 2, 3, 5, 7}), 7},
        {"shift and ctrl with an anchor: range", 6, true, true, selected({0, 1, 2, 3, 5, 6, 7}), 7},
        {"click alone again", 1, false, false, selected({1}), 1},
    };
    for (const auto& s : steps) {
        state.selectExpandedRecord(numberedRecord(s.card), s.shift, s.command);
        EXPECT_EQ(state.expandedSelectedIds(), s.selection) << s.name;
        EXPECT_EQ(state.expandedLastSelectedId(), s.anchor ? std::optional(id(*s.anchor)) : std::nullopt) << s.name;
        EXPECT_EQ(state.selectedId(), id(s.card)) << s.name;
    }
    EXPECT_EQ(focused, int(std::size(steps)));

    // The anchor filtered away: the selection is pruned, the anchor moves to a selected card.
    state.selectExpandedRecord(numberedRecord(3), true, false);
    EXPECT_EQ(state.expandedSelectedIds(), selected({1, 2, 3}));
    state.setExpandedRecords(records(8).mid(2));
    EXPECT_EQ(state.expandedSelectedIds(), selected({2, 3}));
    ASSERT_TRUE(state.expandedLastSelectedId());
    EXPECT_TRUE(selected({2, 3}).contains(*state.expandedLastSelectedId()));
    // Every card deselected, then the anchor filtered away: no anchor, so a Shift-click adds the
    // card alone and makes it the anchor.
    state.selectExpandedRecord(numberedRecord(2), false, true);
    state.selectExpandedRecord(numberedRecord(3), false, true);
    EXPECT_TRUE(state.expandedSelectedIds().isEmpty());
    EXPECT_EQ(state.expandedLastSelectedId(), std::optional(id(3)));
    state.setExpandedRecords(QList<CaptureHistoryRecord>{numberedRecord(3), numberedRecord(6), numberedRecord(7)});
    EXPECT_EQ(state.expandedLastSelectedId(), std::optional(id(3))) << "a listed anchor stays, selected or not";
    state.setExpandedRecords(QList<CaptureHistoryRecord>{numberedRecord(5), numberedRecord(6), numberedRecord(7)});
    EXPECT_EQ(state.expandedLastSelectedId(), std::nullopt);
    state.selectExpandedRecord(numberedRecord(7), true, false);
    EXPECT_EQ(state.expandedSelectedIds(), selected({7}));
    EXPECT_EQ(state.expandedLastSelectedId(), std::optional(id(7)));

    state.selectAllExpandedRecords();
    EXPECT_EQ(state.expandedSelectedIds(), selected({5, 6, 7}));
    EXPECT_EQ(state.expandedLastSelectedId(), std::optional(id(7)));
    state.setPresentationMode(Mode::compact);
    EXPECT_TRUE(state.expandedSelectedIds().isEmpty());
    EXPECT_EQ(state.expandedLastSelectedId(), std::nullopt);
}

// Copy, open and delete choose their records; with nothing listed they do nothing.
TEST_F(ContentTest, Commands)
{
    state.copySelectedRecord();
    state.openSelectedRecord();
    state.deleteSelectedRecords();
    EXPECT_TRUE(actions.copied.isEmpty() && actions.opened.isEmpty() && actions.deleted.isEmpty());

    state.setRecords(records(5));
    state.appeared();
    state.deleteSelectedRecords();  // not in the strip
    EXPECT_TRUE(actions.deleted.isEmpty());
    state.copySelectedRecord();
    state.openSelectedRecord();
    EXPECT_EQ(actions.copied, (QList<QList<QUuid>>{{id(0)}}));
    EXPECT_EQ(actions.opened, QList<QUuid>{id(0)});

    expanded(records(5));
    state.selectExpandedRecord(numberedRecord(3), false, false);
    state.selectExpandedRecord(numberedRecord(1), false, true);
    state.copySelectedRecord();
    EXPECT_EQ(actions.copied.back(), (QList<QUuid>{id(1), id(3)})) << "in list order";
    state.openSelectedRecord();
    EXPECT_EQ(actions.opened.size(), 1) << "two selected: nothing opens";
    state.selectExpandedRecord(numberedRecord(1), false, true);
    state.selectExpandedRecord(numberedRecord(3), false, true);  // none selected; selectedId is 3
    state.openSelectedRecord();
    EXPECT_EQ(actions.opened.back(), id(3));

    state.selectExpandedRecord(numberedRecord(2), false, false);
    actions.deleteAnswer = 0;  // cancelled
    state.deleteSelectedRecords();
    EXPECT_EQ(actions.deleted.back(), QList<QUuid>{id(2)});
    EXPECT_EQ(state.expandedSelectedIds(), selected({2}));
    actions.deleteAnswer = 1;
    state.deleteSelectedRecords();
    EXPECT_TRUE(state.expandedSelectedIds().isEmpty());
}

// The browser with records shows its skeleton for 140 ms, its first ten thumbnails warmed; hidden
// sooner, its grid is never marked ready; empty, it is ready at once.
TEST_F(ContentTest, GridWarmupAndPrefetch)
{
    state.setRecords(records(14));
    state.setExpandedRecords(records(14));
    state.appeared();
    EXPECT_FALSE(state.isExpandedGridReady());
    EXPECT_TRUE(preloaded.isEmpty()) << "the strip is never prefetched";
    state.setPresentationMode(Mode::expanded);
    ASSERT_EQ(preloaded.size(), 1);
    EXPECT_EQ(preloaded[0], RecordingActions::ids(records(10)));
    EXPECT_FALSE(state.isExpandedGridReady());
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.isExpandedGridReady(); }));

    state.setPresentationMode(Mode::compact);
    EXPECT_FALSE(state.isExpandedGridReady());
    state.setPresentationMode(Mode::expanded);
    state.disappeared();
    QTest::qWait(HistoryFloatingContentState::kGridWarmupMs * 2);
    EXPECT_FALSE(state.isExpandedGridReady());

    state.setExpandedRecords({});
    state.appeared();
    EXPECT_TRUE(state.isExpandedGridReady());
}
