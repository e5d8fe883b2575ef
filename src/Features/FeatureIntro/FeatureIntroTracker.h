#pragma once

#include "Features/FeatureIntro/FeatureIntroSettings.h"
#include "Platform/Core/SettingLatin1Key.h"

#include <QString>
#include <QStringList>

class UserDefaults;

// Remembers which campaigns have been shown: their ids under FeatureIntroSettingKeys::seenCampaigns, in the
// order first shown. A stored value that is not an array of texts reads as an empty list.
class FeatureIntroTracker {
public:
    static constexpr QLatin1StringView storageKey = latin1Key<FeatureIntroSettingKeys::seenCampaigns>;

    explicit FeatureIntroTracker(UserDefaults& defaults);

    // The process's tracker, on the process's settings store.
    static FeatureIntroTracker& shared();

    QStringList seenCampaigns() const;
    bool hasSeen(const QString& campaignId) const;
    // Appends the id and writes the whole list; writes nothing when the id is already there.
    void markAsSeen(const QString& campaignId);
    // Keeps, in stored order, only the ids also in `keeping`, and writes the result back (also
    // when nothing goes). Writes nothing when no list is stored.
    void clearOldCampaigns(const QStringList& keeping);

private:
    UserDefaults& m_defaults;
};
