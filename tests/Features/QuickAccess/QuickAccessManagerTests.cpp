#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessCountdownTimer.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessSound.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Platform/Audio/SoundPlayer.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/History/CaptureHistoryRecord.h"
#include "Services/Sound/SoundManager.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using K = QuickAccessActionKind;

namespace {

QImage redPicture()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

struct ManagerFixture {
    TestLogger log;
    UserDefaults defaults{QString()};
    std::shared_ptr<ManualCountdownClock> clock = std::make_shared<ManualCountdownClock>();
    QuickAccessCardParts parts{log, defaults};
    QuickAccessHeadlessPanel panel;
    FakeHotKeyRegistrar hoverKeys;
    QuickAccessActionShortcutStore cardShortcuts{defaults};
    QuickAccessActionConfigurationStore cardActions{defaults};
    QuickAccessHoverShortcutRegistry hoverShortcuts{cardShortcuts, hoverKeys, log.logger()};
    // What the next thumbnail request answers; requests are counted.
    std::function<ThumbnailResult()> nextThumbnail = [] { return ThumbnailResult{redPicture(), 2.5}; };
    int thumbnailRequests = 0;
    std::unique_ptr<QuickAccessManager> manager;

    explicit ManagerFixture(bool enabled = true, const std::function<void(UserDefaults&)>& stored = {})
    {
        defaults.set(u"floatingDadevoviza.enabled"_s, enabled);
        if (stored)
            stored(defaults);
        QuickAccessManagerDependencies d;
        d.defaults = &defaults;
        d.logger = &log.logger();
        d.clock = clock;
        d.panel = &panel;
        d.hoverShortcuts = &hoverShortcuts;
        d.isCardActionEnabled = [this](K action) { return cardActions.isEnabled(action); };
        d.makeThumbnail = [this](const QString&, double, QObject*, std::function<void(ThumbnailResult)> done) {
            ++thumbnailRequests;
            done(nextThumbnail());
        };
        manager = std::make_unique<QuickAccessManager>(std::move(d), parts.dependencies(log));
    }

    QUuid add(const QString& path)
    {
        QUuid id;
        manager->addDadevoviza(path, [&](std::optional<QuickAccessItem> item) { id = item ? item->id : QUuid(); });
        return id;
    }

    std::optional<QuickAccessItem> restore(const CaptureHistoryRecord& record)
    {
        std::optional<QuickAccessItem> answer;
        bool answered = false;
        manager->restoreHistoryItem(record, [&](std::optional<QuickAccessItem> item) {
            answered = true;
            answer = std::move(item);
        });
        EXPECT_TRUE(answered);
        return answer;
    }

    int logged(const QString& text) { return int(log.lines().filter(text).size()); }
};

CaptureHistoryRecord historyRecord(const QString& path, CaptureHistoryType type, std::optional<double> duration = {})
{
    CaptureHistoryRecord record;
    record.id = QUuid::createUuid();
    record.filePath = path;
    record.fileName = QFileInfo(path).fileName();
    record.captureType = type;
    record.capturedAt = QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7), QTimeZone::utc());
    record.duration = duration;
    return record;
}

} // namespace

TEST(QuickAccessManager, StackKeepsFiveNewestFirstAndTrimsTheOldest)
{
    ManagerFixture f;
    QList<QUuid> ids;
    for (int i = 0; i < 6; ++i)
        ids.append(f.add(u"/tmp/shot%1.png"_s.arg(i)));
    ASSERT_EQ(f.manager->itemCount(), 5);
    EXPECT_EQ(f.manager->items().front().id, ids[5]);
    EXPECT_EQ(f.manager->items().back().id, ids[1]);
    EXPECT_FALSE(f.manager->item(ids[0]).has_value());
    EXPECT_FALSE(f.manager->hasCountdown(ids[0]));
    EXPECT_EQ(f.log.lines().filter(u"Quick access trimmed oldest item"_s).size(), 1);
}

TEST(QuickAccessManager, CountdownExpiresOnTheInjectedClockAndPausesOnHover)
{
    ManagerFixture f;
    const QUuid id = f.add(u"/tmp/a.png"_s);
    ASSERT_TRUE(f.manager->hasCountdown(id));
    f.clock->advance(4);
    f.manager->pauseCountdown(id);
    EXPECT_DOUBLE_EQ(f.manager->countdown(id)->remainingTime(), 6);
    f.clock->advance(100);
    EXPECT_EQ(f.manager->itemCount(), 1);
    f.manager->resumeCountdown(id);
    f.clock->advance(5.9);
    EXPECT_EQ(f.manager->itemCount(), 1);
    f.clock->advance(0.2);
    EXPECT_EQ(f.manager->itemCount(), 0);
    EXPECT_EQ(f.log.lines().filter(u"Quick access item dismissed; saved file retained"_s).size(), 1);
}

