#include "Shared/Localization/L10nCore.h"

#include "Shared/Localization/L10nTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTranslator>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcL10n, "dezavovuru.l10n")

namespace L10n {
namespace {

// Every prefix ends with "." and none begins another, so at most one pair matches a key.
constexpr TableMapping kTableMappings[] = {
    {"action.", "Common"},
    {"combine.", "Combine"},
    {"menu.", "Menubar"},
    {"common.", "Common"},
    {"whats-new.", "WhatsNew"},
    {"appearance.", "Common"},
    {"splash.", "Onboarding"},
    {"app-identity.", "Common"},
    {"permission-row.", "Permissions"},
    {"onboarding.", "Onboarding"},
    {"preferences.tab.", "Settings"},
    {"preferences-general.", "Settings"},
    {"preferences-menubar.", "Settings"},
    {"preferences-capture.", "Capture"},
    {"preferences-shortcuts.", "Shortcuts"},
    {"preferences-cloud-history.", "Cloud"},
    {"preferences-about.", "Settings"},
    {"preferences-quick-access.", "QuickAccess"},
    {"preferences-history.", "Settings"},
    {"preferences-advanced.", "Settings"},
    {"preferences-permissions.", "Permissions"},
    {"history-background-style.", "Settings"},
    {"history-panel-position.", "Settings"},
    {"after-capture.", "Capture"},
    {"capture-kind.", "Capture"},
    {"capture-storage.", "Capture"},
    {"file-access.", "Permissions"},
    {"foreground-cutout.", "Capture"},
    {"ocr.", "Capture"},
    {"screen-capture.", "Capture"},
    {"scrolling-capture.", "Capture"},
    {"scrolling-capture-status.", "Capture"},
    {"smart-element-capture.", "Capture"},
    {"gif.", "Recording"},
    {"keystroke-position.", "Recording"},
    {"microphone.", "Recording"},
    {"camera.", "Recording"},
    {"recording.", "Recording"},
    {"recording-annotation.", "Recording"},
    {"recording-toolbar.", "Recording"},
    {"annotate.", "Annotate"},
    {"annotate-context.", "Annotate"},
    {"quick-access.", "QuickAccess"},
    {"video-editor.", "VideoEditor"},
    {"video-editor-timeline.", "VideoEditor"},
    {"video-export.", "VideoEditor"},
    {"zoom-compositor.", "VideoEditor"},
    {"cloud-expire.", "Cloud"},
    {"cloud-operation.", "Cloud"},
    {"cloud-password.", "Cloud"},
    {"cloud-provider.", "Cloud"},
    {"cloud-settings.", "Cloud"},
    {"cloud-transfer.", "Cloud"},
    {"cloud-usage.", "Cloud"},
    {"network.", "Cloud"},
    {"shortcut-overlay.", "Shortcuts"},
    {"shortcut-recorder.", "Shortcuts"},
    {"shortcut-validation.", "Shortcuts"},
    {"system-shortcuts.", "Shortcuts"},
};

// The translation context of a key: its strings table. The names above are literals, so their data
// is terminated.
const char* contextOf(std::string_view key)
{
    return tableName(key).value_or(defaultTable).data();
}

// The translation of `key` by `translator` (the process's translators when null), or the English
// default when there is none: Qt answers the source text, which is the key, when nothing matches.
// `n` chooses the form of a counted text (-1 for others).
QString lookUp(const char* key, const char* comment, QStringView englishDefault, const QTranslator* translator, int n = -1)
{
    const char* context = contextOf(key);
    const QString found =
        translator ? translator->translate(context, key, comment, n) : QCoreApplication::translate(context, key, comment, n);
    if (found.isEmpty() || found == QLatin1StringView(key))
        return englishDefault.toString();
    return found;
}

// Language identifiers name a translation file, so only letters, digits and separators are taken
// ("en", "zh-Hans", "pt_BR"); anything else could leave the translations folder.
bool isLanguageIdentifier(const QString& identifier)
{
    static const QRegularExpression pattern(u"^[A-Za-z]{2,3}([-_][A-Za-z0-9]{1,8})*$"_s);
    return pattern.match(identifier).hasMatch();
}

QString defaultTranslationsFolder()
{
    if (!QCoreApplication::instance())
        return {};
    const QString beside = QCoreApplication::applicationDirPath() + u"/translations"_s;
    if (QFileInfo(beside).isDir())
        return beside;
    return QFileInfo(QCoreApplication::applicationDirPath() + u"/../share/dezavovuru/translations"_s).absoluteFilePath();
}

// The loaded translations, one per language, kept for the process. Never destroyed: installed
// translators must outlive every lookup, including those made while the process exits.
struct Translations {
    std::mutex mutex;
    std::optional<QString> folder;
    std::map<QString, std::unique_ptr<QTranslator>> byLanguage; // null: no file for that language
    // Qt's own texts, from Qt's translations folder; null where the system has none for the language.
    std::map<QString, std::unique_ptr<QTranslator>> qtByLanguage;
    std::vector<QTranslator*> installed;
    // Translations of an earlier folder: a lookup on another thread may still hold one.
    std::vector<std::unique_ptr<QTranslator>> retired;

