#include "Platform/Desktop/SystemShortcutReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using A = SystemScreenshotAction;

inline void PrintTo(const ShortcutConfig& c, std::ostream* os)
{
    *os << "{" << c.keyCode << ", 0x" << std::hex << c.modifiers << std::dec << "}";
}

namespace {

constexpr uint32_t kCmd = ShortcutConfig::commandMask;
constexpr uint32_t kShift = ShortcutConfig::shiftMask;
constexpr uint32_t kOpt = ShortcutConfig::optionMask;
constexpr uint32_t kCtl = ShortcutConfig::controlMask;

void writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(contents);
}

// The entries of an action, their keys flattened in order.
std::vector<ShortcutConfig> keysOf(const std::vector<SystemShortcutEntry>& entries, A action)
{
    std::vector<ShortcutConfig> keys;
    for (const auto& entry : entries)
        if (entry.action == action)
            keys.insert(keys.end(), entry.shortcuts.begin(), entry.shortcuts.end());
    return keys;
}

}  // namespace

TEST(SystemShortcutReader, GtkAccelerators)
{
    const struct { QString text; std::optional<ShortcutConfig> expected; } cases[] = {
        {u"<Primary><Shift>4"_s, ShortcutConfig{21, kCmd | kShift}},
        {u"<Control><Shift>3"_s, ShortcutConfig{20, kCmd | kShift}},
        {u"<Ctrl><Alt>a"_s, ShortcutConfig{0, kCmd | kOpt}},
        {u"<Super><Shift>S"_s, ShortcutConfig{1, kCtl | kShift}},
        {u"<Mod4>r"_s, ShortcutConfig{15, kCtl}},
        {u"<Mod1>F5"_s, ShortcutConfig{96, kOpt}},
        {u"<Primary>dollar"_s, ShortcutConfig{21, kCmd | kShift}},  // the shifted 4
        {u"<Primary>Page_Up"_s, ShortcutConfig{116, kCmd}},
        {u"<Shift>space"_s, ShortcutConfig{49, kShift}},
        {u"<Primary>minus"_s, ShortcutConfig{27, kCmd}},
        {u"<Primary>1"_s, ShortcutConfig{18, kCmd}},  // the main row, not the keypad
        {u"Print"_s, ShortcutConfig{105, 0}},         // in F13's place
        {u"<Shift>Print"_s, ShortcutConfig{105, kShift}},
        {u"<Primary>F13"_s, std::nullopt},            // no place in the stored form
        {u"<Hyper>a"_s, std::nullopt},
        {u"<Meta>a"_s, std::nullopt},
        {u"<Primary"_s, std::nullopt},
        {u"<Primary>"_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"<Primary>Fn"_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemShortcutReader::parseGtkAccelerator(c.text), c.expected) << c.text.toStdString();
}

TEST(SystemShortcutReader, GVariantStringTexts)
{
    const struct { QString text; std::optional<QStringList> expected; } cases[] = {
        {u"['<Shift>Print']"_s, QStringList{u"<Shift>Print"_s}},
        {u"['<Primary>3', '<Shift>Print']"_s, QStringList{u"<Primary>3"_s, u"<Shift>Print"_s}},
        {u"@as []"_s, QStringList{}},
        {u"[]"_s, QStringList{}},
        {u"'Print'"_s, QStringList{u"Print"_s}},
        {u"''"_s, QStringList{u""_s}},
        {u"[\"it's\"]"_s, QStringList{u"it's"_s}},
        {u"['a\\'b']"_s, QStringList{u"a'b"_s}},
        {u"['a',]"_s, std::nullopt},
        {u"['a' 'b']"_s, std::nullopt},
        {u"['a'"_s, std::nullopt},
        {u"['unterminated]"_s, std::nullopt},
        {u"'a', 'b'"_s, std::nullopt},
        {u"true"_s, std::nullopt},
        {u"uint32 5"_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemShortcutReader::parseGVariantStrings(c.text), c.expected) << c.text.toStdString();
}

TEST(SystemShortcutReader, KdeShortcutTexts)
{
    const struct { QString text; std::optional<ShortcutConfig> expected; } cases[] = {
        {u"Meta+Shift+S"_s, ShortcutConfig{1, kCtl | kShift}},
        {u"Ctrl+Shift+4"_s, ShortcutConfig{21, kCmd | kShift}},
        {u"Ctrl+Alt+R"_s, ShortcutConfig{15, kCmd | kOpt}},
        {u"Ctrl+$"_s, ShortcutConfig{21, kCmd | kShift}},
        {u"Meta+PgUp"_s, ShortcutConfig{116, kCtl}},
        {u"Alt+F12"_s, ShortcutConfig{111, kOpt}},
        {u"Meta+Shift+Print"_s, ShortcutConfig{105, kCtl | kShift}},
        {u"Print"_s, ShortcutConfig{105, 0}},
        {u"Ctrl+F13"_s, std::nullopt},
        {u"none"_s, std::nullopt},
        {u"Ctrl+A, Ctrl+B"_s, std::nullopt},  // a sequence of two presses is never a hot key
        {u""_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemShortcutReader::parseKdeShortcut(c.text), c.expected) << c.text.toStdString();
}

TEST(SystemShortcutReader, GnomeListingBecomesEntriesByAction)
{
    const QString listing = uR"(org.gnome.shell.keybindings screenshot ['<Primary><Shift>3', '<Shift>Print']
org.gnome.shell.keybindings screenshot-window ['<Alt>Print']
org.gnome.shell.keybindings show-screenshot-ui @as []
org.gnome.shell.keybindings show-screen-recording-ui ['<Primary><Shift><Alt>r']
org.gnome.settings-daemon.plugins.media-keys area-screenshot '<Primary><Shift>4'
org.gnome.settings-daemon.plugins.media-keys area-screenshot-clip ['<Primary><Shift><Super>4']
org.gnome.settings-daemon.plugins.media-keys screenshot-clip not a value
org.gnome.settings-daemon.plugins.media-keys volume-up ['<Primary>3']
garbage
)"_s;
    const auto entries = SystemShortcutReader::gnomeEntries(listing);
    // Window shots and volume keys have no counterpart among the screenshot shortcuts.
    EXPECT_EQ(entries.size(), 6u);
    EXPECT_EQ(keysOf(entries, A::screenToFile), (std::vector<ShortcutConfig>{{20, kCmd | kShift}, {105, kShift}}));
    EXPECT_EQ(keysOf(entries, A::areaToFile), (std::vector<ShortcutConfig>{{21, kCmd | kShift}}));
    EXPECT_EQ(keysOf(entries, A::areaToClipboard), (std::vector<ShortcutConfig>{{21, kCmd | kShift | kCtl}}));
    EXPECT_EQ(keysOf(entries, A::screenshotOptions), (std::vector<ShortcutConfig>{{15, kCmd | kShift | kOpt}}));
    EXPECT_TRUE(keysOf(entries, A::screenToClipboard).empty());  // unreadable value: listed, bound to nothing
    EXPECT_EQ(entries.front().origin, u"org.gnome.shell.keybindings screenshot"_s);
}

TEST(SystemShortcutReader, KdeFileBecomesEntriesByAction)
{
    // Plasma 6 keeps changed keys under [services][…]; they win over the older group's.
    const QByteArray contents = R"([kwin]
Window Close=Alt+F4,Alt+F4,Close Window

[org.kde.spectacle.desktop]
FullScreenScreenShot=Shift+Print\tCtrl+Shift+3,Shift+Print,Capture Entire Desktop
RectangularRegionScreenShot=Meta+Shift+Print,Meta+Shift+Print,Capture Rectangular Region
ActiveWindowScreenShot=Meta+Print,Meta+Print,Capture Active Window
_launch=none,Print,Launch Spectacle
_k_friendly_name=Spectacle

[services][org.kde.spectacle.desktop]
RectangularRegionScreenShot=Ctrl+Shift+4
RecordRegion[$i]=Meta+Shift+R
)";
    const auto entries = SystemShortcutReader::kdeEntries(contents);
    EXPECT_EQ(keysOf(entries, A::screenToFile), (std::vector<ShortcutConfig>{{105, kShift}, {20, kCmd | kShift}}));
    EXPECT_EQ(keysOf(entries, A::areaToFile), (std::vector<ShortcutConfig>{{21, kCmd | kShift}}));
    EXPECT_EQ(keysOf(entries, A::screenshotOptions), (std::vector<ShortcutConfig>{{15, kCtl | kShift}}));
    EXPECT_TRUE(keysOf(entries, A::areaToClipboard).empty());
    // _launch is there but switched off.
    const auto launch = std::ranges::find_if(entries, [](const auto& e) { return e.origin.endsWith(u"_launch"_s); });
    ASSERT_NE(launch, entries.end());
    EXPECT_TRUE(launch->shortcuts.empty());
    EXPECT_EQ(launch->origin, u"kglobalshortcutsrc org.kde.spectacle.desktop _launch"_s);
}

TEST(SystemShortcutReader, KdeFileIsReadFromTheConfigFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env;
    env.insert(u"XDG_CONFIG_HOME"_s, home.path());
    SystemShortcutReader::Options options;
    options.environment = env;
    options.currentDesktop = u"KDE"_s;
    // Nothing to read yet.
    EXPECT_FALSE(SystemShortcutReader(options).read().has_value());

    writeFile(home.filePath(u"kglobalshortcutsrc"_s), "[spectacle]\nFullScreenScreenShot=Ctrl+Shift+3,Shift+Print,Full\n");
    const auto snapshot = SystemShortcutReader(options).read();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->sources, QStringList{u"kglobalshortcutsrc"_s});
    EXPECT_EQ(keysOf(snapshot->entries, A::screenToFile), (std::vector<ShortcutConfig>{{20, kCmd | kShift}}));
}