TEST(QuickAccessManager, EditingHoldsTheCardAndEveryNewerOne)
{
    ManagerFixture f;
    const QUuid c = f.add(u"/tmp/c.png"_s), b = f.add(u"/tmp/b.png"_s), a = f.add(u"/tmp/a.png"_s);
    f.manager->pauseCountdownForEditingItem(b);
    EXPECT_TRUE(f.manager->countdown(a)->isPaused());
    EXPECT_TRUE(f.manager->countdown(b)->isPaused());
    EXPECT_FALSE(f.manager->countdown(c)->isPaused());
    f.manager->resumeCountdown(a);  // the pointer leaves A: still held
    EXPECT_TRUE(f.manager->countdown(a)->isPaused());

    f.manager->pauseCountdownForActivity(b);
    f.clock->advance(3);
    f.manager->resumeCountdownForEditingItem(b);
    EXPECT_FALSE(f.manager->countdown(a)->isPaused());
    EXPECT_DOUBLE_EQ(f.manager->countdown(a)->remainingTime(), 10);  // restarted in full
    EXPECT_TRUE(f.manager->countdown(b)->isPaused());                // the upload still holds it
    f.clock->advance(7.5);
    EXPECT_FALSE(f.manager->item(c).has_value());  // never held, ran out at 10 s
    EXPECT_TRUE(f.manager->item(a).has_value());
    EXPECT_EQ(f.log.lines().filter(u"affectedCount=2"_s).size(), 1);
}

TEST(QuickAccessManager, NewCardStartsPausedWhileAnOlderCardIsEdited)
{
    ManagerFixture f;
    const QUuid old = f.add(u"/tmp/old.png"_s);
    f.manager->pauseCountdownForEditingItem(old);
    const QUuid fresh = f.add(u"/tmp/new.png"_s);
    EXPECT_TRUE(f.manager->countdown(fresh)->isPaused());
}

TEST(QuickAccessManager, DisablingDismissesAllAndSkipsNewCards)
{
    ManagerFixture f;
    f.add(u"/tmp/a.png"_s);
    f.add(u"/tmp/b.png"_s);
    f.manager->setEnabled(false);
    EXPECT_EQ(f.manager->itemCount(), 0);
    EXPECT_EQ(f.log.lines().filter(u"Quick access dismissed all items"_s).filter(u"itemCount=2"_s).size(), 1);
    EXPECT_TRUE(f.add(u"/tmp/c.png"_s).isNull());
}

TEST(QuickAccessManager, ThumbnailGenerationsDropStaleResults)
{
    ManagerFixture f;
    const QUuid id = f.add(u"/tmp/a.png"_s);
    const quint64 first = f.manager->nextThumbnailGeneration(id), second = f.manager->nextThumbnailGeneration(id);
    const QUuid version = f.manager->item(id)->thumbnailVersion;
    f.manager->updateItemThumbnail(id, QImage(10, 10, QImage::Format_RGB32), std::nullopt, first);
    EXPECT_EQ(f.manager->item(id)->thumbnailVersion, version);
    f.manager->updateItemThumbnail(id, QImage(10, 10, QImage::Format_RGB32), std::nullopt, second);
    EXPECT_NE(f.manager->item(id)->thumbnailVersion, version);

    f.manager->updateItemThumbnail(id, QImage(400, 100, QImage::Format_RGB32));
    EXPECT_EQ(f.manager->item(id)->thumbnail.size(), QSize(200, 50));
}

