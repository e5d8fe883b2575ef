#include "Features/QuickAccess/QuickAccessThumbnailUpdater.h"

#include "Features/QuickAccess/ThumbnailGenerator.h"
#include "Features/QuickAccess/ThumbnailScaling.h"
#include "Platform/Media/VideoFrameReader.h"
#include "support/QtMessageCapture.h"
#include "support/TestLogger.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The card list of a manager, and what its pinned windows were told.
class FakeThumbnailHost : public QuickAccessThumbnailHost {
public:
    std::optional<QuickAccessItem> item(const QUuid& id) const override
    {
        for (const QuickAccessItem& card : items)
            if (card.id == id)
                return card;
        return std::nullopt;
    }
    void replaceItem(const QuickAccessItem& replacement) override
    {
        for (QuickAccessItem& card : items)
            if (card.id == replacement.id)
                card = replacement;
    }
    void updatePinWindow(const QuickAccessItem& card, const std::optional<QImage>& imageOverride) override
    {
        pinUpdates.push_back({card, imageOverride});
    }

    QList<QuickAccessItem> items;
    std::vector<std::pair<QuickAccessItem, std::optional<QImage>>> pinUpdates;
};

struct Scheduled {
    std::chrono::milliseconds delay;
    std::function<void()> task;
};

QImage picture(QSize size, QColor colour = Qt::blue)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

const QString kCategory = u"dezavovuru.QuickAccessManager"_s;

class QuickAccessThumbnailUpdaterTest : public ::testing::Test {
protected:
    QuickAccessThumbnailUpdaterTest()
    {
        card = QuickAccessItem::dadevoviza(m_dir.filePath(u"shot.png"_s), ThumbnailGenerator::placeholderThumbnail(200));
        card.cloudURL = QUrl(u"https://example.invalid/s/1"_s);
        card.cloudKey = u"key/1"_s;
        card.isCloudStale = true;
        card.isPinned = true;
        card.isWindowOpen = true;
        card.processingState = QuickAccessProcessingState::processing(0.5);
        host.items = {card};
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Runs one updater call and waits until its `done` ran.
    template <class Call>
    void runAndWait(Call call)
    {
        bool finished = false;
        QEventLoop loop;
        call([&] {
            finished = true;
            loop.quit();
        });
        if (!finished) {
            QTimer::singleShot(30s, &loop, &QEventLoop::quit);
            loop.exec();
        }
        EXPECT_TRUE(finished);
    }

    QTemporaryDir m_dir;
    FakeThumbnailHost host;
    QuickAccessItem card;
    TestLogger log;
    ThumbnailGenerator generator{{.fileAccess = nullptr, .videoReader = &VideoFrameReader::ffmpeg(),
                                  .screenScale = {}, .sleep = [](std::chrono::milliseconds) {}}};
    std::vector<Scheduled> scheduled;
    QuickAccessThumbnailUpdater updater{{
        .host = &host,
        .makeThumbnail = generator.maker(),
        .logger = &log.logger(),
        .drawingScale = {},
        .schedule = [this](std::chrono::milliseconds delay, QObject*, std::function<void()> task) {
            scheduled.push_back({delay, std::move(task)});
        },
    }};
};

void expectReplacedFrom(const QuickAccessItem& replaced, const QuickAccessItem& old)
{
    EXPECT_EQ(replaced.id, old.id);
    EXPECT_EQ(replaced.url, old.url);
    EXPECT_EQ(replaced.capturedAt, old.capturedAt);
    EXPECT_EQ(replaced.itemType, old.itemType);
    EXPECT_EQ(replaced.duration, old.duration);
    EXPECT_EQ(replaced.cloudURL, old.cloudURL);
    EXPECT_EQ(replaced.cloudKey, old.cloudKey);
    EXPECT_EQ(replaced.isCloudStale, old.isCloudStale);
    EXPECT_EQ(replaced.isPinned, old.isPinned);
    EXPECT_NE(replaced.thumbnailVersion, old.thumbnailVersion);
    EXPECT_EQ(replaced.processingState, QuickAccessProcessingState::idle());
    EXPECT_FALSE(replaced.isWindowOpen);
}

}  // namespace

