#include "Services/Configuration/VuroConfigurationSection.h"
#include "Services/Localization/AppLanguageManager.h"

#include "ConfigurationTableFixture.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The program's services behind [general], [updates] and [menu_bar], as plain values.
struct GeneralServices {
    QString selectedLanguage = u"unset"_s;
    QString appearance;
    std::optional<bool> iconVisible;
    bool loginItem = false;
    std::optional<bool> loginItemSet;
    bool checks = true, downloads = false;
    QString channel = u"stable"_s;
    QString iconStyle = u"default"_s;
    QStringList order{u"captureArea"_s, u"openHistory"_s};
    QStringList hidden{u"openHistory"_s, u"captureOCR"_s};
    std::optional<QStringList> appliedOrder, appliedHidden;
    QStringList preferred{u"en-US"_s};
};

class GeneralSection : public ConfigurationTableFixture {
protected:
    GeneralServices services;

    void SetUp() override
    {
        VuroConfigurationGeneralStores& g = stores.general;
        g.normalizedLanguageIdentifier = [](const QString& id) { return AppLanguageManager::normalizedLanguageIdentifier(id); };
        g.systemPreferredLanguages = [this] { return services.preferred; };
        g.selectLanguage = [this](const QString& id) { services.selectedLanguage = id; };
        g.setPreferredAppearance = [this](const QString& mode) { services.appearance = mode; };
        g.setMenuBarIconVisible = [this](bool on) { services.iconVisible = on; };
        g.isLoginItemEnabled = [this] { return services.loginItem; };
        g.setLoginItemEnabled = [this](bool on) { services.loginItemSet = on; };
        g.exportLocationPath = [this] { return defaults.string(u"exportLocation"_s).value_or(home.path() + u"/Desktop/Vuro Dezavovuru"_s); };
        g.automaticallyChecksForUpdates = [this] { return services.checks; };
        g.setAutomaticallyChecksForUpdates = [this](bool on) { services.checks = on; };
        g.automaticallyDownloadsUpdates = [this] { return services.downloads; };
        g.setAutomaticallyDownloadsUpdates = [this](bool on) { services.downloads = on; };
        g.updateChannel = [this] { return services.channel; };
        g.menuBarIconStyle = [this] { return services.iconStyle; };
        g.menuBarItemOrder = [this] { return services.order; };
        g.menuBarHiddenItems = [this] { return services.hidden; };
        g.setMenuBarIconStyle = [this](const QString& style) { services.iconStyle = style; };
        g.applyMenuBarConfiguration = [this](const std::optional<QStringList>& order, const std::optional<QStringList>& hidden) {
            services.appliedOrder = order;
            services.appliedHidden = hidden;
        };
    }
};

TEST(GeneralSectionDefaults, WritesTheBuiltInValues)
{
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeGeneralDefaults(writer);
    const QString desktop = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    EXPECT_EQ(writer.output(), uR"([general]
language = "system"
appearance = "system"
play_sounds = false
url_scheme_enabled = true
show_menu_bar_icon = true
start_at_login = false
export_location = "%1/Vuro Dezavovuru"

[updates]
check_automatically = true
download_automatically = false

[diagnostics]
enabled = true
retention_days = 3
)"_s.arg(desktop));
}

TEST_F(GeneralSection, ExportsTheCurrentSettings)
{
    defaults.set(u"appearanceMode"_s, u"Light"_s);
    defaults.set(u"playSounds"_s, true);
    defaults.set(u"diagnostics.retentionDays"_s, 7);
    defaults.set(u"exportLocation"_s, home.path() + u"/Pictures/Shots"_s);
    services.loginItem = true;
    services.channel = u"beta"_s;
    const QString text = exported();
    EXPECT_EQ(table(text, u"general"_s), uR"([general]
language = "en"
appearance = "light"
play_sounds = true
url_scheme_enabled = true
show_menu_bar_icon = true
start_at_login = true
export_location = "~/Pictures/Shots")"_s);
    EXPECT_EQ(table(text, u"updates"_s), u"[updates]\ncheck_automatically = true\ndownload_automatically = false\nchannel = \"beta\""_s);
    EXPECT_EQ(table(text, u"diagnostics"_s), u"[diagnostics]\nenabled = true\nretention_days = 7"_s);
    EXPECT_EQ(table(text, u"menu_bar"_s), uR"([menu_bar]
icon_style = "default"
item_order = ["captureArea", "openHistory"]
hidden_items = ["captureOCR", "openHistory"])"_s);
}