    static Translations& shared()
    {
        static auto* translations = new Translations;
        return *translations;
    }
};

QString folderLocked(Translations& t)
{
    if (!t.folder)
        t.folder = defaultTranslationsFolder();
    return *t.folder;
}

// What a lookup in a named language consults.
enum class Source { process, english, translator };

Source sourceFor(const QString& languageIdentifier, const QTranslator*& translator)
{
    translator = languageIdentifier.isEmpty() ? nullptr : L10n::translator(languageIdentifier);
    if (translator)
        return Source::translator;
    // English has no translation file of its own: its texts are the defaults.
    if (languageIdentifier == QLatin1StringView(sourceLanguage.data(), qsizetype(sourceLanguage.size())))
        return Source::english;
    return Source::process;
}

QString lookUp(const char* key, const char* comment, QStringView englishDefault, const QString& languageIdentifier)
{
    const QTranslator* translator = nullptr;
    switch (sourceFor(languageIdentifier, translator)) {
    case Source::english: return englishDefault.toString();
    case Source::translator: return lookUp(key, comment, englishDefault, translator);
    case Source::process: break;
    }
    return lookUp(key, comment, englishDefault, nullptr);
}

// One placeholder of a format, or a literal run between them.
struct Placeholder {
    qsizetype start = 0;
    qsizetype length = 0;
    int position = -1; // zero-based argument, or -1 for "%%"
    char kind = 0; // '@', 'd', or 0 when unknown
};

// Parses the placeholder that begins at `format[start]` ('%').
Placeholder parsePlaceholder(QStringView format, qsizetype start, int& next)
{
    Placeholder p;
    p.start = start;
    qsizetype i = start + 1;
    const qsizetype n = format.size();
    if (i < n && format[i] == u'%') {
        p.length = 2;
        return p;
    }
    int number = 0;
    qsizetype j = i;
    while (j < n && format[j] >= u'0' && format[j] <= u'9' && number < 1000)
        number = number * 10 + (format[j++].unicode() - u'0');
    bool positional = false;
    if (j > i && j < n && format[j] == u'$') {
        positional = true;
        i = j + 1;
    }
    int longs = 0;
    while (i < n && format[i] == u'l' && longs < 2) {
        ++i;
        ++longs;
    }
    if (i < n) {
        const QChar conversion = format[i++];
        if (conversion == u'@' && longs == 0)
            p.kind = '@';
        else if (conversion == u'd' || conversion == u'i')
            p.kind = 'd';
    }
    p.length = i - start;
    if (p.kind == 0 || (positional && number == 0)) {
        p.kind = 0;
        p.position = 0;
        return p;
    }
    p.position = positional ? number - 1 : next++;
    return p;
}

// Calls `visit(literal)` and `visit(placeholder)` in order over `format`.
template <typename Literal, typename Visit>
void forEachPiece(QStringView format, Literal&& literal, Visit&& visit)
{
    int next = 0;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != u'%') {
            ++i;
            continue;
        }
        literal(format.sliced(runStart, i - runStart));
        const Placeholder p = parsePlaceholder(format, i, next);
        visit(p);
        i += p.length;
        runStart = i;
    }
    literal(format.sliced(runStart));
}

