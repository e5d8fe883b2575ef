#pragma once

#include "Features/Preferences/Components/PreferencesUpdateChannelSetting.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class UserDefaults;

// The card below the sidebar: the channel pill and the version it shows, and what its click and
// context menu do. Follows UpdateSettingKeys::channel wherever it is changed. GUI thread.
class PreferencesSidebarUpdateBadgeModel : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        UserDefaults& defaults;
        // The running version ("2.4.0"); empty when unknown.
        QString shortVersion;
        PreferencesUpdateChannelSetting::Followers followers;
        // Shows the About tab as a new step of the window's history.
        std::function<void()> selectAboutTab;
    };

    enum class MenuAction { checkForUpdates, chooseStable, chooseBeta, showAbout };
    struct MenuEntry {
        std::optional<MenuAction> action;  // none: a separator
        QString title;
        bool checked = false;
    };

    explicit PreferencesSidebarUpdateBadgeModel(Dependencies dependencies, QObject* parent = nullptr);

    bool isBeta() const;
    // "BETA" or "STABLE" through the default strings table.
    QString channelBadgeText() const;
    // "v" and the version; "v1.0" when unknown.
    QString appVersion() const;
    static QString appVersion(const QString& shortVersion);
    // The display name, not translated.
    static QString displayName();
    QList<MenuEntry> menuEntries() const;

    void checkForUpdates();
    void trigger(MenuAction action);
    // Stores the channel, then syncs and checks; nothing when it is already stored exactly.
    void setChannel(UpdateChannel channel);

signals:
    void channelChanged();

private:
    Dependencies m_deps;
};
