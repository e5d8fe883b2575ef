#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Localization/Texts/SystemShortcuts.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using K = GlobalShortcutKind;
using A = SystemScreenshotAction;

namespace {

constexpr uint32_t kCommandShift = ShortcutConfig::commandMask | ShortcutConfig::shiftMask;
constexpr ShortcutConfig kCommandShift3{20, kCommandShift};
constexpr ShortcutConfig kCommandShift4{21, kCommandShift};

// The desktop's settings as the test says they are, the program's shortcuts real.
class SystemShortcutCheckTest : public testing::Test {
protected:
    SystemDadevovizaShortcutManager& check()
    {
        if (!m_check)
            m_check = std::make_unique<SystemDadevovizaShortcutManager>(SystemDadevovizaShortcutManager::Dependencies{
                .defaults = defaults,
                .logger = logger,
                .shortcuts = shortcuts,
                .readSystemShortcuts = [this]() -> std::optional<SystemShortcutSnapshot> {
                    ++reads;
                    return system;
                },
                .keyboardSettingsCommand = [this] { return command; },
                .startProgram = [this](const QString& program, const QStringList& arguments) {
                    started.push_back(program + u' ' + arguments.join(u' '));
                    return startSucceeds;
                },
            });
        return *m_check;
    }
    void bind(A action, std::vector<ShortcutConfig> keys) { system->entries.push_back({action, u"test"_s, std::move(keys)}); }
    bool logged(const QString& text) { return logger.lines().filter(text).size() > 0; }

    UserDefaults defaults{QString()};
    FakeHotKeyRegistrar registrar;
    TestLogger logger;
    KeyboardShortcutManager shortcuts{defaults, registrar, logger};
    std::optional<SystemShortcutSnapshot> system = SystemShortcutSnapshot{{}, {u"gsettings"_s}};
    std::optional<SystemShortcutReader::Command> command = SystemShortcutReader::Command{u"gnome-control-center"_s, {u"keyboard"_s}};
    bool startSucceeds = true;
    std::vector<QString> started;
    int reads = 0;

private:
    std::unique_ptr<SystemDadevovizaShortcutManager> m_check;
};

}  // namespace

TEST_F(SystemShortcutCheckTest, ClashesFollowTheKindsOwnSystemShortcuts)
{
    using Bindings = std::vector<std::pair<A, std::vector<ShortcutConfig>>>;
    const QString captureFullscreen = L10n::SystemShortcuts::macOSCaptureFullscreen();
    const QString copyFullscreen = L10n::SystemShortcuts::macOSCopyFullscreen();
    const QString copyArea = L10n::SystemShortcuts::macOSCopyArea();
    const struct {
        const char* name;
        Bindings bindings;
        K kind;
        ShortcutConfig shortcut;
        QStringList expected;
    } cases[] = {
        {"nothing bound", {}, K::fullscreen, kCommandShift3, {}},
        {"screen to file", {{A::screenToFile, {kCommandShift3}}}, K::fullscreen, kCommandShift3, {captureFullscreen}},
        {"switched off", {{A::screenToFile, {}}}, K::fullscreen, kCommandShift3, {}},
        {"other mask", {{A::screenToFile, {{20, ShortcutConfig::commandMask}}}}, K::fullscreen, kCommandShift3, {}},
        {"second of two keys", {{A::screenToFile, {{1, kCommandShift}, kCommandShift3}}}, K::fullscreen, kCommandShift3,
         {captureFullscreen}},
        {"both screen actions, in order",
         {{A::screenToClipboard, {kCommandShift3}}, {A::screenToFile, {kCommandShift3}}}, K::fullscreen, kCommandShift3,
         {captureFullscreen, copyFullscreen}},
        {"area to clipboard for area", {{A::areaToClipboard, {kCommandShift4}}}, K::area, kCommandShift4, {copyArea}},
        {"area to clipboard for repeat area", {{A::areaToClipboard, {kCommandShift4}}}, K::repeatArea, kCommandShift4, {copyArea}},
        {"area to file is not repeat area's", {{A::areaToFile, {kCommandShift4}}}, K::repeatArea, kCommandShift4, {}},
        {"options for recording", {{A::screenshotOptions, {{23, kCommandShift}}}}, K::recording, {23, kCommandShift},
         {L10n::SystemShortcuts::macOSDadevovizaOptions()}},
        {"screen action is not the area's", {{A::screenToFile, {kCommandShift4}}}, K::area, kCommandShift4, {}},
    };
    for (const auto& c : cases) {
        system->entries.clear();
        for (const auto& [action, keys] : c.bindings)
            bind(action, keys);
        EXPECT_EQ(check().conflictDescriptions(c.kind, c.shortcut), c.expected) << c.name;
    }
    EXPECT_TRUE(logged(u"System screenshot hotkey 30 matches Vuro Dezavovuru fullscreen shortcut"_s));
    EXPECT_TRUE(logged(u"System screenshot hotkey 29 matches Vuro Dezavovuru repeatArea shortcut"_s));
}

TEST_F(SystemShortcutCheckTest, KindsWithoutSystemShortcutsReadNothing)
{
    bind(A::screenToFile, {kCommandShift3});
    for (const K kind : {K::activeWindow, K::ocr, K::areaAnnotate})
        EXPECT_TRUE(check().conflictDescriptions(kind, kCommandShift3).isEmpty());
    EXPECT_EQ(reads, 0);
}

