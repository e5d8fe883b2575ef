#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Where a reset moved the database files.
struct DatabaseRecoveryArchive {
    // The recovery folder that received the files; absent when none of the files existed.
    std::optional<QString> archiveDirectoryURL;
    // The new path of every moved file, in the order of the names given.
    QStringList archivedFileURLs;
};

// Why the database files could not be reset.
struct DatabaseResetError {
    enum class Kind {
        databaseInUse,            // an open connection still holds the files
        directoryCreationFailed,  // the database or recovery folder could not be made
        moveFailed,               // a file could not be moved into the recovery folder
    };

    Kind kind = Kind::moveFailed;
    QString path;             // the database file, the folder, or the file that did not move
    QString underlyingError;  // the file system's description, when there is one

    QString description() const;
};