TEST_F(QuickAccessThumbnailUpdaterTest, ReplacementKeepsTheCardButItsPicture)
{
    const QImage edited = picture({40, 30}, Qt::green);
    const QuickAccessItem replaced = withReplacedThumbnail(card, edited);
    expectReplacedFrom(replaced, card);
    EXPECT_EQ(replaced.thumbnail.cacheKey(), edited.cacheKey());
    EXPECT_NE(withReplacedThumbnail(card, edited).thumbnailVersion, replaced.thumbnailVersion);
}

TEST_F(QuickAccessThumbnailUpdaterTest, EditedImageIsScaledForTheCardAndShownWholeWhenPinned)
{
    const QImage edited = picture({1000, 500});
    QtMessageCapture system(kCategory);
    updater.updateItemThumbnail(card.id, edited);
    ASSERT_EQ(host.items.size(), 1);
    expectReplacedFrom(host.items[0], card);
    EXPECT_EQ(thumbnailPointSize(host.items[0].thumbnail), QSizeF(200, 100));
    ASSERT_EQ(host.pinUpdates.size(), 1u);
    EXPECT_EQ(host.pinUpdates[0].first.thumbnailVersion, host.items[0].thumbnailVersion);
    ASSERT_TRUE(host.pinUpdates[0].second.has_value());
    EXPECT_EQ(host.pinUpdates[0].second->size(), QSize(1000, 500));
    const QString id = card.id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(system.messages(), QStringList{u"info: Thumbnail updated directly for item "_s + id});

    updater.updateItemThumbnail(QUuid::createUuid(), edited);  // unknown card: nothing
    EXPECT_EQ(host.pinUpdates.size(), 1u);
}

// Two saves numbered 1 and 2: save 1's result arriving after save 2's is dropped; number 2 may
// arrive twice; unnumbered results always apply.
TEST_F(QuickAccessThumbnailUpdaterTest, LaterSavesWin)
{
    EXPECT_EQ(updater.nextThumbnailGeneration(card.id), 1u);
    EXPECT_EQ(updater.nextThumbnailGeneration(card.id), 2u);
    const QUuid other = QUuid::createUuid();
    EXPECT_EQ(updater.nextThumbnailGeneration(other), 1u);

    const struct {
        std::optional<uint64_t> generation;
        bool withFullImage;
        bool applied;
    } steps[] = {
        {2, true, true}, {1, true, false}, {2, false, true}, {std::nullopt, false, true}, {3, true, true},
    };
    size_t pins = 0;
    for (const auto& step : steps) {
        const QImage thumbnail = picture({20, 10});
        updater.updateItemThumbnail(card.id, thumbnail, step.withFullImage ? std::optional(picture({2000, 1000})) : std::nullopt,
                                    step.generation);
        EXPECT_EQ(host.items[0].thumbnail.cacheKey() == thumbnail.cacheKey(), step.applied)
            << step.generation.value_or(0);
        if (step.applied && step.withFullImage)
            ++pins;
        EXPECT_EQ(host.pinUpdates.size(), pins) << step.generation.value_or(0);
    }
    expectReplacedFrom(host.items[0], card);
    // Numbers keep growing; a removed card's number is not forgotten.
    host.items.clear();
    EXPECT_EQ(updater.nextThumbnailGeneration(card.id), 3u);
}

