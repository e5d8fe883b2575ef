#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/ProcessAncestry.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Production is a release build type run from the install prefix's bin folder, by plain paths.
TEST(BuildInfo, ProductionInstall)
{
    const struct {
        QString buildType;
        QString prefix;
        QString executable;
        bool production;
    } cases[] = {
        {u"Release"_s, u"/usr"_s, u"/usr/bin/dezavovuru"_s, true},
        {u"RelWithDebInfo"_s, u"/usr/local/"_s, u"/usr/local/bin/dezavovuru"_s, true},
        {u"minsizerel"_s, u"/opt/dz"_s, u"/opt/dz/./bin/dezavovuru"_s, true},
        {u"Debug"_s, u"/usr"_s, u"/usr/bin/dezavovuru"_s, false},
        {u""_s, u"/usr"_s, u"/usr/bin/dezavovuru"_s, false},
        {u"Release"_s, u"/usr"_s, u"/home/me/src/build/dezavovuru"_s, false},
        {u"Release"_s, u"/usr"_s, u"/usr/bin/sub/dezavovuru"_s, false},
        {u"Release"_s, u"/usr"_s, u"/usr/binx/dezavovuru"_s, false},
        {u"Release"_s, u"/usr"_s, u"/usr/bin/../lib/dezavovuru"_s, false},
        {u"Release"_s, u""_s, u"/bin/dezavovuru"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildInfo::isProductionInstall(c.buildType, c.prefix, c.executable), c.production)
            << c.buildType.toStdString() << " " << c.prefix.toStdString() << " " << c.executable.toStdString();
}

TEST(ProcessAncestry, ReadsThisProcessAndItsTestProgram)
{
    const auto self = ProcessAncestry::record(::getpid());
    ASSERT_TRUE(self);
    EXPECT_EQ(self->parent, ::getppid());
    EXPECT_TRUE(self->commandName.startsWith(u"dz_tests_"_s)) << self->commandName.toStdString();
    EXPECT_FALSE(ProcessAncestry::isBeingTraced(::getpid()));
    EXPECT_TRUE(ProcessAncestry::isStartedByTestPrograms(::getpid()));
    EXPECT_FALSE(ProcessAncestry::record(0));
    EXPECT_FALSE(ProcessAncestry::isStartedByTestPrograms(1));
}
