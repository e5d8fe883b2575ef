#include "Platform/X11/ScrollValuatorConversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

TEST(ScrollValuatorConversion, WheelButtonsAreOneClickEachUnlessEmulated)
{
    const struct {
        uint32_t button;
        bool emulated;
        std::optional<QPointF> clicks;
    } cases[] = {
        {4, false, QPointF(0, 1)}, {5, false, QPointF(0, -1)}, {6, false, QPointF(1, 0)}, {7, false, QPointF(-1, 0)},
        {5, true, std::nullopt},   {1, false, std::nullopt},   {8, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wheelButtonClicks(c.button, c.emulated), c.clicks) << c.button << " " << c.emulated;
}

TEST(ScrollValuatorConversion, ValuatorChangesAreClicksOfTheirIncrement)
{
    // A touchpad: valuators 0/1 are x/y, 2 horizontal scroll, 3 vertical scroll.
    const std::vector<ScrollValuatorClass> touchpad{{2, false, 15, false}, {3, true, 15, false}};
    const std::vector<ScrollValuatorClass> inverted{{3, true, -120, false}};
    const struct {
        const char* what;
        const std::vector<ScrollValuatorClass>& classes;
        std::vector<ScrollValuatorValue> values;
        bool emulated;
        std::optional<QPointF> clicks;
    } cases[] = {
        {"down one increment", touchpad, {{3, 15}}, false, QPointF(0, -1)},
        {"up a fifth", touchpad, {{3, -3}}, false, QPointF(0, 0.2)},
        {"right and up together", touchpad, {{0, 4}, {2, 7.5}, {3, -30}}, false, QPointF(-0.5, 2)},
        {"pointer motion only", touchpad, {{0, 4}, {1, -2}}, false, std::nullopt},
        {"no change", touchpad, {{3, 0}}, false, std::nullopt},
        {"emulated from a wheel button", touchpad, {{3, 15}}, true, std::nullopt},
        {"negative increment", inverted, {{3, 60}}, false, QPointF(0, 0.5)},
    };
    for (const auto& c : cases) {
        ScrollValuatorReader reader;
        EXPECT_EQ(reader.clicks(9, c.classes, c.values, c.emulated), c.clicks) << c.what;
    }
}

TEST(ScrollValuatorConversion, AbsoluteValuatorsCountChangesFromTheirFirstValuePerDevice)
{
    const std::vector<ScrollValuatorClass> wheel{{2, true, 10, true}};
    ScrollValuatorReader reader;
    EXPECT_EQ(reader.clicks(9, wheel, std::vector<ScrollValuatorValue>{{2, 100}}, false), std::nullopt);  // the base
    EXPECT_EQ(reader.clicks(9, wheel, std::vector<ScrollValuatorValue>{{2, 120}}, false), QPointF(0, -2));
    EXPECT_EQ(reader.clicks(10, wheel, std::vector<ScrollValuatorValue>{{2, 500}}, false), std::nullopt);  // another device
    // Emulated motion moves the base without counting: the next real change starts from it.
    EXPECT_EQ(reader.clicks(9, wheel, std::vector<ScrollValuatorValue>{{2, 130}}, true), std::nullopt);
    EXPECT_EQ(reader.clicks(9, wheel, std::vector<ScrollValuatorValue>{{2, 125}}, false), QPointF(0, 0.5));
    reader.reset();
    EXPECT_EQ(reader.clicks(9, wheel, std::vector<ScrollValuatorValue>{{2, 0}}, false), std::nullopt);
}