TEST(QuickAccessManager, StoredAndSetNumbersAreUsedUnchanged)
{
    // Only a value that is not a finite number reads as the default.
    const struct { double storedScale, storedDelay, scale, delay; } cases[] = {
        {0.5, 0, 0.5, 0},
        {2, -5, 2, -5},
        {1.25, 45, 1.25, 45},
        {99, std::nan(""), 99, 10},
        {std::numeric_limits<double>::infinity(), 2, 1, 2},
    };
    for (const auto& c : cases) {
        ManagerFixture f(true, [&](UserDefaults& d) {
            d.set(u"floatingDadevoviza.overlayScale"_s, c.storedScale);
            d.set(u"floatingDadevoviza.autoDismissDelay"_s, c.storedDelay);
        });
        QuickAccessManager& manager = *f.manager;
        EXPECT_DOUBLE_EQ(manager.overlayScale(), c.scale) << c.storedScale;
        EXPECT_DOUBLE_EQ(manager.autoDismissDelay(), c.delay) << c.storedDelay;
        EXPECT_EQ(f.defaults.doubleValue(u"floatingDadevoviza.autoDismissDelay"_s), c.delay) << c.storedDelay;
        EXPECT_EQ(manager.calculateMaxPanelSize(), QSizeF(180 * c.scale + 24, 5 * 112 * c.scale + 56)) << c.storedScale;

        // The countdown runs the delay as it is; one of zero or less runs out at once.
        const QUuid id = f.add(u"/tmp/a.png"_s);
        if (c.delay > 0) {
            f.clock->advance(c.delay - 0.5);
            EXPECT_TRUE(f.manager->item(id).has_value()) << c.storedDelay;
        }
        f.clock->advance(c.delay > 0 ? 0.5 : 0);
        EXPECT_FALSE(f.manager->item(id).has_value()) << c.storedDelay;

        manager.setOverlayScale(-1);  // as the configuration import sets it
        manager.setAutoDismissDelay(300);
        EXPECT_DOUBLE_EQ(manager.overlayScale(), -1);
        EXPECT_EQ(f.defaults.doubleValue(u"floatingDadevoviza.overlayScale"_s), -1);
        EXPECT_EQ(f.defaults.doubleValue(u"floatingDadevoviza.autoDismissDelay"_s), 300);
    }
}

TEST(QuickAccessManager, AStartWritesBackWhatItLoaded)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"defaults.json"_s);
    {
        UserDefaults writer{file};
        writer.set(u"floatingDadevoviza.enabled"_s, u"yes"_s);  // another type: the default is written back
        writer.set(u"floatingDadevoviza.autoDismissDelay"_s, 45.0);
        writer.set(u"floatingDadevoviza.overlayScale"_s, 2.0);
        writer.set(u"floatingDadevoviza.swipeSensitivity"_s, 7.5);
        writer.set(u"floatingDadevoviza.position"_s, u"topLeft"_s);
        writer.set(u"quickAccess.animationStyle"_s, u"bounce"_s);  // no such style: left as it is
    }
    {
        TestLogger log;
        UserDefaults defaults{file};
        QuickAccessCardParts parts(log, defaults);
        QuickAccessManager manager(QuickAccessManagerDependencies{.defaults = &defaults, .logger = &log.logger()},
                                   parts.dependencies(log));
        EXPECT_FALSE(manager.isEnabled());
        EXPECT_DOUBLE_EQ(manager.autoDismissDelay(), 45);
        EXPECT_DOUBLE_EQ(manager.overlayScale(), 2.0);
        EXPECT_DOUBLE_EQ(manager.swipeSensitivity(), 7.5);
        EXPECT_EQ(manager.position(), QuickAccessPosition::topLeft);
        EXPECT_EQ(manager.animationStyle(), QuickAccessAnimationStyle::slide);
    }
    UserDefaults reread{file};
    EXPECT_EQ(reread.boolValue(u"floatingDadevoviza.enabled"_s), false);
    EXPECT_EQ(reread.boolValue(u"floatingDadevoviza.autoDismissEnabled"_s), true);
    EXPECT_EQ(reread.boolValue(u"quickAccess.hideCardWhenWindowOpen"_s), true);
    EXPECT_EQ(reread.doubleValue(u"floatingDadevoviza.autoDismissDelay"_s), 45.0);
    EXPECT_EQ(reread.doubleValue(u"floatingDadevoviza.overlayScale"_s), 2.0);
    EXPECT_EQ(reread.doubleValue(u"floatingDadevoviza.swipeSensitivity"_s), 7.5);
    EXPECT_EQ(reread.string(u"floatingDadevoviza.position"_s), u"topLeft"_s);
    EXPECT_EQ(reread.string(u"quickAccess.animationStyle"_s), u"bounce"_s);
}

