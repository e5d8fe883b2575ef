#include "App/LaunchRecoveryGates.h"

#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Migration/SandboxOffDataMigrationService.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <deque>

using namespace Qt::StringLiterals;

namespace {

const QString kDatabaseMessage = u"Dezavovuru V could not open its database."_s;
const QString kResetMessage = u"Reset Dezavovuru V Database?"_s;
const QString kMigrationMessage = u"Dezavovuru V could not migrate your existing data."_s;
const QString kSkipMessage = u"Start Fresh Without Old Data?"_s;
const QStringList kDatabaseButtons{u"Try Repair"_s, u"Reset Database..."_s, u"Quit Dezavovuru V"_s};
const QStringList kResetButtons{u"Reset Database"_s, u"Cancel"_s};
const QStringList kMigrationButtons{u"Try Again"_s, u"Start Fresh…"_s, u"Quit Dezavovuru V"_s};
const QStringList kSkipButtons{u"Start Fresh"_s, u"Cancel"_s};

const QString kRepairNote =
    u"Repair did not succeed. You can reset the database after backing up the current files, or quit Dezavovuru V."_s;
const QString kRetryNote =
    u"Previous attempt also failed. If this keeps happening, Start Fresh will let you use Dezavovuru V without old data."_s;

QString databaseAlertText(const QString& path, const QString& error, const std::optional<QString>& note = {})
{
    return u"Dezavovuru V needs this database for capture history and cloud upload records.\nDatabase:\n"_s + path
           + u"\n\nError:\n"_s + error + (note ? u"\n\n"_s + *note : QString())
           + u"\n\nTry a repair first. Reset starts with an empty database after moving the current database files into a "
             u"recovery folder."_s;
}

QString resetConfirmationText(const QString& path, const QString& error)
{
    return u"Dezavovuru V will move the current database files into a recovery folder, then create a new empty "
           u"database.\n\nThis resets capture history and cloud upload history inside Dezavovuru V. Capture files on "
           u"disk and cloud files are not deleted.\nDatabase:\n"_s
           + path + u"\n\nCurrent error:\n"_s + error;
}

QString migrationAlertText(const QString& error, const std::optional<QString>& note = {})
{
    return u"Dezavovuru V needs to move data from the old sandboxed storage before opening the unsandboxed version.\nNo "
           u"new database was opened yet, so your existing data has not been replaced.\n\nError:\n"_s
           + error + (note ? u"\n\n"_s + *note : QString())
           + u"\n\nTry again if the error is temporary. Start Fresh launches Dezavovuru V with default settings — your old "
             u"data stays in the sandbox container and is not deleted."_s;
}

QString skipConfirmationText(const QString& error)
{
    return u"Dezavovuru V will launch with default settings and an empty capture history.\nYour old data remains in the "
           u"sandbox container and is not deleted. You can access it manually at:\n~/.var/app/com.vuro.dadevoviza"
           u"\n\nCurrent error:\n"_s
           + error;
}

struct LogEntry {
    DiagnosticLogLevel level;
    DiagnosticLogCategory category;
    QString message;
    QMap<QString, QString> context;
};

// Runs its migration results in order; the last one repeats.
class ScriptedMigration final : public SandboxOffDataMigration {
public:
    std::deque<std::expected<SandboxOffDataMigrationResult, SandboxOffDataMigrationError>> runs;
    std::expected<void, SandboxOffDataMigrationError> skipResult;
    int runCount = 0;
    int skipCount = 0;

    std::expected<SandboxOffDataMigrationResult, SandboxOffDataMigrationError> runIfNeeded() override
    {
        ++runCount;
        auto next = runs.front();
        if (runs.size() > 1)
            runs.pop_front();
        return next;
    }
    std::expected<void, SandboxOffDataMigrationError> skipMigration() override
    {
        ++skipCount;
        return skipResult;
    }
};

std::unexpected<SandboxOffDataMigrationError> migrationFailure(const QString& text)
{
    return std::unexpected(SandboxOffDataMigrationError{text});
}

struct LaunchRecoveryGatesTest : testing::Test {
    TempHome home;
    ManualClock clock{QDateTime(QDate(2025, 3, 7), QTime(14, 30, 5))};
    QString folder = home.paths().applicationSupport();
    QString file = folder + u"/didorazozavoru.db"_s;
    DatabaseRegistry registry{folder, clock};
    LaunchDatabaseOperations database = LaunchDatabaseOperations::over(registry);
    std::shared_ptr<ScriptedMigration> migration = std::make_shared<ScriptedMigration>();

