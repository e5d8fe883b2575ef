#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QTranslator;

// The lookup behind every user-visible text. Texts live in Qt translation files: the strings table is
// the translation context, the key is the source text and the translator comment is the disambiguation.
// When no translation answers, the English default in the code is shown.
namespace L10n {

// One text of the catalogue. `source` is written with QT_TRANSLATE_NOOP3(table, key, comment) so that
// lupdate extracts it. Formatters name the kinds of their arguments in parameter order: '@' a text,
// 'd' an integer; fixed texts have none. A counted text is written with QT_TRANSLATE_N_NOOP3, so that
// translators give a form for each plural class of their language; it takes no arguments, and its
// count stands as "%n" in `englishDefault` (the form for one) and `englishPlural` (every other count).
struct Entry {
    struct Source {
        const char* key;
        const char* comment;
    };
    std::string_view member;
    Source source;
    QStringView englishDefault;
    std::string_view arguments {};
    QStringView englishPlural {};

    constexpr bool isFormatter() const { return !arguments.empty(); }
    constexpr bool isCounted() const { return !englishPlural.empty(); }
    QString key() const { return QString::fromUtf8(source.key); }
    QString comment() const { return QString::fromUtf8(source.comment); }
};

// One namespace of the catalogue (L10n::Common is "Common"): the prefix all its keys begin with and the
// strings table that prefix selects.
struct Area {
    std::string_view name;
    std::string_view keyPrefix;
    std::string_view table;
    std::span<const Entry> entries;
};

// Every area of the catalogue, table by table.
std::span<const Area> areas();

// A text looked up by its key where it is shown (`string` with the key, English default and
// comment written there), with no entry of its own. Each is listed once so that the translation
// tools extract it into the table its key selects and every translation holds it.
struct InPlaceText {
    Entry::Source source;
    QStringView englishDefault;

    QString key() const { return QString::fromUtf8(source.key); }
    QString comment() const { return QString::fromUtf8(source.comment); }
};
std::span<const InPlaceText> inPlaceTexts();
// The entry of `key`, or null.
const Entry* entry(std::string_view key);

struct TableMapping {
    std::string_view prefix;
    std::string_view tableName;
};

// The key prefixes and the strings table each selects, in lookup order.
std::span<const TableMapping> tableMappings();
// The table of the first mapping whose prefix begins `key` (exact, case-sensitive); nullopt when none
// matches, and the key then belongs to `defaultTable`.
std::optional<std::string_view> tableName(std::string_view key, std::span<const TableMapping> mappings = tableMappings());
inline constexpr std::string_view defaultTable = "Localizable";
// The language the English defaults are written in.
inline constexpr std::string_view sourceLanguage = "en";

// A count for "%d" written with the current locale's digit grouping ("1.234" in German).
struct GroupedCount {
    qint64 value = 0;
};

// A value inserted into a formatted text: a text for "%@", a signed integer for "%d" and "%ld".
class Argument {
public:
    Argument(const QString& text) : m_text(text), m_isText(true) { }
    template <std::signed_integral I>
        requires(!std::same_as<I, char>)
    Argument(I value) : m_integer(value)
    {
    }
    Argument(GroupedCount count) : m_integer(count.value), m_grouped(true) { }

    bool isText() const { return m_isText; }
    const QString& text() const { return m_text; }
    qint64 integer() const { return m_integer; }
    bool isGrouped() const { return m_grouped; }

private:
    QString m_text;
    qint64 m_integer = 0;
    bool m_isText = false;
    bool m_grouped = false;
};

// The text of `key` in the language of the running process, or `defaultValue` when no translation
// has it.
QString string(const QString& key, const QString& defaultValue, const QString& comment);
// The text of `key` in the language `localeIdentifier` ("vi", "zh-Hans"), looked up at every call.
// An empty identifier, or one without a translation file, answers like the process's language; "en"
// without a file of its own answers the English default.
QString string(const QString& key, const QString& defaultValue, const QString& localeIdentifier, const QString& comment);
// The format of `key` in the process's language, looked up at every call, with `arguments` inserted.
QString format(const QString& key, const QString& defaultValue, const QString& comment, std::initializer_list<Argument> arguments);

// The same lookups for an entry of the catalogue (uncached; the fixed texts keep their first result).
QString text(const Entry& entry);
QString text(const Entry& entry, const QString& localeIdentifier);
QString format(const Entry& entry, std::initializer_list<Argument> arguments);
// The counted entry's form for `count` in the process's language, looked up at every call, with each
// "%n" replaced by the count in decimal; the English forms when no translation has it.
QString counted(const Entry& entry, int count);

// Inserts `arguments` into `format` under the current locale: "%@" a text, "%d"/"%ld" an integer in
// decimal without digit grouping (with it for a GroupedCount), "%1$@"/"%2$d" a numbered argument, "%%" a percent sign. A
// placeholder without a matching argument is copied as it stands.
QString formatted(QStringView format, std::span<const Argument> arguments);
// The kinds of the arguments `format` takes, by position ("@d" for "%@ … %d"); nullopt when a
// placeholder is unknown, a position is skipped or a position is used with two kinds.
std::optional<std::string> argumentKinds(QStringView format);

// The folder with the translation files "dezavovuru_<language>.qm". By default the "translations"
// folder beside the executable, else "../share/dezavovuru/translations" from it.
QString translationsFolder();
// Points the lookups at another folder; languages already loaded are looked up again.
void setTranslationsFolder(const QString& folder);
// The translation of `languageIdentifier`, loaded once, or null when there is none or the identifier
// is not a language identifier.
QTranslator* translator(const QString& languageIdentifier);
// Qt's own translation ("qtbase") of `languageIdentifier` from Qt's translations folder, loaded
// once; null where the system has none.
QTranslator* qtTranslator(const QString& languageIdentifier);
// Makes `languageIdentifier` the process's language, Qt's own texts (dialogs, text fields' menus)
// too where Qt's translation is installed; false when it has no translation file. Texts already
// read keep their value.
bool installLanguage(const QString& languageIdentifier);
// Installs the first of `preferredLanguages` (most wanted first, "fr-FR" or "fr_FR") that has a
// translation file, trying each one's bare language ("fr") right after it. English ends the
// search: its texts are the defaults. Answers the language installed, none when the defaults stay.
std::optional<QString> installPreferredLanguage(const QStringList& preferredLanguages);

} // namespace L10n