TEST(QuickAccessManager, FirstLaunchStoresItsDefaultsButNoCornerOrStyle)
{
    TestLogger log;
    UserDefaults defaults{QString()};
    // As at a start: every setting's default is registered beneath the stored values.
    defaults.registerDefaults(QuickAccessSettingKeys::all);
    QuickAccessCardParts parts(log, defaults);
    QuickAccessManager manager(QuickAccessManagerDependencies{.defaults = &defaults, .logger = &log.logger()},
                               parts.dependencies(log));
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_EQ(manager.position(), QuickAccessPosition::bottomRight);
    EXPECT_TRUE(manager.autoDismissEnabled());
    EXPECT_DOUBLE_EQ(manager.autoDismissDelay(), 10);
    EXPECT_EQ(manager.animationStyle(), QuickAccessAnimationStyle::slide);
    EXPECT_EQ(defaults.boolValue(u"floatingDadevoviza.enabled"_s), false);
    EXPECT_EQ(defaults.boolValue(u"floatingDadevoviza.autoDismissEnabled"_s), true);
    EXPECT_EQ(defaults.doubleValue(u"floatingDadevoviza.autoDismissDelay"_s), 10.0);
    EXPECT_EQ(defaults.doubleValue(u"floatingDadevoviza.overlayScale"_s), 1.0);
    EXPECT_FALSE(defaults.hasStoredValue(u"floatingDadevoviza.position"_s));
    EXPECT_FALSE(defaults.hasStoredValue(u"quickAccess.animationStyle"_s));
    EXPECT_FALSE(defaults.hasStoredValue(u"quickAccess.openEditorShortcut"_s));
    EXPECT_EQ(manager.openEditorShortcut(), QuickAccessManager::defaultOpenEditorShortcut);
    EXPECT_EQ(manager.calculateMaxPanelSize(), QSizeF(204, 616));
}

TEST(QuickAccessManager, HistoryRestoreMakesACardOfTheRecordEvenWhileSwitchedOff)
{
    const struct {
        const char* name;
        CaptureHistoryType type;
        std::optional<double> storedDuration;
        bool fileExists;
        bool video;
        std::optional<double> duration;
    } cases[] = {
        {"screenshot", CaptureHistoryType::dadevoviza, std::nullopt, true, false, std::nullopt},
        {"video with its length", CaptureHistoryType::video, 7.0, true, true, 7.0},
        {"gif without a length takes the measured one", CaptureHistoryType::gif, std::nullopt, true, true, 2.5},
        {"missing file", CaptureHistoryType::dadevoviza, std::nullopt, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        ManagerFixture f(false);
        const QString path = f.parts.home.path() + u"/past.png"_s;
        if (c.fileExists)
            f.parts.home.writeFile(u"past.png"_s, "pixels");
        const CaptureHistoryRecord record = historyRecord(path, c.type, c.storedDuration);
        const std::optional<QuickAccessItem> card = f.restore(record);
        if (!c.fileExists) {
            EXPECT_FALSE(card) << c.name;
            EXPECT_EQ(f.manager->itemCount(), 0) << c.name;
            EXPECT_EQ(f.logged(u"History restore skipped; file missing"_s), 1) << c.name;
            EXPECT_FALSE(f.panel.isVisible()) << c.name;
            continue;
        }
        ASSERT_TRUE(card) << c.name;
        EXPECT_EQ(f.manager->items().front().id, card->id) << c.name;
        EXPECT_EQ(card->url, path) << c.name;
        EXPECT_EQ(card->capturedAt, record.capturedAt) << c.name;
        EXPECT_EQ(card->isVideo(), c.video) << c.name;
        EXPECT_EQ(card->duration, c.duration) << c.name;
        EXPECT_TRUE(f.panel.isVisible()) << c.name;
        EXPECT_TRUE(f.manager->hasCountdown(card->id)) << c.name;
        const QStringList restored = f.log.lines().filter(u"History restored into quick access"_s);
        ASSERT_EQ(restored.size(), 1) << c.name;
        EXPECT_TRUE(restored.front().contains(u"type=%1"_s.arg(toRaw(c.type)))) << restored.front().toStdString();
    }
}

TEST(QuickAccessManager, HistoryRestoreOfAShownFileReusesItsCardAndLeavesItsCountdown)
{
    ManagerFixture f;
    const QString path = f.parts.home.writeFile(u"shown.png"_s, "pixels");
    const QUuid id = f.add(path);
    f.add(f.parts.home.writeFile(u"newer.png"_s, "pixels"));
    f.clock->advance(4);
    f.panel.hide();
    const std::optional<QuickAccessItem> card = f.restore(historyRecord(path, CaptureHistoryType::dadevoviza));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->id, id);
    EXPECT_EQ(f.manager->itemCount(), 2);
    EXPECT_EQ(f.manager->items().back().id, id) << "not moved";
    EXPECT_TRUE(f.panel.isVisible());
    f.manager->pauseCountdown(id);
    EXPECT_DOUBLE_EQ(f.manager->countdown(id)->remainingTime(), 6) << "not restarted";
    EXPECT_EQ(f.thumbnailRequests, 2);
    EXPECT_EQ(f.logged(u"History restore reused quick access item"_s), 1);
}

