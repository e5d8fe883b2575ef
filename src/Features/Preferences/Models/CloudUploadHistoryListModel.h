#pragma once

#include "Features/History/HistoryBackgroundStyle.h"
#include "Services/Cloud/CloudExpireTime.h"
#include "Services/Cloud/CloudProviderType.h"
#include "Services/Cloud/CloudUploadRecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class Clock;
class CloudManager;
class CloudUploadHistoryStore;
class CloudUploadThumbnails;
class QDateTime;

// The status pills of the uploads list, in their order.
enum class HistoryStatusFilter { all, active, expired };
inline constexpr std::array kHistoryStatusFilters{HistoryStatusFilter::all, HistoryStatusFilter::active, HistoryStatusFilter::expired};
QStringView toRaw(HistoryStatusFilter filter);
QString label(HistoryStatusFilter filter);

// The sort orders of the uploads list, in their order.
enum class HistorySortOrder { newestFirst, oldestFirst, largestFirst, smallestFirst };
inline constexpr std::array kHistorySortOrders{HistorySortOrder::newestFirst, HistorySortOrder::oldestFirst,
                                               HistorySortOrder::largestFirst, HistorySortOrder::smallestFirst};
QStringView toRaw(HistorySortOrder order);
QString label(HistorySortOrder order);

// How the uploads window shows a record.
namespace CloudUploadDisplay {
// The file name without its extension (what follows the last dot); the whole name when that
// leaves nothing (".png") or there is no extension.
QString title(const CloudUploadRecord& record);
// The extension in upper case; empty when the name has none.
QString fileExtension(const CloudUploadRecord& record);
// The symbol of the file's kind: "photo.stack" for GIF, "film" for videos (content type or
// extension), "photo" for other images, else "doc.fill".
QString fileTypeIcon(const CloudUploadRecord& record);
// The upload moment relative to `now`, with abbreviated units ("3 min. ago").
QString relativeUploadTime(const CloudUploadRecord& record, const QDateTime& now);
}  // namespace CloudUploadDisplay

// The state of one uploads list: search text, status pills, provider and expiry filters, sort
// order, the delete in progress and the error banner, over the upload history store's records
// (kept nowhere else; the texts searched are kept in composed form per published list). Deletes
// go through the cloud manager. Every change emits `changed`. Starts from the defaults; a new
// list for every opening of the window. GUI thread.
class CloudUploadHistoryListModel : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        CloudUploadHistoryStore& store;
        CloudManager& cloud;
        CloudUploadThumbnails& thumbnails;
        const Clock& clock;
        HistoryBackgroundStyle backgroundStyle = HistoryBackgroundStyle::hud;
    };

    explicit CloudUploadHistoryListModel(Dependencies dependencies, QObject* parent = nullptr);
    ~CloudUploadHistoryListModel() override;

    // Every record of the store, newest first.
    const QList<CloudUploadRecord>& allRecords() const;
    // The records to show, in display order: searched (case-insensitive, composed and decomposed
    // forms alike, accents significant, in the name or the link), by status at the current time,
    // provider and expiry, then stably sorted.
    QList<CloudUploadRecord> filteredRecords() const;
    // A set provider, a set expiry and a sort other than newest first count one each.
    int activeFilterCount() const;
    // A status other than all, or any counted filter; the search text does not count.
    bool hasActiveFilters() const;
    // "%d uploads" for the filtered records.
    QString uploadCountText() const;

    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    HistoryStatusFilter statusFilter() const { return m_statusFilter; }
    void setStatusFilter(HistoryStatusFilter filter);
    std::optional<CloudProviderType> providerFilter() const { return m_providerFilter; }
    void setProviderFilter(std::optional<CloudProviderType> provider);
    std::optional<CloudExpireTime> expireFilter() const { return m_expireFilter; }
    void setExpireFilter(std::optional<CloudExpireTime> expiry);
    HistorySortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(HistorySortOrder order);
    // The popover's reset: status, provider, expiry and sort back to their defaults, the search kept.
    void resetFilters();
    // The empty state's reset: the same and the search emptied.
    void resetFiltersAndSearch();

    HistoryBackgroundStyle backgroundStyle() const { return m_d.backgroundStyle; }
    bool isDeleting() const { return m_isDeleting; }
    const std::optional<QString>& deleteError() const { return m_deleteError; }
    void dismissError();

    // Deletes the record's object and, when that worked, its row and preview; a failure shows
    // "Failed to delete <name>: <reason>". Nothing while a delete runs.
    void deleteRecord(const CloudUploadRecord& record);
    // Deletes every record of the store (hidden ones too); rows whose object could not be
    // deleted stay, and a failure shows "Some files could not be deleted: <reason>". Nothing while
    // a delete runs.
    void deleteAllFromCloud();
    // Removes every row and the removed rows' previews; the cloud objects stay. A database failure
    // keeps the rows and shows the banner.
    void clearHistoryOnly();

signals:
    void changed();

private:
    struct Entry {
        QString name;  // composed
        QString link;  // composed
    };
    void rebuildSearchTexts();
    void finishDelete(std::optional<QString> error);

    Dependencies m_d;
    QList<Entry> m_entries;  // one per store record, in its order
    QString m_searchText;
    QString m_composedSearch;
    HistoryStatusFilter m_statusFilter = HistoryStatusFilter::all;
    std::optional<CloudProviderType> m_providerFilter;
    std::optional<CloudExpireTime> m_expireFilter;
    HistorySortOrder m_sortOrder = HistorySortOrder::newestFirst;
    bool m_isDeleting = false;
    std::optional<QString> m_deleteError;
};
