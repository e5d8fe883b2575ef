#pragma once

#include <QString>

// Why the application database could not be opened; shown by the launch recovery alert.
struct DatabaseInitializationError {
    enum class Kind { directoryCreationFailed, openOrMigrationFailed };

    Kind kind = Kind::openOrMigrationFailed;
    // The folder that could not be made (directoryCreationFailed) or the database file
    // (openOrMigrationFailed), as an absolute path.
    QString url;
    // The file system's, SQLite's or the migration's own description.
    QString underlyingError;
    // The code of the underlying error, what the log keeps: the errno of a folder that could not
    // be made, SQLite's (extended) result code of a failed opening or migration, 0 without one.
    int code = 0;

    static DatabaseInitializationError directoryCreationFailed(QString directoryURL, QString underlyingError, int code = 0)
    {
        return {Kind::directoryCreationFailed, std::move(directoryURL), std::move(underlyingError), code};
    }
    static DatabaseInitializationError openOrMigrationFailed(QString databaseURL, QString underlyingError, int code = 0)
    {
        return {Kind::openOrMigrationFailed, std::move(databaseURL), std::move(underlyingError), code};
    }

    // "Could not create database directory at <folder>: <reason>" or
    // "Could not open or migrate database at <file>: <reason>".
    QString description() const;
    // The same for every case.
    static QString recoverySuggestion();

    friend bool operator==(const DatabaseInitializationError&, const DatabaseInitializationError&) = default;
};
