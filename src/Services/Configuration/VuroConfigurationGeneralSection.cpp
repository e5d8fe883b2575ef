#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationPaths.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/Diagnostics/DiagnosticsSettings.h"
#include "Services/MenuBar/MenuBarSettings.h"
#include "Services/Update/UpdateSettings.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace VuroConfigurationCollect;

namespace {

QStringList textsOf(std::span<const QStringView> values)
{
    QStringList texts;
    for (QStringView value : values)
        texts.append(value.toString());
    return texts;
}

const QStringList kUpdateChannels = textsOf(UpdateSettingKeys::channels);
const QStringList kMenuBarIconStyles = textsOf(MenuBarSettingKeys::iconStyles);
const QStringList kMenuBarItemKinds{
    u"captureArea"_s,         u"scrollingCapture"_s,    u"captureOCR"_s,   u"captureAreaAnnotate"_s, u"captureApplication"_s,
    u"captureFullscreen"_s,   u"captureActiveWindow"_s, u"captureSmartElement"_s, u"captureObjectCutout"_s,
    u"recordScreen"_s,        u"recordApplication"_s,   u"openAnnotate"_s, u"combineImages"_s,       u"editVideo"_s,
    u"cloudUploads"_s,        u"openHistory"_s,         u"shortcutList"_s, u"checkForUpdates"_s,
};

// The plain keys; the rest of the tables is read and written by the code below.
constexpr VuroConfigurationEntry kGeneralPlainEntries[]{
    {"general", "play_sounds", &GeneralSettingKeys::playSounds},
    {"general", "url_scheme_enabled", &GeneralSettingKeys::urlSchemeEnabled},
};
constexpr VuroConfigurationEntry kUpdateChannelEntry[]{{"updates", "channel", &UpdateSettingKeys::channel}};
constexpr VuroConfigurationEntry kDiagnosticsEntries[]{
    {"diagnostics", "enabled", &DiagnosticsSettingKeys::enabled},
    {"diagnostics", "retention_days", &DiagnosticsSettingKeys::retentionDays},
};

QStringList path(const char* table, const char* key)
{
    return {QString::fromUtf8(table), QString::fromUtf8(key)};
}

const VuroConfigurationGeneralStores& generalStores(const VuroConfigurationSectionContext& context)
{
    return context.stores().general;
}

// The first preferred language, normalised; "system" when there is none to name.
QString exportedLanguage(const VuroConfigurationSectionContext& context)
{
    const VuroConfigurationGeneralStores& stores = generalStores(context);
    QVariantList languages;
    if (const std::optional<QVariantList> stored = context.defaults.array(GeneralSettingKeys::languages.name()))
        languages = *stored;
    else if (stores.systemPreferredLanguages)
        for (const QString& language : stores.systemPreferredLanguages())
            languages.append(language);
    if (languages.isEmpty() || languages.first().typeId() != QMetaType::QString || !stores.normalizedLanguageIdentifier)
        return u"system"_s;
    const QString first = languages.first().toString();
    if (first.isEmpty())
        return u"system"_s;
    return stores.normalizedLanguageIdentifier(first).value_or(u"system"_s);
}

QString exportedAppearance(const UserDefaults& defaults)
{
    const QString stored = defaults.string(GeneralSettingKeys::appearanceMode.name()).value_or(QString());
    if (stored == u"Light"_s)
        return u"light"_s;
    if (stored == u"Dark"_s)
        return u"dark"_s;
    return u"system"_s;
}

// "system", "light", "dark" in any letter case, as the stored raw value.
std::optional<QString> appearanceMode(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == u"system"_s)
        return u"System"_s;
    if (lower == u"light"_s)
        return u"Light"_s;
    if (lower == u"dark"_s)
        return u"Dark"_s;
    return std::nullopt;
}

QString defaultExportDirectory();

QString exportLocation(const VuroConfigurationSectionContext& context)
{
    const VuroConfigurationGeneralStores& stores = generalStores(context);
    QString folder;
    if (stores.exportLocationPath)
        folder = stores.exportLocationPath();
    else
        folder = context.defaults.string(GeneralSettingKeys::exportLocation.name()).value_or(QString());
    // The import takes only a full path: a stored one of another form exports as the default.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = stores.defaultExportDirectory ? stores.defaultExportDirectory() : defaultExportDirectory();
    return VuroConfigurationPaths::collapsingHomePath(folder, context.environment.homeDirectory);
}

// The export folder the program takes when none is chosen: "Vuro Dezavovuru" on the desktop.
QString defaultExportDirectory()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)) + u"/Vuro Dezavovuru"_s;
}

