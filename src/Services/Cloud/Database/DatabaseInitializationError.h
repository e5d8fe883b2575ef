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

    static DatabaseInitializationError directoryCreationFailed(QString directoryURL, QString underlyingError)
    {
        return {Kind::directoryCreationFailed, std::move(directoryURL), std::move(underlyingError)};
    }
    static DatabaseInitializationError openOrMigrationFailed(QString databaseURL, QString underlyingError)
    {
        return {Kind::openOrMigrationFailed, std::move(databaseURL), std::move(underlyingError)};
    }

    // "Could not create database directory at <folder>: <reason>" or
    // "Could not open or migrate database at <file>: <reason>".
    QString description() const;
    // The same for every case.
    static QString recoverySuggestion();

    friend bool operator==(const DatabaseInitializationError&, const DatabaseInitializationError&) = default;
};
