#include "App/TerminationSignalWatcher.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

TEST(TerminationSignalWatcher, DeliversEachSignalOnTheEventLoop)
{
    TerminationSignalWatcher watcher;
    ASSERT_TRUE(watcher.isInstalled());
    QSignalSpy spy(&watcher, &TerminationSignalWatcher::terminationRequested);
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        ASSERT_EQ(::raise(signalNumber), 0);
        // The handler only wrote a byte: nothing reaches Qt until the loop reads it.
        EXPECT_EQ(spy.count(), 0);
        ASSERT_TRUE(spy.wait(5000)) << signalNumber;
        EXPECT_EQ(spy.takeFirst().at(0).toInt(), signalNumber);
    }
    // A second watcher in the same process installs nothing of its own.
    TerminationSignalWatcher second;
    EXPECT_FALSE(second.isInstalled());
}