TEST(QuickAccessManager, HistoryRestoreIntoAFullStackTrimsTheOldestWithItsOwnMessage)
{
    for (const int shown : {4, 5}) {
        ManagerFixture f;
        for (int i = 0; i < shown; ++i)
            f.add(u"/tmp/shot%1.png"_s.arg(i));
        ASSERT_TRUE(f.restore(historyRecord(f.parts.home.writeFile(u"past.png"_s, "x"), CaptureHistoryType::dadevoviza)));
        EXPECT_EQ(f.manager->itemCount(), 5) << shown;
        EXPECT_EQ(f.logged(u"Quick access trimmed oldest item for history restore"_s), shown == 5 ? 1 : 0) << shown;
        EXPECT_EQ(f.logged(u"Quick access trimmed oldest item\n"_s), 0);
    }
}

TEST(QuickAccessManager, APlaceholderCardIsRetriedOnceHalfASecondLater)
{
    const struct { const char* name; bool restored; bool retrySucceeds; QString message; } cases[] = {
        {"added", false, true, u"Quick access thumbnail retry succeeded"_s},
        {"restored", true, true, u"Quick access thumbnail retry succeeded"_s},
        {"restored, retry fails", true, false, u"Quick access thumbnail retry failed"_s},
    };
    for (const auto& c : cases) {
        ManagerFixture f;
        f.nextThumbnail = [] { return ThumbnailResult{}; };
        const QString path = f.parts.home.writeFile(u"late.png"_s, "x");
        const QUuid id = c.restored ? f.restore(historyRecord(path, CaptureHistoryType::dadevoviza))->id : f.add(path);
        const QuickAccessItem placeholder = *f.manager->item(id);
        EXPECT_EQ(placeholder.thumbnail.size(), QSize(200, 200)) << c.name;
        if (c.retrySucceeds)
            f.nextThumbnail = [] { return ThumbnailResult{redPicture(), std::nullopt}; };
        f.clock->advance(0.4);
        EXPECT_EQ(f.thumbnailRequests, 1) << c.name;
        f.clock->advance(0.2);
        EXPECT_EQ(f.thumbnailRequests, 2) << c.name;
        const QuickAccessItem after = *f.manager->item(id);
        EXPECT_EQ(after.thumbnailVersion != placeholder.thumbnailVersion, c.retrySucceeds) << c.name;
        EXPECT_EQ(after.thumbnail.size(), c.retrySucceeds ? QSize(40, 20) : QSize(200, 200)) << c.name;
        EXPECT_EQ(f.logged(c.message), 1) << c.name;
        f.clock->advance(5);
        EXPECT_EQ(f.thumbnailRequests, 2) << "exactly one retry: " << c.name;
    }
}

TEST(QuickAccessManager, CardOperationsActOnTheManagersStack)
{
    ManagerFixture f;
    QSignalSpy changes(f.manager.get(), &QuickAccessManager::itemsChanged);
    const QString temp = f.parts.temp.tempCaptureDirectory() + u"/expiring.png"_s;
    QDir().mkpath(QFileInfo(temp).absolutePath());
    QFile(temp).open(QIODevice::WriteOnly);
    const QUuid expiring = f.add(temp);
    const QUuid pinned = f.add(u"/tmp/pinned.png"_s);

    f.manager->togglePin(pinned);
    EXPECT_TRUE(f.manager->item(pinned)->isPinned);
    EXPECT_TRUE(f.manager->item(pinned)->isWindowOpen);
    EXPECT_FALSE(f.manager->hasCountdown(pinned));
    EXPECT_EQ(f.parts.pins.shown.size(), 1);
    EXPECT_EQ(f.manager->visiblePanelItemCount(), 1) << "a card with its window open is hidden";

    f.manager->suspendForCapture();
    f.manager->resumeAfterCapture();
    EXPECT_EQ(f.parts.pins.suspended, 1);
    EXPECT_EQ(f.parts.pins.resumed, 1);

    f.clock->advance(10);  // the temporary capture's countdown runs out
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.manager->item(expiring));
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_EQ(f.logged(u"Quick access item dismissed; temp file auto-delete requested"_s), 1);
    EXPECT_TRUE(f.panel.isVisible());

    f.manager->togglePin(pinned);
    EXPECT_FALSE(f.manager->item(pinned)->isPinned);
    EXPECT_TRUE(f.manager->hasCountdown(pinned)) << "unpinning restarts the countdown";
    EXPECT_EQ(f.parts.pins.closed, (QList<QUuid>{expiring, pinned})) << "every removal closes a pinned window";

    // The link, its key and the fresh state are three changes for the observers.
    f.manager->markCloudStale(pinned);
    const qsizetype before = changes.count();
    f.manager->setCloudURL(pinned, QUrl(u"https://example.com/a.png"_s), u"a.png"_s);
    EXPECT_EQ(changes.count() - before, 3);
    EXPECT_EQ(f.manager->item(pinned)->cloudKey, u"a.png"_s);
    EXPECT_FALSE(f.manager->item(pinned)->isCloudStale);

    f.manager->dismissCard(pinned);
    EXPECT_EQ(f.manager->itemCount(), 0);
    EXPECT_FALSE(f.manager->hasCountdown(pinned));
    EXPECT_FALSE(f.panel.isVisible()) << "the last card hides the panel";
    EXPECT_GE(changes.count(), 6);
}


