#include "Platform/Desktop/LoginItemService.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString autostartFolder(const TempHome& home)
{
    return home.paths().configHome() + u"/autostart"_s;
}

QByteArray entryStarting(const QByteArray& exec, const QByteArray& extra = {})
{
    return "[Desktop Entry]\nType=Application\nName=Dezavovuru V\nExec=" + exec + "\n" + extra;
}

} // namespace

TEST(LoginItemService, ExecQuotesThePathByTheDesktopEntryRules)
{
    const struct { QString program; QString exec; } cases[] = {
        {u"/usr/bin/dezavovuru"_s, uR"("/usr/bin/dezavovuru")"_s},
        {u"/opt/Vuro Apps/bin/dezavovuru"_s, uR"("/opt/Vuro Apps/bin/dezavovuru")"_s},
        {uR"(/opt/a"b/dezavovuru)"_s, uR"("/opt/a\\"b/dezavovuru")"_s},
        {uR"(/opt/a\b/dezavovuru)"_s, uR"("/opt/a\\\\b/dezavovuru")"_s},
        {u"/opt/100%/dezavovuru"_s, uR"("/opt/100%%/dezavovuru")"_s},
        {u"/opt/%U/dezavovuru"_s, uR"("/opt/%%U/dezavovuru")"_s},
        {u"/opt/$HOME/dezavovuru"_s, uR"("/opt/\\$HOME/dezavovuru")"_s},
        {u"/opt/a`id`/dezavovuru"_s, uR"("/opt/a\\`id\\`/dezavovuru")"_s},
        {u"/opt/it's; a & b|c/dezavovuru"_s, uR"("/opt/it's; a & b|c/dezavovuru")"_s},
        {u"/opt/tab\there/dezavovuru"_s, uR"("/opt/tab\there/dezavovuru")"_s},
        {u"/opt/line\nbreak/dezavovuru"_s, uR"("/opt/line\nbreak/dezavovuru")"_s},
        {u"/opt/Ünïcødé/dezavovuru"_s, uR"("/opt/Ünïcødé/dezavovuru")"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoginItemService::execValue(c.program), c.exec) << c.program;
        EXPECT_EQ(LoginItemService::execArguments(c.exec), QStringList{c.program}) << c.exec;
    }
}

TEST(LoginItemService, ExecArgumentsOfEntriesWrittenByOthers)
{
    const struct { QString exec; std::optional<QStringList> arguments; } cases[] = {
        {u"dezavovuru %U"_s, QStringList{u"dezavovuru"_s, u"%U"_s}},
        {u"/usr/bin/dezavovuru --action=capture"_s, QStringList{u"/usr/bin/dezavovuru"_s, u"--action=capture"_s}},
        {u"\"/opt/My Apps/dezavovuru\"  %U"_s, QStringList{u"/opt/My Apps/dezavovuru"_s, u"%U"_s}},
        {uR"(/opt/My\sApps)"_s, QStringList{u"/opt/My"_s, u"Apps"_s}},
        {u""_s, QStringList{}},
        {u"\"/opt/unclosed"_s, std::nullopt},
        {uR"("/opt/a\b")"_s, std::nullopt},
        {uR"("/opt/trailing\)"_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoginItemService::execArguments(c.exec), c.arguments) << c.exec;
}

TEST(LoginItemService, RegisterWritesAnEntryThatStartsThisCopyAndUnregisterRemovesIt)
{
    TempHome home;
    const QString program = u"/opt/Vuro \"Apps\"/100% $HOME/`x`\\bin/dezavovuru"_s;
    LoginItemService service(autostartFolder(home), program);
    EXPECT_EQ(service.entryFile(), autostartFolder(home) + u"/com.vuro.dadevoviza.desktop"_s);
    EXPECT_EQ(service.status(), LoginItemStatus::notRegistered);

    ASSERT_TRUE(service.registerItem().has_value());
    const QByteArray written = read(service.entryFile());
    EXPECT_TRUE(written.startsWith("[Desktop Entry]\nType=Application\n")) << written.constData();
    EXPECT_TRUE(written.contains(("\nExec=" + LoginItemService::execValue(program) + u"\n"_s).toUtf8())) << written.constData();
    EXPECT_EQ(service.status(), LoginItemStatus::enabled);
    // Registering again rewrites the same entry.
    ASSERT_TRUE(service.registerItem().has_value());
    EXPECT_EQ(read(service.entryFile()), written);

    ASSERT_TRUE(service.unregisterItem().has_value());
    EXPECT_FALSE(QFile::exists(service.entryFile()));
    EXPECT_EQ(service.status(), LoginItemStatus::notRegistered);
    // Nothing left to remove is no failure.
    EXPECT_TRUE(service.unregisterItem().has_value());
}

TEST(LoginItemService, StatusAndUnregisterOfEntriesOnDisk)
{
    const QString program = u"/home/u/build/Vuro Dezavovuru/dezavovuru"_s;
    const struct { const char* name; QByteArray contents; LoginItemStatus status; bool removedByUnregister; } cases[] = {
        {"this copy", entryStarting(R"("/home/u/build/Vuro Dezavovuru/dezavovuru")"), LoginItemStatus::enabled, true},
        {"this copy with arguments, path uncleaned",
         entryStarting(R"("/home/u/build//Vuro Dezavovuru/./dezavovuru" %U)"), LoginItemStatus::enabled, true},
        {"this copy, hidden", entryStarting(R"("/home/u/build/Vuro Dezavovuru/dezavovuru")", "Hidden=true\n"),
         LoginItemStatus::notRegistered, true},
        {"this copy, Hidden=false", entryStarting(R"("/home/u/build/Vuro Dezavovuru/dezavovuru")", "Hidden=false\n"),
         LoginItemStatus::enabled, true},
        {"the installed copy", entryStarting(R"("/usr/bin/dezavovuru")"), LoginItemStatus::notRegistered, false},
        {"the installed copy by name", entryStarting("dezavovuru %U"), LoginItemStatus::notRegistered, false},
        {"a path that only begins like this copy's", entryStarting(R"("/home/u/build/Vuro Dezavovuru/dezavovuru-old")"),
         LoginItemStatus::notRegistered, false},
        {"this path unquoted, read as two arguments", entryStarting("/home/u/build/Vuro Dezavovuru/dezavovuru"),
         LoginItemStatus::notRegistered, false},
        {"Exec in another group", "[Desktop Entry]\nType=Application\n[Desktop Action x]\n"
                                  "Exec=\"/home/u/build/Vuro Dezavovuru/dezavovuru\"\n",
         LoginItemStatus::notRegistered, false},
        {"a malformed Exec", entryStarting(R"("/home/u/build/Vuro Dezavovuru/dezavovuru)"), LoginItemStatus::notRegistered,
         false},
        {"no Exec", "[Desktop Entry]\nType=Application\n", LoginItemStatus::notRegistered, false},
    };
    for (const auto& c : cases) {
        TempHome home;
        LoginItemService service(autostartFolder(home), program);
        home.writeFile(u".config/autostart/com.vuro.dadevoviza.desktop"_s, c.contents);
        ASSERT_TRUE(QFile::exists(service.entryFile())) << c.name;
        EXPECT_EQ(service.status(), c.status) << c.name;
        EXPECT_TRUE(service.unregisterItem().has_value()) << c.name;
        EXPECT_EQ(!QFile::exists(service.entryFile()), c.removedByUnregister) << c.name;
        if (!c.removedByUnregister)
            EXPECT_EQ(read(service.entryFile()), c.contents) << c.name;
    }
}

TEST(LoginItemService, RegisterReplacesAnotherCopysEntry)
{
    TempHome home;
    home.writeFile(u".config/autostart/com.vuro.dadevoviza.desktop"_s, entryStarting("\"/opt/old/dezavovuru\""));
    LoginItemService service(autostartFolder(home), u"/usr/bin/dezavovuru"_s);
    ASSERT_TRUE(service.registerItem().has_value());
    EXPECT_EQ(service.status(), LoginItemStatus::enabled);
    EXPECT_EQ(LoginItemService::execArguments(u"\"/usr/bin/dezavovuru\""_s), QStringList{u"/usr/bin/dezavovuru"_s});
}

TEST(LoginItemService, FailuresAreValuesWithADescription)
{
    TempHome home;
    // The autostart folder's place is taken by a file.
    home.writeFile(u".config/autostart"_s, "not a folder");
    LoginItemService service(autostartFolder(home), u"/usr/bin/dezavovuru"_s);
    const auto written = service.registerItem();
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().code, LoginItemError::Code::writeFailed);
    EXPECT_TRUE(written.error().description().startsWith(u"The autostart entry "_s + service.entryFile() + u" could not be written: "_s))
        << written.error().description();
    EXPECT_EQ(service.status(), LoginItemStatus::notRegistered);

    LoginItemService nameless(autostartFolder(home), QString());
    EXPECT_EQ(nameless.status(), LoginItemStatus::notFound);
    const auto refused = nameless.registerItem();
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().code, LoginItemError::Code::programUnknown);
}
