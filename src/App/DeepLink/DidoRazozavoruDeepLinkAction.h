#pragma once

#include "App/ActionTable.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// What a "didorazozavoru:" link asks for: the action table's row its route names, with what the
// link carries for that row. The route is the host and the path parts, lower-cased and joined with
// "/"; the query and fragment play no part in it. Nothing of the link reaches a command or a
// path other than the images the user names for combining.
struct DidoRazozavoruDeepLinkAction {
    Action action;
    QList<QUrl> combineFiles;                      // openCombineImages: the "file" query values
    std::optional<PreferencesTab> preferencesTab;  // openPreferences: none keeps the window's tab

    // None for another scheme, a URL without one, or a route no row names.
    static std::optional<DidoRazozavoruDeepLinkAction> fromUrl(const QUrl& url);
    // The route of a link: "capture/fullscreen" for "didorazozavoru://Capture/FullScreen/".
    static QString route(const QUrl& url);

    // "captureFullscreen", "openCombine(2)", "openSettings(cloud)", "openSettings(nil)".
    QString logName() const;
};