TEST(QuickAccessManager, HoverShortcutsArmWithTheHoveredCardAndReachOnlyIt)
{
    ManagerFixture f;
    const QUuid a = f.add(u"/tmp/a.png"_s), b = f.add(u"/tmp/b.png"_s);
    QList<QuickAccessCardShortcutTrigger> triggers;
    QObject::connect(f.manager.get(), &QuickAccessManager::cardShortcutTrigger,
                     [&](const QuickAccessCardShortcutTrigger& t) { triggers << t; });
    ASSERT_TRUE(f.hoverShortcuts.onTrigger);

    f.hoverShortcuts.onTrigger(K::copy);  // nothing hovered
    EXPECT_TRUE(triggers.isEmpty());
    EXPECT_FALSE(f.hoverShortcuts.isHoverActive());

    // B's enter comes before A's late leave: B stays hovered, the keys stay armed.
    f.manager->setHoveredItem(a, true);
    f.manager->setHoveredItem(b, true);
    f.manager->setHoveredItem(a, false);
    EXPECT_TRUE(f.hoverShortcuts.isHoverActive());
    f.hoverShortcuts.onTrigger(K::copy);
    ASSERT_EQ(triggers.size(), 1);
    EXPECT_EQ(triggers[0], (QuickAccessCardShortcutTrigger{b, K::copy}));
    EXPECT_EQ(f.logged(u"Quick access card action triggered via shortcut"_s), 1);

    f.cardActions.setEnabled(K::delete_, false);
    f.hoverShortcuts.onTrigger(K::delete_);  // switched off for the cards
    EXPECT_EQ(triggers.size(), 1);

    f.manager->setHoveredItem(b, false);
    EXPECT_FALSE(f.hoverShortcuts.isHoverActive());
    f.hoverShortcuts.onTrigger(K::copy);
    EXPECT_EQ(triggers.size(), 1);
    EXPECT_EQ(f.logged(u"Quick access card action triggered via shortcut"_s), 1);

    f.manager.reset();
    EXPECT_FALSE(f.hoverShortcuts.onTrigger);  // a gone manager takes no trigger
}

TEST(QuickAccessActionConfigurationStore, StoredFormsReadNormalised)
{
    using S = QuickAccessActionSlot;
    const struct {
        QVariant order, storedSlots;
        std::vector<K> expectedOrder;
        QuickAccessSlotAssignments expectedSlots;
    } cases[] = {
        {{}, {}, QuickAccessActions::defaultOrder(), QuickAccessActions::defaultAssignments()},
        {QStringList{u"edit"_s, u"copy"_s, u"edit"_s, u"bogus"_s}, {},
         {K::edit, K::copy, K::saveOrOpen, K::dismiss, K::delete_, K::uploadToCloud, K::pinToScreen},
         QuickAccessActions::defaultAssignments()},
        {{}, QVariantMap{{u"centerTop"_s, u"saveOrOpen"_s}}, QuickAccessActions::defaultOrder(),
         {{S::centerTop, K::saveOrOpen}, {S::topTrailing, K::dismiss}, {S::topLeading, K::delete_},
          {S::bottomLeading, K::edit}, {S::bottomTrailing, K::uploadToCloud}}},
        {{}, QVariantMap{{u"centerTop"_s, 3}}, QuickAccessActions::defaultOrder(), QuickAccessActions::defaultAssignments()},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        if (c.order.isValid())
            defaults.set(u"quickAccess.actions.order.v1"_s, c.order);
        if (c.storedSlots.isValid())
            defaults.set(u"quickAccess.actions.slots.v1"_s, c.storedSlots);
        QuickAccessActionConfigurationStore store(defaults);
        EXPECT_EQ(store.actionOrder(), c.expectedOrder);
        EXPECT_EQ(store.slotAssignments(), c.expectedSlots);
    }
}

