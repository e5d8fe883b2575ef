#include "Services/Configuration/VuroConfigurationSection.h"

#include "ConfigurationTableFixture.h"

using namespace Qt::StringLiterals;

namespace {

class QuickAccessSection : public ConfigurationTableFixture {
protected:
    VuroConfigurationQuickAccessSettings settings;
    QList<std::pair<QString, QVariant>> set;
    int actionConfigurations = 0;
    std::optional<QStringList> order, enabled;
    std::optional<std::map<QString, QString>> slotMap;

    void SetUp() override
    {
        stores.quickAccess.current = [this] { return settings; };
        stores.quickAccess.setSetting = [this](const QString& key, const QVariant& value) { set.append({key, value}); };
        stores.quickAccess.applyActionConfiguration = [this](const std::optional<QStringList>& o, const std::optional<QStringList>& e,
                                                             const std::optional<std::map<QString, QString>>& s) {
            ++actionConfigurations;
            order = o, enabled = e, slotMap = s;
        };
    }

    QStringList setKeys() const
    {
        QStringList keys;
        for (const auto& [key, value] : set)
            keys.append(key);
        return keys;
    }
};

const QString kDefaultTables = uR"([quick_access]
enabled = false
play_sounds = false
position = "bottomRight"
auto_dismiss = true
auto_dismiss_delay = 10
pause_countdown_on_hover = true
overlay_scale = 1.0
drag_drop = true
two_finger_swipe_to_dismiss = true
swipe_sensitivity = 1.0
trackpad_swipe_mode = "inverted"
swipe_left_action = "dismiss"
swipe_right_action = "dismiss"
hide_card_when_window_open = true
animation_style = "slide"
actions_order = ["copy", "saveOrOpen", "dismiss", "delete", "edit", "uploadToCloud", "pinToScreen"]
enabled_actions = ["copy", "delete", "dismiss", "edit", "pinToScreen", "saveOrOpen", "uploadToCloud"]

[quick_access.slots]
center_top = "copy"
center_bottom = "saveOrOpen"
top_trailing = "dismiss"
top_leading = "delete"
bottom_leading = "edit"
bottom_trailing = "uploadToCloud"
)"_s;

TEST(QuickAccessSectionDefaults, WritesTheBuiltInValues)
{
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeQuickAccessDefaults(writer);
    EXPECT_EQ(writer.output(), kDefaultTables);
}

TEST_F(QuickAccessSection, ExportsTheStoresValues)
{
    stores.quickAccess = {};
    QString expected = kDefaultTables;
    expected.replace(u"play_sounds = false"_s, u"play_sounds = true"_s).replace(u"auto_dismiss_delay = 10\n"_s, u"auto_dismiss_delay = 10.0\n"_s);
    EXPECT_EQ(table(exported(), u"quick_access"_s) + u"\n\n"_s + table(exported(), u"quick_access.slots"_s) + u'\n', expected);

    SetUp();
    settings.enabledActions = {};
    settings.swipeLeftAction = u"none"_s;
    settings.slotActions = {u"pinToScreen"_s, u""_s, u""_s, u""_s, u""_s, u""_s};
    const QString text = exported();
    EXPECT_EQ(valueAt(text, {u"quick_access"_s, u"enabled_actions"_s}), SimpleTOMLValue::array({}));
    EXPECT_EQ(valueAt(text, {u"quick_access"_s, u"swipe_left_action"_s}).stringValue(), u"none"_s);
    EXPECT_EQ(table(text, u"quick_access.slots"_s), uR"([quick_access.slots]
center_top = "pinToScreen"
center_bottom = ""
top_trailing = ""
top_leading = ""
bottom_leading = ""
bottom_trailing = "")"_s);
}

TEST_F(QuickAccessSection, RejectedPositionEndsTheTable)
{
    EXPECT_EQ(importMessages(u"[quick_access]\nenabled = 1\nposition = \"bottomright\"\nauto_dismiss_delay = 99\nswipe_sensitivity = 9\n"
                             "[quick_access.slots]\ncenter_top = \"nope\"\n"_s),
              (QStringList{u"quick_access.enabled must be a boolean"_s, u"quick_access.position is invalid"_s}));
    // A position of the wrong kind is only reported.
    EXPECT_EQ(importMessages(u"[quick_access]\nposition = 2\nauto_dismiss_delay = 99\n"_s),
              (QStringList{u"quick_access.position must be a string"_s, u"quick_access.auto_dismiss_delay must be in 3.0...30.0"_s}));
}

