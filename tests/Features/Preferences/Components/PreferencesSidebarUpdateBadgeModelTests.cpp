#include "Features/Preferences/Components/PreferencesSidebarUpdateBadgeModel.h"

#include "Platform/Core/UserDefaults.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Badge {
    explicit Badge(std::optional<QString> stored, QString version = u"2.4.0"_s)
    {
        if (stored)
            defaults.set(u"updates.channel"_s, *stored);
        model = std::make_unique<PreferencesSidebarUpdateBadgeModel>(PreferencesSidebarUpdateBadgeModel::Dependencies{
            defaults, std::move(version), {[this] { calls << u"sync"_s; }, [this] { calls << u"check"_s; }},
            [this] { calls << u"about"_s; }});
    }
    QStringList checkedTitles() const
    {
        QStringList titles;
        for (const auto& entry : model->menuEntries())
            if (entry.checked)
                titles << entry.title;
        return titles;
    }

    UserDefaults defaults{QString()};
    QStringList calls;
    std::unique_ptr<PreferencesSidebarUpdateBadgeModel> model;
};

} // namespace

TEST(PreferencesSidebarUpdateBadgeModel, PillAndCheckmarkFollowTheStoredChannel)
{
    const struct {
        std::optional<QString> stored;
        bool beta;
        QString pill;
        QString checked;
    } cases[] = {
        {std::nullopt, false, u"STABLE"_s, u"Stable"_s},
        {u"stable"_s, false, u"STABLE"_s, u"Stable"_s},
        {u"beta"_s, true, u"BETA"_s, u"Beta"_s},
        {u"Beta"_s, false, u"STABLE"_s, u"Stable"_s},
        {u"nightly"_s, false, u"STABLE"_s, u"Stable"_s},
    };
    for (const auto& c : cases) {
        Badge badge(c.stored);
        SCOPED_TRACE(c.stored.value_or(u"<absent>"_s).toStdString());
        EXPECT_EQ(badge.model->isBeta(), c.beta);
        EXPECT_EQ(badge.model->channelBadgeText(), c.pill);
        EXPECT_EQ(badge.checkedTitles(), QStringList{c.checked});
    }
}

TEST(PreferencesSidebarUpdateBadgeModel, ChoosingAChannelWritesSyncsAndChecksOnlyWhenItDiffers)
{
    const struct {
        std::optional<QString> stored;
        PreferencesSidebarUpdateBadgeModel::MenuAction choice;
        QString after;
        QStringList calls;
    } cases[] = {
        {std::nullopt, PreferencesSidebarUpdateBadgeModel::MenuAction::chooseStable, QString(), {}},
        {std::nullopt, PreferencesSidebarUpdateBadgeModel::MenuAction::chooseBeta, u"beta"_s, {u"sync"_s, u"check"_s}},
        {u"beta"_s, PreferencesSidebarUpdateBadgeModel::MenuAction::chooseBeta, u"beta"_s, {}},
        {u"beta"_s, PreferencesSidebarUpdateBadgeModel::MenuAction::chooseStable, u"stable"_s, {u"sync"_s, u"check"_s}},
        {u"stable"_s, PreferencesSidebarUpdateBadgeModel::MenuAction::chooseStable, u"stable"_s, {}},
        // Another stored value reads as stable, but choosing Stable still writes it.
        {u"nightly"_s, PreferencesSidebarUpdateBadgeModel::MenuAction::chooseStable, u"stable"_s, {u"sync"_s, u"check"_s}},
    };
    for (const auto& c : cases) {
        Badge badge(c.stored);
        SCOPED_TRACE(c.stored.value_or(u"<absent>"_s).toStdString());
        badge.model->trigger(c.choice);
        EXPECT_EQ(badge.defaults.string(u"updates.channel"_s).value_or(QString()), c.after);
        EXPECT_EQ(badge.calls, c.calls);
    }
}

TEST(PreferencesSidebarUpdateBadgeModel, MenuOrderClickAndAbout)
{
    Badge badge(std::nullopt);
    const auto entries = badge.model->menuEntries();
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[0].title, u"Check for Updates..."_s);
    EXPECT_FALSE(entries[1].action.has_value());
    EXPECT_EQ(entries[2].title, u"Stable"_s);
    EXPECT_EQ(entries[3].title, u"Beta"_s);
    EXPECT_FALSE(entries[4].action.has_value());
    EXPECT_EQ(entries[5].title, u"About"_s);

    badge.model->checkForUpdates();
    badge.model->trigger(PreferencesSidebarUpdateBadgeModel::MenuAction::checkForUpdates);
    badge.model->trigger(PreferencesSidebarUpdateBadgeModel::MenuAction::showAbout);
    EXPECT_EQ(badge.calls, (QStringList{u"check"_s, u"check"_s, u"about"_s}));
}

TEST(PreferencesSidebarUpdateBadgeModel, VersionTextAndChangesFromElsewhere)
{
    EXPECT_EQ(PreferencesSidebarUpdateBadgeModel::appVersion(u"2.4.0"_s), u"v2.4.0"_s);
    EXPECT_EQ(PreferencesSidebarUpdateBadgeModel::appVersion(QString()), u"v1.0"_s);

    Badge badge(std::nullopt);
    int changes = 0;
    QObject::connect(badge.model.get(), &PreferencesSidebarUpdateBadgeModel::channelChanged, [&] { ++changes; });
    badge.defaults.set(u"updates.channel"_s, u"beta"_s);  // an import or the About pane
    badge.defaults.set(u"playSounds"_s, true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(badge.model->isBeta());
    EXPECT_TRUE(badge.calls.isEmpty());
}