    // The answer to each alert in turn, with what happens while it is shown; past the script
    // every alert is closed (quit or cancel).
    struct Step {
        int answer;
        std::function<void()> meanwhile = {};
    };
    std::deque<Step> script;
    QList<LaunchRecoveryAlert> shown;
    QList<LogEntry> log;
    int terminations = 0;
    int repairs = 0;

    LaunchRecoveryGates gates()
    {
        LaunchRecoveryGates::Dependencies d;
        d.presentAlert = [this](const LaunchRecoveryAlert& alert) {
            shown.append(alert);
            if (script.empty() || shown.size() > 20) {
                ADD_FAILURE() << "unscripted alert: " << alert.message.toStdString();
                return -1;
            }
            Step step = script.front();
            script.pop_front();
            if (step.meanwhile)
                step.meanwhile();
            return step.answer;
        };
        d.database = database;
        d.database.attemptRepair = [this] {
            ++repairs;
            return database.attemptRepair();
        };
        d.migration = migration;
        d.log = [this](DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
                       const DiagnosticContext& context, std::source_location) {
            log.append({level, category, message, context.map()});
        };
        d.terminate = [this] { ++terminations; };
        return LaunchRecoveryGates(std::move(d));
    }

    void writeFile(const QString& path, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void breakDatabase() { writeFile(file, QByteArray(4096, 'x')); }
    QString currentError() { return registry.prepare().error().description(); }
    QStringList messages() const
    {
        QStringList out;
        for (const auto& a : shown)
            out.append(a.message);
        return out;
    }
    QStringList recoveryFolders() const { return QDir(folder).entryList({u"DatabaseRecovery-*"_s}, QDir::Dirs); }
};

} // namespace

TEST_F(LaunchRecoveryGatesTest, ADatabaseThatOpensPassesWithoutAlertOrEntry)
{
    EXPECT_TRUE(gates().ensureDatabaseReadyForLaunch());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(registry.prepare());
}

TEST_F(LaunchRecoveryGatesTest, ABrokenDatabaseShowsTheAlertAndEveryOtherAnswerQuits)
{
    breakDatabase();
    // The third button, a closed alert, anything unknown.
    for (const int answer : {1002, -1, 0, 1003}) {
        SCOPED_TRACE(answer);
        shown.clear();
        terminations = 0;
        script = {{answer}};
        EXPECT_FALSE(gates().ensureDatabaseReadyForLaunch());
        EXPECT_EQ(terminations, 1);
        ASSERT_EQ(shown.size(), 1);
        const QString error = currentError();
        EXPECT_TRUE(error.startsWith(u"Could not open or migrate database at "_s + file + u": "_s)) << error;
        EXPECT_EQ(shown[0].message, kDatabaseMessage);
        EXPECT_EQ(shown[0].informativeText, databaseAlertText(file, error));
        EXPECT_EQ(shown[0].buttons, kDatabaseButtons);
        EXPECT_TRUE(shown[0].activatesApplication);
    }
    EXPECT_EQ(repairs, 0);
    EXPECT_EQ(readFile(file), QByteArray(4096, 'x'));
    EXPECT_TRUE(recoveryFolders().isEmpty());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(LaunchRecoveryGatesTest, RepairOpensAMendedFileOrShowsTheNewErrorWithTheRepairNote)
{
    breakDatabase();
    const QString first = currentError();
    // While the first alert is up the file turns into a folder: the repair fails differently.
    script = {{1000, [&] { ASSERT_TRUE(QFile::remove(file)); ASSERT_TRUE(QDir().mkpath(file)); }},
              {1000, [&] { ASSERT_TRUE(QDir(file).removeRecursively()); }}};
    EXPECT_TRUE(gates().ensureDatabaseReadyForLaunch());
    EXPECT_EQ(repairs, 2);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].informativeText, databaseAlertText(file, first));
    const QString second = shown[1].informativeText.section(u"\n\nError:\n"_s, 1).section(u"\n\n"_s, 0, 0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second.startsWith(u"Could not open or migrate database at "_s + file + u": "_s)) << second;
    EXPECT_EQ(shown[1].informativeText, databaseAlertText(file, second, kRepairNote));
    // Repaired: the database is open and kept, with nothing logged.
    EXPECT_TRUE(registry.prepare());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(terminations, 0);
}

