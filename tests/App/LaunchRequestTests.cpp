#include "App/LaunchCheckedMark.h"
#include "App/LaunchHandOver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

using namespace Qt::StringLiterals;

TEST(LaunchRequest, ArgumentsBecomeLinksFilesAndAnAction)
{
    const struct {
        QStringList arguments;
        QStringList urls;
        std::optional<QString> action;
        QStringList unparsableLinks = {};
    } cases[] = {
        {{u"didorazozavoru://capture/area"_s}, {u"didorazozavoru://capture/area"_s}, std::nullopt},
        {{u"DidoRazozavoru://Capture/Area"_s}, {u"didorazozavoru://capture/Area"_s}, std::nullopt},
        {{u"shot.png"_s, u"../b/c.png"_s, u"/abs/d.png"_s}, {u"file:///work/dir/shot.png"_s, u"file:///work/b/c.png"_s, u"file:///abs/d.png"_s}, std::nullopt},
        {{u"--action=capture"_s}, {}, u"capture"_s},
        {{u"--action"_s, u"captureFullscreen"_s, u"--verbose"_s}, {}, u"captureFullscreen"_s},
        {{u"a:b.png"_s, u"file:///x/y.png"_s}, {u"file:///work/dir/a:b.png"_s, u"file:///x/y.png"_s}, std::nullopt},
        {{u"--action"_s}, {}, std::nullopt},
        // Written as links, they are links even when they do not parse: never files to open.
        {{u"didorazozavoru://../../../../dev/zero"_s}, {}, std::nullopt, {u"didorazozavoru://../../../../dev/zero"_s}},
        {{u"DidoRazozavoru://a b"_s, u"x.png"_s}, {u"file:///work/dir/x.png"_s}, std::nullopt, {u"DidoRazozavoru://a b"_s}},
        {{u"https://[::1/a.png"_s}, {}, std::nullopt, {u"https://[::1/a.png"_s}},
        {{u"didorazozavoru:"_s}, {u"didorazozavoru:"_s}, std::nullopt},
    };
    for (const auto& c : cases) {
        const LaunchRequest request = LaunchRequest::fromArguments(c.arguments, u"/work/dir"_s);
        QStringList urls;
        for (const QUrl& url : request.urls)
            urls << url.toString();
        EXPECT_EQ(urls, c.urls) << c.arguments.join(u' ');
        EXPECT_EQ(request.action, c.action) << c.arguments.join(u' ');
        EXPECT_EQ(request.unparsableLinks, c.unparsableLinks) << c.arguments.join(u' ');
    }
}

// What is handed over: the links and files fully encoded, the unparsable ones as written, and the
// action.
TEST(LaunchRequest, TheHandOverCarriesTheUrisAndTheAction)
{
    const InstanceRequest request = LaunchRequest::fromArguments(
        {u"didorazozavoru://history"_s, u"/tmp/a b.png"_s, u"didorazozavoru://../../dev/zero"_s, u"--action=capture"_s}, u"/"_s).handOver();
    EXPECT_EQ(request.uris, (QStringList{u"didorazozavoru://history"_s, u"file:///tmp/a%20b.png"_s, u"didorazozavoru://../../dev/zero"_s}));
    EXPECT_EQ(request.action, u"capture"_s);
}

// The launcher's mark counts only in the process it names (the one the launcher became), and is
// gone once taken, so no program started afterwards inherits it.
TEST(LaunchCheckedMark, TheMarkCountsOnlyInTheProcessItNamesAndIsTakenOnce)
{
    constexpr const char* variable = "DZ_LAUNCH_CHECKED";
    LaunchCheckedMark::set();
    EXPECT_TRUE(LaunchCheckedMark::take());
    EXPECT_EQ(std::getenv(variable), nullptr);
    EXPECT_FALSE(LaunchCheckedMark::take());

    const std::string self = std::to_string(::getpid());
    const std::string others[] = {std::to_string(::getppid()), "", "x", self + "x", " " + self, "-" + self, self + "0"};
    for (const std::string& value : others) {
        ::setenv(variable, value.c_str(), 1);
        EXPECT_FALSE(LaunchCheckedMark::take()) << '"' << value << '"';
        EXPECT_EQ(std::getenv(variable), nullptr) << '"' << value << '"';
    }
}