QStringList knownMenuBarItems(const QStringList& names)
{
    QStringList known;
    for (const QString& name : names)
        if (kMenuBarItemKinds.contains(name, Qt::CaseSensitive))
            known.append(name);
    return known;
}

}  // namespace

void VuroConfigurationSections::writeGeneral(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const UserDefaults& defaults = context.defaults;
    const VuroConfigurationGeneralStores& stores = generalStores(context);

    writer.section(u"general"_s);
    writer.value(u"language"_s, exportedLanguage(context));
    writer.value(u"appearance"_s, exportedAppearance(defaults));
    for (const VuroConfigurationEntry& entry : kGeneralPlainEntries) {
        const Setting<bool>& setting = *std::get<const Setting<bool>*>(entry.setting);
        writer.value(QString::fromUtf8(entry.name), boolValue(defaults, setting.name(), setting.defaultValue));
    }
    using GeneralSettingKeys::showMenuBarIcon;
    writer.value(u"show_menu_bar_icon"_s, boolValue(defaults, showMenuBarIcon.name(), showMenuBarIcon.defaultValue));
    writer.value(u"start_at_login"_s, stores.isLoginItemEnabled ? stores.isLoginItemEnabled() : false);
    writer.value(u"export_location"_s, exportLocation(context));

    writer.section(u"updates"_s);
    writer.value(u"check_automatically"_s,
                 stores.automaticallyChecksForUpdates ? stores.automaticallyChecksForUpdates() : true);
    writer.value(u"download_automatically"_s,
                 stores.automaticallyDownloadsUpdates ? stores.automaticallyDownloadsUpdates() : false);
    using UpdateSettingKeys::channel;
    const QString stored = stores.updateChannel ? stores.updateChannel()
                                                : enumValue(defaults, channel.name(), kUpdateChannels, channel.fallback());
    writer.value(u"channel"_s, stored == u"beta"_s ? u"beta"_s : u"stable"_s);

    VuroConfigurationEntries::write(writer, defaults, kDiagnosticsEntries);
}

void VuroConfigurationSections::writeGeneralDefaults(SimpleTOMLWriter& writer)
{
    writer.section(u"general"_s);
    writer.value(u"language"_s, u"system"_s);
    writer.value(u"appearance"_s, u"system"_s);
    for (const VuroConfigurationEntry& entry : kGeneralPlainEntries)
        writer.value(QString::fromUtf8(entry.name), std::get<const Setting<bool>*>(entry.setting)->defaultValue);
    writer.value(u"show_menu_bar_icon"_s, GeneralSettingKeys::showMenuBarIcon.defaultValue);
    writer.value(u"start_at_login"_s, false);
    writer.value(u"export_location"_s, defaultExportDirectory());

    writer.section(u"updates"_s);
    writer.value(u"check_automatically"_s, true);
    writer.value(u"download_automatically"_s, false);

    VuroConfigurationEntries::writeDefaults(writer, kDiagnosticsEntries);
}

void VuroConfigurationSections::collectGeneral(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                               VuroConfigurationStagedChanges& mutations)
{
    UserDefaults& defaults = context.defaults;
    const VuroConfigurationGeneralStores& stores = generalStores(context);
    const bool isStandardDefaults = context.environment.isStandardDefaults;

    if (const std::optional<QString> language = reader.string(path("general", "language"))) {
        std::optional<QString> identifier;
        if (*language == u"system"_s)
            identifier = QString();
        else if (stores.normalizedLanguageIdentifier)
            identifier = stores.normalizedLanguageIdentifier(*language);
        if (!identifier) {
            reader.error(u"general.language must be system or a supported language identifier"_s);
        } else {
            mutations.push_back([&stores, &defaults, id = *identifier] {
                if (stores.selectLanguage)
                    return stores.selectLanguage(id);
                if (id.isEmpty())
                    defaults.remove(GeneralSettingKeys::languages);
                else
                    defaults.set(GeneralSettingKeys::languages, QVariantList{id});
            });
        }
    }

    if (const std::optional<QString> appearance = reader.string(path("general", "appearance"))) {
        const std::optional<QString> mode = appearanceMode(*appearance);
        if (!mode) {
            reader.error(u"general.appearance must be system, light, or dark"_s);
            return;
        }
        mutations.push_back([&stores, &defaults, raw = *mode] {
            if (stores.setPreferredAppearance)
                stores.setPreferredAppearance(raw);
            else
                defaults.set(GeneralSettingKeys::appearanceMode, raw);
        });
    }

    VuroConfigurationEntries::collect(reader, defaults, kGeneralPlainEntries, mutations);
    collectBool(reader, path("general", "show_menu_bar_icon"), mutations, [&defaults, &stores, isStandardDefaults](bool on) {
        defaults.set(GeneralSettingKeys::showMenuBarIcon, on);
        if (isStandardDefaults && stores.setMenuBarIconVisible)
            stores.setMenuBarIconVisible(on);
    });
    collectBool(reader, path("general", "start_at_login"), mutations, [&stores](bool on) {
        if (stores.setLoginItemEnabled)
            stores.setLoginItemEnabled(on);
    });

    if (const std::optional<QString> location = reader.string(path("general", "export_location"))) {
        const QString folder = VuroConfigurationPaths::expandedUserPath(*location, context.environment.homeDirectory);
        if (!QDir::isAbsolutePath(folder)) {
            reader.error(u"general.export_location must be an absolute path or start with ~/"_s);
        } else {
            mutations.push_back([&defaults, folder = QDir::cleanPath(folder)] {
                if (defaults.string(GeneralSettingKeys::exportLocation.name()) != folder)
                    defaults.remove(GeneralSettingKeys::exportLocationBookmark);
                defaults.set(GeneralSettingKeys::exportLocation, folder);
            });
        }
    }

    collectBool(reader, path("updates", "check_automatically"), mutations, [&stores](bool on) {
        if (stores.setAutomaticallyChecksForUpdates)
            stores.setAutomaticallyChecksForUpdates(on);
    });
    collectBool(reader, path("updates", "download_automatically"), mutations, [&stores](bool on) {
        if (stores.setAutomaticallyDownloadsUpdates)
            stores.setAutomaticallyDownloadsUpdates(on);
    });
    VuroConfigurationEntries::collect(reader, defaults, kUpdateChannelEntry, mutations);

    VuroConfigurationEntries::collect(reader, defaults, kDiagnosticsEntries, mutations);
}