TEST(QuickAccessActionConfigurationStore, MovesAndWritesAllThreeKeys)
{
    UserDefaults defaults{QString()};
    QuickAccessActionConfigurationStore store(defaults);
    store.moveAction({5}, 1);
    EXPECT_EQ(store.actionOrder(), (std::vector<K>{K::copy, K::uploadToCloud, K::saveOrOpen, K::dismiss, K::delete_, K::edit, K::pinToScreen}));
    store.setEnabled(K::edit, false);
    EXPECT_EQ(defaults.stringArray(u"quickAccess.actions.enabled.v1"_s),
              (QStringList{u"copy"_s, u"uploadToCloud"_s, u"saveOrOpen"_s, u"dismiss"_s, u"delete"_s, u"pinToScreen"_s}));
    store.assignAction(K::copy, QuickAccessActionSlot::bottomTrailing);
    const auto written = defaults.map(u"quickAccess.actions.slots.v1"_s);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), 6);
    EXPECT_EQ(written->value(u"centerTop"_s).toString(), QString());
    EXPECT_EQ(written->value(u"bottomTrailing"_s).toString(), u"copy"_s);
}

TEST(QuickAccessActionShortcutStore, StoredFormsAndActiveBindings)
{
    UserDefaults defaults{QString()};
    defaults.set(u"quickAccess.action.shortcut.edit"_s, QByteArray("{not json"));
    defaults.set(u"quickAccess.action.shortcut.copy"_s, QByteArray("null"));
    QuickAccessActionShortcutStore store(defaults);
    EXPECT_EQ(store.shortcut(K::edit), (ShortcutConfig{14, 0x100}));
    EXPECT_FALSE(store.shortcut(K::copy).has_value());
    store.setShortcut(ShortcutConfig{1, 0x200}, K::saveOrOpen);  // Shift alone does not count
    store.setEnabled(false, K::edit);
    store.setEnabled(false, K::delete_);
    EXPECT_EQ(defaults.stringArray(u"quickAccess.action.shortcuts.disabled"_s), (QStringList{u"delete"_s, u"edit"_s}));
    std::vector<K> active;
    for (const auto& [kind, shortcut] : store.activeBindings())
        active.push_back(kind);
    EXPECT_EQ(active, (std::vector<K>{K::dismiss, K::uploadToCloud, K::pinToScreen}));
    store.setEnabled(false);
    EXPECT_TRUE(store.activeBindings().empty());
    store.setShortcut(std::nullopt, K::pinToScreen);
    EXPECT_EQ(defaults.data(u"quickAccess.action.shortcut.pinToScreen"_s), QByteArray("null"));
}

TEST(QuickAccessSwipeAndTrackpadStores, StoredForms)
{
    const struct { QVariant stored; std::optional<K> action; } swipes[] = {
        {{}, K::dismiss}, {u"none"_s, std::nullopt}, {u"bogus"_s, std::nullopt}, {u"copy"_s, K::copy},
    };
    for (const auto& c : swipes) {
        UserDefaults defaults{QString()};
        if (c.stored.isValid())
            defaults.set(u"quickAccess.swipe.action.left"_s, c.stored);
        EXPECT_EQ(QuickAccessSwipeActionStore(defaults).action(QuickAccessSwipeDirection::left), c.action) << c.stored.toString().toStdString();
    }
    UserDefaults defaults{QString()};
    QuickAccessSwipeActionStore swipe(defaults);
    swipe.setAction(QuickAccessSwipeDirection::right, std::nullopt);
    EXPECT_EQ(defaults.string(u"quickAccess.swipe.action.right"_s), u"none"_s);

    const struct { QString stored; QuickAccessTrackpadSwipeMode mode; } modes[] = {
        {u"natural"_s, QuickAccessTrackpadSwipeMode::natural}, {u"Natural"_s, QuickAccessTrackpadSwipeMode::inverted},
        {QString(), QuickAccessTrackpadSwipeMode::inverted},
    };
    for (const auto& c : modes) {
        UserDefaults d{QString()};
        d.set(u"quickAccess.trackpad.swipe.mode"_s, c.stored);
        EXPECT_EQ(QuickAccessTrackpadSwipeModeStore(d).mode(), c.mode) << c.stored.toStdString();
    }
}

TEST(QuickAccessCountdownTimer, PauseResumeAndCancel)
{
    auto clock = std::make_shared<ManualCountdownClock>();
    int fired = 0;
    QuickAccessCountdownTimer timer(10, clock, [&] { ++fired; });
    timer.pause();  // never started: nothing
    EXPECT_FALSE(timer.isPaused());
    timer.start();
    clock->advance(4);
    timer.pause();
    timer.pause();
    EXPECT_DOUBLE_EQ(timer.remainingTime(), 6);
    timer.resume();
    clock->advance(2);
    timer.pause();
    EXPECT_DOUBLE_EQ(timer.remainingTime(), 4);
    timer.restart(1);
    EXPECT_FALSE(timer.isPaused());
    clock->advance(1);
    EXPECT_EQ(fired, 1);
    timer.cancel();
    timer.restart(1);
    clock->advance(5);
    EXPECT_EQ(fired, 1);
}