TEST_F(GeneralSection, ExportedLanguageAndAppearance)
{
    const struct { QVariant stored; QStringList preferred; QString language; } languages[] = {
        {{}, {u"en-US"_s}, u"en"_s},
        {{}, {u"pt-BR"_s}, u"system"_s},
        {{}, {}, u"system"_s},
        {QVariantList{u"zh-TW"_s}, {u"en"_s}, u"zh-Hant"_s},
        {QVariantList{u""_s}, {u"en"_s}, u"system"_s},
        {QVariantList{1}, {u"en"_s}, u"system"_s},
    };
    for (const auto& c : languages) {
        defaults.set(u"AppleLanguages"_s, c.stored);
        services.preferred = c.preferred;
        EXPECT_EQ(valueAt(exported(), {u"general"_s, u"language"_s}).stringValue(), c.language) << c.stored.toString();
    }
    const struct { QVariant stored; QString appearance; } appearances[] = {
        {u"Light"_s, u"light"_s}, {u"Dark"_s, u"dark"_s}, {u"dark"_s, u"system"_s}, {u"System"_s, u"system"_s}, {{}, u"system"_s}, {true, u"system"_s},
    };
    for (const auto& c : appearances) {
        defaults.set(u"appearanceMode"_s, c.stored);
        EXPECT_EQ(valueAt(exported(), {u"general"_s, u"appearance"_s}).stringValue(), c.appearance) << c.stored.toString();
    }
}

TEST_F(GeneralSection, DocumentWithoutTheTablesChangesNothing)
{
    const VuroConfigurationImportResult result = imported(u"schema_version = 1\n"_s);
    EXPECT_TRUE(result.issues.isEmpty());
    EXPECT_EQ(result.appliedChangeCount, 0);
    EXPECT_EQ(services.selectedLanguage, u"unset"_s);
    EXPECT_FALSE(services.appliedOrder || services.appliedHidden);
}

