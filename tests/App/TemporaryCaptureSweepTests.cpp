// The launch sweep of temporary captures as the program wires it: the history records of a real
// database, the quick-access cards and the clipboard entry we wrote keep their files.
#include "App/TemporaryCaptureUsers.h"

#include "Features/Preferences/PreferencesManager.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/ScreenRecording/RecordingProcessingLock.h"
#include "support/CountingFileAccess.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SweepFixture {
    TempHome home;
    UserDefaults defaults{QString()};
    TestLogger log;
    PreferencesManager preferences{defaults, log};
    CountingFileAccess fileAccess;
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    DatabaseRegistry database{home.paths().applicationSupport(), clock};
    CaptureHistoryStore history{database, defaults, clock, log, CaptureHistoryStore::Delivery::immediate};
    TempCaptureManager manager{preferences, fileAccess, defaults, home.paths(), log};
    ClipboardTempFiles clipboardFiles{manager.tempCaptureDirectory(), [](const QString&) { return false; }};
    ClipboardHelper clipboard{log, defaults, fileAccess, clipboardFiles};
    QList<QuickAccessItem> cards;

    SweepFixture() { defaults.set(u"history.retentionDays"_s, 30); }

    QString capture(const QString& name, int daysAgo) const
    {
        const QString path = manager.tempCaptureDirectory() + u'/' + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("png");
        f.flush();
        EXPECT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-daysAgo), QFileDevice::FileModificationTime));
        return path;
    }

    TempCaptureSweepResult sweep()
    {
        TemporaryCaptureUsers users{
            .cards = [this] { return cards; },
            .clipboardReferences = [](const QUrl& file) { return ClipboardHelper::isReferencedByGeneralPasteboard(file); },
            .editorFiles = {},
        };
        QFuture<TempCaptureSweepResult> done = manager.cleanupOrphanedFiles(temporaryCaptureSweepSources(history, users));
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, 30000));
        return done.isFinished() ? done.result() : TempCaptureSweepResult{-1, -1, -1, -1};
    }
};

} // namespace

TEST(TemporaryCaptureSweep, RecordsCardsAndOurClipboardEntryKeepTheirFiles)
{
    SweepFixture f;
    const QString recorded = f.capture(u"2025/recorded.png"_s, 60);
    const QString onCard = f.capture(u"on-card.png"_s, 60);
    const QString copied = f.capture(u"DidoRazozavoru_clipboard_A.png"_s, 60);
    const QString orphan = f.capture(u"2024/orphan.png"_s, 60);
    const QString recent = f.capture(u"recent.png"_s, 3);
    f.history.addCapture(recorded, CaptureHistoryType::dadevoviza);
    f.cards.append(QuickAccessItem::dadevoviza(onCard, QImage()));
    f.clipboard.copyFileURLs({QUrl::fromLocalFile(copied)});

    const TempCaptureSweepResult first = f.sweep();

    EXPECT_TRUE(QFileInfo::exists(recorded));
    EXPECT_TRUE(QFileInfo::exists(onCard));
    EXPECT_TRUE(QFileInfo::exists(copied));
    EXPECT_TRUE(QFileInfo::exists(recent));
    EXPECT_FALSE(QFileInfo::exists(orphan));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(orphan).path()));
    EXPECT_EQ(first.removed, 1);
    EXPECT_EQ(first.keptForHistory, 1);
    EXPECT_EQ(first.keptRecent, 1);
    EXPECT_EQ(first.keptInUse, 2);

    // The card is gone and the clipboard holds something else: nothing keeps those two any more.
    f.cards.clear();
    f.clipboard.copyFileURLs({QUrl::fromLocalFile(recorded)});
    const TempCaptureSweepResult second = f.sweep();

    EXPECT_FALSE(QFileInfo::exists(onCard));
    EXPECT_FALSE(QFileInfo::exists(copied));
    EXPECT_TRUE(QFileInfo::exists(recorded));
    EXPECT_EQ(second.removed, 2);
}

TEST(TemporaryCaptureSweep, AProcessingFolderARecordingHoldsIsLeftWhole)
{
    SweepFixture f;
    const QString held = f.capture(u"RecordingProcessing/1111/audio-mic.m4a"_s, 60);
    const QString left = f.capture(u"RecordingProcessing/2222/audio-mic.m4a"_s, 60);
    std::optional<RecordingProcessingLock> recording =
        RecordingProcessingLock::take(QFileInfo(held).path(), RecordingProcessingLock::Mode::shared);
    ASSERT_TRUE(recording);

    const TempCaptureSweepResult result = f.sweep();

    EXPECT_TRUE(QFileInfo::exists(held));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(left).path()));
    EXPECT_EQ(result.removed, 1);
    // Once the recording let go, its leftovers are judged too.
    recording.reset();
    EXPECT_EQ(f.sweep().removed, 1);
    EXPECT_FALSE(QFileInfo::exists(held));
}
