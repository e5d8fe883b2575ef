#include "Platform/Text/DominantLanguageDetector.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DominantLanguageDetector, NamesTheLanguageOfAReliableTextAndNoneOtherwise)
{
    const struct {
        QString text;
        std::optional<QString> expected;
    } cases[] = {
        {u"The quick brown fox jumps over the lazy dog while the farmer watches from the old wooden porch."_s, u"en"_s},
        {u"Tôi đang học tiếng Việt và mỗi ngày tôi đọc báo để hiểu thêm về văn hóa của đất nước này."_s, u"vi"_s},
        {u"今日はとても良い天気ですね。午後から友達と一緒に公園へ散歩に行く予定です。"_s, u"ja"_s},
        {u"我们今天下午去图书馆学习，然后一起吃晚饭。这个城市的交通非常方便，经济发展很快。"_s, u"zh-Hans"_s},
        {u"我們今天下午去圖書館學習，然後一起吃晚飯。這個城市的交通非常方便，經濟發展很快。"_s, u"zh-Hant"_s},
        {u"Hi"_s, std::nullopt},
        {u"12345 67890"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    const DominantLanguageDetector& detector = DominantLanguageDetector::shared();
    for (const auto& c : cases)
        EXPECT_EQ(detector.dominantLanguage(c.text), c.expected) << c.text.toStdString();
}
