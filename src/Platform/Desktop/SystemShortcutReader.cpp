#include "Platform/Desktop/SystemShortcutReader.h"

#include "Platform/X11/KeyCodeMapping.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QProcess>

#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using A = SystemScreenshotAction;

struct GnomeKey {
    QStringView schema;
    QStringView key;
    SystemScreenshotAction action;
};
constexpr QStringView kShellSchema = u"org.gnome.shell.keybindings";
constexpr QStringView kMediaKeysSchema = u"org.gnome.settings-daemon.plugins.media-keys";
// GNOME 42 and later keep the screenshot keys in the shell; older versions in the media keys.
constexpr GnomeKey kGnomeKeys[] = {
    {kShellSchema, u"screenshot", A::screenToFile},
    {kShellSchema, u"show-screenshot-ui", A::screenshotOptions},
    {kShellSchema, u"show-screen-recording-ui", A::screenshotOptions},
    {kMediaKeysSchema, u"screenshot", A::screenToFile},
    {kMediaKeysSchema, u"screenshot-clip", A::screenToClipboard},
    {kMediaKeysSchema, u"area-screenshot", A::areaToFile},
    {kMediaKeysSchema, u"area-screenshot-clip", A::areaToClipboard},
    {kMediaKeysSchema, u"screencast", A::screenshotOptions},
};

struct KdeAction {
    QStringView name;
    SystemScreenshotAction action;
};
constexpr KdeAction kKdeActions[] = {
    {u"RectangularRegionScreenShot", A::areaToFile},
    {u"FullScreenScreenShot", A::screenToFile},
    {u"_launch", A::screenshotOptions},
    {u"RecordRegion", A::screenshotOptions},
    {u"RecordScreen", A::screenshotOptions},
};
// Spectacle's groups, strongest first: Plasma 6 keeps changed keys under [services][…] with the keys
// alone; earlier versions "active,default,name" under the component's name.
constexpr QStringView kKdeServicesGroup = u"services/org.kde.spectacle.desktop";
constexpr QStringView kKdeGroups[] = {kKdeServicesGroup, u"org.kde.spectacle.desktop", u"spectacle"};

struct KeyName {
    QStringView name;
    uint32_t keyCode;
    bool shifted;  // the symbol is the key's shifted level on a US keyboard
};
// Key names of GTK (X keysym names) and Qt's portable text that are not the key's own character.
constexpr KeyName kToolkitKeyNames[] = {
    {u"Return", 36, false}, {u"Tab", 48, false}, {u"space", 49, false}, {u"BackSpace", 51, false},
    {u"Escape", 53, false}, {u"Esc", 53, false}, {u"Delete", 117, false}, {u"Del", 117, false},
    {u"Home", 115, false}, {u"End", 119, false}, {u"Page_Up", 116, false}, {u"Prior", 116, false},
    {u"PgUp", 116, false}, {u"Page_Down", 121, false}, {u"Next", 121, false}, {u"PgDown", 121, false},
    {u"Left", 123, false}, {u"Right", 124, false}, {u"Up", 126, false}, {u"Down", 125, false},
    {u"Insert", 114, false}, {u"Ins", 114, false}, {u"KP_Enter", 76, false}, {u"Enter", 76, false},
    {u"minus", 27, false}, {u"-", 27, false}, {u"equal", 24, false}, {u"=", 24, false},
    {u"bracketleft", 33, false}, {u"[", 33, false}, {u"bracketright", 30, false}, {u"]", 30, false},
    {u"backslash", 42, false}, {u"\\", 42, false}, {u"semicolon", 41, false}, {u";", 41, false},
    {u"apostrophe", 39, false}, {u"'", 39, false}, {u"comma", 43, false}, {u",", 43, false},
    {u"period", 47, false}, {u".", 47, false}, {u"slash", 44, false}, {u"/", 44, false},
    {u"grave", 50, false}, {u"`", 50, false},
    {u"exclam", 18, true}, {u"!", 18, true}, {u"at", 19, true}, {u"@", 19, true},
    {u"numbersign", 20, true}, {u"#", 20, true}, {u"dollar", 21, true}, {u"$", 21, true},
    {u"percent", 23, true}, {u"%", 23, true}, {u"asciicircum", 22, true}, {u"^", 22, true},
    {u"ampersand", 26, true}, {u"&", 26, true}, {u"asterisk", 28, true}, {u"*", 28, true},
    {u"parenleft", 25, true}, {u"(", 25, true}, {u"parenright", 29, true}, {u")", 29, true},
    {u"underscore", 27, true}, {u"_", 27, true}, {u"plus", 24, true}, {u"+", 24, true},
    {u"braceleft", 33, true}, {u"{", 33, true}, {u"braceright", 30, true}, {u"}", 30, true},
    {u"bar", 42, true}, {u"|", 42, true}, {u"colon", 41, true}, {u":", 41, true},
    {u"quotedbl", 39, true}, {u"\"", 39, true}, {u"less", 43, true}, {u"<", 43, true},
    {u"greater", 47, true}, {u">", 47, true}, {u"question", 44, true}, {u"?", 44, true},
    {u"asciitilde", 50, true}, {u"~", 50, true},
};

