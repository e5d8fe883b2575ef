#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class PreferencesProviding;
class QUrl;
class QUuid;
class QuickAccessManaging;
struct AnnotationSessionData;
struct QuickAccessItem;

// The features the process instances of services reach (the `shared()` bodies and the default
// dependencies): App sets the real ones once at start-up, before any of those is made. Members
// left empty do nothing (a process without features, such as a test). GUI thread.
struct FeatureHooks {
    using Session = std::shared_ptr<const AnnotationSessionData>;

    // The after-capture matrix of the preferences.
    std::function<PreferencesProviding&()> preferences;

    // Quick access: its cards, and the cards made for new captures.
    std::function<QuickAccessManaging&()> quickAccess;
    std::function<QList<QuickAccessItem>()> quickAccessItems;
    // Marks a card uploaded, with its link and object key.
    std::function<void(const QUuid& id, const QUrl& url, const QString& key)> setQuickAccessCloudURL;
    std::function<void()> suspendQuickAccess;
    std::function<void()> resumeQuickAccess;

    // The annotation editor.
    std::function<void(const QuickAccessItem&)> openAnnotationForItem;
    std::function<void(const QString& path, Session)> openAnnotationForFile;
    std::function<void(Session, const QUuid& itemID)> saveSessionData;
    // A card's cached editing session, and its removal.
    std::function<Session(const QUuid& itemID)> cachedSessionData;
    std::function<void(const QUuid& itemID)> clearSessionData;
    // The default canvas preset applied to a new screenshot file (the session when it was), and
    // the session store's write of a session for a file.
    std::function<Session(const QUrl& url)> applyDefaultPreset;
    std::function<bool(Session, const QString& path)> persistSession;
    // The session store beside the files: whether a file's session is kept, its move and removal.
    std::function<bool(const QString& path)> shouldPersistSession;
    std::function<bool(const QString& from, const QString& to)> moveSession;
    std::function<void(const QString& path)> deleteSession;
    // Removes every stored session but those of unchanged files among the given screenshot paths.
    std::function<void(const QSet<QString>& keptScreenshotPaths)> cleanupAnnotationSessions;

    // The configuration file: copies a change made outside the settings store (launch at login).
    std::function<void()> scheduleExplicitConfigurationSync;

    // The process's hooks; empty until App sets them.
    static FeatureHooks& process();

    // The process's preferences and quick access; unset, ones with no action on and no cards.
    static PreferencesProviding& processPreferences();
    static QuickAccessManaging& processQuickAccess();
};