void VuroConfigurationSections::writeMenuBar(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const VuroConfigurationGeneralStores& stores = generalStores(context);
    if (!stores.menuBarIconStyle)
        return;
    writer.section(u"menu_bar"_s);
    writer.value(u"icon_style"_s, stores.menuBarIconStyle());
    writer.stringArray(u"item_order"_s, stores.menuBarItemOrder ? stores.menuBarItemOrder() : QStringList());
    QStringList hidden = stores.menuBarHiddenItems ? stores.menuBarHiddenItems() : QStringList();
    std::sort(hidden.begin(), hidden.end());
    writer.stringArray(u"hidden_items"_s, hidden);
}

void VuroConfigurationSections::collectMenuBar(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                               VuroConfigurationStagedChanges& mutations)
{
    const VuroConfigurationGeneralStores& stores = generalStores(context);
    if (const std::optional<QString> style = reader.string(path("menu_bar", "icon_style"))) {
        if (!kMenuBarIconStyles.contains(*style, Qt::CaseSensitive)) {
            reader.error(u"menu_bar.icon_style is invalid"_s);
            return;
        }
        mutations.push_back([&stores, style = *style] {
            if (stores.setMenuBarIconStyle)
                stores.setMenuBarIconStyle(style);
        });
    }
    std::optional<QStringList> order = reader.stringArray(path("menu_bar", "item_order"));
    std::optional<QStringList> hidden = reader.stringArray(path("menu_bar", "hidden_items"));
    if (!order && !hidden)
        return;
    if (order)
        order = knownMenuBarItems(*order);
    if (hidden)
        hidden = knownMenuBarItems(*hidden);
    mutations.push_back([&stores, order = std::move(order), hidden = std::move(hidden)] {
        if (stores.applyMenuBarConfiguration)
            stores.applyMenuBarConfiguration(order, hidden);
    });
}

std::vector<AnySetting> VuroConfigurationSections::generalSettings()
{
    std::vector<AnySetting> settings = VuroConfigurationEntries::settingsOf(kGeneralPlainEntries);
    for (const AnySetting setting :
         {AnySetting(&GeneralSettingKeys::languages), AnySetting(&GeneralSettingKeys::appearanceMode),
          AnySetting(&GeneralSettingKeys::showMenuBarIcon), AnySetting(&GeneralSettingKeys::exportLocation),
          AnySetting(&UpdateSettingKeys::checkAutomatically), AnySetting(&UpdateSettingKeys::downloadAutomatically),
          AnySetting(&UpdateSettingKeys::channel), AnySetting(&MenuBarSettingKeys::itemOrder),
          AnySetting(&MenuBarSettingKeys::hiddenItems), AnySetting(&MenuBarSettingKeys::iconStyle)})
        settings.push_back(setting);
    const std::vector<AnySetting> diagnostics = VuroConfigurationEntries::settingsOf(kDiagnosticsEntries);
    settings.insert(settings.end(), diagnostics.begin(), diagnostics.end());
    return settings;
}