TEST_F(QuickAccessThumbnailUpdaterTest, RefreshReadsTheFileAgain)
{
    ASSERT_TRUE(picture({400, 100}, Qt::red).save(card.url, "PNG"));
    {
        QtMessageCapture system(kCategory);
        runAndWait([&](auto done) { updater.refreshItemThumbnail(card.id, done); });
        expectReplacedFrom(host.items[0], card);
        EXPECT_EQ(thumbnailPointSize(host.items[0].thumbnail), QSizeF(200, 50));
        ASSERT_EQ(host.pinUpdates.size(), 1u);
        EXPECT_FALSE(host.pinUpdates[0].second.has_value());
        EXPECT_EQ(system.messages(), QStringList{u"info: Thumbnail refreshed for shot.png"_s});
    }
    EXPECT_TRUE(log.lines().filter(u"Quick access thumbnail refreshed"_s).first().contains(u"shot.png"_s));

    // An unreadable file keeps the current picture.
    const QuickAccessItem before = host.items[0];
    QFile::remove(card.url);
    {
        QtMessageCapture system(kCategory);
        runAndWait([&](auto done) { updater.refreshItemThumbnail(card.id, done); });
        EXPECT_EQ(host.items[0].thumbnailVersion, before.thumbnailVersion);
        EXPECT_EQ(system.messages(), QStringList{u"critical: Thumbnail refresh failed for shot.png"_s});
    }
    EXPECT_EQ(log.lines().filter(u"Quick access thumbnail refresh failed"_s).size(), 1);
}

TEST_F(QuickAccessThumbnailUpdaterTest, RefreshOfAMissingOrRemovedCard)
{
    const QUuid unknown = QUuid::createUuid();
    runAndWait([&](auto done) { updater.refreshItemThumbnail(unknown, done); });
    const QStringList skipped = log.lines().filter(u"Quick access thumbnail refresh skipped; item missing"_s);
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_TRUE(skipped[0].contains(unknown.toString(QUuid::WithoutBraces).toUpper()));

    // Removed while its picture is being made: not brought back.
    ASSERT_TRUE(picture({50, 50}).save(card.url, "PNG"));
    runAndWait([&](auto done) {
        updater.refreshItemThumbnail(card.id, done);
        host.items.clear();
    });
    EXPECT_TRUE(host.items.isEmpty());
    EXPECT_TRUE(host.pinUpdates.empty());
}

TEST_F(QuickAccessThumbnailUpdaterTest, RetryReplacesThePlaceholderOnceAfterHalfASecond)
{
    QtMessageCapture system(kCategory);
    runAndWait([&](auto done) {
        updater.scheduleThumbnailRetry(card.id, card.url, done);
        ASSERT_EQ(scheduled.size(), 1u);
        EXPECT_EQ(scheduled[0].delay, 500ms);
        EXPECT_EQ(host.items[0].thumbnailVersion, card.thumbnailVersion);  // nothing before the wait
        ASSERT_TRUE(picture({300, 150}).save(card.url, "PNG"));        // readable by then
        scheduled[0].task();
    });
    EXPECT_EQ(system.messages(), QStringList{u"info: Thumbnail retry succeeded for shot.png"_s});
    expectReplacedFrom(host.items[0], card);
    EXPECT_EQ(thumbnailPointSize(host.items[0].thumbnail), QSizeF(200, 100));
    EXPECT_TRUE(host.pinUpdates.empty());  // the pinned window is left alone
    EXPECT_EQ(log.lines().filter(u"Quick access thumbnail retry succeeded"_s).size(), 1);
    EXPECT_EQ(scheduled.size(), 1u);
}

TEST_F(QuickAccessThumbnailUpdaterTest, FailedRetryKeepsThePlaceholder)
{
    QtMessageCapture system(kCategory);
    runAndWait([&](auto done) {
        updater.scheduleThumbnailRetry(card.id, path(u"never.png"_s), done);
        scheduled.at(0).task();
    });
    EXPECT_EQ(host.items[0].thumbnailVersion, card.thumbnailVersion);
    EXPECT_EQ(system.messages(), QStringList{u"critical: Thumbnail retry also failed for never.png"_s});
    const QStringList failed = log.lines().filter(u"Quick access thumbnail retry failed"_s);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(u"never.png"_s));
    EXPECT_EQ(scheduled.size(), 1u);  // exactly one retry

    // A card gone before the wait ended: nothing is read or logged.
    host.items.clear();
    runAndWait([&](auto done) {
        updater.scheduleThumbnailRetry(card.id, card.url, done);
        scheduled.at(1).task();
    });
    EXPECT_EQ(log.lines().filter(u"retry"_s).size(), 1);
}
