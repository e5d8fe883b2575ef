#pragma once

#include "Features/Preferences/Models/CloudSheetOutcome.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CloudPasswordService;

// The state of the prompt for the settings password in front of a protected cloud action: the
// typed password, the message under it and the wrong tries of this presentation. It writes
// nothing; it reports the outcome through exactly one of its callbacks, on the GUI thread, and
// then ignores further input. A check still running when the gate goes, or after it has
// reported, answers no one. The password is kept only in memory, never logged. GUI thread.
class CloudPasswordGateModel : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onVerified;
        std::function<void()> onReset;
        std::function<void()> onCancel;
    };

    CloudPasswordGateModel(CloudPasswordService& passwords, QString purposeDescription, Callbacks callbacks,
                           QObject* parent = nullptr);

    const QString& purposeDescription() const { return m_purposeDescription; }
    const QString& password() const { return m_password; }
    void setPassword(const QString& password);
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    int attempts() const { return m_attempts; }
    // A check runs: the field and Verify wait for its answer.
    bool isVerifying() const { return m_isVerifying; }
    bool canVerify() const { return !m_password.isEmpty() && !m_isVerifying && !isFinished(); }
    // One of the callbacks has run.
    bool isFinished() const { return m_outcome.isReported(); }

    // Checks the password (the key derivation runs off the GUI thread): verified reports
    // onVerified; a mismatch counts and shows the count; a failure shows the service's text. The
    // field is emptied after a mismatch or a failure. Does nothing unless canVerify().
    void verify();
    void reset();
    void cancel();

signals:
    void changed();

private:
    void finish(const std::function<void()>& callback);

    CloudPasswordService& m_passwords;
    QString m_purposeDescription;
    Callbacks m_callbacks;
    QString m_password;
    std::optional<QString> m_errorMessage;
    int m_attempts = 0;
    bool m_isVerifying = false;
    CloudSheetOutcome m_outcome;
};
