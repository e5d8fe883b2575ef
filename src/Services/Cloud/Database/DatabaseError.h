#pragma once

#include "Services/Diagnostics/DiagnosticError.h"

#include <QString>

#include <expected>
#include <stdexcept>
#include <type_traits>

// A failed database operation: an SQLite result, or a row that could not be decoded.
struct DatabaseError {
    enum class Kind { sqlite, decoding, other };

    Kind kind = Kind::other;
    int code = 0;          // SQLite primary result code (0 for decoding failures)
    int extendedCode = 0;  // SQLite extended result code
    QString message;

    // "SQLite error 26: file is not a database", "Cannot decode column capturedAt: …".
    QString description() const;
    // SQLite's extended result code when it gave one, else the primary one (0 when not SQLite's).
    int resultCode() const { return extendedCode > 0 ? extendedCode : code; }

    // The error of the exception being handled; call only inside a catch block.
    static DatabaseError fromCurrentException();
};

// What `work` returns, or the database error it threw.
template <class F>
auto catchingDatabaseError(F&& work) -> std::expected<std::invoke_result_t<F&>, DatabaseError>
{
    try {
        return work();
    } catch (...) {
        return std::unexpected(DatabaseError::fromCurrentException());
    }
}

// What the log keeps of it: its code is resultCode().
DiagnosticErrorInfo diagnosticErrorInfo(const DatabaseError& error);

// Thrown while reading a row whose value does not fit the field it maps to.
class DatabaseDecodingFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
