#include "Features/Onboarding/Components/ShortcutsStepModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/ManualDelayScheduler.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using K = GlobalShortcutKind;

namespace {

// The step over a desktop reading the test sets, counting reads, and the real comparison.
class ShortcutsStep : public ::testing::Test {
protected:
    ShortcutsStepModel::Dependencies dependencies()
    {
        return {
            .scheduler = scheduler,
            .keyCaps = [this](K kind) { return ShortcutsStepModel::keyCaps(shortcuts, kind); },
            .desktopBoundKey = {},
            .readSystemShortcuts = readSystem,
            .check = [this](const std::optional<SystemShortcutSnapshot>& reading) { return check.checkSystemShortcuts(reading); },
            .openKeyboardSettings = [this] { ++settingsOpened; },
            .onDecline = [this] { ++declined; },
            .onAccept = [this] { ++accepted; },
            .texts = {},
        };
    }

    ShortcutsStepModel& model()
    {
        if (!m_model) {
            m_model = std::make_unique<ShortcutsStepModel>(dependencies());
            QObject::connect(m_model.get(), &ShortcutsStepModel::conflictChanged, [this](bool animated) { swaps.push_back(animated); });
        }
        return *m_model;
    }

    // Moves time on and lets the worker's answer arrive.
    void advanceAndSettle(std::chrono::milliseconds by)
    {
        scheduler.advance(by);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model().isReadingSystemShortcuts(); }, 10000));
    }

    SystemShortcutSnapshot clash() const { return {{{SystemScreenshotAction::areaToFile, u"test"_s, {ShortcutConfig::defaultArea}}}, {u"gsettings"_s}}; }
    SystemShortcutSnapshot clear() const { return {{{SystemScreenshotAction::areaToFile, u"test"_s, {}}}, {u"gsettings"_s}}; }

    ManualDelayScheduler scheduler;
    UserDefaults defaults{QString()};
    FakeHotKeyRegistrar registrar;
    TestLogger logger;
    KeyboardShortcutManager shortcuts{defaults, registrar, logger};
    SystemDadevovizaShortcutManager check{{.defaults = defaults, .logger = logger, .shortcuts = shortcuts}};
    std::shared_ptr<std::atomic<bool>> clashing = std::make_shared<std::atomic<bool>>(false);
    std::atomic<int> reads = 0;
    std::atomic<int> answered = 0;
    // Whether the desktop's settings can be read at all.
    std::shared_ptr<std::atomic<bool>> readable = std::make_shared<std::atomic<bool>>(true);
    std::function<std::optional<SystemShortcutSnapshot>()> readSystem = [this]() -> std::optional<SystemShortcutSnapshot> {
        ++reads;
        std::optional<SystemShortcutSnapshot> reading;
        if (readable->load())
            reading = clashing->load() ? clash() : clear();
        ++answered;
        return reading;
    };
    int settingsOpened = 0;
    int declined = 0;
    int accepted = 0;
    std::vector<bool> swaps;

private:
    std::unique_ptr<ShortcutsStepModel> m_model;
};

} // namespace

TEST_F(ShortcutsStep, TheOverviewShowsEachKindsKeysAndNoneWhenOff)
{
    shortcuts.setShortcutEnabled(false, K::ocr);
    shortcuts.setVideoEditorShortcut(std::nullopt);
    shortcuts.setFullscreenShortcut(ShortcutConfig{20, ShortcutConfig::commandMask | ShortcutConfig::shiftMask});
    const auto groups = model().groups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].title, u"Capture"_s);
    EXPECT_EQ(groups[1].title, u"Recording"_s);
    EXPECT_EQ(groups[2].title, u"Tools"_s);
    const struct {
        int group, item;
        K kind;
        QString action;
        QStringList caps;
    } rows[] = {
        {0, 0, K::fullscreen, u"Capture Fullscreen"_s, {u"Ctrl"_s, u"Shift"_s, u"3"_s}},
        {0, 1, K::area, u"Capture Area"_s, {u"Ctrl"_s, u"Shift"_s, u"A"_s}},
        {0, 2, K::ocr, u"Capture Text (OCR)"_s, {}},
        {1, 0, K::recording, u"Record Screen"_s, ShortcutConfig::defaultRecording.displayParts()},
        {2, 0, K::annotate, u"Open Annotate"_s, {}},  // unbound by default
        {2, 1, K::videoEditor, u"Open Video Editor"_s, {}},
    };
    for (const auto& r : rows) {
        const auto& item = groups[r.group].items[r.item];
        EXPECT_EQ(item.kind, r.kind) << r.action.toStdString();
        EXPECT_EQ(item.action, r.action);
        EXPECT_EQ(item.keyCaps, r.caps) << r.action.toStdString();
    }
    shortcuts.setAreaShortcut(ShortcutConfig{1, ShortcutConfig::commandMask});
    EXPECT_EQ(model().groups()[0].items[1].keyCaps, (QStringList{u"Ctrl"_s, u"S"_s})) << "read anew, not kept";
}

