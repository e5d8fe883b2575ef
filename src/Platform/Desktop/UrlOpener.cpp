#include "Platform/Desktop/UrlOpener.h"

#include <QDesktopServices>

UrlOpener& UrlOpener::shared()
{
    static DesktopUrlOpener opener;
    return opener;
}

bool DesktopUrlOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
