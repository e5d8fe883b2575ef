#include "Features/Preferences/Models/CloudUploadHistoryListModel.h"

#include "CloudUploadsRig.h"
#include "Shared/Localization/Texts/PreferencesCloudHistory.h"

#include <SQLiteCpp/Database.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SearchCase {
    const char* label;
    QString search;
    QStringList expected;
};

}  // namespace

TEST(CloudUploadHistoryListModel, SearchMatchesNameOrLinkAsTyped)
{
    CloudUploadsRig f;
    CloudUploadRecord composed = f.record(u"caf\u00e9.png"_s, 10);
    CloudUploadRecord decomposed = f.record(u"re\u0301sume\u0301.pdf"_s, 20);
    CloudUploadRecord shot = f.record(u"shot.png"_s, 30);
    shot.publicURL = QUrl(u"https://bucket.example/holiday/shot.png"_s);
    CloudUploadRecord spaced = f.record(u"my file.txt"_s, 40);
    f.add({composed, decomposed, shot, spaced});
    CloudUploadHistoryListModel model(f.dependencies());

    const SearchCase cases[] = {
        {"empty: everything, newest first", u""_s, {composed.fileName, decomposed.fileName, u"shot.png"_s, u"my file.txt"_s}},
        {"upper case finds lower", u"PNG"_s, {composed.fileName, u"shot.png"_s}},
        {"decomposed text finds composed name", u"cafe\u0301"_s, {composed.fileName}},
        {"composed text finds decomposed name", u"r\u00e9sum\u00e9"_s, {decomposed.fileName}},
        {"accent is significant", u"cafe"_s, {}},
        {"plain letter does not find accented", u"resume"_s, {}},
        {"a word of the link only", u"holiday"_s, {u"shot.png"_s}},
        {"the scheme is in every link", u"https"_s, {composed.fileName, decomposed.fileName, u"shot.png"_s, u"my file.txt"_s}},
        {"not trimmed: trailing space", u"my "_s, {u"my file.txt"_s}},
        {"only spaces is a search", u" "_s, {u"my file.txt"_s}},
    };
    for (const SearchCase& c : cases) {
        model.setSearchText(c.search);
        EXPECT_EQ(CloudUploadsRig::names(model.filteredRecords()), c.expected) << c.label;
        EXPECT_EQ(model.uploadCountText(), L10n::PreferencesCloudHistory::uploadsCount(c.expected.size())) << c.label;
    }
}

