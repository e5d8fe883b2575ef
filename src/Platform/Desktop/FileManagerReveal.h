#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Shows a file selected in a window of the desktop's file manager. GUI thread; returns at once.
class FileManagerReveal {
public:
    // Runs on the GUI thread once the request has been handed on: true when a file manager took
    // it, false when the file's folder was opened instead.
    using Completion = std::function<void(bool shownByFileManager)>;

    virtual ~FileManagerReveal() = default;

    // `path` is an absolute file path; nothing is checked about the file itself.
    virtual void reveal(const QString& path, Completion done = {}) = 0;

    // Over the session bus, falling back to the desktop's default handler for the folder.
    static FileManagerReveal& shared();
};

// `org.freedesktop.FileManager1.ShowItems` with the file's URI and an empty startup id, on the
// session bus (or the bus connection named `busName`). When no file manager answers (no such name
// on the bus, an error reply, no bus), `openFolder` gets the file's folder as a file URL.
class FreedesktopFileManagerReveal final : public FileManagerReveal {
public:
    using OpenFolder = std::function<void(const QUrl& folder)>;

    static constexpr QLatin1StringView service{"org.freedesktop.FileManager1"};
    static constexpr QLatin1StringView objectPath{"/org/freedesktop/FileManager1"};

    // An empty `openFolder` uses QDesktopServices::openUrl.
    explicit FreedesktopFileManagerReveal(QString busName = {}, OpenFolder openFolder = {});

    void reveal(const QString& path, Completion done = {}) override;

    // Calls `method` ("ShowItems", "ShowFolders") with `uri` and an empty startup id; without a
    // bus or on an error reply `fallBack` runs and `done` gets false. Replies end with `context`.
    static void ask(const QString& busName, const QString& method, const QUrl& uri, const std::function<void()>& fallBack,
                    const Completion& done, QObject* context);

private:
    QString m_busName;
    OpenFolder m_openFolder;
    QObject m_context;  // ends pending replies with the object
};