// The key's place in the stored form, with Shift when the name is a shifted symbol.
std::optional<ShortcutConfig> keyForName(QStringView name)
{
    if (name.isEmpty())
        return std::nullopt;
    for (const auto& entry : kToolkitKeyNames)
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return ShortcutConfig{entry.keyCode, entry.shifted ? ShortcutConfig::shiftMask : 0u};
    // Letters, digits and function keys by the names of a US keyboard; the main block comes first.
    for (uint32_t code = 0; code < 128; ++code) {
        const QString known = ShortcutConfig::keyCodeToString(code);
        if (known == u"?"_s || known == u"Fn"_s)
            continue;
        if (name.compare(known, Qt::CaseInsensitive) == 0 && (known.size() > 1 || known.at(0).isLetterOrNumber()))
            return ShortcutConfig{code, 0};
    }
    return std::nullopt;
}

std::optional<uint32_t> gtkModifier(QStringView name)
{
    const auto is = [&](QStringView n) { return name.compare(n, Qt::CaseInsensitive) == 0; };
    if (is(u"Primary") || is(u"Control") || is(u"Ctrl") || is(u"Ctl"))
        return ShortcutConfig::commandMask;
    if (is(u"Shift"))
        return ShortcutConfig::shiftMask;
    if (is(u"Alt") || is(u"Mod1"))
        return ShortcutConfig::optionMask;
    if (is(u"Super") || is(u"Mod4"))
        return ShortcutConfig::controlMask;
    return std::nullopt;  // Meta, Hyper and the other X modifiers have no place in the stored form
}

// KConfig's escapes in a value.
QString unescapeKConfig(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 't': out += u'\t'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 's': out += u' '; break;
        default: out += next; break;
        }
    }
    return out;
}

std::vector<ShortcutConfig> kdeShortcuts(const QString& active)
{
    std::vector<ShortcutConfig> shortcuts;
    for (const QString& part : active.split(u'\t', Qt::SkipEmptyParts)) {
        if (part.trimmed().compare(u"none"_s, Qt::CaseInsensitive) == 0)
            continue;
        if (const auto config = SystemShortcutReader::parseKdeShortcut(part.trimmed()))
            shortcuts.push_back(*config);
    }
    return shortcuts;
}

