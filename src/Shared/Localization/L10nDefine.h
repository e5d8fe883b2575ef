#pragma once

// For the files that define the catalogue's texts only.
//
// A table file lists each area's entries in one constexpr array, written so that lupdate extracts
// them, and defines the members from it:
//
//     constexpr Entry kMenu[] = {
//         {"recordScreen", QT_TRANSLATE_NOOP3("Menubar", "menu.record-screen", "Menu bar menu item …"), u"Record Screen"},
//         {"stopRecording", QT_TRANSLATE_NOOP3("Menubar", "menu.stop-recording", "… %@ is …"), u"Stop Recording (%@)", "@"},
//     };
//     DZ_L10N_TEXT(Menu, kMenu, recordScreen)
//     QString Menu::stopRecording(const QString& duration) { DZ_L10N_FORMAT(kMenu, stopRecording, duration); }
//
// A counted text gives its English form for one, no arguments, then its English form for other counts:
//
//     {"filesLeft", QT_TRANSLATE_N_NOOP3("Menubar", "menu.files-left", "…"), u"%n file left", {}, u"%n files left"},
//     DZ_L10N_COUNTED(Menu, kMenu, filesLeft)
//
// The member named in a definition must exist in the array, and a formatter's parameters must have the
// kinds its entry declares; both are checked when compiling.

#include "Shared/Localization/L10nCore.h"

#include <QtGlobal>

#include <cstddef>
#include <type_traits>

namespace L10n::detail {

template <std::size_t N>
consteval const Entry& entryNamed(const Entry (&entries)[N], std::string_view member)
{
    for (const Entry& e : entries) {
        if (e.member == member)
            return e;
    }
    throw "the catalogue has no entry of this name";
}

// Argument kinds as a structural value, so they can be compared at compile time.
struct Kinds {
    char kinds[8] {};
    std::size_t size = 0;

    constexpr Kinds() = default;
    constexpr Kinds(std::string_view text) : size(text.size())
    {
        if (text.size() > sizeof kinds)
            throw "too many arguments";
        for (std::size_t i = 0; i < text.size(); ++i)
            kinds[i] = text[i];
    }
    constexpr bool operator==(const Kinds&) const = default;
};

template <typename A>
constexpr char kindOf()
{
    if constexpr (std::is_convertible_v<A, QString>)
        return '@';
    else if constexpr (std::same_as<A, GroupedCount>)
        return 'd';
    else {
        static_assert(std::signed_integral<A>, "formatters take texts and signed integers");
        return 'd';
    }
}

template <typename... A>
constexpr Kinds kindsOf()
{
    const char kinds[] = {kindOf<A>()..., '\0'};
    return Kinds(std::string_view(kinds, sizeof...(A)));
}

template <Kinds Declared>
struct Formatter {
    template <typename... A>
    static QString format(const Entry& entry, const A&... arguments)
    {
        static_assert(Declared == kindsOf<A...>(), "the arguments differ from the kinds the entry declares");
        return L10n::format(entry, {Argument(arguments)...});
    }
};

} // namespace L10n::detail

// Defines the fixed text `area::name()`: looked up at its first read, then kept for the process.
#define DZ_L10N_TEXT(area, entries, name)                                                                    \
    QString area::name()                                                                                     \
    {                                                                                                        \
        static constexpr const ::L10n::Entry& entry = ::L10n::detail::entryNamed(entries, #name);            \
        static_assert(!entry.isFormatter(), #name " takes arguments");                                       \
        static_assert(!entry.isCounted(), #name " takes a count");                                           \
        static const QString text = ::L10n::text(entry);                                                     \
        return text;                                                                                         \
    }

// The body of a formatter: looks its format up at every call and inserts the arguments.
#define DZ_L10N_FORMAT(entries, name, ...)                                                                   \
    static constexpr const ::L10n::Entry& entry = ::L10n::detail::entryNamed(entries, #name);                \
    static_assert(entry.isFormatter(), #name " is a fixed text");                                            \
    return ::L10n::detail::Formatter<::L10n::detail::Kinds(entry.arguments)>::format(entry, __VA_ARGS__)

// Defines the counted text `area::name(int count)`: looked up at every call for the count's form.
#define DZ_L10N_COUNTED(area, entries, name)                                                                 \
    QString area::name(int count)                                                                            \
    {                                                                                                        \
        static constexpr const ::L10n::Entry& entry = ::L10n::detail::entryNamed(entries, #name);            \
        static_assert(entry.isCounted() && !entry.isFormatter(), #name " is no counted text");               \
        return ::L10n::counted(entry, count);                                                                \
    }