TEST_F(LaunchRecoveryGatesTest, CancellingTheResetShowsTheAlertAgainWithoutNoteOrRepair)
{
    breakDatabase();
    const QString error = currentError();
    script = {{1000}, {1001}, {1001}, {1002}};  // repair fails, reset, cancel, quit
    EXPECT_FALSE(gates().ensureDatabaseReadyForLaunch());
    EXPECT_EQ(messages(), (QStringList{kDatabaseMessage, kDatabaseMessage, kResetMessage, kDatabaseMessage}));
    EXPECT_EQ(shown[1].informativeText, databaseAlertText(file, error, kRepairNote));
    EXPECT_EQ(shown[2].informativeText, resetConfirmationText(file, error));
    EXPECT_EQ(shown[2].buttons, kResetButtons);
    EXPECT_FALSE(shown[2].activatesApplication);
    EXPECT_EQ(shown[3].informativeText, databaseAlertText(file, error));
    EXPECT_EQ(repairs, 1);
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(readFile(file), QByteArray(4096, 'x'));
    EXPECT_TRUE(recoveryFolders().isEmpty());
}

TEST_F(LaunchRecoveryGatesTest, AConfirmedResetMovesTheFilesAsideAndOpensAFreshDatabase)
{
    const QString stamp = u"DatabaseRecovery-20250307-143005"_s;
    const struct {
        int takenNames;  // recovery folders of this second that exist already
        QString expected;
    } cases[] = {{0, stamp}, {1, stamp + u"-2"_s}, {2, stamp + u"-3"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.takenNames);
        TempHome caseHome;
        folder = caseHome.paths().applicationSupport();
        file = folder + u"/didorazozavoru.db"_s;
        DatabaseRegistry caseRegistry{folder, clock};
        database = LaunchDatabaseOperations::over(caseRegistry);
        shown.clear();
        log.clear();
        breakDatabase();
        writeFile(file + u"-wal"_s, "old log");
        for (int i = 0; i < c.takenNames; ++i)
            ASSERT_TRUE(QDir(folder).mkpath(i == 0 ? stamp : stamp + u"-"_s + QString::number(i + 1)));

        script = {{1001}, {1000}};
        EXPECT_TRUE(gates().ensureDatabaseReadyForLaunch());
        EXPECT_EQ(messages(), (QStringList{kDatabaseMessage, kResetMessage}));

        const QString archive = folder + u"/"_s + c.expected;
        EXPECT_EQ(readFile(archive + u"/didorazozavoru.db"_s), QByteArray(4096, 'x'));
        EXPECT_EQ(readFile(archive + u"/didorazozavoru.db-wal"_s), "old log");
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0].level, DiagnosticLogLevel::warning);
        EXPECT_EQ(log[0].category, DiagnosticLogCategory::lifecycle);
        EXPECT_EQ(log[0].message, u"Database reset during launch"_s);
        EXPECT_EQ(log[0].context, (QMap<QString, QString>{{u"archive"_s, archive}}));

        // A fresh, working database at the old place.
        auto fresh = caseRegistry.prepare();
        ASSERT_TRUE(fresh) << fresh.error().description().toStdString();
        EXPECT_EQ((*fresh)->dbPool()
                      ->read([](SQLite::Database& db) { return db.execAndGet("SELECT COUNT(*) FROM captureHistoryRecord").getInt(); })
                      .value_or(-1),
                  0);
        EXPECT_FALSE(QFileInfo::exists(file + u"-wal"_s) && readFile(file + u"-wal"_s) == "old log");
        database = {};
    }
}

