#pragma once

#include <QObject>
#include <QString>

#include <optional>

class AppLanguageManager;

// The "App Language" row: a choice that changes the language in use waits for a confirmation,
// then is stored and the program relaunched; any other choice is stored at once. GUI thread.
class PreferencesLanguageSettingModel : public QObject {
    Q_OBJECT
public:
    explicit PreferencesLanguageSettingModel(AppLanguageManager& manager, QObject* parent = nullptr);

    AppLanguageManager& manager() const { return m_manager; }
    QString selection() const;
    QString description() const;
    bool isRelaunching() const { return m_isRelaunching; }
    std::optional<QString> pendingLanguageIdentifier() const { return m_pending; }
    bool isConfirmationPresented() const { return m_isConfirmationPresented; }

    // A choice in the picker ("" follows the system).
    void choose(const QString& identifier);
    void cancelConfirmation();
    // Stores the pending choice and starts the relaunch on a later turn of the event loop.
    void applyPendingLanguageChange();

signals:
    void changed();
    void confirmationRequested();
    // The relaunch did not happen; the description of why.
    void relaunchFailed(const QString& description);

private:
    void relaunchApplication();

    AppLanguageManager& m_manager;
    bool m_isRelaunching = false;
    bool m_isConfirmationPresented = false;
    std::optional<QString> m_pending;
};