TEST_F(QuickAccessSection, RangesChoicesAndEarlyStops)
{
    const struct { QString lines; QStringList messages; } cases[] = {
        {u"auto_dismiss_delay = 3"_s, {}},
        {u"auto_dismiss_delay = 30.0"_s, {}},
        {u"auto_dismiss_delay = 2.5"_s, {u"quick_access.auto_dismiss_delay must be in 3.0...30.0"_s}},
        {u"overlay_scale = 1.6\nswipe_sensitivity = 0.4"_s,
         {u"quick_access.overlay_scale must be in 0.75...1.5"_s, u"quick_access.swipe_sensitivity must be in 0.5...3.0"_s}},
        {u"trackpad_swipe_mode = \"Natural\"\nswipe_left_action = \"x\""_s, {u"quick_access.trackpad_swipe_mode must be natural or inverted"_s}},
        {u"swipe_left_action = \"None\"\nswipe_right_action = \"copy\""_s, {u"quick_access.swipe_left_action is invalid"_s}},
        {u"swipe_right_action = \"zap\"\nanimation_style = \"fade\"\nactions_order = 1"_s,
         {u"quick_access.swipe_right_action is invalid"_s, u"quick_access.animation_style must be slide or scale"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(importMessages(u"[quick_access]\n"_s + c.lines + u'\n'), c.messages) << c.lines;
    EXPECT_EQ(actionConfigurations, 0);
}

TEST_F(QuickAccessSection, AcceptedValuesReachTheStores)
{
    ASSERT_TRUE(importMessages(uR"([quick_access]
enabled = true
play_sounds = false
position = "topLeft"
auto_dismiss_delay = 3
swipe_left_action = "none"
swipe_right_action = "pinToScreen"
animation_style = "scale"
)"_s).isEmpty());
    EXPECT_EQ(setKeys(), (QStringList{u"enabled"_s, u"position"_s, u"auto_dismiss_delay"_s, u"swipe_left_action"_s,
                                      u"swipe_right_action"_s, u"animation_style"_s}));
    EXPECT_EQ(set[0].second, QVariant(true));
    EXPECT_EQ(set[1].second, QVariant(u"topLeft"_s));
    EXPECT_EQ(set[2].second, QVariant(3.0));
    EXPECT_EQ(set[3].second, QVariant(u"none"_s));
    EXPECT_EQ(reread().boolValue(u"quickAccess.playSounds"_s), false);
    // Only "enabled" and the rest: the action configuration is left untouched.
    EXPECT_EQ(actionConfigurations, 0);
}

TEST_F(QuickAccessSection, ActionConfiguration)
{
    ASSERT_TRUE(importMessages(u"[quick_access]\nactions_order = [\"edit\", \"copy\", \"zap\", \"edit\"]\nenabled_actions = []\n"_s).isEmpty());
    EXPECT_EQ(actionConfigurations, 1);
    EXPECT_EQ(order, (QStringList{u"edit"_s, u"copy"_s, u"edit"_s}));
    EXPECT_EQ(enabled, QStringList());
    EXPECT_FALSE(slotMap);

    EXPECT_EQ(importMessages(u"[quick_access.slots]\ncenter_top = \"pinToScreen\"\ncenter_bottom = \"\"\ntop_leading = \"Copy\"\n"
                             "bottom_trailing = \"copy\"\n"_s),
              QStringList{u"quick_access.slots.top_leading is not a known Quick Access action"_s});
    ASSERT_TRUE(importMessages(u"[quick_access.slots]\ncenter_top = \"pinToScreen\"\ncenter_bottom = \"\"\nbottom_trailing = \"copy\"\n"_s).isEmpty());
    EXPECT_EQ(actionConfigurations, 2);
    EXPECT_FALSE(order);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(slotMap, (std::map<QString, QString>{{u"center_top"_s, u"pinToScreen"_s}, {u"bottom_trailing"_s, u"copy"_s}}));
}

TEST_F(QuickAccessSection, DefaultDocumentSetsTheSwipesAndTheActions)
{
    ASSERT_TRUE(importMessages(kDefaultTables).isEmpty());
    const auto value = [this](const QString& key) {
        for (const auto& [k, v] : set)
            if (k == key)
                return v;
        return QVariant();
    };
    EXPECT_EQ(value(u"trackpad_swipe_mode"_s), QVariant(u"inverted"_s));
    EXPECT_EQ(value(u"swipe_left_action"_s), QVariant(u"dismiss"_s));
    EXPECT_EQ(value(u"swipe_right_action"_s), QVariant(u"dismiss"_s));
    EXPECT_EQ(actionConfigurations, 1);
    EXPECT_EQ(slotMap->size(), 6u);
}

TEST_F(QuickAccessSection, ExportImportExportIsStable)
{
    settings.position = u"topRight"_s;
    settings.overlayScale = 1.25;
    settings.swipeRightAction = u"none"_s;
    settings.slotActions = {u""_s, u"copy"_s, u""_s, u""_s, u""_s, u"edit"_s};
    const QString first = exported();
    ASSERT_TRUE(importMessages(first).isEmpty()) << first;
    EXPECT_EQ(exported(), first);
}

}  // namespace
