#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/FeatureIntro/FeatureIntroTracker.h"
#include "Features/FeatureIntro/FeatureIntroView.h"
#include "Features/FeatureIntro/FeatureIntroWindowController.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Extensions/UnbreakableText.h"
#include "Shared/Localization/Texts/Actions.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace {

QByteArray campaigns(std::initializer_list<std::pair<const char*, bool>> list)
{
    QByteArray json = R"({"campaigns": [)";
    bool first = true;
    for (const auto& [id, enabled] : list) {
        if (!first)
            json += ',';
        first = false;
        json += R"({"id": ")" + QByteArray(id) + R"(", "isEnabled": )" + (enabled ? "true" : "false") + R"(, "screens": [
            {"id": "one", "title": "First", "description": "Text", "nextActionTitle": "Next"},
            {"id": "two", "title": "Second", "description": "Text", "actionTitle": "Try", "actionId": "start_smart_capture"},
            {"id": "three", "title": "Third", "description": "Text", "actionTitle": "Done"}]})";
    }
    return json + "]}";
}

class FeatureIntroManagerTest : public testing::Test {
protected:
    FeatureIntroManager::Dependencies deps()
    {
        return {
            .readCampaignFile = [this] { return file; },
            .tracker = tracker,
            .startSmartCapture = [this] { ++captures; },
            .writeOutputLine = [this](const QString& line) { lines << line; },
            .isCompositing = [] { return false; },
        };
    }

    std::optional<QString> pendingId(FeatureIntroManager& manager)
    {
        const auto campaign = manager.getPendingCampaign();
        return campaign ? std::optional(campaign->id) : std::nullopt;
    }

    UserDefaults defaults{QString()};
    FeatureIntroTracker tracker{defaults};
    std::optional<QByteArray> file;
    QStringList lines;
    int captures = 0;
};

TEST_F(FeatureIntroManagerTest, PendingIsTheFirstEnabledUnseenCampaign)
{
    struct Case {
        const char* name;
        QByteArray file;
        QVariant seen;  // invalid: no stored list
        std::optional<QString> pending;
    };
    const Case cases[] = {
        {"no seen list", campaigns({{"a", true}, {"b", true}}), {}, u"a"_s},
        {"a disabled one first", campaigns({{"a", false}, {"b", true}}), {}, u"b"_s},
        {"the first seen", campaigns({{"a", true}, {"b", true}}), QStringList{u"a"_s}, u"b"_s},
        {"all seen", campaigns({{"a", true}, {"b", true}}), QStringList{u"b"_s, u"a"_s}, std::nullopt},
        {"only disabled ones", campaigns({{"a", false}}), {}, std::nullopt},
        {"no campaigns", campaigns({}), {}, std::nullopt},
        {"seen list of another kind", campaigns({{"a", true}}), u"a"_s, u"a"_s},
        {"seen list with a number", campaigns({{"a", true}}), QVariantList{u"a"_s, 3}, u"a"_s},
        {"a shared id seen", campaigns({{"a", true}, {"a", true}, {"c", true}}), QStringList{u"a"_s}, u"c"_s},
    };
    FeatureIntroManager manager(deps());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file = c.file;
        defaults.set(QString(FeatureIntroTracker::storageKey), c.seen);
        EXPECT_EQ(pendingId(manager), c.pending);
    }
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(FeatureIntroManagerTest, AMissingFileIsSilentAndAMalformedOneWritesOneLine)
{
    FeatureIntroManager manager(deps());
    file.reset();
    EXPECT_FALSE(manager.getPendingCampaign());
    EXPECT_TRUE(lines.isEmpty());

    file = R"({"campaigns": [{"id": "a", "isEnabled": 1, "screens": []}]})";
    EXPECT_FALSE(manager.getPendingCampaign());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(u"Failed to decode whats_new.json: "_s)) << lines.first();
    EXPECT_TRUE(lines.first().contains(u"isEnabled"_s));
    EXPECT_FALSE(defaults.hasStoredValue(QString(FeatureIntroTracker::storageKey)));

    // Read afresh at each request: a mended file is used at once.
    file = campaigns({{"a", true}});
    EXPECT_EQ(pendingId(manager), u"a"_s);
    EXPECT_EQ(lines.size(), 1);
}

TEST_F(FeatureIntroManagerTest, TheStandardOutputLineIsOneLine)
{
    testing::internal::CaptureStdout();
    FeatureIntroManager::writeToStandardOutput(u"Failed to decode whats_new.json: key not found"_s);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to decode whats_new.json: key not found\n");
}