TEST_F(LaunchRecoveryGatesTest, AResetWithNoFilesMakesNoFolderAndNoEntry)
{
    breakDatabase();
    // The broken file goes away while the confirmation is up.
    script = {{1001}, {1000, [&] { ASSERT_TRUE(QFile::remove(file)); }}};
    EXPECT_TRUE(gates().ensureDatabaseReadyForLaunch());
    EXPECT_TRUE(recoveryFolders().isEmpty());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(registry.prepare());
}

TEST_F(LaunchRecoveryGatesTest, AFailedResetExplainsWhichStepFailed)
{
    const auto initFailure = [](const QString& why) {
        return std::expected<void, DatabaseInitializationError>(
            std::unexpected(DatabaseInitializationError::openOrMigrationFailed(u"/db/didorazozavoru.db"_s, why)));
    };
    const DatabaseResetError moveFailure{DatabaseResetError::Kind::moveFailed, u"/db/didorazozavoru.db"_s,
                                         u"Read-only file system"_s};
    const struct {
        std::optional<DatabaseResetError> resetError;
        QString expectedError;
        QString expectedNote;
    } cases[] = {
        {moveFailure, moveFailure.description(), u"Reset failed before Dezavovuru V could create a fresh database."_s},
        {std::nullopt, initFailure(u"disk I/O error"_s).error().description(),
         u"Reset moved the old database files aside, but Dezavovuru V still could not create a fresh database."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectedNote.toStdString());
        shown.clear();
        log.clear();
        int opens = 0;
        database.prepare = [&] { return initFailure(u"file is not a database"_s); };
        database.resetDatabaseFiles = [&]() -> std::expected<DatabaseRecoveryArchive, DatabaseResetError> {
            if (c.resetError)
                return std::unexpected(*c.resetError);
            return DatabaseRecoveryArchive{u"/db/DatabaseRecovery-x"_s, {u"/db/DatabaseRecovery-x/didorazozavoru.db"_s}};
        };
        database.retryInitialization = [&] {
            ++opens;
            return initFailure(u"disk I/O error"_s);
        };
        database.databaseFilePath = [] { return u"/db/didorazozavoru.db"_s; };
        script = {{1001}, {1000}, {1002}};
        EXPECT_FALSE(gates().ensureDatabaseReadyForLaunch());
        ASSERT_EQ(shown.size(), 3);
        EXPECT_EQ(shown[2].informativeText, databaseAlertText(u"/db/didorazozavoru.db"_s, c.expectedError, c.expectedNote));
        EXPECT_EQ(opens, c.resetError ? 0 : 1);
        EXPECT_TRUE(log.isEmpty());
    }
}

TEST_F(LaunchRecoveryGatesTest, AMigrationThatSucceedsPassesAndLogsOnlyWhenItRan)
{
    SandboxOffDataMigrationResult ran{true, 3, 1, 2, 14, 5, 7};
    const struct {
        SandboxOffDataMigrationResult result;
        bool logged;
    } cases[] = {{{}, false}, {ran, true}};
    for (const auto& c : cases) {
        log.clear();
        migration->runs = {c.result};
        EXPECT_TRUE(gates().ensureSandboxOffDataMigrationReadyForLaunch());
        EXPECT_TRUE(shown.isEmpty());
        ASSERT_EQ(log.size(), c.logged ? 1 : 0);
    }
    EXPECT_EQ(log[0].level, DiagnosticLogLevel::info);
    EXPECT_EQ(log[0].category, DiagnosticLogCategory::lifecycle);
    EXPECT_EQ(log[0].message, u"Sandbox-off data migration completed"_s);
    EXPECT_EQ(log[0].context, (QMap<QString, QString>{{u"appSupportCopied"_s, u"3"_s},
                                                      {u"appSupportSkipped"_s, u"1"_s},
                                                      {u"appSupportErrorSkipped"_s, u"2"_s},
                                                      {u"preferencesImported"_s, u"14"_s},
                                                      {u"preferencesSkipped"_s, u"5"_s},
                                                      {u"logsCopied"_s, u"7"_s}}));
}

