#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Builds a configuration text line by line, only in forms the parser reads back.
class SimpleTOMLWriter {
public:
    void root(const QString& key, std::int64_t value) { value_(key, value); }
    void root(const QString& key, const QString& value) { this->value(key, value); }
    // A blank line (unless at the start or after one), then "[name]".
    void section(const QString& name);
    void value(const QString& key, const QString& value);
    void value(const QString& key, const char* value) { this->value(key, QString::fromUtf8(value)); }
    void value(const QString& key, bool value);
    void value(const QString& key, std::int64_t value) { value_(key, value); }
    void value(const QString& key, int value) { value_(key, value); }
    void value(const QString& key, double value);
    void stringArray(const QString& key, const QStringList& values);

    // The lines joined by line feeds, with a final one.
    QString output() const;

    static QString quote(const QString& text);
    // 0.25, 1e-05, 2.0, -0.0, 1e20 as 100000000000000000000.0, nan, inf, -inf
    static QString formatDouble(double value);

private:
    void value_(const QString& key, std::int64_t value);
    void beginLine(const QString& key);
    static void appendQuoted(QString& out, const QString& text);

    // The lines written so far, each followed by a line feed.
    QString m_text;
    bool m_hasLines = false;
};
