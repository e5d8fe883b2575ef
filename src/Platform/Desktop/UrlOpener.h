#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Opens a URL with the desktop's default handler (the user's browser for http and https, the
// default application of a file's type, the handler for folders). GUI thread; returns at once.
class UrlOpener {
public:
    // Runs on the GUI thread once the desktop answered: false when it has no application for the
    // URL or the one it started failed.
    using Completion = std::function<void(bool opened)>;

    virtual ~UrlOpener() = default;

    // True when a handler took the URL; that says nothing of whether a page is shown.
    virtual bool open(const QUrl& url) = 0;
    // Opens `url` and tells `done` whether the desktop opened it. By default open()'s answer.
    virtual void openAnswering(const QUrl& url, Completion done);

    // DesktopUrlOpener.
    static UrlOpener& shared();
};

// open(): QDesktopServices::openUrl, which only says that a handler started. openAnswering():
// runs `program` (xdg-open) with the URL (a local file as its path) and answers by its exit
// status, which is not 0 when no application opens the URL or the one it ran failed; where
// xdg-open waits for the application it ran (a desktop it does not know), the answer comes when
// that ends. Without the program, open()'s answer.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(QString program = QStringLiteral("xdg-open"));

    bool open(const QUrl& url) override;
    void openAnswering(const QUrl& url, Completion done) override;

private:
    QString m_program;
    QObject m_context;  // the running openers
};