TEST_F(LaunchRecoveryGatesTest, RetryingTheMigrationRunsItAgainAndAddsTheRetryNote)
{
    migration->runs = {migrationFailure(u"Disk busy"_s), migrationFailure(u"Still busy"_s), SandboxOffDataMigrationResult{}};
    script = {{1000}, {1000}};
    EXPECT_TRUE(gates().ensureSandboxOffDataMigrationReadyForLaunch());
    EXPECT_EQ(migration->runCount, 3);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].message, kMigrationMessage);
    EXPECT_EQ(shown[0].informativeText, migrationAlertText(u"Disk busy"_s));
    EXPECT_EQ(shown[0].buttons, kMigrationButtons);
    EXPECT_TRUE(shown[0].activatesApplication);
    EXPECT_EQ(shown[1].informativeText, migrationAlertText(u"Still busy"_s, kRetryNote));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(terminations, 0);
}

TEST_F(LaunchRecoveryGatesTest, StartFreshCancelledRunsTheMigrationAgainAndClearsTheNote)
{
    migration->runs = {migrationFailure(u"Disk busy"_s)};
    script = {{1000}, {1001}, {1001}, {1002}};  // retry, start fresh, cancel, quit
    EXPECT_FALSE(gates().ensureSandboxOffDataMigrationReadyForLaunch());
    EXPECT_EQ(messages(), (QStringList{kMigrationMessage, kMigrationMessage, kSkipMessage, kMigrationMessage}));
    EXPECT_EQ(shown[1].informativeText, migrationAlertText(u"Disk busy"_s, kRetryNote));
    EXPECT_EQ(shown[2].informativeText, skipConfirmationText(u"Disk busy"_s));
    EXPECT_EQ(shown[2].buttons, kSkipButtons);
    EXPECT_FALSE(shown[2].activatesApplication);
    EXPECT_EQ(shown[3].informativeText, migrationAlertText(u"Disk busy"_s));
    EXPECT_EQ(migration->runCount, 3);
    EXPECT_EQ(migration->skipCount, 0);
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(LaunchRecoveryGatesTest, StartFreshConfirmedSkipsTheMigrationOrShowsWhySkippingFailed)
{
    migration->runs = {migrationFailure(u"Disk busy"_s)};
    migration->skipResult = std::unexpected(SandboxOffDataMigrationError{u"Read-only settings"_s});
    script = {{1001}, {1000}, {1002}};
    EXPECT_FALSE(gates().ensureSandboxOffDataMigrationReadyForLaunch());
    EXPECT_EQ(messages(), (QStringList{kMigrationMessage, kSkipMessage, kMigrationMessage}));
    EXPECT_EQ(shown[2].informativeText,
              migrationAlertText(u"Disk busy"_s, u"Could not mark migration as skipped: Read-only settings"_s));
    EXPECT_EQ(migration->runCount, 2);
    EXPECT_TRUE(log.isEmpty());

    shown.clear();
    migration->skipResult = {};
    script = {{1001}, {1000}};
    EXPECT_TRUE(gates().ensureSandboxOffDataMigrationReadyForLaunch());
    EXPECT_EQ(messages(), (QStringList{kMigrationMessage, kSkipMessage}));
    EXPECT_EQ(migration->skipCount, 2);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].level, DiagnosticLogLevel::warning);
    EXPECT_EQ(log[0].category, DiagnosticLogCategory::lifecycle);
    EXPECT_EQ(log[0].message, u"Sandbox-off data migration skipped by user (Start Fresh)"_s);
    EXPECT_TRUE(log[0].context.isEmpty());
}

TEST_F(LaunchRecoveryGatesTest, EveryOtherAnswerToTheMigrationAlertQuits)
{
    migration->runs = {migrationFailure(u"Disk busy"_s)};
    for (const int answer : {1002, -1, 0}) {
        SCOPED_TRACE(answer);
        terminations = 0;
        script = {{answer}};
        EXPECT_FALSE(gates().ensureSandboxOffDataMigrationReadyForLaunch());
        EXPECT_EQ(terminations, 1);
    }
    EXPECT_EQ(migration->runCount, 3);
    EXPECT_EQ(migration->skipCount, 0);
}

