#pragma once

#include "Platform/PlatformModule.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Three folders where the module `fileName` cannot be used: none holds it, one holds a file of its
// name that is no shared object, one another module under its name (no function of the module).
struct UnloadableModuleFolders {
    UnloadableModuleFolders(const QString& fileName, const QString& otherModule) : fileName(fileName)
    {
        QFile junk(junkFolder.filePath(fileName));
        if (junk.open(QIODevice::WriteOnly))
            junk.write("not an ELF file");
        QFile::copy(PlatformModule::folder() + u'/' + otherModule, otherFolder.filePath(fileName));
    }

    QStringList paths() const { return {empty.path(), junkFolder.path(), otherFolder.path()}; }
    bool isValid() const
    {
        return empty.isValid() && QFile::exists(junkFolder.filePath(fileName)) && QFile::exists(otherFolder.filePath(fileName));
    }

    QString fileName;
    QTemporaryDir empty, junkFolder, otherFolder;
};
