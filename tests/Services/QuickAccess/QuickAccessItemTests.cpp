#include "Services/QuickAccess/QuickAccessItem.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

TEST(QuickAccessItem, FormatsDurationsWithTheTrailingS)
{
    const struct {
        std::optional<double> duration;
        std::optional<QString> text;
    } cases[] = {
        {65.9, u"01:05s"_s}, {3661, u"1:01:01s"_s}, {0, u"00:00s"_s}, {3599.99, u"59:59s"_s}, {36000, u"10:00:00s"_s},
        {-1, std::nullopt}, {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        QuickAccessItem item = QuickAccessItem::video(u"/tmp/a.mp4"_s, QImage(), 0);
        item.duration = c.duration;
        EXPECT_EQ(item.formattedDuration(), c.text) << c.duration.value_or(-999);
    }
}

TEST(QuickAccessItem, NewCardsAndTheirEquality)
{
    const QuickAccessItem shot = QuickAccessItem::dadevoviza(u"/tmp/a.png"_s, QImage());
    EXPECT_FALSE(shot.isVideo());
    EXPECT_FALSE(shot.duration);
    EXPECT_EQ(shot.processingState, QuickAccessProcessingState::idle());
    EXPECT_FALSE(shot.isPinned || shot.isWindowOpen || shot.isCloudStale || shot.cloudURL || shot.cloudKey);
    EXPECT_NE(shot.id, QuickAccessItem::dadevoviza(u"/tmp/a.png"_s, QImage()).id);
    EXPECT_TRUE(QuickAccessItem::video(u"/tmp/a.mp4"_s, QImage(), 3).isVideo());

    QuickAccessItem other = shot;
    other.url = u"/tmp/b.png"_s;
    other.cloudKey = u"key"_s;
    other.duration = 4;
    EXPECT_EQ(other, shot) << "the file, the cloud key and the duration are not compared";
    for (const auto& change : std::initializer_list<void (*)(QuickAccessItem&)>{
             [](QuickAccessItem& i) { i.thumbnailVersion = QUuid::createUuid(); },
             [](QuickAccessItem& i) { i.processingState = QuickAccessProcessingState::processing(0.5); },
             [](QuickAccessItem& i) { i.cloudURL = QUrl(u"https://x.example/a"_s); },
             [](QuickAccessItem& i) { i.isCloudStale = true; }, [](QuickAccessItem& i) { i.isPinned = true; },
             [](QuickAccessItem& i) { i.isWindowOpen = true; }}) {
        QuickAccessItem changed = shot;
        change(changed);
        EXPECT_NE(changed, shot);
    }
    EXPECT_EQ(QuickAccessProcessingState::processing(), QuickAccessProcessingState::processing());
    EXPECT_NE(QuickAccessProcessingState::processing(), QuickAccessProcessingState::processing(0.0));
    EXPECT_EQ(QuickAccessProcessingState::processing(0.25), QuickAccessProcessingState::processing(0.25));
}