TEST_F(SystemShortcutCheckTest, TheCheckCountsOnlySwitchedOnSetShortcuts)
{
    bind(A::screenToFile, {kCommandShift3});
    EXPECT_FALSE(check().hasConflictingSystemShortcuts());  // a fresh start clears fullscreen
    EXPECT_TRUE(logged(u"No conflicting system screenshot shortcuts detected"_s));

    shortcuts.setShortcut(K::fullscreen, kCommandShift3);
    EXPECT_TRUE(check().hasConflictingSystemShortcuts());

    shortcuts.setShortcutEnabled(false, K::fullscreen);
    EXPECT_FALSE(check().hasConflictingSystemShortcuts());
    // An explicitly given shortcut is still reported.
    EXPECT_EQ(check().conflictDescriptions(K::fullscreen, kCommandShift3), QStringList{L10n::SystemShortcuts::macOSCaptureFullscreen()});

    shortcuts.setShortcutEnabled(true, K::fullscreen);
    shortcuts.setShortcut(K::fullscreen, std::nullopt);
    EXPECT_FALSE(check().hasConflictingSystemShortcuts());
}

TEST_F(SystemShortcutCheckTest, UnreadableSettingsMeanNoClash)
{
    shortcuts.setShortcut(K::fullscreen, kCommandShift3);
    system.reset();
    EXPECT_FALSE(check().hasConflictingSystemShortcuts());
    EXPECT_TRUE(check().conflictDescriptions(K::fullscreen, kCommandShift3).isEmpty());
    EXPECT_FALSE(check().hasConflictingSystemShortcuts());
    // A desktop without such settings (sway) is said once, at debug level, however often it is asked.
    const QStringList lines = logger.lines();
    EXPECT_EQ(lines.filter(u"No desktop screenshot shortcut settings to read"_s).size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(u"[DBG]"_s).filter(u"No desktop screenshot shortcut settings"_s).size(), 1);
    EXPECT_TRUE(lines.filter(u"[WRN]"_s).isEmpty()) << lines.join(u'\n').toStdString();
}

TEST_F(SystemShortcutCheckTest, AGrabAnotherProgramHoldsIsAClash)
{
    // The desktop binds it without saying so in any settings we read.
    registrar.markTaken({20, kCommandShift});
    shortcuts.setShortcut(K::fullscreen, kCommandShift3);
    for (const bool readable : {true, false}) {
        if (!readable)
            system.reset();
        EXPECT_TRUE(check().hasConflictingSystemShortcuts()) << readable;
        EXPECT_EQ(check().checkSystemShortcuts(), SystemShortcutCheck::conflict) << readable;
    }
    EXPECT_TRUE(logged(u"Another program holds the Vuro Dezavovuru fullscreen shortcut"_s));

    // A refused grab of a kind without system shortcuts is not a screenshot clash.
    shortcuts.setShortcut(K::fullscreen, std::nullopt);
    registrar.markTaken({19, kCommandShift});
    shortcuts.setShortcut(K::ocr, ShortcutConfig{19, kCommandShift});
    EXPECT_FALSE(check().hasConflictingSystemShortcuts());
}

TEST_F(SystemShortcutCheckTest, OpeningTheSettingsRunsTheDesktopsProgram)
{
    EXPECT_FALSE(check().hasSeenDisablePrompt());
    EXPECT_TRUE(check().openSystemDadevovizaSettings());
    EXPECT_EQ(started, std::vector<QString>{u"gnome-control-center keyboard"_s});
    EXPECT_TRUE(check().hasSeenDisablePrompt());
    EXPECT_EQ(defaults.boolValue(QString(SystemDadevovizaShortcutManager::promptSeenKey)), true);
    EXPECT_TRUE(logged(u"Opened System Settings: gnome-control-center keyboard"_s));

    startSucceeds = false;
    EXPECT_FALSE(check().openSystemDadevovizaSettings());
    EXPECT_TRUE(logged(u"Could not open System Settings: gnome-control-center keyboard"_s));

    command.reset();
    started.clear();
    EXPECT_FALSE(check().openSystemDadevovizaSettings());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(logged(u"No keyboard settings program is known for this desktop"_s));
}

TEST_F(SystemShortcutCheckTest, TheReadingAndTheComparisonCanRunApart)
{
    shortcuts.setShortcut(K::fullscreen, kCommandShift3);
    bind(A::screenToFile, {kCommandShift3});
    // The reading alone touches no state of ours and logs nothing.
    const qsizetype linesBefore = logger.lines().size();
    const auto reading = check().readSystemShortcuts();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(logger.lines().size(), linesBefore);
    EXPECT_TRUE(check().hasConflictingSystemShortcuts(reading));
    EXPECT_EQ(reads, 1) << "the comparison reads nothing again";
    EXPECT_TRUE(logged(u"Read 1 symbolic hotkeys via gsettings"_s));

    EXPECT_FALSE(check().hasConflictingSystemShortcuts(std::nullopt));
    EXPECT_EQ(check().checkSystemShortcuts(std::nullopt), SystemShortcutCheck::unreadable) << "no all-clear without a reading";
    shortcuts.setShortcut(K::fullscreen, std::nullopt);
    EXPECT_EQ(check().checkSystemShortcuts(reading), SystemShortcutCheck::clear);
    EXPECT_TRUE(logged(u"No desktop screenshot shortcut settings to read: no clash assumed"_s));
    EXPECT_EQ(check().hasConflictingSystemShortcuts(), check().hasConflictingSystemShortcuts(check().readSystemShortcuts()));
}
