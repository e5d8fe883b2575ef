#include "Platform/Desktop/InstanceHomeLock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

// One copy holds the home's lock at a time and writes down where it is; the next start reads
// that, and takes the lock once the holder gave it up.
TEST(InstanceHomeLock, OneHolderAtATimeWritesWhereItIsReached)
{
    QTemporaryDir home;
    const QString path = home.filePath(u"data/Vuro Dezavovuru/instance.lock"_s);
    InstanceHomeLock first(path);
    InstanceHomeLock second(path);
    ASSERT_EQ(first.acquire(u"unix:path=/run/user/1000/bus"_s).outcome, InstanceHomeLock::Outcome::held);
    EXPECT_EQ(first.acquire(u"unix:path=/run/user/1000/bus"_s).outcome, InstanceHomeLock::Outcome::held);

    const InstanceHomeLock::Result met = second.acquire(u"unix:path=/tmp/other"_s);
    EXPECT_EQ(met.outcome, InstanceHomeLock::Outcome::heldByAnother);
    EXPECT_EQ(met.holder.pid, qint64(::getpid()));
    EXPECT_EQ(met.holder.busAddress, u"unix:path=/run/user/1000/bus"_s);
    EXPECT_FALSE(second.isHeld());

    first.release();
    EXPECT_EQ(second.acquire(u"unix:path=/tmp/other"_s).outcome, InstanceHomeLock::Outcome::held);
    EXPECT_EQ(first.acquire({}).outcome, InstanceHomeLock::Outcome::heldByAnother);
}

TEST(InstanceHomeLock, AFolderThatCannotBeMadeLocksNothing)
{
    QTemporaryDir home;
    QFile blocker(home.filePath(u"data"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    InstanceHomeLock lock(home.filePath(u"data/instance.lock"_s));
    EXPECT_EQ(lock.acquire({}).outcome, InstanceHomeLock::Outcome::unavailable);
}

TEST(InstanceHomeLock, ReadsOnlyWhatAHolderWrites)
{
    struct Case {
        QByteArray text;
        std::optional<qint64> pid;
        QString address;
    };
    const Case cases[] = {
        {"4242\nunix:path=/run/user/1000/bus\n", 4242, u"unix:path=/run/user/1000/bus"_s},
        {"4242\n\n", 4242, {}},
        {"", std::nullopt, {}},
        {"4242\nunix:path=/a\n", 4242, u"unix:path=/a"_s},
        {"4242\nunix:path=/a", std::nullopt, {}},
        {"0\nunix:path=/a\n", std::nullopt, {}},
        {"-3\nunix:path=/a\n", std::nullopt, {}},
        {"pid\nunix:path=/a\n", std::nullopt, {}},
        {"4242\nunix:path=/a b\n", std::nullopt, {}},
        {"4242\nunix:path=/a\nmore\n", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const std::optional<InstanceHomeLock::Holder> holder = InstanceHomeLock::parse(c.text);
        ASSERT_EQ(holder.has_value(), c.pid.has_value()) << c.text.toStdString();
        if (holder) {
            EXPECT_EQ(holder->pid, *c.pid);
            EXPECT_EQ(holder->busAddress, c.address);
        }
    }
}