TEST(SystemShortcutReader, GnomeKeysAreReadThroughGsettings)
{
    const QString compiler = QStandardPaths::findExecutable(u"glib-compile-schemas"_s);
    const QString gsettings = QStandardPaths::findExecutable(u"gsettings"_s);
    if (compiler.isEmpty() || gsettings.isEmpty())
        GTEST_SKIP() << "gsettings and glib-compile-schemas are needed";

    // The shell's schema of our own, values in GSettings' key-file backend.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString schemas = dir.filePath(u"schemas"_s);
    writeFile(schemas + u"/org.gnome.shell.keybindings.gschema.xml"_s, R"(<schemalist>
  <schema id="org.gnome.shell.keybindings" path="/org/gnome/shell/keybindings/">
    <key name="screenshot" type="as"><default>['&lt;Shift&gt;Print']</default></key>
    <key name="show-screenshot-ui" type="as"><default>['&lt;Primary&gt;&lt;Shift&gt;5']</default></key>
    <key name="show-screen-recording-ui" type="as"><default>[]</default></key>
  </schema>
</schemalist>
)");
    ASSERT_EQ(QProcess::execute(compiler, {schemas}), 0);
    writeFile(dir.filePath(u"config/glib-2.0/settings/keyfile"_s),
              "[org/gnome/shell/keybindings]\nscreenshot=['<Primary><Shift>3', '<Shift>Print']\n");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"GSETTINGS_SCHEMA_DIR"_s, schemas);
    env.insert(u"GSETTINGS_BACKEND"_s, u"keyfile"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
    SystemShortcutReader::Options options;
    options.gsettingsProgram = gsettings;
    options.environment = env;
    options.currentDesktop = u"ubuntu:GNOME"_s;

    const auto snapshot = SystemShortcutReader(options).read();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->sources, QStringList{u"gsettings"_s});
    EXPECT_EQ(snapshot->entries.size(), 3u);  // the media-keys schema is not installed: skipped
    EXPECT_EQ(keysOf(snapshot->entries, A::screenToFile), (std::vector<ShortcutConfig>{{20, kCmd | kShift}, {105, kShift}}));
    EXPECT_EQ(keysOf(snapshot->entries, A::screenshotOptions), (std::vector<ShortcutConfig>{{23, kCmd | kShift}}));
}