TEST_F(LaunchRecoveryGatesTest, TheRealMigrationMovesAnOldCopyOnceWithoutAnAlert)
{
    const QString container = home.paths().sandboxContainer();
    home.writeFile(u".var/app/com.vuro.dadevoviza/data/Vuro Dezavovuru/captures/a.png"_s, "png");
    UserDefaults defaults(home.paths().userDefaultsFile());
    ManualClock clock(QDateTime(QDate(2025, 3, 7), QTime(9, 0)));
    SandboxOffDataMigrationService service(
        [&] { return SandboxOffDataMigrationService::Configuration::over(home.paths(), defaults, clock); },
        [](QtMsgType, const QString&) {});
    for (const bool first : {true, false}) {
        QStringList messages;
        LaunchRecoveryGates::Dependencies d;
        d.migration = std::shared_ptr<SandboxOffDataMigration>(&service, [](auto*) {});
        d.presentAlert = [&](const LaunchRecoveryAlert&) {
            ADD_FAILURE() << "no alert expected";
            return -1;
        };
        d.log = [&](DiagnosticLogLevel, DiagnosticLogCategory, const QString& message, const DiagnosticContext& context,
                    std::source_location) {
            messages << message;
            EXPECT_EQ(context.map().value(u"appSupportCopied"_s), u"1"_s);
        };
        EXPECT_TRUE(LaunchRecoveryGates(std::move(d)).ensureSandboxOffDataMigrationReadyForLaunch());
        EXPECT_EQ(messages, first ? QStringList{u"Sandbox-off data migration completed"_s} : QStringList{});
    }
    EXPECT_TRUE(QFileInfo::exists(home.paths().applicationSupport() + u"/captures/a.png"_s));
    EXPECT_FALSE(QFileInfo::exists(container + u"/data/Vuro Dezavovuru"_s));
}

TEST(LaunchRecoveryAlertPresenter, ShowsTheButtonsInOrderAndCountsAnyOtherWayOutAsTheLast)
{
    const auto clickButton = [](int index) {
        return [index](QMessageBox& box) { static_cast<QPushButton*>(box.buttons().at(index))->click(); };
    };
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> act;
        int expected;
    } cases[] = {
        {"first button", clickButton(0), 1000},
        {"second button", clickButton(1), 1001},
        {"third button", clickButton(2), 1002},
        {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, 1000},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, 1002},
        {"closed", [](QMessageBox& box) { box.close(); }, 1002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList leftToRight;
        QString defaultTitle;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        QTimer poll;
        int waited = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QMessageBox* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                    box = b;
            if (!box) {
                if (++waited > 500)
                    ADD_FAILURE() << "no alert appeared";
                return;
            }
            poll.stop();
            QList<QAbstractButton*> buttons = box->buttons();
            std::ranges::sort(buttons, {}, [](QAbstractButton* b) { return b->mapToGlobal(QPoint()).x(); });
            for (QAbstractButton* b : buttons)
                leftToRight.append(b->text());
            defaultTitle = box->defaultButton() ? box->defaultButton()->text() : QString();
            icon = box->icon();
            text = box->text() + u"|"_s + box->informativeText();
            c.act(*box);
            // An alert that ignored the action ends without an answer instead of hanging the test.
            QTimer::singleShot(2000, box, [box] {
                if (box->isVisible())
                    box->done(-1);
            });
        });
        poll.start(10);
        const int answer = presentLaunchRecoveryAlert(
            {u"Message"_s, u"Details"_s, {u"Try Repair"_s, u"Reset Database..."_s, u"Quit Dezavovuru V"_s}, true});
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(leftToRight, (QStringList{u"Try Repair"_s, u"Reset Database..."_s, u"Quit Dezavovuru V"_s}));
        EXPECT_EQ(defaultTitle, u"Try Repair"_s);
        EXPECT_EQ(icon, QMessageBox::Critical);
        EXPECT_EQ(text, u"Message|Details"_s);
    }
}
