#include "Features/Preferences/Models/CloudUploadHistoryListModel.h"

#include "Platform/Core/Clock.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/History/HistoryFormatterCache.h"
#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/PreferencesCloudHistory.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array kCloudHistoryStatusFilterRaws{
    std::pair{HistoryStatusFilter::all, QStringView(u"all")},
    std::pair{HistoryStatusFilter::active, QStringView(u"active")},
    std::pair{HistoryStatusFilter::expired, QStringView(u"expired")},
};

constexpr std::array kCloudHistorySortOrderRaws{
    std::pair{HistorySortOrder::newestFirst, QStringView(u"newest")},
    std::pair{HistorySortOrder::oldestFirst, QStringView(u"oldest")},
    std::pair{HistorySortOrder::largestFirst, QStringView(u"largest")},
    std::pair{HistorySortOrder::smallestFirst, QStringView(u"smallest")},
};

} // namespace

QStringView toRaw(HistoryStatusFilter filter)
{
    return RawValueTable::rawOf(kCloudHistoryStatusFilterRaws, filter);
}

QString label(HistoryStatusFilter filter)
{
    switch (filter) {
    case HistoryStatusFilter::all:
        return L10n::PreferencesCloudHistory::statusAll();
    case HistoryStatusFilter::active:
        return L10n::PreferencesCloudHistory::statusActive();
    case HistoryStatusFilter::expired:
        return L10n::PreferencesCloudHistory::statusExpired();
    }
    return {};
}

QStringView toRaw(HistorySortOrder order)
{
    return RawValueTable::rawOf(kCloudHistorySortOrderRaws, order);
}

QString label(HistorySortOrder order)
{
    switch (order) {
    case HistorySortOrder::newestFirst:
        return L10n::PreferencesCloudHistory::newestFirst();
    case HistorySortOrder::oldestFirst:
        return L10n::PreferencesCloudHistory::oldestFirst();
    case HistorySortOrder::largestFirst:
        return L10n::PreferencesCloudHistory::largestFirst();
    case HistorySortOrder::smallestFirst:
        return L10n::PreferencesCloudHistory::smallestFirst();
    }
    return {};
}

namespace CloudUploadDisplay {

namespace {

QString extension(const CloudUploadRecord& record)
{
    return QFileInfo(record.fileName).suffix();
}

}  // namespace

QString title(const CloudUploadRecord& record)
{
    const QString ext = extension(record);
    if (ext.isEmpty())
        return record.fileName;
    const QString stripped = record.fileName.left(record.fileName.size() - ext.size() - 1);
    return stripped.isEmpty() ? record.fileName : stripped;
}

QString fileExtension(const CloudUploadRecord& record)
{
    return extension(record).toUpper();
}

QString fileTypeIcon(const CloudUploadRecord& record)
{
    const QString ext = extension(record).toLower();
    if (ext == u"gif"_s)
        return u"photo.stack"_s;
    static const QStringList kVideoExtensions{u"mp4"_s, u"mov"_s, u"m4v"_s, u"webm"_s};
    if ((record.contentType && record.contentType->startsWith(u"video/"_s)) || kVideoExtensions.contains(ext))
        return u"film"_s;
    if (record.isImageType())
        return u"photo"_s;
    return u"doc.fill"_s;
}

QString relativeUploadTime(const CloudUploadRecord& record, const QDateTime& now)
{
    return HistoryFormatterCache::relativeShort().localizedString(record.uploadedAt, now);
}

}  // namespace CloudUploadDisplay

CloudUploadHistoryListModel::CloudUploadHistoryListModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_d(dependencies)
{
    rebuildSearchTexts();
    connect(&m_d.store, &CloudUploadHistoryStore::recordsChanged, this, [this] {
        rebuildSearchTexts();
        emit changed();
    });
}

CloudUploadHistoryListModel::~CloudUploadHistoryListModel() = default;

const QList<CloudUploadRecord>& CloudUploadHistoryListModel::allRecords() const
{
    return m_d.store.records();
}

void CloudUploadHistoryListModel::rebuildSearchTexts()
{
    const QList<CloudUploadRecord>& records = m_d.store.records();
    m_entries.clear();
    m_entries.reserve(records.size());
    for (const CloudUploadRecord& record : records)
        m_entries.append({record.fileName.normalized(QString::NormalizationForm_C),
                          record.publicURL.toString(QUrl::FullyEncoded).normalized(QString::NormalizationForm_C)});
}

