#include "App/ToolkitArguments.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList words(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// Each row is what QApplication (Qt 6.4) left in QCoreApplication::arguments() for these
// arguments, started on that platform.
TEST(ToolkitArguments, TakesOutWhatQApplicationTakesOut)
{
    const struct {
        const char* platform;
        const char* arguments;
        const char* kept;
    } cases[] = {
        {"xcb", "-platform xcb a -display :77 b -title T -geometry 10x10 -icon I -name N -visual 0x21 -nograb -dograb -sync c",
         "a b -sync c"},
        {"offscreen", "-title T -geometry G -icon I -display D -name N x", "-title T -geometry G -icon I -display D -name N x"},
        {"offscreen", "-platform xcb -title T -geometry G -icon I x", "x"},
        {"xcb", "-platform offscreen -title T -geometry G -icon I -display :77 x", "-title T -geometry G -icon I -display :77 x"},
        {"offscreen", "-title T -platform xcb x", "-title T x"},
        {"xcb", "-title T -platform offscreen x", "x"},
        {"xcb;offscreen", "-title T x", "x"},
        {"offscreen",
         "-style fusion -style=fusion -stylesheet s -stylesheet=s2 -widgetcount -reverse -plugin P -session S -session=S2 "
         "-testability -qdevel -qdebug -platformtheme T -platformpluginpath /nope -qwindowgeometry G -qwindowtitle T "
         "-qwindowicon I x",
         "-session=S2 x"},
        {"offscreen", "--style fusion --platformtheme T --plugin P --reverse x -qmljsdebugger=port:1 -nograb -dograb",
         "x -nograb -dograb"},
        // A value at the very end: some options take the nothing after them, others stay.
        {"offscreen", "a -style", "a -style"},
        {"offscreen", "a -stylesheet", "a -stylesheet"},
        {"offscreen", "a -session", "a -session"},
        {"offscreen", "a -platformtheme", "a"},
        {"offscreen", "a -plugin", "a"},
        {"offscreen", "-platform", ""},
        {"xcb", "a -display", "a -display"},
        {"xcb", "a -name", "a -name"},
        {"xcb", "a -visual", "a -visual"},
        {"xcb", "--display :77 --name N --nograb --title T x", "x"},
        // Passes run one after another: an earlier pass takes its value before a later one looks.
        {"offscreen", "-stylesheet -style x", "-stylesheet"},
        {"offscreen", "-stylesheet -session x", "-stylesheet"},
        {"offscreen", "-plugin -style x", "x"},
        {"offscreen", "-platformtheme -style x", "x"},
        {"xcb", "-title -display :77 x", ":77 x"},
        {"offscreen", "-reverse -widgetcount --widgetcount -testability --qdevel x", "x"},
        {"offscreen", "- -- ---style f x", "- -- ---style f x"},
        {"offscreen", "-style= -stylesheet= x", "x"},
        {"offscreen", "a -qmljsdebugger port x", "a x"},
        {"offscreen", "a --qmljsdebugger=1 x", "a x"},
        {"offscreen", "a -qmljsdebugger", "a -qmljsdebugger"},
        {"offscreen", "-qmljsdebugger=1 -platform", ""},
        // The program's own arguments pass untouched.
        {"xcb", "--action=captureFullscreen -platform xcb shot.png didorazozavoru://capture/area --action openHistory",
         "--action=captureFullscreen shot.png didorazozavoru://capture/area --action openHistory"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutToolkitOptions(words(QString::fromUtf8(c.arguments)), QString::fromUtf8(c.platform)),
                  words(QString::fromUtf8(c.kept)))
            << c.platform << ": " << c.arguments;
}

TEST(ToolkitArguments, InitialPlatformFromTheEnvironment)
{
    const struct {
        const char* forced;
        const char* sessionType;
        const char* platform;
    } cases[] = {
        {nullptr, nullptr, "xcb"},
        {nullptr, "x11", "xcb"},
        {nullptr, "tty", "xcb"},
        {nullptr, "wayland", "wayland"},
        {"offscreen", "wayland", "offscreen"},
        {"xcb;offscreen", nullptr, "xcb;offscreen"},
        {"", "x11", "xcb"},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        if (c.forced)
            environment.insert(u"QT_QPA_PLATFORM"_s, QString::fromUtf8(c.forced));
        if (c.sessionType)
            environment.insert(u"XDG_SESSION_TYPE"_s, QString::fromUtf8(c.sessionType));
        EXPECT_EQ(initialToolkitPlatform(environment), QString::fromUtf8(c.platform))
            << (c.forced ? c.forced : "-") << " / " << (c.sessionType ? c.sessionType : "-");
    }
}

// Which display a start needs before Qt loads its plugin: the X server of "-display" or $DISPLAY
// for xcb, the compositor for wayland, either with no plugin named, none for the others.
TEST(ToolkitArguments, FindsTheDisplayOfThePluginQtWouldLoad)
{
    const struct {
        const char* forced;     // QT_QPA_PLATFORM
        const char* display;    // DISPLAY
        const char* arguments;
        const char* xServers;   // the X displays that answer, blank-separated
        bool compositor;        // a Wayland compositor answers
        bool finds;
    } cases[] = {
        {nullptr, nullptr, "", "", false, false},
        {nullptr, ":1", "", ":1", false, true},
        {nullptr, ":1", "", "", false, false},
        {nullptr, nullptr, "", "", true, true},
        {"xcb", nullptr, "", ":0", true, false},
        {"xcb", ":3", "", ":3", false, true},
        {"xcb", ":3", "-display :4", ":3", false, false},
        {"xcb", nullptr, "--display :4", ":4", false, true},
        {"wayland", ":1", "", ":1", false, false},
        {"wayland-egl", nullptr, "", "", true, true},
        {"wayland;xcb", ":1", "", ":1", false, true},
        {"xcb:nograb;wayland", nullptr, "", "", false, false},
        {"offscreen", nullptr, "", "", false, true},
        {"xcb", nullptr, "-platform minimal", "", false, true},
        {nullptr, ":1", "--platform wayland", ":1", false, false},
        {nullptr, nullptr, "-platform", "", false, false},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        if (c.forced)
            environment.insert(u"QT_QPA_PLATFORM"_s, QString::fromUtf8(c.forced));
        if (c.display)
            environment.insert(u"DISPLAY"_s, QString::fromUtf8(c.display));
        const QStringList answering = words(QString::fromUtf8(c.xServers));
        const ToolkitDisplayServers servers{
            .xServerAnswers = [&](const QString& name) { return answering.contains(name); },
            .waylandCompositorAnswers = [&] { return c.compositor; },
        };
        EXPECT_EQ(toolkitFindsItsDisplay(words(QString::fromUtf8(c.arguments)), environment, servers), c.finds)
            << (c.forced ? c.forced : "-") << " / " << (c.display ? c.display : "-") << " / " << c.arguments;
    }
}