bool desktopNamed(const QString& currentDesktop, QStringView name)
{
    for (const QString& part : currentDesktop.split(u':', Qt::SkipEmptyParts))
        if (part.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

SystemShortcutReader::Options SystemShortcutReader::systemOptions()
{
    Options options;
    options.currentDesktop = options.environment.value(u"XDG_CURRENT_DESKTOP"_s);
    return options;
}

SystemShortcutReader::SystemShortcutReader(Options options) : m_options(std::move(options)) {}

bool SystemShortcutReader::readsGnome() const
{
    const bool gnome = desktopNamed(m_options.currentDesktop, u"GNOME");
    return gnome || !desktopNamed(m_options.currentDesktop, u"KDE");
}

bool SystemShortcutReader::readsKde() const
{
    const bool kde = desktopNamed(m_options.currentDesktop, u"KDE");
    return kde || !desktopNamed(m_options.currentDesktop, u"GNOME");
}

std::optional<SystemShortcutSnapshot> SystemShortcutReader::read() const
{
    SystemShortcutSnapshot snapshot;
    if (readsGnome()) {
        bool any = false;
        for (const QStringView schema : {kShellSchema, kMediaKeysSchema}) {
            const auto listing = runGsettings(schema.toString());
            if (!listing)
                continue;
            any = true;
            for (auto& entry : gnomeEntries(*listing))
                snapshot.entries.push_back(std::move(entry));
        }
        if (any)
            snapshot.sources << u"gsettings"_s;
    }
    if (readsKde()) {
        QFile file(kdeFile());
        if (file.open(QIODevice::ReadOnly)) {
            snapshot.sources << u"kglobalshortcutsrc"_s;
            for (auto& entry : kdeEntries(file.readAll()))
                snapshot.entries.push_back(std::move(entry));
        }
    }
    if (snapshot.sources.isEmpty())
        return std::nullopt;
    return snapshot;
}

std::optional<SystemShortcutReader::Command> SystemShortcutReader::keyboardSettingsCommand() const
{
    if (desktopNamed(m_options.currentDesktop, u"GNOME"))
        return Command{u"gnome-control-center"_s, {u"keyboard"_s}};
    if (desktopNamed(m_options.currentDesktop, u"KDE"))
        return Command{u"systemsettings"_s, {u"kcm_keys"_s}};
    return std::nullopt;
}

std::optional<QString> SystemShortcutReader::runGsettings(const QString& schema) const
{
    QProcess process;
    process.setProcessEnvironment(m_options.environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(m_options.gsettingsProgram, {u"list-recursively"_s, schema});
    if (!process.waitForStarted(m_options.programTimeoutMs))
        return std::nullopt;
    if (!process.waitForFinished(m_options.programTimeoutMs)) {
        process.kill();
        process.waitForFinished(m_options.programTimeoutMs);
        return std::nullopt;
    }
    // gsettings answers 1 with "No such schema" where the desktop is not installed.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString SystemShortcutReader::kdeFile() const
{
    QString home = m_options.configHome;
    if (home.isEmpty()) {
        home = m_options.environment.value(u"XDG_CONFIG_HOME"_s);
        // Relative XDG values are ignored, as the XDG rules say.
        if (!QDir::isAbsolutePath(home))
            home = m_options.environment.value(u"HOME"_s, QDir::homePath()) + u"/.config"_s;
    }
    return home + u"/kglobalshortcutsrc"_s;
}

std::optional<ShortcutConfig> SystemShortcutReader::parseGtkAccelerator(QStringView text)
{
    text = text.trimmed();
    uint32_t mask = 0;
    while (text.startsWith(u'<')) {
        const qsizetype close = text.indexOf(u'>');
        if (close < 0)
            return std::nullopt;
        const auto modifier = gtkModifier(text.mid(1, close - 1));
        if (!modifier)
            return std::nullopt;
        mask |= *modifier;
        text = text.mid(close + 1);
    }
    auto key = keyForName(text);
    if (!key)
        return std::nullopt;
    key->modifiers |= mask;
    return key;
}

std::optional<QStringList> SystemShortcutReader::parseGVariantStrings(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u"@as"))
        text = text.mid(3).trimmed();
    const bool isArray = text.startsWith(u'[');
    if (isArray) {
        if (!text.endsWith(u']'))
            return std::nullopt;
        text = text.mid(1, text.size() - 2);
    }
    QStringList strings;
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < text.size() && text[i].isSpace())
            ++i;
    };
    skipSpaces();
    while (i < text.size()) {
        const QChar quote = text[i];
        if (quote != u'\'' && quote != u'"')
            return std::nullopt;
        QString value;
        bool closed = false;
        for (++i; i < text.size(); ++i) {
            if (text[i] == u'\\' && i + 1 < text.size()) {
                value += text[++i];
            } else if (text[i] == quote) {
                closed = true;
                ++i;
                break;
            } else {
                value += text[i];
            }
        }
        if (!closed)
            return std::nullopt;
        strings << value;
        skipSpaces();
        if (i == text.size())
            break;
        if (!isArray || text[i] != u',')
            return std::nullopt;
        ++i;
        skipSpaces();
        if (i == text.size())
            return std::nullopt;
    }
    if (!isArray && strings.size() != 1)
        return std::nullopt;
    return strings;
}

