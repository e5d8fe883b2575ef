#include "Services/Cloud/Database/DatabaseError.h"

#include <SQLiteCpp/Exception.h>

#include <exception>

using namespace Qt::StringLiterals;

QString DatabaseError::description() const
{
    if (kind == Kind::sqlite)
        return u"SQLite error %1: %2"_s.arg(code).arg(message);
    return message;
}

DiagnosticErrorInfo diagnosticErrorInfo(const DatabaseError& error)
{
    return {u"DatabaseError"_s, error.resultCode(), error.description(), {}};
}

DatabaseError DatabaseError::fromCurrentException()
{
    try {
        throw;
    } catch (const SQLite::Exception& e) {
        return {Kind::sqlite, e.getErrorCode(), e.getExtendedErrorCode(), QString::fromUtf8(e.what())};
    } catch (const DatabaseDecodingFailure& e) {
        return {Kind::decoding, 0, 0, QString::fromUtf8(e.what())};
    } catch (const std::exception& e) {
        return {Kind::other, 0, 0, QString::fromUtf8(e.what())};
    } catch (...) {
        return {Kind::other, 0, 0, u"Unknown database failure"_s};
    }
}
