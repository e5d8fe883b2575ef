#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Shows a folder itself (its contents, nothing selected) in a window of the desktop's file manager:
// `org.freedesktop.FileManager1.ShowFolders` with the folder's URI and an empty startup id, on the
// session bus (or the bus connection named `busName`). When no file manager answers, `openFolder`
// gets the folder as a file URL. GUI thread; returns at once.
class FileManagerFolderReveal {
public:
    using OpenFolder = std::function<void(const QUrl& folder)>;
    // Runs on the GUI thread: true when a file manager took the request.
    using Completion = std::function<void(bool shownByFileManager)>;

    // An empty `openFolder` uses QDesktopServices::openUrl.
    explicit FileManagerFolderReveal(QString busName = {}, OpenFolder openFolder = {});

    static FileManagerFolderReveal& shared();

    void showFolder(const QString& path, Completion done = {});

private:
    QString m_busName;
    OpenFolder m_openFolder;
    QObject m_context;  // ends pending replies with the object
};
