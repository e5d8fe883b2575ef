#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Services/Update/UpdateFeed.h"
#include "Services/Update/UpdateSettings.h"

#include <QDateTime>
#include <QLatin1StringView>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class Clock;
class DiagnosticLogger;
class QNetworkAccessManager;
class QTimer;
class UserDefaults;

enum class UpdateChannel { stable, beta };
QStringView toRaw(UpdateChannel channel);
std::optional<UpdateChannel> updateChannelFromRaw(QStringView raw);  // exact, case-sensitive

// The update switches and the last check, which the settings panes and the configuration file
// read and set. Stored in the user defaults.
class SoftwareUpdater {
public:
    explicit SoftwareUpdater(UserDefaults& defaults) : m_defaults(defaults) {}
    virtual ~SoftwareUpdater() = default;

    bool automaticallyChecksForUpdates() const;
    void setAutomaticallyChecksForUpdates(bool on);
    // Stored only: the program never downloads an update.
    bool automaticallyDownloadsUpdates() const;
    void setAutomaticallyDownloadsUpdates(bool on);
    std::optional<QDateTime> lastUpdateCheckDate() const;
    void setLastUpdateCheckDate(const QDateTime& when);

private:
    UserDefaults& m_defaults;
};

// Reads the release feed and tells the user of a newer version with a link to its page; it never
// downloads or runs anything. Off (logged, nothing shown) outside the installed production build
// or without a feed address. GUI thread; the feed is fetched asynchronously.
class UpdaterManager : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1StringView channelKey = latin1Key<UpdateSettingKeys::channel>;

    struct Dependencies {
        UserDefaults& defaults;
        DiagnosticLogger& logger;
        Clock& clock;
        QUrl feedUrl;            // https; the build's setting, or a test's own server
        QString currentVersion;
        std::function<bool()> isProductionBuild;
        // A newer release was found; shows it with its link.
        std::function<void(const UpdateFeedItem&)> presentUpdate;
        // A user-initiated check ended without an update (up to date, or the error's text).
        std::function<void(const QString&)> presentMessage;
        // A user-initiated check started, or this build does not check: a short notice.
        std::function<void(const QString&)> presentNotice;
    };

    explicit UpdaterManager(Dependencies dependencies, QObject* parent = nullptr);
    ~UpdaterManager() override;

    // Over the user defaults, the process logger, BuildInfo's version and feed, and the installed
    // production copy (AppBundleIdentity) as the production build.
    static UpdaterManager& shared();

    SoftwareUpdater* updater() { return &m_updater; }
    bool isUpdateEnabled() const;
    UpdateChannel channel() const;
    // The feed channels offered besides the default one; logs them.
    QStringList allowedChannels() const;

    // A user-initiated check now, with a notice that it runs; in another build it logs and gives
    // a notice that this copy does not check.
    void checkForUpdates();

    // Scheduled checks: with the automatic-check switch on, one a day, looked at every hour from a
    // minute after the start. A scheduled check shows a newer version, and nothing else.
    static constexpr qint64 scheduledCheckIntervalSeconds = 86400;
    bool isScheduledCheckDue() const;
    void runScheduledCheckIfDue();

signals:
    // A check ended (found, none, or failed).
    void checkFinished();

private:
    void startCheck(bool userInitiated);
    void handleFeed(const QByteArray& document, bool userInitiated);
    void fail(const QString& description, int code, const QString& domain, bool userInitiated);

    Dependencies m_deps;
    SoftwareUpdater m_updater;
    QNetworkAccessManager* m_network = nullptr; // made at the first check
    QTimer* m_schedule = nullptr;
    bool m_checking = false;
};
