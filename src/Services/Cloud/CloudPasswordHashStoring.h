#pragma once

#include "Services/Cloud/CloudError.h"

#include <QString>

#include <expected>
#include <functional>

// What a read of the stored settings-password hash found.
struct CloudPasswordHashRead {
    enum class Outcome {
        value,                   // `value` holds the stored text
        notFound,                // nothing is stored
        interactionNotAllowed,   // the keychain cannot ask the user now (locked, or no keychain running)
        authenticationRequired,  // access was refused; `status` says how
        failure,                 // any other failure, or stored data that is not UTF-8; `status` says which
    };

    Outcome outcome = Outcome::notFound;
    QString value;
    qint32 status = 0;
};

// Where the hash of the cloud settings password is kept (the keychain item
// CloudKeychainItem::passwordHash). Every call answers once through its callback, on the calling
// thread's event loop (possibly before the call returns).
class CloudPasswordHashStoring {
public:
    using WriteResult = std::expected<void, CloudError>;

    virtual ~CloudPasswordHashStoring() = default;

    // `context` names the caller's operation, for the store's own log lines.
    virtual void readHash(const QString& context, std::function<void(CloudPasswordHashRead)> done) = 0;
    // Stores the text, replacing any earlier value; a keychain error on failure.
    virtual void writeHash(const QString& value, std::function<void(WriteResult)> done) = 0;
    // Removes the hash; answers the number of deletions that failed (an absent item is no failure).
    virtual void deleteHash(std::function<void(int issueCount)> done) = 0;
};
