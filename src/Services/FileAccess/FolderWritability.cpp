#include "Services/FileAccess/FolderWritability.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

FolderWritability::FolderWritability(CanCreateIn canCreateIn)
    : m_canCreateIn(canCreateIn ? std::move(canCreateIn) : CanCreateIn(&FolderWritability::canCreateFileIn))
{
}

bool FolderWritability::isWritableOrCreatable(const QString& folder) const
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return false;
    QString current = QDir::cleanPath(folder);
    while (true) {
        const QFileInfo info(current);
        if (info.exists())
            return info.isDir() && m_canCreateIn(current);
        if (info.isSymLink())  // a dangling link cannot be made into a folder
            return false;
        const QString parent = info.path();
        if (parent == current)
            return false;
        current = parent;
    }
}

bool FolderWritability::canCreateFileIn(const QString& folder)
{
    QTemporaryFile file(QDir(folder).filePath(u".dezavovuru-write-probe-XXXXXX"_s));
    return file.open();
}