TEST(QuickAccessCountdownTimer, BootTimeClockEndsAZeroDelayAfterStartReturns)
{
    int fired = 0;
    QuickAccessCountdownTimer timer(0, nullptr, [&] { ++fired; });
    timer.start();
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 2000));
    QuickAccessCountdownTimer huge(1e300, nullptr, [&] { ++fired; });
    huge.start();  // far beyond a 64-bit count of nanoseconds: sleeps, never fires early
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);
}

TEST(QuickAccessSound, Gating)
{
    const struct { bool playSounds, quickAccessSounds, reduceMotion; QuickAccessSound sound; bool plays; } cases[] = {
        {false, true, false, QuickAccessSound::success, false}, {true, false, false, QuickAccessSound::success, true},
        {true, false, false, QuickAccessSound::copy, false},    {true, true, false, QuickAccessSound::copy, true},
        {true, true, true, QuickAccessSound::failure, false},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        defaults.set(u"playSounds"_s, c.playSounds);
        defaults.set(u"quickAccess.playSounds"_s, c.quickAccessSounds);
        EXPECT_EQ(QuickAccessSounds::shouldPlay(c.sound, c.reduceMotion, defaults), c.plays);
    }
}

namespace {

// A headless panel whose desktop may ask for less motion.
class MotionPanel final : public QuickAccessPanelPresenting {
public:
    bool reduced = false;
    bool isVisible() const override { return m_visible; }
    bool isDismissing() const override { return false; }
    void show(QSizeF, int, double) override { m_visible = true; }
    void hide() override { m_visible = false; }
    void moveToActiveScreenIfNeeded() override {}
    void updatePosition(QuickAccessPosition) override {}
    void updateSize(QSizeF) override {}
    void updateInteractionMetrics(int, double) override {}
    void suspendMouseMonitors() override {}
    void resumeMouseMonitors() override {}
    void reinstallMouseMonitors() override {}
    bool reducesMotion() const override { return reduced; }

private:
    bool m_visible = false;
};

struct CountingPlayer final : SoundPlayer {
    QStringList played;
    QList<double> volumes;
    bool preload(const QString&) override { return true; }
    bool play(const QString& id) override
    {
        played << id;
        return true;
    }
    bool playAtVolume(const QString& id, double volume) override
    {
        volumes << volume;
        return play(id);
    }
};

} // namespace

TEST(QuickAccessSound, PanelAppearsSilentlyWhenTheDesktopAsksForLessMotion)
{
    for (const bool reduced : {false, true}) {
        TestLogger log;
        UserDefaults defaults{QString()};
        defaults.set(u"floatingDadevoviza.enabled"_s, true);
        defaults.set(u"playSounds"_s, true);
        defaults.set(u"quickAccess.playSounds"_s, true);
        auto player = std::make_shared<CountingPlayer>();
        SoundManager sounds(defaults, player);
        QuickAccessCardParts parts{log, defaults};
        MotionPanel panel;
        panel.reduced = reduced;
        FakeHotKeyRegistrar hoverKeys;
        QuickAccessActionShortcutStore cardShortcuts{defaults};
        QuickAccessHoverShortcutRegistry hoverShortcuts{cardShortcuts, hoverKeys, log.logger()};
        QuickAccessManagerDependencies d;
        d.defaults = &defaults;
        d.logger = &log.logger();
        d.clock = std::make_shared<ManualCountdownClock>();
        d.panel = &panel;
        d.sounds = &sounds;
        d.hoverShortcuts = &hoverShortcuts;
        d.makeThumbnail = [](const QString&, double, QObject*, std::function<void(ThumbnailResult)> done) {
            done(ThumbnailResult{redPicture(), std::nullopt});
        };
        QuickAccessManager manager(std::move(d), parts.dependencies(log));
        manager.addDadevoviza(u"/tmp/shot.png"_s, {});
        ASSERT_TRUE(panel.isVisible());
        EXPECT_EQ(player->played.size(), reduced ? 0 : 1) << "reduced motion: " << reduced;
        if (!reduced)
            EXPECT_EQ(player->volumes, QList<double>{0.3}) << "the panel's sound at its own volume";
    }
}

TEST(QuickAccessSound, EverySoundHasADesktopEvent)
{
    for (const QuickAccessSoundInfo& info : kQuickAccessSounds)
        EXPECT_TRUE(soundEventID(info.systemSound).has_value()) << info.systemSound.toString().toStdString();
    EXPECT_EQ(soundEventID(u"Blow"), std::optional<QStringView>(u"service-logout"));
}
