#pragma once

#include "Platform/Desktop/FileManagerReveal.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Shows a folder itself (its contents, nothing selected) in a window of the desktop's file manager:
// `org.freedesktop.FileManager1.ShowFolders` with the folder's URI and an empty startup id, on the
// session bus (or the bus connection named `busName`). When no file manager answers, `openFolder`
// gets the folder as a file URL and tells whether the desktop opened it. GUI thread; returns at
// once.
class FileManagerFolderReveal {
public:
    using OpenFolder = FreedesktopFileManagerReveal::OpenFolder;
    // Runs on the GUI thread: true when a file manager or the desktop's handler for folders took
    // the request.
    using Completion = FileManagerReveal::Completion;

    // An empty `openFolder` uses UrlOpener::shared().
    explicit FileManagerFolderReveal(QString busName = {}, OpenFolder openFolder = {});

    static FileManagerFolderReveal& shared();

    void showFolder(const QString& path, Completion done = {});

private:
    QString m_busName;
    OpenFolder m_openFolder;
    QObject m_context;  // ends pending replies with the object
};