std::optional<ShortcutConfig> SystemShortcutReader::parseKdeShortcut(QStringView text)
{
    const QKeySequence sequence = QKeySequence::fromString(text.toString(), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return std::nullopt;
    const QKeyCombination combination = sequence[0];
    if (combination.keyboardModifiers() & Qt::KeypadModifier)
        return std::nullopt;
    const QString keyName = QKeySequence(combination.key()).toString(QKeySequence::PortableText);
    auto key = keyForName(keyName);
    if (!key)
        return std::nullopt;
    key->modifiers |= KeyCodeMapping::carbonMask(combination.keyboardModifiers());
    return key;
}

std::vector<SystemShortcutEntry> SystemShortcutReader::gnomeEntries(const QString& listing)
{
    std::vector<SystemShortcutEntry> entries;
    for (const QStringView line : QStringView(listing).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype first = line.indexOf(u' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(u' ', first + 1);
        if (second < 0)
            continue;
        const QStringView schema = line.left(first);
        const QStringView key = line.mid(first + 1, second - first - 1);
        for (const auto& known : kGnomeKeys) {
            if (known.schema != schema || known.key != key)
                continue;
            SystemShortcutEntry entry{known.action, schema.toString() + u' ' + key.toString(), {}};
            for (const QString& accelerator : parseGVariantStrings(line.mid(second + 1)).value_or(QStringList{}))
                if (const auto config = parseGtkAccelerator(accelerator))
                    entry.shortcuts.push_back(*config);
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::vector<SystemShortcutEntry> SystemShortcutReader::kdeEntries(const QByteArray& contents)
{
    // group → action → its active keys, unescaped
    std::map<QString, std::map<QString, QString>> groups;
    QString group;
    const QString text = QString::fromUtf8(contents);
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[')) {
            // "[services][org.kde.spectacle.desktop]" → "services/org.kde.spectacle.desktop"
            QString name = trimmed.toString();
            name.replace(u"]["_s, u"/"_s);
            group = name.mid(1, name.size() - 2);
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals <= 0)
            continue;
        QStringView key = trimmed.left(equals).trimmed();
        if (const qsizetype flags = key.indexOf(u'['); flags > 0)
            key = key.left(flags);
        QString value = unescapeKConfig(trimmed.mid(equals + 1));
        if (group != kKdeServicesGroup)
            value = value.section(u',', 0, 0);  // "active,default,friendly name"
        groups[group][key.toString()] = value;
    }

    std::vector<SystemShortcutEntry> entries;
    for (const auto& known : kKdeActions) {
        for (const QStringView groupName : kKdeGroups) {
            const auto g = groups.find(groupName.toString());
            if (g == groups.end())
                continue;
            const auto a = g->second.find(known.name.toString());
            if (a == g->second.end())
                continue;
            entries.push_back({known.action, u"kglobalshortcutsrc "_s + groupName.toString() + u' ' + known.name.toString(),
                               kdeShortcuts(a->second)});
            break;
        }
    }
    return entries;
}
