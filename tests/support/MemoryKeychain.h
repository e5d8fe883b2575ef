#pragma once

#include "Platform/Keychain.h"

#include <QHash>
#include <QPair>

// A keychain in memory that answers at once; `unavailable` makes every call fail as with no
// Secret Service running.
class MemoryKeychain final : public Keychain {
public:
    bool unavailable = false;
    QHash<QPair<QString, QString>, QByteArray> items;

    void read(const QString& service, const QString& account, std::function<void(DataResult)> done) override
    {
        if (unavailable)
            return done(std::unexpected(KeychainError{KeychainErrorCode::unavailable, {}}));
        auto it = items.constFind({service, account});
        if (it == items.constEnd())
            return done(std::unexpected(KeychainError{KeychainErrorCode::itemNotFound, {}}));
        done(*it);
    }
    void write(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done) override
    {
        if (unavailable)
            return done(std::unexpected(KeychainError{KeychainErrorCode::unavailable, {}}));
        items.insert({service, account}, secret);
        done({});
    }
    void remove(const QString& service, const QString& account, std::function<void(VoidResult)> done) override
    {
        if (unavailable)
            return done(std::unexpected(KeychainError{KeychainErrorCode::unavailable, {}}));
        if (items.remove({service, account}) == 0)
            return done(std::unexpected(KeychainError{KeychainErrorCode::itemNotFound, {}}));
        done({});
    }
};