TEST_F(FeatureIntroManagerTest, ShowingMarksSeenFirstAndOpensOneWindowAtATime)
{
    file = campaigns({{"a", true}, {"b", true}});
    defaults.set(QString(FeatureIntroTracker::storageKey), QStringList{u"old"_s});
    FeatureIntroManager manager(deps());
    const auto a = manager.getPendingCampaign();
    ASSERT_TRUE(a);
    manager.showCampaign(*a);
    FeatureIntroWindowController* first = manager.windowController();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->window()->isVisible());
    EXPECT_EQ(first->view()->screens().size(), 3);
    EXPECT_EQ(tracker.seenCampaigns(), (QStringList{u"old"_s, u"a"_s}));
    EXPECT_EQ(pendingId(manager), u"b"_s);

    // While open, another campaign only brings the window forward.
    const auto b = manager.getPendingCampaign();
    manager.showCampaign(*b);
    EXPECT_EQ(manager.windowController(), first);
    EXPECT_EQ(tracker.seenCampaigns(), (QStringList{u"old"_s, u"a"_s}));

    first->view()->closeButton()->click();
    EXPECT_EQ(manager.windowController(), nullptr);

    // The seen list is not consulted: a seen campaign opens again, the list unchanged.
    manager.showCampaign(*a);
    ASSERT_NE(manager.windowController(), nullptr);
    EXPECT_TRUE(manager.windowController()->window()->isVisible());
    EXPECT_EQ(tracker.seenCampaigns(), (QStringList{u"old"_s, u"a"_s}));
}

TEST_F(FeatureIntroManagerTest, OnlyStartSmartCaptureGivesTheActionButtonAnAction)
{
    file = campaigns({{"a", true}});
    FeatureIntroManager manager(deps());
    const auto campaign = manager.getPendingCampaign();
    ASSERT_TRUE(campaign);

    manager.showCampaign(*campaign);
    manager.windowController()->view()->pageButton(1)->click();
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(manager.windowController(), nullptr);

    manager.showCampaign(*campaign);
    manager.windowController()->view()->pageButton(2)->click();
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(manager.windowController(), nullptr);

    FeatureIntroCampaign unknown = *campaign;
    unknown.screens[1].actionId = u"start_smart_capture_later"_s;
    manager.showCampaign(unknown);
    manager.windowController()->view()->pageButton(1)->click();
    EXPECT_EQ(captures, 1);
}

// The page that starts a smart element capture tells what the user can use: a bound key, the tray
// entry, the Settings pane, and where the desktop binds no keys for programs the command to bind
// in its own settings, never the Settings pane.
TEST(FeatureIntroSmartCaptureAccess, ThePageNamesWhatTheDesktopOffers)
{
    const QString command = u"dezavovuru --action=captureSmartElement"_s;
    const QString item = L10n::Actions::captureSmartElement();
    const struct {
        const char* name;
        bool offersHotKeys;
        bool shortcut;
        bool menuEntry;
        QString text;
        bool keyCaps;
    } cases[] = {
        {"a bound key", true, true, false, u"Press the shortcut in any program. Escape ends it."_s, true},
        {"a bound key and the tray", true, true, true,
         u"Press the shortcut in any program, or choose %1 in the tray menu. Escape ends it."_s.arg(item), true},
        {"no key", true, false, false, u"Give it a shortcut in Settings, under Shortcuts, to start it from any program. Escape ends it."_s,
         false},
        {"no key, the tray", true, false, true,
         u"Choose %1 in the tray menu, or give it a shortcut in Settings, under Shortcuts, to start it from any program. Escape ends it."_s
             .arg(item),
         false},
        {"no keys for programs", false, true, false,
         u"Bind %1 to a key in the desktop's own keyboard settings to start it from any program. Escape ends it."_s.arg(unbreakableText(command)),
         false},
        {"no keys for programs, the tray", false, true, true,
         u"Choose %1 in the tray menu, or bind %2 to a key in the desktop's own keyboard settings to start it from any program. "
         u"Escape ends it."_s.arg(item, unbreakableText(command)),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults defaults{QString()};
        FakeHotKeyRegistrar registrar;
        registrar.setOffersHotKeys(c.offersHotKeys);
        TestLogger logger;
        KeyboardShortcutManager shortcuts(defaults, registrar, logger);
        shortcuts.setShortcut(GlobalShortcutKind::smartElement, c.shortcut ? std::optional(ShortcutConfig::defaultSmartElement) : std::nullopt);
        MenuBarCustomizationStore menu(defaults);
        menu.setHidden(MenuBarItemKind::captureSmartElement, !c.menuEntry);

        FeatureIntroScreen screen{.id = u"two"_s, .title = u"Second"_s, .description = u"Text"_s};
        applySmartCaptureAccess(screen, FeatureIntroManager::smartCaptureAccess(shortcuts, menu, command));
        EXPECT_EQ(screen.description, c.text);
        EXPECT_EQ(screen.shortcutKeys.has_value(), c.keyCaps);
    }
}

}  // namespace
