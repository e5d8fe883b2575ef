#include "Services/Shortcuts/ShortcutAction.h"

#include <gtest/gtest.h>

#include <QString>

using namespace Qt::StringLiterals;

TEST(ShortcutAction, LabelsRoundTripExactly)
{
    for (const ShortcutActionInfo& info : kShortcutActions) {
        EXPECT_EQ(toRaw(info.action), info.label);
        EXPECT_EQ(shortcutActionFromRaw(info.label), info.action) << info.label.toString().toStdString();
        EXPECT_EQ(shortcutActionFromRaw(info.label.toString().toUpper()), std::nullopt);
    }
    EXPECT_EQ(kShortcutActions.size(), 22u);
    EXPECT_EQ(shortcutActionFromRaw(u"scrolling-capture"), ShortcutAction::scrolling);
    EXPECT_EQ(shortcutActionFromRaw(u"delete-recording"), ShortcutAction::delete_);
    EXPECT_EQ(shortcutActionFromRaw(u"scrolling"), std::nullopt);
    EXPECT_EQ(shortcutActionFromRaw(u""), std::nullopt);
}