QString integerText(qint64 value, bool grouped)
{
    QLocale locale;
    if (!grouped)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

// Whether every placeholder of `format` finds an argument of its kind.
bool fits(QStringView format, std::span<const Argument> arguments)
{
    bool ok = true;
    forEachPiece(
        format, [](QStringView) { }, [&](const Placeholder& p) {
            if (p.position < 0)
                return;
            if (p.kind == 0 || p.position >= qsizetype(arguments.size()) || (p.kind == '@') != arguments[p.position].isText())
                ok = false;
        });
    return ok;
}

QString formatEntry(const char* key, const char* comment, QStringView englishDefault, std::span<const Argument> arguments)
{
    const QString translated = lookUp(key, comment, englishDefault, nullptr);
    if (translated != englishDefault && !fits(translated, arguments)) {
        // A translation whose placeholders do not fit the arguments would show garbage; the English
        // format always fits.
        qCWarning(lcL10n) << "Translated format does not fit its arguments; using the English text" << key;
        return formatted(englishDefault, arguments);
    }
    return formatted(translated, arguments);
}

} // namespace

std::span<const TableMapping> tableMappings()
{
    return kTableMappings;
}

std::optional<std::string_view> tableName(std::string_view key, std::span<const TableMapping> mappings)
{
    for (const TableMapping& mapping : mappings) {
        if (key.starts_with(mapping.prefix))
            return mapping.tableName;
    }
    return std::nullopt;
}

std::span<const Area> areas()
{
    static const std::vector<Area> all = [] {
        std::vector<Area> list;
        for (auto table : {tables::common, tables::combine, tables::menubar, tables::onboarding, tables::settings, tables::capture,
                 tables::recording, tables::permissions, tables::annotate, tables::quickAccess, tables::shortcuts, tables::videoEditor, tables::cloud, tables::whatsNew}) {
            const auto areas = table();
            list.insert(list.end(), areas.begin(), areas.end());
        }
        return list;
    }();
    return all;
}

const Entry* entry(std::string_view key)
{
    for (const Area& area : areas()) {
        for (const Entry& e : area.entries) {
            if (key == e.source.key)
                return &e;
        }
    }
    return nullptr;
}

QString string(const QString& key, const QString& defaultValue, const QString& comment)
{
    const QByteArray k = key.toUtf8(), c = comment.toUtf8();
    return lookUp(k.constData(), c.constData(), defaultValue, nullptr);
}

QString string(const QString& key, const QString& defaultValue, const QString& localeIdentifier, const QString& comment)
{
    const QByteArray k = key.toUtf8(), c = comment.toUtf8();
    return lookUp(k.constData(), c.constData(), defaultValue, localeIdentifier);
}

QString format(const QString& key, const QString& defaultValue, const QString& comment, std::initializer_list<Argument> arguments)
{
    const QByteArray k = key.toUtf8(), c = comment.toUtf8();
    return formatEntry(k.constData(), c.constData(), defaultValue, arguments);
}

QString text(const Entry& entry)
{
    return lookUp(entry.source.key, entry.source.comment, entry.englishDefault, nullptr);
}

QString text(const Entry& entry, const QString& localeIdentifier)
{
    return lookUp(entry.source.key, entry.source.comment, entry.englishDefault, localeIdentifier);
}

QString format(const Entry& entry, std::initializer_list<Argument> arguments)
{
    return formatEntry(entry.source.key, entry.source.comment, entry.englishDefault, arguments);
}

QString counted(const Entry& entry, int count)
{
    const QStringView english = count == 1 ? entry.englishDefault : entry.englishPlural;
    // Qt's own "%n": the count in decimal, without the locale's digits or grouping.
    return lookUp(entry.source.key, entry.source.comment, english, nullptr, count).replace(u"%n"_s, QString::number(count));
}

QString formatted(QStringView format, std::span<const Argument> arguments)
{
    QString out;
    out.reserve(format.size() + 16);
    forEachPiece(
        format, [&](QStringView run) { out += run; },
        [&](const Placeholder& p) {
            if (p.position < 0) {
                out += u'%';
                return;
            }
            if (p.kind == 0 || p.position >= qsizetype(arguments.size())) {
                out += format.sliced(p.start, p.length);
                return;
            }
            const Argument& argument = arguments[p.position];
            out += argument.isText() ? argument.text() : integerText(argument.integer(), argument.isGrouped());
        });
    return out;
}

