#include "App/SettingsCatalogue.h"
#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationSection.h"
#include "support/TempHome.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QSet<QString> keysOf(const std::vector<AnySetting>& settings)
{
    QSet<QString> keys;
    for (const AnySetting& setting : settings)
        keys.insert(settingKey(setting).toString());
    return keys;
}

struct SourceFile {
    QString path;  // relative to the source folder
    QString text;
};

QList<SourceFile> sources()
{
    QList<SourceFile> files;
    const QString root = QStringLiteral(DZ_SOURCE_DIR "/src");
    QDirIterator it(root, {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        files.append({file.fileName().mid(root.size() + 1), QString::fromUtf8(file.readAll())});
    }
    return files;
}

// `inline constexpr Setting<bool> name{u"key", …}` or `{.key = u"key", …}`: key → declaring file.
QHash<QString, QString> declarationsInSources(const QList<SourceFile>& files)
{
    static const QRegularExpression declaration(
        uR"re(^\s*inline\s+constexpr\s+Setting<[^>]+>\s+\w+\s*\{\s*(?:\.key\s*=\s*)?u"([^"]+)")re"_s,
        QRegularExpression::MultilineOption);
    QHash<QString, QString> found;
    for (const SourceFile& file : files)
        for (const QRegularExpressionMatch& match : declaration.globalMatch(file.text))
            found.insert(match.captured(1), file.path);
    return found;
}

} // namespace

TEST(SettingDeclarations, EachKeyIsDeclaredOnceWithADefaultItsOwnRangeAndValuesAllow)
{
    QSet<QString> seen;
    for (const AnySetting& setting : SettingsCatalogue::all()) {
        const QString key = settingKey(setting).toString();
        EXPECT_FALSE(key.isEmpty());
        EXPECT_FALSE(seen.contains(key)) << key << " is declared twice";
        seen.insert(key);
        std::visit(
            [&](const auto* s) {
                using T = typename std::remove_cvref_t<decltype(*s)>::Value;
                if constexpr (std::is_same_v<T, qint64> || std::is_same_v<T, double>)
                    EXPECT_TRUE(s->range.contains(double(s->defaultValue))) << key << ": the default is outside its range";
                if constexpr (std::is_same_v<T, QString>)
                    EXPECT_TRUE(s->allows(s->defaultValue)) << key << ": the default is not an allowed value";
            },
            setting);
    }
}

TEST(SettingDeclarations, RegisteringGivesEveryDefaultAndStoresNothing)
{
    UserDefaults defaults{QString()};
    SettingsCatalogue::registerDefaults(defaults);
    for (const AnySetting& setting : SettingsCatalogue::all()) {
        const QString key = settingKey(setting).toString();
        const QVariant expected = settingDefault(setting);
        if (expected.isValid())
            EXPECT_EQ(defaults.value(key), expected) << key;
        else
            EXPECT_FALSE(defaults.value(key).isValid()) << key;
    }
    EXPECT_TRUE(defaults.storedKeys().isEmpty());
}

// A setting is in config.toml exactly when its declaration does not say otherwise, and on a
// pane exactly when its declaration does not say otherwise.
TEST(SettingDeclarations, EachIsInTheConfigFileAndOnAPaneUnlessMarked)
{
    const QSet<QString> inFile = keysOf(VuroConfigurationSections::mappedSettings());
    const QSet<QString> onPane = keysOf(PreferencesSettingBindings::all());
    QSet<QString> declared;
    for (const AnySetting& setting : SettingsCatalogue::all()) {
        const QString key = settingKey(setting).toString();
        declared.insert(key);
        const SettingReach reach = settingReach(setting);
        EXPECT_EQ(inFile.contains(key), reachesConfigFile(reach)) << key << (inFile.contains(key)
                                                                              ? " is in config.toml but marked as not in it"
                                                                              : " is in no config.toml table and not marked");
        EXPECT_EQ(onPane.contains(key), reachesPane(reach)) << key << (onPane.contains(key) ? " is on a pane but marked as not on one"
                                                                                            : " is bound by no pane and not marked");
    }
    for (const QString& key : inFile)
        EXPECT_TRUE(declared.contains(key)) << key << " is in config.toml but not in the catalogue";
    for (const QString& key : onPane)
        EXPECT_TRUE(declared.contains(key)) << key << " is on a pane but not in the catalogue";
}

// Every declaration in the sources is in the catalogue, and no source but the declaring one
// spells a declared key.
TEST(SettingDeclarations, EveryDeclarationIsCataloguedAndItsKeyWrittenOnlyThere)
{
    const QList<SourceFile> files = sources();
    ASSERT_FALSE(files.isEmpty());
    const QHash<QString, QString> declaredIn = declarationsInSources(files);
    QSet<QString> catalogued;
    for (const AnySetting& setting : SettingsCatalogue::all())
        catalogued.insert(settingKey(setting).toString());
    for (auto it = declaredIn.cbegin(); it != declaredIn.cend(); ++it)
        EXPECT_TRUE(catalogued.contains(it.key())) << it.key() << " (" << it.value() << ") is not in the catalogue";

    static const QRegularExpression literal(uR"re("([A-Za-z][A-Za-z0-9_.]*)")re"_s);
    for (const SourceFile& file : files) {
        const QStringList lines = file.text.split(u'\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            for (const QRegularExpressionMatch& match : literal.globalMatch(lines[line])) {
                const QString key = match.captured(1);
                if (catalogued.contains(key) && declaredIn.value(key) != file.path)
                    ADD_FAILURE() << file.path << ":" << line + 1 << " spells " << key << ", declared in "
                                  << declaredIn.value(key, u"no source"_s);
            }
        }
    }
}

TEST(SettingDeclarations, TheBuiltInFlagsAreRegisteredWithoutStoringAndAStoredValueWins)
{
    TempHome home;
    UserDefaults d(home.paths().userDefaultsFile());
    d.set(u"playSounds"_s, true);
    SettingsCatalogue::registerDefaults(d);

    const struct { QString key; bool value; } cases[] = {
        {u"quickAccess.playSounds"_s, false},          {u"floatingDadevoviza.enabled"_s, false},
        {u"dadevoviza.autoDetectWindowUnderCursor"_s, true}, {u"dadevoviza.autoDetectElementUnderCursor"_s, false},
        {u"dadevoviza.showMagnifierByDefault"_s, true}, {u"dadevoviza.showMagnifierColorPanel"_s, true},
        {u"ocr.successNotificationEnabled"_s, false},  {u"recording.rememberLastArea"_s, false},
        {u"annotate.rememberLastTool"_s, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d.boolValue(c.key), c.value) << c.key;
        EXPECT_FALSE(d.hasStoredValue(c.key)) << c.key;
    }
    EXPECT_EQ(d.boolValue(u"playSounds"_s), true);
    d.remove(u"playSounds"_s);
    EXPECT_EQ(d.boolValue(u"playSounds"_s), false);
    EXPECT_EQ(d.storedKeys(), QStringList());
    // Registration is not persisted.
    UserDefaults reread(home.paths().userDefaultsFile());
    EXPECT_FALSE(reread.value(u"dadevoviza.showMagnifierByDefault"_s).isValid());
}
