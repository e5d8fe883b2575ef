#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <expected>
#include <optional>
#include <vector>

// One release of the feed.
struct UpdateFeedItem {
    QString version;         // compared: "1.4.2"
    QString displayVersion;  // shown; the version when the feed gives none
    QUrl link;               // the release page (https only)
    QString channel;         // "" for the default channel, "beta" …
    bool operator==(const UpdateFeedItem&) const = default;
};

// The release feed: an RSS document whose <item>s carry <sparkle:version> (or <version>),
// <sparkle:shortVersionString> (or <shortVersionString>), <link> and <sparkle:channel> (or <channel>).
std::expected<std::vector<UpdateFeedItem>, QString> parseUpdateFeed(const QByteArray& document);

// Dotted numeric versions, component by component; a missing component counts as 0 and a
// non-numeric tail ("2-beta") compares as text after the numbers. <0, 0, >0.
int compareVersions(const QString& a, const QString& b);

// The newest item newer than `currentVersion` on the default channel or one of `allowedChannels`.
std::optional<UpdateFeedItem> newestUpdate(const std::vector<UpdateFeedItem>& items, const QString& currentVersion,
                                           const QStringList& allowedChannels);
