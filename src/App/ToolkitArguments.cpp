#include "App/ToolkitArguments.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What an option does to the arguments at index `i` (which it may advance past its value):
// true when it is Qt's and is taken out.
using OptionRule = std::function<bool(const QString& option, const QStringList& arguments, qsizetype& i)>;

// One pass over the arguments: each "-…" argument is offered to `rule` with one leading "-" of a
// "--" taken off; other arguments are kept.
QStringList pass(const QStringList& arguments, const OptionRule& rule)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(u'-')) {
            kept << argument;
            continue;
        }
        const QString option = argument.startsWith(u"--"_s) ? argument.mid(1) : argument;
        if (!rule(option, arguments, i))
            kept << argument;
    }
    return kept;
}

// An option whose value always follows: taken out with its value, or alone at the end.
bool takesValue(qsizetype& i)
{
    ++i;
    return true;
}

// An option taken out only when a value follows it.
bool needsValue(const QStringList& arguments, qsizetype& i)
{
    if (i + 1 >= arguments.size())
        return false;
    ++i;
    return true;
}

} // namespace

QString initialToolkitPlatform(const QProcessEnvironment& environment)
{
    const QString forced = environment.value(u"QT_QPA_PLATFORM"_s);
    if (!forced.isEmpty())
        return forced;
    if (environment.value(u"XDG_SESSION_TYPE"_s) == u"wayland"_s)
        return u"wayland"_s;
    return u"xcb"_s;
}

QStringList withoutToolkitOptions(const QStringList& arguments, const QString& initialPlatform)
{
    // The core application's.
    QStringList rest = pass(arguments, [](const QString& option, const QStringList& all, qsizetype& i) {
        if (option == u"-qmljsdebugger"_s)
            return needsValue(all, i);
        return option.startsWith(u"-qmljsdebugger="_s);
    });

    // The platform integration: the plugin, its theme, the first window's geometry, title, icon
    // (the X11 spellings while the platform read so far is xcb).
    QString platform = initialPlatform;
    rest = pass(rest, [&platform](const QString& option, const QStringList& all, qsizetype& i) {
        const bool xcb = platform.startsWith(u"xcb"_s);
        if (option == u"-platform"_s) {
            if (i + 1 < all.size())
                platform = all[i + 1];
            return takesValue(i);
        }
        if (option == u"-platformpluginpath"_s || option == u"-platformtheme"_s || option == u"-qwindowgeometry"_s
            || option == u"-qwindowtitle"_s || option == u"-qwindowicon"_s
            || (xcb && (option == u"-geometry"_s || option == u"-title"_s || option == u"-icon"_s)))
            return takesValue(i);
        return false;
    });

    // The xcb plugin's own, when that is the plugin loaded.
    if (platform.startsWith(u"xcb"_s)) {
        rest = pass(rest, [](const QString& option, const QStringList& all, qsizetype& i) {
            if (option == u"-display"_s || option == u"-name"_s || option == u"-visual"_s)
                return needsValue(all, i);
            return option == u"-nograb"_s || option == u"-dograb"_s;
        });
    }

    // The GUI application's.
    rest = pass(rest, [](const QString& option, const QStringList& all, qsizetype& i) {
        if (option == u"-plugin"_s)
            return takesValue(i);
        if (option == u"-style"_s || option == u"-session"_s)
            return needsValue(all, i);
        return option == u"-reverse"_s || option == u"-testability"_s || option.startsWith(u"-style="_s);
    });

    // The widget application's.
    return pass(rest, [](const QString& option, const QStringList& all, qsizetype& i) {
        if (option == u"-stylesheet"_s)
            return needsValue(all, i);
        return option.startsWith(u"-stylesheet="_s) || option == u"-widgetcount"_s || option == u"-qdevel"_s
            || option == u"-qdebug"_s;
    });
}

bool toolkitFindsItsDisplay(const QStringList& arguments, const QProcessEnvironment& environment,
                            const ToolkitDisplayServers& servers)
{
    QString platform = environment.value(u"QT_QPA_PLATFORM"_s);
    QString xDisplay = environment.value(u"DISPLAY"_s);
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        const QString option = arguments[i].startsWith(u"--"_s) ? arguments[i].mid(1) : arguments[i];
        if (option == u"-platform"_s)
            platform = arguments[++i];
        else if (option == u"-display"_s)
            xDisplay = arguments[++i];
    }
    const auto xAnswers = [&] { return !xDisplay.isEmpty() && servers.xServerAnswers(xDisplay); };
    if (platform.isEmpty())
        return servers.waylandCompositorAnswers() || xAnswers();
    for (const QString& entry : platform.split(u';', Qt::SkipEmptyParts)) {
        // "name:option=value,…" names the plugin before the colon.
        const QString name = entry.section(u':', 0, 0).trimmed();
        if (name.startsWith(u"xcb"_s)) {
            if (xAnswers())
                return true;
        } else if (name.startsWith(u"wayland"_s)) {
            if (servers.waylandCompositorAnswers())
                return true;
        } else {
            return true;
        }
    }
    return false;
}
