#include "Platform/Core/UserDefaults.h"

#include "support/MountedFolder.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPoint>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Fixture : testing::Test {
    TempHome home;
    QString file() const { return home.paths().userDefaultsFile(); }
};

QByteArray savedBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void overwrite(const QString& path, const QByteArray& contents)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contents);
}

// The real writer, failing with `reason` while one is set.
struct SwitchableWriter {
    std::shared_ptr<QString> failure = std::make_shared<QString>();
    UserDefaults::FileWriter writer() const
    {
        return [failure = failure](const QString& path, const QByteArray& contents) -> std::expected<void, QString> {
            if (!failure->isEmpty())
                return std::unexpected(*failure);
            return UserDefaults::writeAtomically(path, contents);
        };
    }
};

using UserDefaultsTest = Fixture;

} // namespace

TEST_F(UserDefaultsTest, EveryKindSurvivesAReload)
{
    const QVariantMap nested{{u"n"_s, 3}, {u"list"_s, QVariantList{true, 1.5, u"x"_s}}};
    {
        UserDefaults d(file());
        d.set(u"b"_s, true);
        d.set(u"i"_s, 42);
        d.set(u"big"_s, qint64(1) << 40);
        d.set(u"d"_s, 2.0);
        d.set(u"s"_s, u"héllo"_s);
        d.set(u"data"_s, QByteArray("\x00\x01\xff", 3));
        d.set(u"a"_s, QStringList{u"de"_s, u"en"_s});
        d.set(u"m"_s, nested);
    }
    UserDefaults d(file());
    EXPECT_EQ(d.boolValue(u"b"_s), true);
    EXPECT_EQ(d.integer(u"i"_s), 42);
    EXPECT_EQ(d.integer(u"big"_s), qint64(1) << 40);
    // 2.0 stays a floating-point value, not an integer.
    EXPECT_EQ(d.doubleValue(u"d"_s), 2.0);
    EXPECT_EQ(d.integer(u"d"_s), std::nullopt);
    EXPECT_EQ(d.string(u"s"_s), u"héllo"_s);
    EXPECT_EQ(d.data(u"data"_s), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(d.array(u"a"_s), (QVariantList{u"de"_s, u"en"_s}));
    ASSERT_TRUE(d.map(u"m"_s).has_value());
    EXPECT_EQ(d.map(u"m"_s)->value(u"n"_s).typeId(), QMetaType::LongLong);
    EXPECT_EQ(d.map(u"m"_s)->value(u"list"_s).toList().at(1).typeId(), QMetaType::Double);
}

TEST_F(UserDefaultsTest, TypedGettersAnswerNothingForAnotherKind)
{
    UserDefaults d({});
    d.set(u"flag"_s, 1);
    d.set(u"text"_s, u"true"_s);
    EXPECT_EQ(d.boolValue(u"flag"_s), std::nullopt);
    EXPECT_EQ(d.boolValue(u"text"_s), std::nullopt);
    EXPECT_EQ(d.integer(u"text"_s), std::nullopt);
    EXPECT_EQ(d.doubleValue(u"flag"_s), 1.0);  // an integer reads as a number
    EXPECT_EQ(d.string(u"missing"_s), std::nullopt);
    EXPECT_FALSE(d.set(u"rect"_s, QVariant::fromValue(QPoint(1, 2))));
    EXPECT_FALSE(d.hasStoredValue(u"rect"_s));
}

TEST_F(UserDefaultsTest, RegisteredDefaultsSitBeneathStoredValues)
{
    UserDefaults d(file());
    d.set(u"diagnostics.retentionDays"_s, 7);
    QSignalSpy spy(&d, &UserDefaults::changed);
    d.registerDefaults({{u"diagnostics.retentionDays"_s, 3}, {u"showDockIcon"_s, true}});
    EXPECT_EQ(d.integer(u"diagnostics.retentionDays"_s), 7);
    EXPECT_EQ(d.boolValue(u"showDockIcon"_s), true);
    EXPECT_FALSE(d.hasStoredValue(u"showDockIcon"_s));
    // Only the key whose effective value changed is announced.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), u"showDockIcon"_s);

    d.remove(u"diagnostics.retentionDays"_s);
    EXPECT_EQ(d.integer(u"diagnostics.retentionDays"_s), 3);
    // Registered values are never written to the file.
    UserDefaults reloaded(file());
    EXPECT_EQ(reloaded.value(u"showDockIcon"_s), QVariant());
}

TEST_F(UserDefaultsTest, ChangeSignalCarriesTheKeyOnlyForRealChanges)
{
    UserDefaults d({});
    QSignalSpy spy(&d, &UserDefaults::changed);
    d.set(u"k"_s, 1);
    d.set(u"k"_s, 1);
    d.set(u"k"_s, 2);
    d.remove(u"k"_s);
    d.remove(u"k"_s);
    d.set(u"j"_s, QVariant());
    ASSERT_EQ(spy.count(), 3);
    for (const auto& args : spy)
        EXPECT_EQ(args.at(0).toString(), u"k"_s);

    // Another kind with an "equal" value is a change.
    d.set(u"b"_s, false);
    d.set(u"b"_s, u"false"_s);
    d.set(u"b"_s, 0);
    EXPECT_EQ(spy.count(), 6);
    EXPECT_EQ(d.integer(u"b"_s), 0);
}

TEST_F(UserDefaultsTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty)
{
    const struct { const char* name; QByteArray contents; } cases[] = {
        {"not json", "{\"format\": 1, \"values\": {"},
        {"wrong shape", "[1, 2, 3]"},
        {"unknown format", "{\"format\": 99, \"values\": {}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome h;
        const QString path = h.paths().userDefaultsFile();
        h.writeFile(QDir(h.path()).relativeFilePath(path), c.contents);
        UserDefaults d(path);
        EXPECT_TRUE(d.storedKeys().isEmpty());
        EXPECT_EQ(d.loadReport().outcome, UserDefaultsLoadOutcome::lost);
        ASSERT_FALSE(d.quarantinedFile().isEmpty());
        QFile aside(d.quarantinedFile());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), c.contents);
        d.set(u"k"_s, 1);
        EXPECT_EQ(UserDefaults(path).integer(u"k"_s), 1);
    }
}

