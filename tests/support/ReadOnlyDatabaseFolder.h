#pragma once

#include "Platform/Core/Clock.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "support/MountedFolder.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <QFile>

#include <gtest/gtest.h>

// Leaves the application database of `folder` with its log and index beside it, as a clean exit
// that kept its log would, then binds the folder read-only: SQLite can open it for reading only.
inline void makeDatabaseFolderReadOnly(const QString& folder, const Clock& clock, MountedFolder& mount)
{
    const QString file = DatabaseRegistry(folder, clock).defaultDatabaseURL();
    {
        DatabaseRegistry making(folder, clock);
        ASSERT_TRUE(making.prepare());
    }
    {
        SQLite::Database keeper(file.toStdString(), SQLite::OPEN_READWRITE);
        int persist = 1;
        ASSERT_EQ(sqlite3_file_control(keeper.getHandle(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist), SQLITE_OK);
        keeper.exec("PRAGMA user_version = 0");
    }
    ASSERT_TRUE(QFile::exists(file + QStringLiteral("-wal")) && QFile::exists(file + QStringLiteral("-shm")));
    mount.makeReadOnly(folder);
}
