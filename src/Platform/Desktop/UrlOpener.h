#pragma once

#include <QUrl>

// Opens a URL with the desktop's default handler (the user's browser for http and https). GUI
// thread; returns at once.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // True when a handler took the URL; that says nothing of whether a page is shown.
    virtual bool open(const QUrl& url) = 0;

    // QDesktopServices::openUrl.
    static UrlOpener& shared();
};

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override;
};
