#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class UserDefaults;

// One of the languages recognised text can be translated into. The raw value is the language's
// identifier ("zh-Hans", "pt-BR", "en", ...).
class DadevovizaTranslationLanguage {
public:
    // Declaration order is the order of the language menu.
    enum class Case {
        arabic,
        chineseSimplified,
        chineseTraditional,
        english,
        french,
        german,
        hindi,
        indonesian,
        italian,
        japanese,
        korean,
        polish,
        portuguese,
        russian,
        spanish,
        thai,
        vietnamese,
    };

    constexpr DadevovizaTranslationLanguage(Case c) : m_case(c) {}

    // All cases in declaration order.
    static std::span<const DadevovizaTranslationLanguage> allCases();
    // The case whose raw value is exactly `rawValue` (case-sensitive).
    static std::optional<DadevovizaTranslationLanguage> fromRawValue(const QString& rawValue);

    Case value() const { return m_case; }
    QString rawValue() const;
    QString id() const { return rawValue(); }
    QString displayName() const;
    QLocale localeLanguage() const;

    // True when `detected` matches this very case.
    bool isSameLanguage(const QString& detected) const;

    // The case a language identifier ("zh-Hant-TW", "pt_PT", "EN") stands for, or none.
    static std::optional<DadevovizaTranslationLanguage> matching(const QString& identifier);
    // The first preferred language's case; English when the list is empty or it matches none.
    static DadevovizaTranslationLanguage systemDefault(const QStringList& preferredLanguages);
    // The stored choice, else the default for `preferredLanguages` (not written back).
    static DadevovizaTranslationLanguage stored(const UserDefaults& defaults, const QStringList& preferredLanguages);
    // The stored choice, else the default for the system's preferred languages.
    static DadevovizaTranslationLanguage stored(const UserDefaults& defaults);
    static void store(DadevovizaTranslationLanguage language, UserDefaults& defaults);

    friend bool operator==(DadevovizaTranslationLanguage, DadevovizaTranslationLanguage) = default;

private:
    Case m_case;
};

size_t qHash(DadevovizaTranslationLanguage language, size_t seed = 0);
