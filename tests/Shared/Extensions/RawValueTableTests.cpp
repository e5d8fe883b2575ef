#include "Shared/Extensions/RawValueTable.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

enum class RawTableFruit { apple, pear, plum };

struct RawTableValueRow {
    RawTableFruit value;
    QStringView raw;
};
constexpr std::array kRawTableValueRows{
    RawTableValueRow{RawTableFruit::apple, u"apple"},
    RawTableValueRow{RawTableFruit::pear, u"pear"},
    RawTableValueRow{RawTableFruit::plum, u"plum"},
};

struct RawTableNamedRow {
    RawTableFruit fruit;
    QStringView raw;
};
constexpr std::array kRawTableNamedRows{
    RawTableNamedRow{RawTableFruit::apple, u"Apple"},
    RawTableNamedRow{RawTableFruit::pear, u"Pear"},
};
constexpr RawTableNamedRow kRawTableNamedCArray[] = {
    {RawTableFruit::pear, u"pear-c"},
    {RawTableFruit::plum, u"plum-c"},
};

constexpr std::array kRawTablePairs{
    std::pair{RawTableFruit::apple, QStringView(u"a")},
    std::pair{RawTableFruit::plum, QStringView(u"p")},
};
constexpr std::pair<RawTableFruit, QStringView> kRawTablePairCArray[] = {
    {RawTableFruit::pear, u"pr"},
};

} // namespace

// Every shape of table answers both ways; a text is matched exactly (case and all), and an
// enumerator without a row has no text.
TEST(RawValueTable, EveryTableShapeMapsBothWaysExactly)
{
    using F = RawTableFruit;
    EXPECT_EQ(RawValueTable::row(kRawTableValueRows, F::pear).raw, u"pear"_s);
    EXPECT_EQ(RawValueTable::fromRaw(kRawTableValueRows, u"plum"), F::plum);
    EXPECT_EQ(RawValueTable::fromRaw(kRawTableValueRows, u"Plum"), std::nullopt);
    EXPECT_EQ(RawValueTable::values(kRawTableValueRows), (std::array{F::apple, F::pear, F::plum}));

    EXPECT_EQ(RawValueTable::rawOf(kRawTableNamedRows, &RawTableNamedRow::fruit, F::pear), u"Pear"_s);
    EXPECT_TRUE(RawValueTable::rawOf(kRawTableNamedRows, &RawTableNamedRow::fruit, F::plum).isNull());
    EXPECT_EQ(RawValueTable::fromRaw(kRawTableNamedRows, &RawTableNamedRow::fruit, u"Apple"), F::apple);
    EXPECT_EQ(RawValueTable::fromRaw(kRawTableNamedRows, &RawTableNamedRow::fruit, u"apple"), std::nullopt);

    EXPECT_EQ(RawValueTable::fromRaw(kRawTableNamedCArray, &RawTableNamedRow::fruit, u"plum-c"), F::plum);
    EXPECT_EQ(RawValueTable::fromRaw(kRawTableNamedCArray, &RawTableNamedRow::fruit, u"plum-c "), std::nullopt);

    EXPECT_EQ(RawValueTable::rawOf(kRawTablePairs, F::plum), u"p"_s);
    EXPECT_TRUE(RawValueTable::rawOf(kRawTablePairs, F::pear).isNull());
    EXPECT_EQ(RawValueTable::fromRaw(kRawTablePairs, u"a"), F::apple);
    EXPECT_EQ(RawValueTable::fromRaw(kRawTablePairs, u"A"), std::nullopt);

    EXPECT_EQ(RawValueTable::rawOf(kRawTablePairCArray, F::pear), u"pr"_s);
    EXPECT_EQ(RawValueTable::fromRaw(kRawTablePairCArray, u"pr"), F::pear);
    EXPECT_EQ(RawValueTable::fromRaw(kRawTablePairCArray, u""), std::nullopt);
}