QList<CloudUploadRecord> CloudUploadHistoryListModel::filteredRecords() const
{
    const QList<CloudUploadRecord>& records = m_d.store.records();
    const QDateTime now = m_d.clock.now();
    QList<CloudUploadRecord> out;
    out.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        const CloudUploadRecord& record = records[i];
        if (!m_composedSearch.isEmpty()) {
            const Entry& entry = m_entries[i];
            if (!entry.name.contains(m_composedSearch, Qt::CaseInsensitive)
                && !entry.link.contains(m_composedSearch, Qt::CaseInsensitive))
                continue;
        }
        if (m_statusFilter != HistoryStatusFilter::all && record.isExpired(now) != (m_statusFilter == HistoryStatusFilter::expired))
            continue;
        if (m_providerFilter && record.providerType != *m_providerFilter)
            continue;
        if (m_expireFilter && record.expireTime != *m_expireFilter)
            continue;
        out.append(record);
    }
    switch (m_sortOrder) {
    case HistorySortOrder::newestFirst:
        std::ranges::stable_sort(out, [](const auto& a, const auto& b) { return a.uploadedAt > b.uploadedAt; });
        break;
    case HistorySortOrder::oldestFirst:
        std::ranges::stable_sort(out, [](const auto& a, const auto& b) { return a.uploadedAt < b.uploadedAt; });
        break;
    case HistorySortOrder::largestFirst:
        std::ranges::stable_sort(out, [](const auto& a, const auto& b) { return a.fileSize > b.fileSize; });
        break;
    case HistorySortOrder::smallestFirst:
        std::ranges::stable_sort(out, [](const auto& a, const auto& b) { return a.fileSize < b.fileSize; });
        break;
    }
    return out;
}

int CloudUploadHistoryListModel::activeFilterCount() const
{
    return (m_providerFilter ? 1 : 0) + (m_expireFilter ? 1 : 0) + (m_sortOrder != HistorySortOrder::newestFirst ? 1 : 0);
}

bool CloudUploadHistoryListModel::hasActiveFilters() const
{
    return m_statusFilter != HistoryStatusFilter::all || activeFilterCount() > 0;
}

QString CloudUploadHistoryListModel::uploadCountText() const
{
    return L10n::PreferencesCloudHistory::uploadsCount(filteredRecords().size());
}

void CloudUploadHistoryListModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    m_composedSearch = text.normalized(QString::NormalizationForm_C);
    emit changed();
}

void CloudUploadHistoryListModel::setStatusFilter(HistoryStatusFilter filter)
{
    if (filter == m_statusFilter)
        return;
    m_statusFilter = filter;
    emit changed();
}

void CloudUploadHistoryListModel::setProviderFilter(std::optional<CloudProviderType> provider)
{
    if (provider == m_providerFilter)
        return;
    m_providerFilter = provider;
    emit changed();
}

void CloudUploadHistoryListModel::setExpireFilter(std::optional<CloudExpireTime> expiry)
{
    if (expiry == m_expireFilter)
        return;
    m_expireFilter = expiry;
    emit changed();
}

void CloudUploadHistoryListModel::setSortOrder(HistorySortOrder order)
{
    if (order == m_sortOrder)
        return;
    m_sortOrder = order;
    emit changed();
}

void CloudUploadHistoryListModel::resetFilters()
{
    m_statusFilter = HistoryStatusFilter::all;
    m_providerFilter.reset();
    m_expireFilter.reset();
    m_sortOrder = HistorySortOrder::newestFirst;
    emit changed();
}

void CloudUploadHistoryListModel::resetFiltersAndSearch()
{
    m_searchText.clear();
    m_composedSearch.clear();
    resetFilters();
}

void CloudUploadHistoryListModel::dismissError()
{
    if (!m_deleteError)
        return;
    m_deleteError.reset();
    emit changed();
}

void CloudUploadHistoryListModel::finishDelete(std::optional<QString> error)
{
    if (error)
        m_deleteError = std::move(error);
    m_isDeleting = false;
    emit changed();
}

void CloudUploadHistoryListModel::deleteRecord(const CloudUploadRecord& record)
{
    if (m_isDeleting)
        return;
    m_isDeleting = true;
    m_deleteError.reset();
    emit changed();
    QPointer<CloudUploadHistoryListModel> self(this);
    m_d.cloud.deleteFromCloud(record, [self, fileName = record.fileName](std::expected<void, CloudError> result) {
        if (!self)
            return;
        self->finishDelete(result ? std::nullopt
                                  : std::optional(L10n::PreferencesCloudHistory::failedToDelete(fileName, result.error().description())));
    });
}

void CloudUploadHistoryListModel::deleteAllFromCloud()
{
    if (m_isDeleting)
        return;
    const QList<CloudUploadRecord> records = m_d.store.records();
    m_isDeleting = true;
    m_deleteError.reset();
    emit changed();
    QPointer<CloudUploadHistoryListModel> self(this);
    m_d.cloud.deleteAllFromCloud(records, [self](std::expected<void, CloudError> result) {
        if (!self)
            return;
        self->finishDelete(result ? std::nullopt
                                  : std::optional(L10n::PreferencesCloudHistory::someFilesCouldNotBeDeleted(result.error().description())));
    });
}

void CloudUploadHistoryListModel::clearHistoryOnly()
{
    const std::optional<QList<QUuid>> removed = m_d.store.removeAll();
    if (!removed) {
        m_deleteError = L10n::PreferencesCloudHistory::clearHistoryFailed();
        emit changed();
        return;
    }
    for (const QUuid& id : *removed)
        m_d.thumbnails.cleanupThumbnail(id);
}
