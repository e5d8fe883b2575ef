#include "Services/Update/UpdateFeed.h"

#include "Shared/Localization/Texts/Menu.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

std::expected<std::vector<UpdateFeedItem>, QString> parseUpdateFeed(const QByteArray& document)
{
    std::vector<UpdateFeedItem> items;
    QXmlStreamReader xml(document);
    std::optional<UpdateFeedItem> item;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"item") {
                item = UpdateFeedItem{};
            } else if (item && (name == u"version" || name == u"shortVersionString" || name == u"link" || name == u"channel")) {
                const QString text = xml.readElementText().trimmed();
                if (name == u"version")
                    item->version = text;
                else if (name == u"shortVersionString")
                    item->displayVersion = text;
                else if (name == u"channel")
                    item->channel = text;
                else
                    item->link = QUrl(text, QUrl::StrictMode);
            }
        } else if (xml.isEndElement() && xml.name() == u"item" && item) {
            if (item->displayVersion.isEmpty())
                item->displayVersion = item->version;
            // A release without a version, or whose link is not https, is left out.
            if (!item->version.isEmpty() && item->link.isValid() && item->link.scheme() == u"https")
                items.push_back(*item);
            item.reset();
        }
    }
    if (xml.hasError())
        return std::unexpected(L10n::Menu::updateFeedInvalid(xml.errorString()));
    return items;
}

int compareVersions(const QString& a, const QString& b)
{
    static const QRegularExpression split(u"^([0-9]+(?:\\.[0-9]+)*)(.*)$"_s);
    const auto parts = [](const QString& v) {
        const auto m = split.match(v.trimmed());
        return m.hasMatch() ? std::pair{m.captured(1).split(u'.'), m.captured(2)} : std::pair{QStringList{}, v.trimmed()};
    };
    const auto [na, ta] = parts(a);
    const auto [nb, tb] = parts(b);
    for (qsizetype i = 0; i < std::max(na.size(), nb.size()); ++i) {
        const qulonglong x = i < na.size() ? na[i].toULongLong() : 0;
        const qulonglong y = i < nb.size() ? nb[i].toULongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    // "1.0" is newer than "1.0-beta".
    if (ta.isEmpty() != tb.isEmpty())
        return ta.isEmpty() ? 1 : -1;
    return ta.compare(tb);
}

std::optional<UpdateFeedItem> newestUpdate(const std::vector<UpdateFeedItem>& items, const QString& currentVersion,
                                           const QStringList& allowedChannels)
{
    std::optional<UpdateFeedItem> best;
    for (const UpdateFeedItem& item : items) {
        if (!item.channel.isEmpty() && !allowedChannels.contains(item.channel))
            continue;
        if (compareVersions(item.version, currentVersion) <= 0)
            continue;
        if (!best || compareVersions(item.version, best->version) > 0)
            best = item;
    }
    return best;
}