TEST_F(GeneralSection, Language)
{
    const struct { QString text; std::optional<QString> selected; } cases[] = {
        {u"system"_s, u""_s}, {u"System"_s, std::nullopt}, {u"en-GB"_s, u"en"_s}, {u"zh-TW"_s, u"zh-Hant"_s},
        {u"zh-CN"_s, u"zh-Hans"_s}, {u"pt"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        services.selectedLanguage = u"unset"_s;
        const QStringList messages = importMessages(u"[general]\nlanguage = \"%1\"\n"_s.arg(c.text));
        if (c.selected) {
            EXPECT_TRUE(messages.isEmpty()) << c.text;
            EXPECT_EQ(services.selectedLanguage, *c.selected) << c.text;
        } else {
            EXPECT_EQ(messages, QStringList{u"general.language must be system or a supported language identifier"_s}) << c.text;
            EXPECT_EQ(services.selectedLanguage, u"unset"_s) << c.text;
        }
    }
}

TEST_F(GeneralSection, AppearanceInAnyCaseAndItsEarlyStop)
{
    EXPECT_TRUE(importMessages(u"[general]\nappearance = \"DARK\"\n"_s).isEmpty());
    EXPECT_EQ(services.appearance, u"Dark"_s);

    EXPECT_EQ(importMessages(u"[general]\nappearance = \"blue\"\nplay_sounds = 3\n[diagnostics]\nretention_days = 99\n"_s),
              QStringList{u"general.appearance must be system, light, or dark"_s});
    EXPECT_EQ(services.appearance, u"Dark"_s);
}

TEST_F(GeneralSection, ChannelAndRetention)
{
    EXPECT_EQ(importMessages(u"[updates]\nchannel = \"Beta\"\n"_s), QStringList{u"updates.channel must be one of: stable, beta"_s});
    const struct { QString value; std::optional<qint64> stored; } cases[] = {
        {u"1"_s, 1}, {u"30"_s, 30}, {u"7.0"_s, 7}, {u"0"_s, std::nullopt}, {u"31"_s, std::nullopt}, {u"-1"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        defaults.remove(u"diagnostics.retentionDays"_s);
        const QStringList messages = importMessages(u"[diagnostics]\nretention_days = %1\n"_s.arg(c.value));
        EXPECT_EQ(defaults.integer(u"diagnostics.retentionDays"_s), c.stored) << c.value;
        EXPECT_EQ(messages.isEmpty(), c.stored.has_value()) << c.value;
        if (!c.stored)
            EXPECT_EQ(messages, QStringList{u"diagnostics.retention_days must be in 1...30"_s}) << c.value;
    }
}

TEST_F(GeneralSection, PlainSwitchesReachTheirKeysAndServices)
{
    const QString text = uR"([general]
play_sounds = true
url_scheme_enabled = false
show_menu_bar_icon = false
start_at_login = true
[updates]
check_automatically = false
download_automatically = true
channel = "beta"
[diagnostics]
enabled = false
)"_s;
    ASSERT_TRUE(importMessages(text).isEmpty());
    UserDefaults file = reread();
    EXPECT_EQ(file.boolValue(u"playSounds"_s), true);
    EXPECT_EQ(file.boolValue(u"urlSchemeEnabled"_s), false);
    EXPECT_EQ(file.boolValue(u"showMenuBarIcon"_s), false);
    EXPECT_EQ(file.string(u"updates.channel"_s), u"beta"_s);
    EXPECT_EQ(file.boolValue(u"diagnostics.enabled"_s), false);
    EXPECT_EQ(services.loginItemSet, true);
    EXPECT_FALSE(services.checks);
    EXPECT_TRUE(services.downloads);
    // The status item follows only an import into the program's own settings.
    EXPECT_FALSE(services.iconVisible);
}

TEST_F(GeneralSection, StatusItemFollowsTheProgramsOwnSettings)
{
    VuroConfigurationEnvironment own{stores, keychain, home.path()};
    own.isStandardDefaults = true;
    VuroConfigurationImporter::importTOML(u"[general]\nshow_menu_bar_icon = false\n"_s, defaults, own);
    EXPECT_EQ(services.iconVisible, false);
}

TEST_F(GeneralSection, ServicesThisProcessLacksAreSkipped)
{
    stores.general = {};
    const QString text = exported();
    EXPECT_EQ(valueAt(text, {u"general"_s, u"start_at_login"_s}).boolValue(), false);
    EXPECT_EQ(valueAt(text, {u"updates"_s, u"check_automatically"_s}).boolValue(), true);
    EXPECT_EQ(table(text, u"menu_bar"_s), QString());
    const VuroConfigurationImportResult result =
        imported(u"[general]\nstart_at_login = true\nappearance = \"dark\"\n[updates]\ncheck_automatically = false\n[menu_bar]\nicon_style = \"custom\"\n"_s);
    EXPECT_TRUE(result.issues.isEmpty());
    EXPECT_EQ(defaults.string(u"appearanceMode"_s), u"Dark"_s);
}

TEST_F(GeneralSection, ExportLocation)
{
    defaults.set(u"exportLocation"_s, u"/elsewhere"_s);
    defaults.set(u"exportLocation.bookmark"_s, QByteArray("old"));
    ASSERT_TRUE(importMessages(u"[general]\nexport_location = \"~/Pictures/Shots\"\n"_s).isEmpty());
    EXPECT_EQ(reread().string(u"exportLocation"_s), home.path() + u"/Pictures/Shots"_s);
    EXPECT_FALSE(reread().hasStoredValue(u"exportLocation.bookmark"_s));
    EXPECT_EQ(valueAt(exported(), {u"general"_s, u"export_location"_s}).stringValue(), u"~/Pictures/Shots"_s);

    // The same folder again keeps the folder's record.
    defaults.set(u"exportLocation.bookmark"_s, QByteArray("kept"));
    ASSERT_TRUE(importMessages(u"[general]\nexport_location = \"%1/Pictures/Shots\"\n"_s.arg(home.path())).isEmpty());
    EXPECT_EQ(defaults.data(u"exportLocation.bookmark"_s), QByteArray("kept"));
}

TEST_F(GeneralSection, ExportLocationMustBeAbsolute)
{
    defaults.set(u"exportLocation"_s, u"/kept"_s);
    for (const QString& text : {u"../x"_s, u"Pictures"_s, u"~bob/x"_s, u""_s}) {
        EXPECT_EQ(importMessages(u"[general]\nexport_location = \"%1\"\n"_s.arg(text)),
                  QStringList{u"general.export_location must be an absolute path or start with ~/"_s})
            << text;
        EXPECT_EQ(defaults.string(u"exportLocation"_s), u"/kept"_s) << text;
    }
}

TEST_F(GeneralSection, MenuBar)
{
    EXPECT_EQ(importMessages(u"[menu_bar]\nicon_style = \"Default\"\nitem_order = 3\n"_s),
              QStringList{u"menu_bar.icon_style is invalid"_s});
    EXPECT_FALSE(services.appliedOrder);

    ASSERT_TRUE(importMessages(u"[menu_bar]\nicon_style = \"scissors\"\nitem_order = [\"openHistory\", \"nope\", \"openHistory\"]\n"_s).isEmpty());
    EXPECT_EQ(services.iconStyle, u"scissors"_s);
    EXPECT_EQ(services.appliedOrder, (QStringList{u"openHistory"_s, u"openHistory"_s}));
    EXPECT_FALSE(services.appliedHidden);

    services.appliedOrder.reset();
    ASSERT_TRUE(importMessages(u"[menu_bar]\nhidden_items = []\n"_s).isEmpty());
    EXPECT_FALSE(services.appliedOrder);
    EXPECT_EQ(services.appliedHidden, QStringList());
}

TEST_F(GeneralSection, ExportImportExportIsStable)
{
    defaults.set(u"appearanceMode"_s, u"Dark"_s);
    defaults.set(u"diagnostics.retentionDays"_s, 2.0);   // stored as a whole double
    defaults.set(u"updates.channel"_s, u"nightly"_s);  // outside its list
    const QString first = exported();
    ASSERT_TRUE(importMessages(first).isEmpty()) << first;
    EXPECT_EQ(exported(), first);
}

}  // namespace

namespace {

TEST_F(GeneralSection, DefaultDocumentRestoresTheBuiltInValues)
{
    services.loginItem = true;
    defaults.set(u"appearanceMode"_s, u"Dark"_s);
    defaults.set(u"diagnostics.retentionDays"_s, 9);
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeGeneralDefaults(writer);
    ASSERT_TRUE(importMessages(writer.output()).isEmpty());
    EXPECT_EQ(services.loginItemSet, false);
    EXPECT_EQ(services.appearance, u"System"_s);
    EXPECT_EQ(services.selectedLanguage, u""_s);
    EXPECT_EQ(reread().integer(u"diagnostics.retentionDays"_s), 3);
    EXPECT_EQ(reread().string(u"exportLocation"_s),
              QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)) + u"/Vuro Dezavovuru"_s);
}

}  // namespace
