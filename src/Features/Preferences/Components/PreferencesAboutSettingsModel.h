#pragma once

#include "Features/Preferences/Components/PreferencesUpdateChannelSetting.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class SoftwareUpdater;
class UserDefaults;

// The About pane: the version line, the last check, the channel picker with its beta warning and
// the web site. Any change of the stored channel while the pane exists syncs the configuration
// file and checks at once. GUI thread.
class PreferencesAboutSettingsModel : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        UserDefaults& defaults;
        SoftwareUpdater& updater;
        QString shortVersion;  // empty when unknown
        QString build;         // empty when unknown
        PreferencesUpdateChannelSetting::Followers followers;
        std::function<QDateTime()> now;
        // The maker's web site, a setting of the build; only https is offered.
        QString websiteUrl;
        std::function<void(const QUrl&)> openUrl;
    };

    struct ChannelOption {
        QString raw;
        QString title;
    };

    explicit PreferencesAboutSettingsModel(Dependencies dependencies, QObject* parent = nullptr);

    // "Dezavovuru V 2.4.0 (118)", with "1.0" and "1" for what is unknown.
    QString appVersion() const;
    static QString appVersion(const QString& shortVersion, const QString& build);
    std::optional<QDateTime> lastCheckDate() const;
    // "5 minutes ago" from now; empty when never checked.
    QString checkedRelativeText() const;
    // "Checked: <abbreviated date and short time>", or "Check for Updates" when never checked.
    QString checkButtonToolTip() const;
    void checkForUpdates();

    static QList<ChannelOption> channelOptions();
    // The index of the stored channel among channelOptions(); none for any other stored text.
    std::optional<int> selectedChannelIndex() const;
    bool showsBetaWarning() const;
    void chooseChannel(int optionIndex);

    // The site's address when the build has an https one; none hides the link.
    std::optional<QUrl> websiteUrl() const;
    static std::optional<QUrl> httpsUrl(const QString& text);
    void openWebsite();

signals:
    void channelChanged();

private:
    Dependencies m_deps;
};