TEST(CloudUploadHistoryListModel, StatusAtTheClocksTimeProviderExpiryAndTheirCount)
{
    CloudUploadsRig f;
    CloudUploadRecord dayOld = f.record(u"day.png"_s, 86'400, 10, CloudProviderType::awsS3, CloudExpireTime::oneDay);
    CloudUploadRecord permanent = f.record(u"forever.png"_s, 400 * 86'400, 10, CloudProviderType::awsS3, CloudExpireTime::permanent);
    CloudUploadRecord driveOld = f.record(u"drive-old.png"_s, 8 * 86'400, 10, CloudProviderType::googleDrive, CloudExpireTime::sevenDays);
    CloudUploadRecord driveNew = f.record(u"drive-new.png"_s, 60, 10, CloudProviderType::googleDrive, CloudExpireTime::sevenDays);
    CloudUploadRecord driveOld30 = f.record(u"drive-30.png"_s, 31 * 86'400, 10, CloudProviderType::googleDrive, CloudExpireTime::thirtyDays);
    f.add({dayOld, permanent, driveOld, driveNew, driveOld30});
    CloudUploadHistoryListModel model(f.dependencies());

    model.setStatusFilter(HistoryStatusFilter::expired);
    EXPECT_EQ(CloudUploadsRig::names(model.filteredRecords()), (QStringList{u"drive-old.png"_s, u"drive-30.png"_s}))
        << "exactly one day old is still active; permanent never expires";
    EXPECT_EQ(model.activeFilterCount(), 0);
    EXPECT_TRUE(model.hasActiveFilters());

    f.clock.advance(1000);
    EXPECT_EQ(CloudUploadsRig::names(model.filteredRecords()), (QStringList{u"day.png"_s, u"drive-old.png"_s, u"drive-30.png"_s}));
    model.setStatusFilter(HistoryStatusFilter::active);
    EXPECT_EQ(CloudUploadsRig::names(model.filteredRecords()), (QStringList{u"drive-new.png"_s, u"forever.png"_s}));

    model.setStatusFilter(HistoryStatusFilter::expired);
    model.setProviderFilter(CloudProviderType::googleDrive);
    model.setExpireFilter(CloudExpireTime::sevenDays);
    EXPECT_EQ(CloudUploadsRig::names(model.filteredRecords()), QStringList{u"drive-old.png"_s});
    EXPECT_EQ(model.activeFilterCount(), 2);
    model.setSortOrder(HistorySortOrder::oldestFirst);
    EXPECT_EQ(model.activeFilterCount(), 3);

    model.setSearchText(u"drive"_s);
    model.resetFilters();
    EXPECT_EQ(model.searchText(), u"drive"_s) << "the popover's reset keeps the search";
    EXPECT_FALSE(model.hasActiveFilters());
    EXPECT_EQ(model.filteredRecords().size(), 3);
    model.setStatusFilter(HistoryStatusFilter::active);
    model.resetFiltersAndSearch();
    EXPECT_EQ(model.searchText(), QString());
    EXPECT_EQ(model.statusFilter(), HistoryStatusFilter::all);
    EXPECT_EQ(model.filteredRecords().size(), 5);
}

TEST(CloudUploadHistoryListModel, SortsAreStable)
{
    CloudUploadsRig f;
    f.add({f.record(u"a"_s, 10, 500), f.record(u"b"_s, 20, 900), f.record(u"c"_s, 30, 500), f.record(u"d"_s, 40, 100)});
    CloudUploadHistoryListModel model(f.dependencies());
    const std::pair<HistorySortOrder, QStringList> cases[] = {
        {HistorySortOrder::newestFirst, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {HistorySortOrder::oldestFirst, {u"d"_s, u"c"_s, u"b"_s, u"a"_s}},
        {HistorySortOrder::largestFirst, {u"b"_s, u"a"_s, u"c"_s, u"d"_s}},
        {HistorySortOrder::smallestFirst, {u"d"_s, u"a"_s, u"c"_s, u"b"_s}},
    };
    for (const auto& [order, expected] : cases) {
        model.setSortOrder(order);
        EXPECT_EQ(CloudUploadsRig::names(model.filteredRecords()), expected) << toRaw(order).toString();
    }
}

TEST(CloudUploadHistoryListModel, NoRecordsCountsZero)
{
    CloudUploadsRig f;
    CloudUploadHistoryListModel model(f.dependencies());
    EXPECT_TRUE(model.filteredRecords().isEmpty());
    EXPECT_EQ(model.uploadCountText(), L10n::PreferencesCloudHistory::uploadsCount(0));
}

TEST(CloudUploadDisplay, TitleExtensionAndIcon)
{
    struct Case {
        QString name;
        std::optional<QString> contentType;
        QString title, extension, icon;
    };
    const Case cases[] = {
        {u"shot.png"_s, u"image/png"_s, u"shot"_s, u"PNG"_s, u"photo"_s},
        {u"a.b.c"_s, std::nullopt, u"a.b"_s, u"C"_s, u"doc.fill"_s},
        {u".png"_s, std::nullopt, u".png"_s, u"PNG"_s, u"photo"_s},
        {u"README"_s, std::nullopt, u"README"_s, u""_s, u"doc.fill"_s},
        {u"clip.webm"_s, std::nullopt, u"clip"_s, u"WEBM"_s, u"film"_s},
        {u"clip.bin"_s, u"video/mp4"_s, u"clip"_s, u"BIN"_s, u"film"_s},
        {u"Anim.GIF"_s, u"image/gif"_s, u"Anim"_s, u"GIF"_s, u"photo.stack"_s},
        {u"scan.jpeg"_s, std::nullopt, u"scan"_s, u"JPEG"_s, u"photo"_s},
        {u"report.pdf"_s, u"application/pdf"_s, u"report"_s, u"PDF"_s, u"doc.fill"_s},
        {u"movie.mov"_s, u"application/octet-stream"_s, u"movie"_s, u"MOV"_s, u"film"_s},
    };
    for (const Case& c : cases) {
        CloudUploadRecord r;
        r.fileName = c.name;
        r.contentType = c.contentType;
        EXPECT_EQ(CloudUploadDisplay::title(r), c.title) << c.name;
        EXPECT_EQ(CloudUploadDisplay::fileExtension(r), c.extension) << c.name;
        EXPECT_EQ(CloudUploadDisplay::fileTypeIcon(r), c.icon) << c.name;
    }
}

TEST(CloudUploadHistoryListModel, DeletesWithoutAProviderKeepRowsAndShowTheReason)
{
    CloudUploadsRig f;
    const CloudUploadRecord one = f.record(u"one.png"_s, 10);
    const CloudUploadRecord two = f.record(u"two.png"_s, 20);
    f.add({one, two});
    f.writeThumbnail(one.id);
    CloudUploadHistoryListModel model(f.dependencies());
    const QString reason = CloudError::notConfigured().description();

    model.deleteRecord(one);
    EXPECT_TRUE(model.isDeleting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.isDeleting(); }, 5000));
    EXPECT_EQ(model.deleteError(), L10n::PreferencesCloudHistory::failedToDelete(u"one.png"_s, reason));
    EXPECT_EQ(f.history.records().size(), 2);
    EXPECT_TRUE(QFile::exists(f.thumbnails.thumbnailPath(one.id)));

    // A new delete clears the banner at once; the hidden record is deleted too.
    model.setSearchText(u"two"_s);
    model.deleteAllFromCloud();
    EXPECT_EQ(model.deleteError(), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.isDeleting(); }, 5000));
    EXPECT_EQ(model.deleteError(), L10n::PreferencesCloudHistory::someFilesCouldNotBeDeleted(reason));
    EXPECT_EQ(f.history.records().size(), 2);
    EXPECT_TRUE(QFile::exists(f.thumbnails.thumbnailPath(one.id)));
    model.dismissError();
    EXPECT_EQ(model.deleteError(), std::nullopt);
}

TEST(CloudUploadHistoryListModel, ClearHistoryOnlyRemovesRowsAndTheirPreviews)
{
    CloudUploadsRig f;
    const CloudUploadRecord one = f.record(u"one.png"_s, 10);
    const CloudUploadRecord two = f.record(u"two.png"_s, 20);
    f.add({one, two});
    f.writeThumbnail(one.id);
    f.writeThumbnail(two.id);
    CloudUploadHistoryListModel model(f.dependencies());

    model.clearHistoryOnly();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history.records().isEmpty(); }, 5000));
    EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(one.id)));
    EXPECT_FALSE(QFile::exists(f.thumbnails.thumbnailPath(two.id)));
    EXPECT_EQ(model.deleteError(), std::nullopt);
}

