#pragma once

#include <QMap>
#include <QString>

#include <concepts>
#include <initializer_list>
#include <utility>

// One detail value of a log entry, held as the text the line shows: text unchanged, a Boolean as
// "true" or "false", an integer in decimal. Floating-point numbers are refused: format them with
// the precision you mean (QString::number(x, 'f', 2)).
class DiagnosticValue {
public:
    DiagnosticValue(const QString& text) : m_text(text) {}
    DiagnosticValue(QString&& text) : m_text(std::move(text)) {}
    DiagnosticValue(QStringView text) : m_text(text.toString()) {}
    DiagnosticValue(const char16_t* text) : m_text(QString::fromUtf16(text)) {}
    DiagnosticValue(QLatin1StringView text) : m_text(text) {}
    DiagnosticValue(const char* utf8) : m_text(QString::fromUtf8(utf8)) {}

    template <class T>
        requires std::same_as<T, bool>
    DiagnosticValue(T value) : m_text(value ? QStringLiteral("true") : QStringLiteral("false"))
    {
    }

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t>
                 && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
    DiagnosticValue(T value)
    {
        if constexpr (std::is_signed_v<T>)
            m_text = QString::number(static_cast<qint64>(value));
        else
            m_text = QString::number(static_cast<quint64>(value));
    }

    template <std::floating_point T>
    DiagnosticValue(T) = delete;

    const QString& text() const& { return m_text; }
    QString text() && { return std::move(m_text); }

private:
    QString m_text;
};

// The key-value details of a log entry. A later pair with the same key replaces an earlier one.
// Callers write: {{u"mode"_s, u"area"_s}, {u"count"_s, items.size()}, {u"cancelled"_s, false}}
class DiagnosticContext {
public:
    DiagnosticContext() = default;
    DiagnosticContext(std::initializer_list<std::pair<QString, DiagnosticValue>> pairs)
    {
        for (const auto& [key, value] : pairs)
            m_map.insert(key, value.text());
    }
    DiagnosticContext(QMap<QString, QString> map) : m_map(std::move(map)) {}

    void insert(const QString& key, DiagnosticValue value) { m_map.insert(key, std::move(value).text()); }
    bool isEmpty() const { return m_map.isEmpty(); }
    const QMap<QString, QString>& map() const& { return m_map; }
    QMap<QString, QString> map() && { return std::move(m_map); }

private:
    QMap<QString, QString> m_map;
};
