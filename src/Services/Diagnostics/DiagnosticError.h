#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <source_location>
#include <string_view>
#include <system_error>
#include <type_traits>

// What the log keeps of an error: the domain it comes from, its code, its user-facing text and,
// when it wraps another error, that error's text.
struct DiagnosticErrorInfo {
    QString domain;
    qint64 code = 0;
    QString description;
    std::optional<QString> underlying;
};

// An error value with a user-facing text: a member `description()` or a free `description(e)`.
//
// What the log reads from it, each part optional:
// - domain: a member `domain()`, else the type's qualified name ("KeychainError",
//   "Capture::Error"; an anonymous namespace is left out), stable across runs;
// - code: a member `code()` or data member `code` (an enum or integer), else an enum error's value,
//   else 0;
// - underlying: a member `underlying()` answering std::optional<QString>, the wrapped error's text.
template <class E>
concept DescribedError = requires(const E& e) {
    { e.description() } -> std::convertible_to<QString>;
} || requires(const E& e) {
    { description(e) } -> std::convertible_to<QString>;
};

namespace diagnostics_detail {

// The type's name as the compiler spells it, taken from this function's own signature.
template <class T>
consteval std::string_view typeName()
{
    const std::string_view signature = std::source_location::current().function_name();
    const std::string_view marker = "T = ";
    const auto start = signature.find(marker);
    if (start == std::string_view::npos)
        return "error";
    const auto from = start + marker.size();
    auto end = signature.find_first_of(";]", from);
    if (end == std::string_view::npos)
        end = signature.size();
    return signature.substr(from, end - from);
}

template <class E>
QString describe(const E& error)
{
    if constexpr (requires { { error.description() } -> std::convertible_to<QString>; })
        return error.description();
    else
        return description(error);
}

} // namespace diagnostics_detail

inline DiagnosticErrorInfo diagnosticErrorInfo(const DiagnosticErrorInfo& info) { return info; }

// Errors of the operating system keep their own domain ("system", "generic") and code.
inline DiagnosticErrorInfo diagnosticErrorInfo(const std::error_code& error)
{
    return {QString::fromLatin1(error.category().name()), error.value(), QString::fromStdString(error.message()), {}};
}

template <DescribedError E>
DiagnosticErrorInfo diagnosticErrorInfo(const E& error)
{
    DiagnosticErrorInfo info;
    info.description = diagnostics_detail::describe(error);
    if constexpr (requires { { error.domain() } -> std::convertible_to<QString>; }) {
        info.domain = error.domain();
    } else {
        constexpr std::string_view name = diagnostics_detail::typeName<E>();
        info.domain = QString::fromLatin1(name.data(), qsizetype(name.size()));
        info.domain.remove(QStringLiteral("{anonymous}::"));
    }
    if constexpr (requires { static_cast<qint64>(error.code()); })
        info.code = static_cast<qint64>(error.code());
    else if constexpr (requires { static_cast<qint64>(error.code); })
        info.code = static_cast<qint64>(error.code);
    else if constexpr (std::is_enum_v<E>)
        info.code = static_cast<qint64>(error);
    if constexpr (requires { { error.underlying() } -> std::convertible_to<std::optional<QString>>; })
        info.underlying = error.underlying();
    return info;
}

// Anything the error variant of the logging call accepts.
template <class E>
concept LoggableError = requires(const E& e) {
    { diagnosticErrorInfo(e) } -> std::convertible_to<DiagnosticErrorInfo>;
};