TEST_F(ShortcutsStep, ItOpensOnTheCardAndTheFirstAnswerSwapsWithoutAnimation)
{
    model().appear();
    EXPECT_TRUE(model().hasConflict());
    EXPECT_TRUE(model().isCheckingConflict());
    EXPECT_TRUE(model().isPolling());
    scheduler.advance(299ms);
    EXPECT_EQ(reads.load(), 0);
    advanceAndSettle(1ms);
    EXPECT_EQ(reads.load(), 1);
    EXPECT_FALSE(model().hasConflict());
    EXPECT_FALSE(model().isCheckingConflict());
    EXPECT_EQ(swaps, std::vector<bool>{false});
}

TEST_F(ShortcutsStep, ThePollShowsOnlyChangesAnimatedAndStopsOffScreen)
{
    model().appear();
    advanceAndSettle(300ms);
    swaps.clear();

    advanceAndSettle(1700ms);  // first tick, 2 s after appearing: nothing changed
    EXPECT_EQ(reads.load(), 2);
    EXPECT_TRUE(swaps.empty());

    clashing->store(true);
    advanceAndSettle(2s);
    EXPECT_TRUE(model().hasConflict());
    clashing->store(false);
    advanceAndSettle(2s);
    EXPECT_FALSE(model().hasConflict());
    EXPECT_EQ(swaps, (std::vector<bool>{true, true}));

    model().disappear();
    EXPECT_FALSE(model().isPolling());
    advanceAndSettle(10s);
    EXPECT_EQ(reads.load(), 4);
}

// A desktop whose settings cannot be read is no clash, but not an all-clear either: the step says
// so, swaps like any other change of the answer, and lets the user go on.
TEST_F(ShortcutsStep, UnreadableDesktopSettingsAreShownAsNotCheckedAndLetTheUserOn)
{
    readable->store(false);
    model().appear();
    advanceAndSettle(300ms);
    EXPECT_FALSE(model().hasConflict());
    EXPECT_TRUE(model().isConflictUnchecked());
    EXPECT_EQ(swaps, std::vector<bool>{false});

    readable->store(true);
    advanceAndSettle(2s);
    EXPECT_FALSE(model().isConflictUnchecked()) << "read now: all clear";
    readable->store(false);
    advanceAndSettle(2s);
    EXPECT_TRUE(model().isConflictUnchecked());
    EXPECT_EQ(swaps, (std::vector<bool>{false, true, true}));

    model().pressAccept();
    EXPECT_EQ(accepted, 1);
}

TEST_F(ShortcutsStep, AcceptWithAClashShakesAndHighlightsInsteadOfMovingOn)
{
    clashing->store(true);
    model().appear();
    advanceAndSettle(300ms);
    ASSERT_TRUE(model().hasConflict());

    std::vector<double> offsets;
    QObject::connect(&model(), &ShortcutsStepModel::shakeOffsetChanged, [&] { offsets.push_back(model().shakeOffset()); });
    model().pressAccept();
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(model().isConflictCardHighlighted());
    scheduler.advance(420ms);
    EXPECT_EQ(offsets, (std::vector<double>{-8, 8, -6, 6, -3, 3, 0}));
    EXPECT_TRUE(model().isConflictCardHighlighted());
    scheduler.advance(80ms);
    EXPECT_FALSE(model().isConflictCardHighlighted());
    EXPECT_TRUE(model().isPolling()) << "the hint keeps watching";

    model().pressConflictCard();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_TRUE(model().isPolling());
}

TEST_F(ShortcutsStep, DeclineAlwaysMovesOnAndAcceptDoesOnceClear)
{
    for (const bool clash : {true, false}) {
        clashing->store(clash);
        ShortcutsStepModel step(dependencies());
        step.appear();
        scheduler.advance(300ms);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !step.isReadingSystemShortcuts(); }, 10000));
        step.pressDecline();
        EXPECT_FALSE(step.isPolling());
    }
    EXPECT_EQ(declined, 2);

    model().appear();
    advanceAndSettle(300ms);
    model().pressAccept();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(model().isPolling());
}

