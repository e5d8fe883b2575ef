#include "Features/History/HistoryRecordFilter.h"
#include "Features/History/HistorySearchViewModel.h"
#include "Platform/Core/Clock.h"

#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kFilterNow = QDateTime(QDate(2026, 12, 18), QTime(12, 0), QTimeZone::utc());

CaptureHistoryRecord namedRecord(const QString& name, CaptureHistoryType type, qint64 secondsAgo)
{
    CaptureHistoryRecord r;
    r.id = QUuid::createUuid();
    r.fileName = name;
    r.filePath = u"/captures/"_s + name;
    r.captureType = type;
    r.capturedAt = kFilterNow.addSecs(-secondsAgo);
    return r;
}

QStringList names(const QList<CaptureHistoryRecord>& records)
{
    QStringList out;
    for (const CaptureHistoryRecord& r : records)
        out << r.fileName;
    return out;
}

// Newest first, as the store lists them.
const QList<CaptureHistoryRecord> kRecords{
    namedRecord(u"Report.png"_s, CaptureHistoryType::dadevoviza, 10),
    namedRecord(u"clip.mp4"_s, CaptureHistoryType::video, 3'600),
    namedRecord(u"my-REPORT.jpg"_s, CaptureHistoryType::dadevoviza, 86'400),
    namedRecord(u"rapport.png"_s, CaptureHistoryType::dadevoviza, 86'401),
    namedRecord(u"café.gif"_s, CaptureHistoryType::gif, 604'800),
    namedRecord(u"old.png"_s, CaptureHistoryType::dadevoviza, 2'592'001),
};

}  // namespace

TEST(HistoryRecordFilter, KindTimeTextAndLimit)
{
    using T = HistoryFloatingTimeFilter;
    const struct {
        const char* name;
        std::optional<CaptureHistoryType> type;
        QString text;
        T time;
        std::optional<int> limit;
        QStringList expected;
    } cases[] = {
        {"everything", {}, u""_s, T::all, {}, names(kRecords)},
        {"blanks filter nothing", {}, u"  \t\n"_s, T::all, {}, names(kRecords)},
        {"text trimmed, any case", {}, u"  report "_s, T::all, {}, {u"Report.png"_s, u"my-REPORT.jpg"_s}},
        {"accents are not ignored", {}, u"cafe"_s, T::all, {}, {}},
        {"accented text", {}, u"CAFÉ"_s, T::all, {}, {u"café.gif"_s}},
        {"only the file name", {}, u"captures"_s, T::all, {}, {}},
        {"kind", CaptureHistoryType::video, u""_s, T::all, {}, {u"clip.mp4"_s}},
        {"24 hours: exactly 86,400 s in, a second more out", {}, u""_s, T::last24Hours, {},
         {u"Report.png"_s, u"clip.mp4"_s, u"my-REPORT.jpg"_s}},
        {"7 days", {}, u""_s, T::last7Days, {}, {u"Report.png"_s, u"clip.mp4"_s, u"my-REPORT.jpg"_s, u"rapport.png"_s, u"café.gif"_s}},
        {"30 days", {}, u""_s, T::last30Days, {}, names(kRecords.first(5))},
        {"kind, time and text", CaptureHistoryType::dadevoviza, u"rep"_s, T::last24Hours, {}, {u"Report.png"_s, u"my-REPORT.jpg"_s}},
        {"limit keeps the newest", CaptureHistoryType::dadevoviza, u""_s, T::all, 2, {u"Report.png"_s, u"my-REPORT.jpg"_s}},
        {"limit above the count", {}, u""_s, T::all, 100, names(kRecords)},
        {"limit 0", {}, u""_s, T::all, 0, {}},
        {"negative limit: nothing", {}, u""_s, T::all, -1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(filteredHistoryRecords(kRecords, c.type, c.text, c.time, c.limit, kFilterNow)), c.expected) << c.name;
}

// The browser's list: nothing before the first pause, typing after 150 ms, filters and records at
// once, the newest inputs win.
TEST(HistorySearchViewModel, FollowsTextFiltersAndRecords)
{
    ManualClock clock(kFilterNow);
    HistorySearchViewModel model(clock);
    int published = 0;
    QObject::connect(&model, &HistorySearchViewModel::filteredRecordsChanged, [&] { ++published; });
    model.setRecords(kRecords);
    EXPECT_EQ(model.passCount(), 0) << "the first text is still in its pause";
    ASSERT_TRUE(QTest::qWaitFor([&] { return published == 1; }));
    EXPECT_EQ(names(model.filteredRecords()), names(kRecords));

    model.setSearchText(u"report"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return published == 2; }));
    EXPECT_EQ(names(model.filteredRecords()), (QStringList{u"Report.png"_s, u"my-REPORT.jpg"_s}));
    // A kind with a text entered: both apply, the pass starts at once.
    const int before = model.passCount();
    model.setTypeFilter(CaptureHistoryType::gif);
    EXPECT_EQ(model.passCount(), before + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return published == 3; }));
    EXPECT_TRUE(model.filteredRecords().isEmpty());
    model.setTypeFilter(CaptureHistoryType::dadevoviza);
    ASSERT_TRUE(QTest::qWaitFor([&] { return published == 4; }));

    // A record removed from the store leaves the list without any other change.
    model.setRecords(kRecords.mid(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return published == 5; }));
    EXPECT_EQ(names(model.filteredRecords()), QStringList{u"my-REPORT.jpg"_s});

    // Typed and put back before the pause ends: no pass.
    const int passes = model.passCount();
    model.setSearchText(u"reportx"_s);
    model.setSearchText(u"report"_s);
    QTest::qWait(HistorySearchViewModel::kSearchDebounceMs * 2);
    EXPECT_EQ(model.passCount(), passes);

    // The time window is read from the clock at each pass.
    clock.advance(3'600'000);
    model.setTimeFilter(HistoryFloatingTimeFilter::last24Hours);
    ASSERT_TRUE(QTest::qWaitFor([&] { return published == 6; }));
    EXPECT_TRUE(model.filteredRecords().isEmpty());
}
