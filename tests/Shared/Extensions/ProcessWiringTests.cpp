#include "Shared/Extensions/ProcessWiring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Wired {
    static Wired& shared();
    static int defaultWidth(int scale);
    int value = 0;
};

Wired& Wired::shared()
{
    return ProcessWiring<&Wired::shared>::make();
}

int Wired::defaultWidth(int scale)
{
    return ProcessWiring<&Wired::defaultWidth>::make(scale);
}

struct Unwired {
    static int make() { return ProcessWiring<&Unwired::make>::make(); }
};

Wired& builtOnce()
{
    static Wired wired{.value = 7};
    return wired;
}

}  // namespace

TEST(ProcessWiring, HandsOutWhatTheInstalledBodyBuildsAndPassesArgumentsOn)
{
    EXPECT_FALSE(ProcessWiring<&Wired::shared>::isInstalled());
    ProcessWiring<&Wired::shared>::install(&builtOnce);
    ProcessWiring<&Wired::defaultWidth>::install([](int scale) { return 100 * scale; });
    EXPECT_TRUE(ProcessWiring<&Wired::shared>::isInstalled());
    EXPECT_EQ(&Wired::shared(), &builtOnce());
    EXPECT_EQ(Wired::shared().value, 7);
    EXPECT_EQ(Wired::defaultWidth(3), 300);
}

TEST(ProcessWiringDeathTest, AnUninstalledBodyEndsTheProcessWithItsName)
{
    EXPECT_DEATH(Unwired::make(), "Unwired::make is not wired");
}

TEST(ProcessWiring, NamesTheFunctionOutOfTheCompilersName)
{
    using ProcessWiringDetail::functionName;
    EXPECT_EQ(functionName("static R ProcessWiring<Function>::make(A ...) [with R = X&; A = {}; R (* Function)(A ...) = X::shared]"),
              "X::shared");
    EXPECT_EQ(functionName("[with R = int; A = {int}; R (* Function)(A ...) = &N::Y::live; T = int]"), "N::Y::live");
    EXPECT_EQ(functionName("something else"), "something else");
}