TEST(CloudUploadHistoryListModel, ClearHistoryOnlyThatTheDatabaseRefusesKeepsEverythingAndSaysSo)
{
    CloudUploadsRig f;
    const CloudUploadRecord one = f.record(u"one.png"_s, 10);
    f.add({one});
    f.writeThumbnail(one.id);
    // Another connection makes every delete of the table fail.
    const QString database = f.registry.defaultDatabaseURL();
    ASSERT_TRUE(QFile::exists(database));
    {
        SQLite::Database db(database.toStdString(), SQLite::OPEN_READWRITE);
        db.exec(R"(CREATE TRIGGER refuse BEFORE DELETE ON "cloudUploadRecord" BEGIN SELECT RAISE(ABORT, 'refused'); END)");
    }
    CloudUploadHistoryListModel model(f.dependencies());

    model.clearHistoryOnly();
    EXPECT_EQ(model.deleteError(), L10n::PreferencesCloudHistory::clearHistoryFailed());
    QTest::qWait(0);
    EXPECT_EQ(f.history.records().size(), 1);
    EXPECT_TRUE(QFile::exists(f.thumbnails.thumbnailPath(one.id)));
}

TEST(CloudUploadHistoryListModel, FilterAndOrderKeepTheirRawTexts)
{
    const std::pair<HistoryStatusFilter, QString> filters[] = {
        {HistoryStatusFilter::all, u"all"_s}, {HistoryStatusFilter::active, u"active"_s}, {HistoryStatusFilter::expired, u"expired"_s}};
    for (const auto& [filter, raw] : filters)
        EXPECT_EQ(toRaw(filter).toString(), raw);
    const std::pair<HistorySortOrder, QString> orders[] = {{HistorySortOrder::newestFirst, u"newest"_s},
                                                           {HistorySortOrder::oldestFirst, u"oldest"_s},
                                                           {HistorySortOrder::largestFirst, u"largest"_s},
                                                           {HistorySortOrder::smallestFirst, u"smallest"_s}};
    for (const auto& [order, raw] : orders)
        EXPECT_EQ(toRaw(order).toString(), raw);
}
