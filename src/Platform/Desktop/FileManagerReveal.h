#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Shows a file selected in a window of the desktop's file manager. GUI thread; returns at once.
class FileManagerReveal {
public:
    // Runs on the GUI thread once the desktop answered: true when a file manager took the request
    // or, without one, the desktop opened the file's folder; false when nothing shows it.
    using Completion = std::function<void(bool shown)>;

    virtual ~FileManagerReveal() = default;

    // `path` is an absolute file path; nothing is checked about the file itself.
    virtual void reveal(const QString& path, Completion done = {}) = 0;

    // Over the session bus, falling back to the desktop's default handler for the folder.
    static FileManagerReveal& shared();
};

// `org.freedesktop.FileManager1.ShowItems` with the file's URI and an empty startup id, on the
// session bus (or the bus connection named `busName`). When no file manager answers (no such name
// on the bus, an error reply, no bus), `openFolder` gets the file's folder as a file URL, and
// tells whether the desktop opened it.
class FreedesktopFileManagerReveal final : public FileManagerReveal {
public:
    using OpenFolder = std::function<void(const QUrl& folder, std::function<void(bool opened)> done)>;

    static constexpr QLatin1StringView service{"org.freedesktop.FileManager1"};
    static constexpr QLatin1StringView objectPath{"/org/freedesktop/FileManager1"};

    // An empty `openFolder` uses UrlOpener::shared().
    explicit FreedesktopFileManagerReveal(QString busName = {}, OpenFolder openFolder = {});

    void reveal(const QString& path, Completion done = {}) override;

    // Calls `method` ("ShowItems", "ShowFolders") with `uri` and an empty startup id; without a
    // bus or on an error reply `openFolder` gets `folder` and `done` its answer. Replies end with
    // `context`.
    static void ask(const QString& busName, const QString& method, const QUrl& uri, const QUrl& folder,
                    const OpenFolder& openFolder, const Completion& done, QObject* context);
    // UrlOpener::shared()'s opening of the folder.
    static OpenFolder desktopOpenFolder();

private:
    QString m_busName;
    OpenFolder m_openFolder;
    QObject m_context;  // ends pending replies with the object
};
