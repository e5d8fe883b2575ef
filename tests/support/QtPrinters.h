#pragma once

#include <QString>

#include <ostream>

// GoogleTest shows Qt texts as text rather than as arrays of 2-byte objects, in values and in
// the messages streamed after an assertion.
inline std::ostream& operator<<(std::ostream& os, const QString& text)
{
    return os << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