TEST(SystemShortcutReader, NothingReadableGivesNothing)
{
    QTemporaryDir home;
    QProcessEnvironment env;
    env.insert(u"XDG_CONFIG_HOME"_s, home.path());
    SystemShortcutReader::Options options;
    options.environment = env;
    options.gsettingsProgram = home.filePath(u"no-such-program"_s);
    options.currentDesktop = QString();  // neither desktop named: both are tried
    EXPECT_FALSE(SystemShortcutReader(options).read().has_value());
}

TEST(SystemShortcutReader, DesktopChoosesSourcesAndSettingsProgram)
{
    QTemporaryDir home;
    writeFile(home.filePath(u"kglobalshortcutsrc"_s), "[spectacle]\n_launch=Ctrl+Shift+5,Print,Launch\n");
    const struct { QString desktop; bool readsKde; std::optional<QString> program; QStringList arguments; } cases[] = {
        {u"GNOME"_s, false, u"gnome-control-center"_s, {u"keyboard"_s}},
        {u"ubuntu:GNOME"_s, false, u"gnome-control-center"_s, {u"keyboard"_s}},
        {u"KDE"_s, true, u"systemsettings"_s, {u"kcm_keys"_s}},
        {u"XFCE"_s, true, std::nullopt, {}},
        {u""_s, true, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env;
        env.insert(u"XDG_CONFIG_HOME"_s, home.path());
        SystemShortcutReader::Options options;
        options.environment = env;
        options.gsettingsProgram = home.filePath(u"no-such-program"_s);
        options.currentDesktop = c.desktop;
        const SystemShortcutReader reader(options);
        EXPECT_EQ(reader.read().has_value(), c.readsKde) << c.desktop.toStdString();
        const auto command = reader.keyboardSettingsCommand();
        EXPECT_EQ(command ? std::optional(command->program) : std::nullopt, c.program) << c.desktop.toStdString();
        if (command) {
            EXPECT_EQ(command->arguments, c.arguments);
        }
    }
}