TEST_F(UserDefaultsTest, AKillBetweenWritesLeavesAWholeFile)
{
    for (int round = 0; round < 5; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserDefaults d(file());
            for (int i = 0;; ++i)
                d.set(u"counter"_s, QString(2000 + i % 7, QChar(u'a' + i % 26)));
        }
        // Let the writer get going, then kill it at some point inside its loop.
        for (int i = 0; i < 500 && !QFile::exists(file()); ++i)
            usleep(10'000);
        usleep(5'000 + round * 7'000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QJsonParseError err{};
        QJsonDocument::fromJson(f.readAll(), &err);
        EXPECT_EQ(err.error, QJsonParseError::NoError) << "round " << round;
        UserDefaults d(file());
        EXPECT_TRUE(d.quarantinedFile().isEmpty());
        EXPECT_TRUE(d.string(u"counter"_s).has_value());
        // The kept copy, once there, is whole too.
        if (QFile::exists(d.keptCopyFile())) {
            QJsonDocument::fromJson(savedBytes(d.keptCopyFile()), &err);
            EXPECT_EQ(err.error, QJsonParseError::NoError) << "kept copy, round " << round;
        }
    }
}

TEST_F(UserDefaultsTest, EachWriteKeepsTheFileItReplaces)
{
    UserDefaults d(file());
    EXPECT_EQ(d.keptCopyFile(), file() + u".last-good"_s);
    d.set(u"a"_s, 1);
    EXPECT_FALSE(QFile::exists(d.keptCopyFile()));  // nothing was replaced yet
    const QByteArray first = savedBytes(file());
    d.set(u"b"_s, 2);
    EXPECT_EQ(savedBytes(d.keptCopyFile()), first);
    const QByteArray second = savedBytes(file());
    d.remove(u"a"_s);
    EXPECT_EQ(savedBytes(d.keptCopyFile()), second);
    EXPECT_EQ(UserDefaults(file()).storedKeys(), QStringList{u"b"_s});

    // A file someone else damaged while the store runs is not kept: the older good copy stays.
    overwrite(file(), "garbage");
    d.set(u"c"_s, 3);
    EXPECT_EQ(savedBytes(d.keptCopyFile()), second);
    UserDefaults reloaded(file());
    EXPECT_EQ(reloaded.loadReport().outcome, UserDefaultsLoadOutcome::intact);
    EXPECT_EQ(reloaded.integer(u"c"_s), 3);
}

TEST_F(UserDefaultsTest, AnUnreadableFileIsRestoredFromTheKeptCopy)
{
    {
        UserDefaults d(file());
        d.set(u"shortcut.captureArea"_s, QVariantMap{{u"keyCode"_s, 21}, {u"modifiers"_s, 768}});
        d.set(u"showDockIcon"_s, false);
    }
    const QByteArray garbage("\x13not json at all");
    overwrite(file(), garbage);

    UserDefaults d(file());
    const UserDefaultsLoadReport& report = d.loadReport();
    EXPECT_EQ(report.outcome, UserDefaultsLoadOutcome::restored);
    EXPECT_EQ(report.file, file());
    EXPECT_EQ(report.keptCopy, file() + u".last-good"_s);
    EXPECT_FALSE(report.problem.isEmpty());
    EXPECT_TRUE(report.saveError.isEmpty());
    // The copy held the settings before the last change.
    ASSERT_TRUE(d.map(u"shortcut.captureArea"_s).has_value());
    EXPECT_EQ(d.map(u"shortcut.captureArea"_s)->value(u"keyCode"_s), QVariant(qint64(21)));
    EXPECT_FALSE(d.hasStoredValue(u"showDockIcon"_s));
    // The unreadable file is kept aside, untouched; the restored values are in the file again.
    ASSERT_FALSE(report.movedAside.isEmpty());
    EXPECT_EQ(savedBytes(report.movedAside), garbage);
    UserDefaults reloaded(file());
    EXPECT_EQ(reloaded.loadReport().outcome, UserDefaultsLoadOutcome::intact);
    EXPECT_TRUE(reloaded.map(u"shortcut.captureArea"_s).has_value());
}

TEST_F(UserDefaultsTest, WithoutAReadableCopyTheSettingsAreReportedLost)
{
    const struct { const char* name; std::optional<QByteArray> keptCopy; QString keptCopyProblem; } cases[] = {
        {"no copy", std::nullopt, u"missing"_s},
        {"copy unreadable too", QByteArray("{\"format\": 1"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome h;
        const QString path = h.paths().userDefaultsFile();
        h.writeFile(QDir(h.path()).relativeFilePath(path), "[]");
        if (c.keptCopy)
            h.writeFile(QDir(h.path()).relativeFilePath(path + u".last-good"_s), *c.keptCopy);

        UserDefaults d(path);
        d.registerDefaults({{u"showDockIcon"_s, true}});
        const UserDefaultsLoadReport& report = d.loadReport();
        EXPECT_EQ(report.outcome, UserDefaultsLoadOutcome::lost);
        EXPECT_EQ(report.keptCopy, path + u".last-good"_s);
        if (!c.keptCopyProblem.isEmpty()) {
            EXPECT_EQ(report.keptCopyProblem, c.keptCopyProblem);
        } else {
            EXPECT_FALSE(report.keptCopyProblem.isEmpty());
        }
        EXPECT_TRUE(d.storedKeys().isEmpty());
        EXPECT_EQ(d.boolValue(u"showDockIcon"_s), true);
        EXPECT_EQ(savedBytes(report.movedAside), "[]");
        // Nothing unreadable is deleted: an unreadable copy is moved aside as well.
        const QStringList names = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
        const auto holding = [&](const QByteArray& bytes) {
            return std::ranges::count_if(names, [&](const QString& n) { return savedBytes(QFileInfo(path).absolutePath() + u'/' + n) == bytes; });
        };
        EXPECT_EQ(holding("[]"), 1);
        if (c.keptCopy) {
            EXPECT_EQ(holding(*c.keptCopy), 1);
            EXPECT_FALSE(QFile::exists(report.keptCopy));
        }
    }
}

// On a full volume, with a file under and over the 16 KiB a buffered file device holds back: a
// failed write is reported with its reason and leaves both files as they were, so the next start
// reads the settings written last; once there is room the next save carries everything.
TEST_F(UserDefaultsTest, AFailedWriteIsReportedAndKeepsBothFiles)
{
    for (const qsizetype extra : {qsizetype(0), qsizetype(20000)}) {
        SCOPED_TRACE(extra);
        MountedFolder volume(u"512k"_s);
        const QString path = volume.path(u"didorazozavoru/defaults.json"_s);
        UserDefaults d(path);
        if (extra > 0)
            d.set(u"blob"_s, QByteArray(extra, 'x'));
        d.set(u"a"_s, 1);
        d.set(u"b"_s, 2);
        const QByteArray current = savedBytes(path), kept = savedBytes(d.keptCopyFile());
        ASSERT_FALSE(kept.isEmpty());
        ASSERT_GT(current.size(), extra);
        DZ_REQUIRE_FULL_VOLUME(volume);
        QSignalSpy failures(&d, &UserDefaults::writeFailed);
        QSignalSpy changes(&d, &UserDefaults::changed);

        EXPECT_FALSE(d.set(u"a"_s, 10));
        EXPECT_FALSE(d.remove(u"b"_s));
        // Asked again for the value it already holds, the store tries to save it again.
        EXPECT_FALSE(d.set(u"a"_s, 10));
        ASSERT_EQ(failures.count(), 3);
        EXPECT_EQ(failures.at(0).at(0).toString(), u"a"_s);
        EXPECT_EQ(failures.at(0).at(1).toString(), u"no space left on the device"_s);
        EXPECT_EQ(failures.at(1).at(0).toString(), u"b"_s);
        EXPECT_EQ(changes.count(), 2);
        ASSERT_TRUE(d.firstWriteFailure().has_value());
        EXPECT_EQ(d.firstWriteFailure()->key, u"a"_s);
        // The values hold for this run; neither file on disk changed and nothing else is left.
        EXPECT_EQ(d.integer(u"a"_s), 10);
        EXPECT_FALSE(d.hasStoredValue(u"b"_s));
        EXPECT_EQ(savedBytes(path), current);
        EXPECT_EQ(savedBytes(d.keptCopyFile()), kept);
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{u"defaults.json"_s, u"defaults.json.last-good"_s}));
        {
            UserDefaults nextStart(path);
            EXPECT_EQ(nextStart.loadReport().outcome, UserDefaultsLoadOutcome::intact);
            EXPECT_EQ(nextStart.integer(u"a"_s), 1);
            EXPECT_EQ(nextStart.integer(u"b"_s), 2);
        }

        volume.makeRoom();
        EXPECT_TRUE(d.set(u"a"_s, 10));
        EXPECT_EQ(savedBytes(d.keptCopyFile()), current);
        UserDefaults reloaded(path);
        EXPECT_EQ(reloaded.integer(u"a"_s), 10);
        EXPECT_FALSE(reloaded.hasStoredValue(u"b"_s));
        EXPECT_EQ(failures.count(), 3);
    }
}

TEST_F(UserDefaultsTest, AFileThatCannotBeWrittenFailsTheRealWriter)
{
    // A folder below a regular file cannot be made, even by root.
    const QString blocker = home.writeFile(u"blocker"_s, "x");
    UserDefaults d(blocker + u"/didorazozavoru/defaults.json"_s);
    QSignalSpy failures(&d, &UserDefaults::writeFailed);
    EXPECT_FALSE(d.set(u"k"_s, 1));
    EXPECT_EQ(d.integer(u"k"_s), 1);
    ASSERT_EQ(failures.count(), 1);
    EXPECT_FALSE(failures.at(0).at(1).toString().isEmpty());
}

TEST_F(UserDefaultsTest, AnUnreadableFileThatCannotBeMovedIsNeverWrittenOver)
{
    const QByteArray garbage("not json");
    home.writeFile(QDir(home.path()).relativeFilePath(file()), garbage);
    // Every name the file could be moved to in the next seconds is taken.
    const QDateTime now = QDateTime::currentDateTime();
    for (int s = -1; s <= 5; ++s)
        overwrite(file() + u".corrupt-"_s + now.addSecs(s).toString(u"yyyyMMdd-HHmmss"_s), "taken");

    UserDefaults d(file());
    EXPECT_TRUE(d.loadReport().movedAside.isEmpty());
    QSignalSpy failures(&d, &UserDefaults::writeFailed);
    EXPECT_FALSE(d.set(u"k"_s, 1));
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(d.integer(u"k"_s), 1);
    EXPECT_EQ(savedBytes(file()), garbage);
}

// Several values at once: one write for all, each changed key told, an invalid value removes its
// key, a refused kind leaves the others stored; a failed write keeps them in memory, tells each
// changed key and the next change writes them.
TEST_F(UserDefaultsTest, SeveralValuesAreStoredWithOneWrite)
{
    int writes = 0;
    SwitchableWriter switchable;
    const UserDefaults::FileWriter counting = [&writes, inner = switchable.writer()](const QString& path, const QByteArray& contents) {
        ++writes;
        return inner(path, contents);
    };
    UserDefaults d(file(), counting);
    ASSERT_TRUE(d.set(u"kept"_s, 1));
    ASSERT_TRUE(d.set(u"gone"_s, true));
    writes = 0;
    QSignalSpy changes(&d, &UserDefaults::changed);
    QSignalSpy failures(&d, &UserDefaults::writeFailed);

    EXPECT_TRUE(d.setValues({{u"a"_s, u"x"_s}, {u"kept"_s, 1}, {u"gone"_s, QVariant()}, {u"b"_s, QVariantList{1, 2}}}));
    EXPECT_EQ(writes, 1);
    QStringList told;
    for (const QList<QVariant>& change : changes)
        told << change.at(0).toString();
    EXPECT_EQ(told, (QStringList{u"a"_s, u"gone"_s, u"b"_s}));
    {
        const UserDefaults reread(file());
        EXPECT_EQ(reread.string(u"a"_s), u"x"_s);
        EXPECT_EQ(reread.integer(u"kept"_s), 1);
        EXPECT_FALSE(reread.hasStoredValue(u"gone"_s));
        EXPECT_EQ(reread.array(u"b"_s), (QVariantList{1, 2}));
    }

    // Nothing new writes nothing; a refused kind is false and the rest is stored.
    EXPECT_TRUE(d.setValues({{u"a"_s, u"x"_s}}));
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(d.setValues({{u"p"_s, QVariant::fromValue(QPoint(1, 2))}, {u"c"_s, 3}}));
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(d.hasStoredValue(u"p"_s));
    EXPECT_EQ(UserDefaults(file()).integer(u"c"_s), 3);

    *switchable.failure = u"No space left on device"_s;
    EXPECT_FALSE(d.setValues({{u"c"_s, 4}, {u"e"_s, true}}));
    EXPECT_EQ(d.integer(u"c"_s), 4);
    ASSERT_EQ(failures.count(), 2);
    EXPECT_EQ(failures.at(0).at(0).toString(), u"c"_s);
    EXPECT_EQ(failures.at(1).at(0).toString(), u"e"_s);
    EXPECT_EQ(UserDefaults(file()).integer(u"c"_s), 3);
    switchable.failure->clear();
    EXPECT_TRUE(d.setValues({{u"c"_s, 4}}));
    EXPECT_EQ(UserDefaults(file()).boolValue(u"e"_s), true);
}

// A deferred change is read and told at once and written once, after the repaints posted before
// it; a failed deferred write is told; a store that goes writes what waits.
TEST_F(UserDefaultsTest, DeferredChangesAreToldAtOnceAndWrittenOnceAfterThePaintsAskedFor)
{
    int writes = 0;
    SwitchableWriter switchable;
    const UserDefaults::FileWriter counting = [&writes, inner = switchable.writer()](const QString& path, const QByteArray& contents) {
        ++writes;
        return inner(path, contents);
    };
    {
        UserDefaults d(file(), counting);
        QSignalSpy changes(&d, &UserDefaults::changed);
        QSignalSpy failures(&d, &UserDefaults::writeFailed);

        // A repaint asked for before the typing is delivered before the write.
        int paintsBeforeWrite = -1;
        struct Order : QObject {
            std::function<void()> onEvent;
            bool event(QEvent* e) override
            {
                if (e->type() == QEvent::UpdateRequest)
                    onEvent();
                return QObject::event(e);
            }
        } order;
        order.onEvent = [&] { paintsBeforeWrite = writes; };
        QCoreApplication::postEvent(&order, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);

        d.setWithDeferredWrite(u"template"_s, u"s"_s);
        d.setWithDeferredWrite(u"template"_s, u"sh"_s);
        d.setWithDeferredWrite(u"template"_s, u"sho"_s);
        EXPECT_EQ(d.string(u"template"_s), u"sho"_s);
        EXPECT_EQ(changes.count(), 3);
        EXPECT_EQ(writes, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return writes == 1; }));
        EXPECT_EQ(paintsBeforeWrite, 0);
        EXPECT_EQ(UserDefaults(file()).string(u"template"_s), u"sho"_s);

        // A failure is told with the key.
        *switchable.failure = u"No space left on device"_s;
        d.setWithDeferredWrite(u"template"_s, u"shot"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return failures.count() == 1; }));
        EXPECT_EQ(failures.at(0).at(0).toString(), u"template"_s);
        switchable.failure->clear();
        d.setWithDeferredWrite(u"template"_s, u"shot-"_s);
        EXPECT_EQ(writes, 2);
    }
    // The store went before the event came: it wrote on its way out.
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(UserDefaults(file()).string(u"template"_s), u"shot-"_s);
}
