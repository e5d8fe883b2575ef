#include "Features/Preferences/Models/PreferencesNavigationState.h"

#include "Platform/Core/UserDefaults.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

using Tabs = QList<PreferencesTab>;
using enum PreferencesTab;

const QString kLastTabKey = u"preferences.lastSelectedTab"_s;

// A preferences window's state over a real settings file.
struct Window {
    TempHome home;
    UserDefaults defaults{home.paths().userDefaultsFile()};
    std::optional<PreferencesNavigationState> state;

    Window& open(std::optional<PreferencesTab> initial = std::nullopt)
    {
        state.emplace(defaults, initial);
        return *this;
    }
    std::optional<QString> stored() const { return UserDefaults(home.paths().userDefaultsFile()).string(kLastTabKey); }
};

} // namespace

TEST(PreferencesTab, RawValuesTitlesSymbolsAndGroups)
{
    const struct { PreferencesTab tab; QString raw; QString title; QString symbol; } cases[] = {
        {general, u"general"_s, u"General"_s, u"gearshape"_s},
        {menuBar, u"menuBar"_s, u"Menu Bar"_s, u"menubar.rectangle"_s},
        {capture, u"capture"_s, u"Capture"_s, u"camera"_s},
        {annotate, u"annotate"_s, u"Annotate"_s, u"pencil.and.scribble"_s},
        {quickAccess, u"quickAccess"_s, u"Quick Access"_s, u"square.stack"_s},
        {history, u"history"_s, u"History"_s, u"clock.arrow.circlepath"_s},
        {shortcuts, u"shortcuts"_s, u"Shortcuts"_s, u"keyboard"_s},
        {permissions, u"permissions"_s, u"Permissions"_s, u"lock.shield"_s},
        {upload, u"upload"_s, u"Upload"_s, u"icloud.and.arrow.up"_s},
        {cloud, u"cloud"_s, u"Cloud"_s, u"icloud"_s},
        {advanced, u"advanced"_s, u"Advanced"_s, u"slider.horizontal.3"_s},
        {about, u"about"_s, u"About"_s, u"info.circle"_s},
    };
    ASSERT_EQ(std::size(cases), kPreferencesTabs.size());
    for (size_t i = 0; i < kPreferencesTabs.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(kPreferencesTabs[i].tab, c.tab) << c.raw;
        EXPECT_EQ(toRaw(c.tab), c.raw);
        EXPECT_EQ(preferencesTabFromRaw(c.raw), c.tab);
        EXPECT_EQ(title(c.tab), c.title);
        EXPECT_EQ(symbol(c.tab), c.symbol);
    }
    EXPECT_EQ(preferencesTabFromRaw(u"History"), std::nullopt);

    QList<Tabs> groups;
    for (const auto group : kPreferencesTabGroups)
        groups.append(Tabs(group.begin(), group.end()));
    EXPECT_EQ(groups, (QList<Tabs>{{general, shortcuts, menuBar},
                                   {capture, annotate, quickAccess, history},
                                   {upload, cloud, permissions, advanced},
                                   {about}}));
}

TEST(PreferencesNavigationState, StartsOnTheLastSelectedTabWithoutStoringIt)
{
    const struct { QVariant stored; PreferencesTab start; } cases[] = {
        {QVariant(), general},
        {u"history"_s, history},
        {u"History"_s, general},
        {u"sharing"_s, general},
        {QVariant::fromValue<qint64>(5), general},
    };
    for (const auto& c : cases) {
        Window w;
        w.defaults.set(kLastTabKey, c.stored);
        w.open();
        EXPECT_EQ(w.state->selectedTab(), c.start) << c.stored.toString();
        EXPECT_TRUE(w.state->backStack().isEmpty());
        EXPECT_TRUE(w.state->forwardStack().isEmpty());
        EXPECT_EQ(w.defaults.value(kLastTabKey), c.stored);
    }
    Window w;
    w.defaults.set(kLastTabKey, u"history"_s);
    EXPECT_EQ(w.open(about).state->selectedTab(), about);
    EXPECT_EQ(w.stored(), u"history"_s);
}

TEST(PreferencesNavigationState, BackAndForwardThroughTheHistory)
{
    Window w;
    auto& s = *w.open().state;
    s.select(capture);
    s.select(about);
    EXPECT_EQ(s.selectedTab(), about);
    EXPECT_EQ(s.backStack(), (Tabs{general, capture}));
    EXPECT_TRUE(s.forwardStack().isEmpty());

    s.goBack();
    EXPECT_EQ(s.selectedTab(), capture);
    EXPECT_EQ(s.backStack(), Tabs{general});
    EXPECT_EQ(s.forwardStack(), Tabs{about});
    EXPECT_EQ(w.stored(), u"capture"_s);

    s.goForward();
    EXPECT_EQ(s.selectedTab(), about);
    EXPECT_EQ(s.backStack(), (Tabs{general, capture}));
    EXPECT_TRUE(s.forwardStack().isEmpty());
    EXPECT_EQ(w.stored(), u"about"_s);

    // A new step after going back drops what lay ahead.
    s.goBack();
    s.select(history);
    EXPECT_EQ(s.backStack(), (Tabs{general, capture}));
    EXPECT_TRUE(s.forwardStack().isEmpty());
    EXPECT_EQ(w.stored(), u"history"_s);

    // The next launch opens on the last tab, with an empty history.
    Window& again = w.open();
    EXPECT_EQ(again.state->selectedTab(), history);
    EXPECT_TRUE(again.state->backStack().isEmpty());
}

TEST(PreferencesNavigationState, RepeatsStayAndNoOpsStoreNothing)
{
    Window w;
    auto& s = *w.open().state;
    QSignalSpy shown(&s, &PreferencesNavigationState::selectedTabChanged);
    s.select(general);
    s.goBack();
    s.goForward();
    EXPECT_EQ(s.selectedTab(), general);
    EXPECT_FALSE(w.defaults.hasStoredValue(kLastTabKey));
    EXPECT_EQ(shown.count(), 0);

    s.select(capture);
    s.select(general);
    s.select(capture);
    EXPECT_EQ(s.backStack(), (Tabs{general, capture, general}));
    EXPECT_EQ(shown.count(), 3);
}

TEST(PreferencesNavigationState, DirectAssignmentShowsAndStoresWithoutHistory)
{
    Window w;
    auto& s = *w.open().state;
    s.select(capture);
    s.setSelectedTab(advanced);
    EXPECT_EQ(s.selectedTab(), advanced);
    EXPECT_EQ(s.backStack(), Tabs{general});
    EXPECT_TRUE(s.forwardStack().isEmpty());
    EXPECT_EQ(w.stored(), u"advanced"_s);
    s.goBack();
    EXPECT_EQ(s.selectedTab(), general);
    EXPECT_EQ(s.forwardStack(), Tabs{advanced});
    EXPECT_EQ(w.stored(), u"general"_s);
}
