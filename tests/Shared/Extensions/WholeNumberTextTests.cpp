#include "Shared/Extensions/WholeNumberText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

TEST(WholeNumberText, WholePartWithoutConversion)
{
    const struct {
        double value;
        QString text;
    } cases[] = {
        {100.0, u"100"_s},
        {1.15 * 100, u"115"_s},  // lands just below 115
        {0.05 * 23 * 100, u"115"_s},
        {99.9, u"99"_s},
        {123.4, u"123"_s},
        {-0.4, u"0"_s},
        {-2.5, u"-2"_s},
        {-2.9999999999999, u"-3"_s},
        {9.3e18, u"9300000000000000000"_s},
        {1e300, QString::number(1e300, 'f', 0)},
        {std::numeric_limits<double>::quiet_NaN(), u"?"_s},
        {std::numeric_limits<double>::infinity(), u"?"_s},
        {-std::numeric_limits<double>::infinity(), u"?"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeNumberText(c.value, u"?"_s), c.text) << c.value;
    EXPECT_EQ(QString::number(1e300, 'f', 0).size(), 301);
}