std::optional<std::string> argumentKinds(QStringView format)
{
    std::string kinds;
    bool ok = true;
    forEachPiece(
        format, [](QStringView) { }, [&](const Placeholder& p) {
            if (p.position < 0)
                return;
            if (p.kind == 0) {
                ok = false;
                return;
            }
            if (std::size_t(p.position) >= kinds.size())
                kinds.resize(p.position + 1, '\0');
            char& slot = kinds[p.position];
            if (slot != '\0' && slot != p.kind)
                ok = false;
            slot = p.kind;
        });
    if (!ok || kinds.find('\0') != std::string::npos)
        return std::nullopt;
    return kinds;
}

QString translationsFolder()
{
    Translations& t = Translations::shared();
    std::lock_guard lock(t.mutex);
    return folderLocked(t);
}

void setTranslationsFolder(const QString& folder)
{
    Translations& t = Translations::shared();
    std::lock_guard lock(t.mutex);
    for (QTranslator* installed : t.installed)
        QCoreApplication::removeTranslator(installed);
    t.installed.clear();
    for (auto& [language, loaded] : t.byLanguage) {
        if (loaded)
            t.retired.push_back(std::move(loaded));
    }
    t.byLanguage.clear();
    t.folder = folder;
}

QTranslator* translator(const QString& languageIdentifier)
{
    if (!isLanguageIdentifier(languageIdentifier))
        return nullptr;
    Translations& t = Translations::shared();
    std::lock_guard lock(t.mutex);
    if (auto it = t.byLanguage.find(languageIdentifier); it != t.byLanguage.end())
        return it->second.get();

    std::unique_ptr<QTranslator> loaded;
    const QString folder = folderLocked(t);
    // The exact file only: QTranslator::load would otherwise fall back to shorter names.
    const QString path = folder + u"/dezavovuru_"_s + languageIdentifier + u".qm"_s;
    if (!folder.isEmpty() && QFileInfo(path).isFile()) {
        loaded = std::make_unique<QTranslator>();
        if (!loaded->load(path)) {
            qCWarning(lcL10n) << "Cannot load translation file" << path;
            loaded.reset();
        } else if (auto* app = QCoreApplication::instance()) {
            loaded->moveToThread(app->thread());
        }
    }
    return t.byLanguage.emplace(languageIdentifier, std::move(loaded)).first->second.get();
}

QTranslator* qtTranslator(const QString& languageIdentifier)
{
    Translations& t = Translations::shared();
    std::lock_guard lock(t.mutex);
    if (auto it = t.qtByLanguage.find(languageIdentifier); it != t.qtByLanguage.end())
        return it->second.get();
    auto loaded = std::make_unique<QTranslator>();
    // "zh-Hant" finds qtbase_zh_TW.qm through the locale's names; a missing file is no error.
    if (loaded->load(QLocale(languageIdentifier), u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        if (auto* app = QCoreApplication::instance())
            loaded->moveToThread(app->thread());
    } else {
        qCDebug(lcL10n) << "No Qt translation for" << languageIdentifier;
        loaded.reset();
    }
    return t.qtByLanguage.emplace(languageIdentifier, std::move(loaded)).first->second.get();
}

bool installLanguage(const QString& languageIdentifier)
{
    QTranslator* found = translator(languageIdentifier);
    if (!found || !QCoreApplication::installTranslator(found))
        return false;
    QTranslator* qt = qtTranslator(languageIdentifier);
    if (qt && !QCoreApplication::installTranslator(qt))
        qt = nullptr;
    Translations& t = Translations::shared();
    std::lock_guard lock(t.mutex);
    t.installed.push_back(found);
    if (qt)
        t.installed.push_back(qt);
    return true;
}

std::optional<QString> installPreferredLanguage(const QStringList& preferredLanguages)
{
    for (const QString& preferred : preferredLanguages) {
        const QString identifier = QString(preferred).replace(u'_', u'-');
        const QString bare = identifier.section(u'-', 0, 0);
        for (const QString& candidate : {identifier, bare}) {
            if (candidate.compare(u"en"_s, Qt::CaseInsensitive) == 0)
                return std::nullopt;
            if (installLanguage(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

} // namespace L10n
