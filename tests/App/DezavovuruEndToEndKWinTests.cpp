// The built program, started as a child process in a home of its own on the headless KDE desktop.

#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/FeatureIntro/FeatureIntroTracker.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Services/Shortcuts/ShortcutSettings.h"
#include "support/LogFiles.h"
#include "support/PortalKeyboard.h"
#include "support/ProcessSignal.h"
#include "support/Session.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// evdev codes of the modifier keys.
constexpr uint32_t kLeftCtrl = 29;
constexpr uint32_t kLeftShift = 42;
constexpr uint32_t kLeftAlt = 56;
constexpr uint32_t kLeftMeta = 125;

// The evdev codes a user holds for `shortcut`: its modifiers, then its key.
std::vector<uint32_t> heldKeys(const ShortcutConfig& shortcut)
{
    std::vector<uint32_t> keys;
    for (const auto& [mask, key] : {std::pair{ShortcutConfig::commandMask, kLeftCtrl}, std::pair{ShortcutConfig::shiftMask, kLeftShift},
                                   std::pair{ShortcutConfig::optionMask, kLeftAlt}, std::pair{ShortcutConfig::controlMask, kLeftMeta}})
        if (shortcut.modifiers & mask)
            keys.push_back(key);
    if (const std::optional<uint32_t> key = KeyCodeMapping::evdevCode(shortcut.keyCode))
        keys.push_back(*key);
    return keys;
}

QStringList bundledCampaignIds()
{
    QStringList ids;
    if (const auto bytes = FeatureIntroManager::readBundledCampaignFile())
        if (const auto root = decodeFeatureIntroRootConfig(*bytes))
            for (const FeatureIntroCampaign& campaign : root->campaigns)
                ids << campaign.id;
    return ids;
}

// The program in a fresh home on the desktop this test process runs on (its display, runtime
// folder and session bus), past its first-run windows.
struct KWinProgram {
    QString program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../dezavovuru"_s);
    TempHome home;
    QProcess app;

    KWinProgram()
    {
        UserDefaults defaults(home.paths().userDefaultsFile());
        defaults.set(u"onboardingCompleted"_s, true);
        defaults.set(QString(FeatureIntroTracker::storageKey), bundledCampaignIds());
    }
    ~KWinProgram()
    {
        if (app.state() != QProcess::NotRunning) {
            signalProcess(app, SIGTERM);
            if (!app.waitForFinished(30000))
                app.kill();
        }
    }

    void start()
    {
        QProcessEnvironment env = home.environment();
        const QProcessEnvironment here = QProcessEnvironment::systemEnvironment();
        for (const QString& name : {u"PATH"_s, u"WAYLAND_DISPLAY"_s, u"XDG_RUNTIME_DIR"_s, u"DBUS_SESSION_BUS_ADDRESS"_s,
                                    u"XDG_CURRENT_DESKTOP"_s, u"XDG_SESSION_TYPE"_s, u"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"_s,
                                    u"LSAN_OPTIONS"_s})
            if (here.contains(name))
                env.insert(name, here.value(name));
        env.insert(u"QT_QPA_PLATFORM"_s, u"wayland"_s);
        env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        ASSERT_TRUE(QFileInfo(program).isExecutable()) << program;
        app.start(program, {});
        ASSERT_TRUE(app.waitForStarted());
    }

    QString log() const { return logFilesText(home.paths().logs()); }
};

}  // namespace

// The full-screen hot key of the shortcut catalogue, typed on KWin's keyboard through the
// RemoteDesktop portal, writes a picture of the 1280x720 output to the save folder.
TEST(DezavovuruEndToEndKWin, TheFullScreenHotKeyTypedOnTheDesktopWritesAPicture)
{
    DZ_REQUIRE_WAYLAND();
    const auto fullscreen = std::ranges::find(kGlobalShortcutKinds, GlobalShortcutKind::fullscreen, &GlobalShortcutKindInfo::kind);
    ASSERT_NE(fullscreen, kGlobalShortcutKinds.end());
    const std::vector<uint32_t> keys = heldKeys(fullscreen->factoryShortcut);
    ASSERT_GE(keys.size(), 2u);

    KWinProgram program;
    {
        // A user who set the key (a new user's full-screen shortcut is cleared).
        UserDefaults defaults(program.home.paths().userDefaultsFile());
        defaults.set(ShortcutSettingKeys::ovetDefaultsMigrated, true);
        defaults.set(*fullscreen->setting, fullscreen->factoryShortcut.toJson());
        defaults.set(u"dadevoviza.fileNameTemplate"_s, u"kwin-hotkey"_s);
    }
    ASSERT_NO_FATAL_FAILURE(program.start());
    const auto log = [&] { return program.log(); };
    // kglobalaccel answers for the key; the audit then counts it registered.
    const QString bound = u"fullscreen="_s + fullscreen->factoryShortcut.displayString() + u"[registered]"_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().contains(bound) || program.app.state() == QProcess::NotRunning; }, 60000));
    ASSERT_TRUE(log().contains(bound)) << log().toStdString();

    PortalKeyboard keyboard;
    const bool started = keyboard.start();
    ASSERT_TRUE(started) << keyboard.answers.join(u"\n"_s).toStdString();
    ASSERT_TRUE(keyboard.type(keys)) << keyboard.answers.join(u"\n"_s).toStdString();

    const QString saved = program.home.path() + u"/Desktop/Vuro Dezavovuru/kwin-hotkey.png"_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(saved) && !QImage(saved).isNull(); }, 30000))
        << keyboard.answers.join(u"\n"_s).toStdString() << "\n" << log().toStdString();
    EXPECT_EQ(QImage(saved).size(), QSize(1280, 720));
}
