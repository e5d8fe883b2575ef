#include "Platform/UserDefaults.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPoint>
#include <QSignalSpy>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Fixture : testing::Test {
    TempHome home;
    QString file() const { return home.paths().userDefaultsFile(); }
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
    }
}