TEST_F(ShortcutsStep, ChecksRunOneAtATimeOffTheGuiThread)
{
    // A reading that blocks until the test lets it go.
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto threadOfRead = std::make_shared<std::atomic<QThread*>>(nullptr);
    readSystem = [this, release, threadOfRead]() -> std::optional<SystemShortcutSnapshot> {
        ++reads;
        threadOfRead->store(QThread::currentThread());
        while (!release->load())
            QThread::yieldCurrentThread();
        ++answered;
        return clash();
    };
    model().appear();
    scheduler.advance(300ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads.load() == 1; }, 10000));
    EXPECT_NE(threadOfRead->load(), QThread::currentThread());
    // Ticks and a refresh click while it reads start no second reading.
    scheduler.advance(6s);
    model().refreshConflictStatus();
    scheduler.advance(300ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(reads.load(), 1);

    release->store(true);
    // The refresh asked for meanwhile reads once more after the first answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.load() == 2 && !model().isReadingSystemShortcuts(); }, 10000));
    EXPECT_TRUE(model().hasConflict());
    EXPECT_EQ(reads.load(), 2);
}

namespace {

// A "gsettings" of the test's own, first on PATH: it answers for the media-keys schema with
// what the file "mode" says ("clash": Ctrl+Shift+A on the area screenshot, "clear": unbound,
// "sleep": never answers), counts its runs, and has no other schema.
class GsettingsStub {
public:
    GsettingsStub() : m_previousPath(qgetenv("PATH"))
    {
        QFile script(m_dir.filePath(u"gsettings"_s));
        script.open(QIODevice::WriteOnly);
        script.write(R"(#!/bin/sh
dir=$(dirname "$0")
echo run >> "$dir/runs"
[ "$2" = org.gnome.settings-daemon.plugins.media-keys ] || exit 1
case $(cat "$dir/mode") in
clash) echo "org.gnome.settings-daemon.plugins.media-keys area-screenshot ['<Primary><Shift>a']" ;;
sleep) exec sleep 600 ;;
*) echo "org.gnome.settings-daemon.plugins.media-keys area-screenshot @as []" ;;
esac
)");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setMode("clear");
        qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_previousPath);
    }
    ~GsettingsStub() { qputenv("PATH", m_previousPath); }

    void setMode(const char* mode)
    {
        QFile file(m_dir.filePath(u"mode"_s));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(mode);
    }
    int runs() const
    {
        QFile file(m_dir.filePath(u"runs"_s));
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    }
    QString configHome() const { return m_dir.filePath(u"config"_s); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previousPath;
};

} // namespace

TEST_F(ShortcutsStep, AGsettingsThatClashesClearsAndSleepsIsReadOffTheGuiThread)
{
    GsettingsStub gsettings;
    SystemShortcutReader::Options options;
    options.currentDesktop = u"GNOME"_s;
    options.configHome = gsettings.configHome();
    options.environment = QProcessEnvironment::systemEnvironment();
    options.programTimeoutMs = 1000;
    readSystem = [options] { return SystemShortcutReader(options).read(); };
    ASSERT_EQ(shortcuts.shortcut(K::area), ShortcutConfig::defaultArea);

    gsettings.setMode("clash");
    model().appear();
    advanceAndSettle(300ms);
    EXPECT_TRUE(model().hasConflict());

    gsettings.setMode("clear");
    advanceAndSettle(1700ms);
    EXPECT_FALSE(model().hasConflict());
    EXPECT_EQ(swaps.back(), true);
    const int runsBefore = gsettings.runs();

    // A gsettings that hangs holds one worker until its time limit; meanwhile the GUI thread runs
    // on and the ticks start nothing.
    gsettings.setMode("sleep");
    scheduler.advance(2s);
    ASSERT_TRUE(model().isReadingSystemShortcuts());
    for (int tick = 0; tick < 3; ++tick)
        scheduler.advance(2s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model().isReadingSystemShortcuts(); }, 10000));
    // Both schemas were asked once each, the hung one killed at its limit: nothing read, no clash.
    EXPECT_EQ(gsettings.runs(), runsBefore + 2);
    EXPECT_FALSE(model().hasConflict());

    gsettings.setMode("clash");
    advanceAndSettle(2s);
    EXPECT_TRUE(model().hasConflict());
}
