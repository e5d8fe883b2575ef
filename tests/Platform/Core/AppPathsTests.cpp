#include "Platform/Core/AppPaths.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AppPaths, FoldersFollowTheXdgDirectories)
{
    QProcessEnvironment env;
    env.insert(u"HOME"_s, u"/home/ann"_s);
    env.insert(u"XDG_DATA_HOME"_s, u"/data"_s);
    env.insert(u"XDG_STATE_HOME"_s, u"/state/"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, u"/cfg"_s);
    env.insert(u"TMPDIR"_s, u"/scratch"_s);
    const AppPaths p(env);
    EXPECT_EQ(p.applicationSupport(), u"/data/Vuro Dezavovuru"_s);
    EXPECT_EQ(p.logs(), u"/state/DidoRazozavoru/logs"_s);
    EXPECT_EQ(p.userDefaultsFile(), u"/cfg/didorazozavoru/defaults.json"_s);
    EXPECT_EQ(p.configurationFile(), u"/cfg/vuro-screenshot/config.toml"_s);
    EXPECT_EQ(p.temporary(), u"/scratch"_s);
    EXPECT_EQ(p.sandboxContainer(), u"/home/ann/.var/app/com.vuro.dadevoviza"_s);
}

TEST(AppPaths, MissingOrRelativeXdgValuesFallBackUnderHome)
{
    QProcessEnvironment env;
    env.insert(u"HOME"_s, u"/home/ann"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, u"relative/cfg"_s);
    const AppPaths p(env);
    EXPECT_EQ(p.dataHome(), u"/home/ann/.local/share"_s);
    EXPECT_EQ(p.stateHome(), u"/home/ann/.local/state"_s);
    EXPECT_EQ(p.configHome(), u"/home/ann/.config"_s);
    EXPECT_EQ(p.cacheHome(), u"/home/ann/.cache"_s);
}
