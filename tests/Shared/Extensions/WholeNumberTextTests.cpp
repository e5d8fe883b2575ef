#include "Shared/Extensions/WholeNumberText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

TEST(WholeNumberText, TruncatesTowardZeroAndCastsNothingOutOfRange)
{
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::optional<qint64> whole;
        QString text;
    } cases[] = {
        {10, 10, u"10s"_s},
        {3.99, 3, u"3s"_s},
        {1.15 * 100, 115, u"115s"_s},  // lands just below 115
        {0.05 * 23 * 100, 115, u"115s"_s},
        {-2.5, -2, u"-2s"_s},
        {-2.9999999999999, -3, u"-3s"_s},
        {-0.4, 0, u"0s"_s},
        {9007199254740993.0, 9007199254740992, u"9007199254740992s"_s},
        {9223372036854774784.0, 9223372036854774784LL, u"9223372036854774784s"_s},
        {9223372036854775807.0, std::nullopt, u"9.22337e+18s"_s},  // 2^63 as a double: just past the range
        {-9223372036854775808.0, min, u"-9223372036854775808s"_s},
        {1e300, std::nullopt, u"1e+300s"_s},
        {-1e300, std::nullopt, u"-1e+300s"_s},
        {infinity, std::nullopt, u"\u2013"_s},
        {-infinity, std::nullopt, u"\u2013"_s},
        {std::nan(""), std::nullopt, u"\u2013"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncatedWholeNumber(c.value), c.whole) << c.value;
        EXPECT_EQ(wholeNumberText(c.value, u"s"_s), c.text) << c.value;
    }
    EXPECT_EQ(wholeNumberText(125.0), u"125"_s);
    EXPECT_EQ(wholeNumberText(std::nan(""), u"%"_s, u"100"_s), u"100"_s);
}
