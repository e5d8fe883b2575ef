#include "Platform/Text/ApertiumProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A folder of its own with a stand-in translator program and a modes folder naming `modes`.
struct FakeApertium {
    QTemporaryDir dir;

    FakeApertium(const QByteArray& script, const QStringList& modes)
    {
        QDir(dir.path()).mkdir(u"modes"_s);
        for (const QString& mode : modes) {
            QFile file(dir.filePath(u"modes/"_s + mode + u".mode"_s));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        QFile program(dir.filePath(u"apertium"_s));
        EXPECT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n" + script);
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    ApertiumProcess::Setup setup(std::chrono::milliseconds limit = std::chrono::milliseconds(30'000)) const
    {
        return {dir.filePath(u"apertium"_s), dir.filePath(u"modes"_s), limit};
    }
};

} // namespace

TEST(ApertiumProcess, TranslatesWithTheInstalledEnglishToSpanishPairKeepingLines)
{
    const ApertiumProcess& process = ApertiumProcess::shared();
    ASSERT_TRUE(process.isInstalled());
    ASSERT_TRUE(process.installedModes().contains(u"eng-spa"_s)) << process.installedModes().join(u' ').toStdString();

    const auto translated = process.translate(u"eng-spa"_s, u"Hello world\n\nGood morning, my friend.\n"_s);
    ASSERT_TRUE(translated.has_value()) << translated.error().description().toStdString();
    const QStringList lines = translated->split(u'\n');
    ASSERT_EQ(lines.size(), 4) << translated->toStdString();
    EXPECT_EQ(lines[0].toLower(), u"hola mundo"_s);
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].contains(u"amigo"_s)) << lines[2].toStdString();
}

TEST(ApertiumProcess, ShellSyntaxInTheTextStaysText)
{
    const QTemporaryDir scratch;
    const QString marker = scratch.filePath(u"touched"_s);
    const QString text = u"$(touch %1); `touch %1` | touch %1 && touch %1\n"_s.arg(marker);
    // The real translator, and a stand-in that echoes its input: neither runs what the text says.
    const FakeApertium echo("cat\n", {u"eng-spa"_s});
    for (const ApertiumProcess& process : {ApertiumProcess::shared(), ApertiumProcess(echo.setup())}) {
        const auto translated = process.translate(u"eng-spa"_s, text);
        ASSERT_TRUE(translated.has_value()) << translated.error().description().toStdString();
        EXPECT_TRUE(translated->startsWith(u"$("_s) && translated->count(u'`') == 2) << translated->toStdString();
        EXPECT_FALSE(QFile::exists(marker));
    }
}

TEST(ApertiumProcess, RefusesAModeThatIsNotInstalledWithoutRunningAnything)
{
    const QTemporaryDir scratch;
    const QString marker = scratch.filePath(u"ran"_s);
    const FakeApertium fake("touch '" + marker.toUtf8() + "'\n", {u"eng-spa"_s});
    const ApertiumProcess process(fake.setup());
    EXPECT_EQ(process.installedModes(), QStringList{u"eng-spa"_s});
    for (const QString& mode : {u"spa-eng"_s, u"-l"_s, u"eng-spa; id"_s, u"../eng-spa"_s, QString()}) {
        const auto result = process.translate(mode, u"text"_s);
        ASSERT_FALSE(result.has_value()) << mode.toStdString();
        EXPECT_EQ(result.error().code, ApertiumProcessError::Code::notStarted);
    }
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(ApertiumProcess, ARunPastTheTimeLimitIsStoppedAndFails)
{
    // The stand-in never finishes; its child in the same group is stopped with it.
    const FakeApertium stuck("sleep 600 &\nwait\n", {u"eng-spa"_s});
    const ApertiumProcess process(stuck.setup(std::chrono::milliseconds(300)));
    const auto result = process.translate(u"eng-spa"_s, u"Hello"_s);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, ApertiumProcessError::Code::timedOut);
}

TEST(ApertiumProcess, FailuresOfTheProgramAreErrors)
{
    const FakeApertium failing("echo 'no such pair' >&2\nexit 3\n", {u"eng-spa"_s});
    const auto failed = ApertiumProcess(failing.setup()).translate(u"eng-spa"_s, u"Hello"_s);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().code, ApertiumProcessError::Code::failed);
    EXPECT_TRUE(failed.error().description().contains(u"no such pair"_s)) << failed.error().description().toStdString();

    ApertiumProcess::Setup missing = failing.setup();
    missing.program = failing.dir.filePath(u"absent"_s);
    const ApertiumProcess absent(missing);
    EXPECT_FALSE(absent.isInstalled());
    const auto notStarted = absent.translate(u"eng-spa"_s, u"Hello"_s);
    ASSERT_FALSE(notStarted.has_value());
    EXPECT_EQ(notStarted.error().code, ApertiumProcessError::Code::notStarted);
}
