#pragma once

#include "Platform/Desktop/Keychain.h"

#include <QHash>
#include <QList>
#include <QPair>

#include <optional>

// A keychain in memory that answers at once; `unavailable` makes every call fail as with no
// Secret Service running, and `failures` makes chosen calls on chosen items fail.
class MemoryKeychain final : public Keychain {
public:
    enum class Call { read, write, remove };
    // The first entry matching a call answers its error in place of the item; a `once` entry is
    // used up by that answer.
    struct Failure {
        Call call;
        QString service;
        QString account;
        KeychainError error;
        bool once = false;
    };

    bool unavailable = false;
    QHash<QPair<QString, QString>, QByteArray> items;
    QList<Failure> failures;

    void read(const QString& service, const QString& account, std::function<void(DataResult)> done) override
    {
        if (auto failure = failureOf(Call::read, service, account))
            return done(std::unexpected(*failure));
        auto it = items.constFind({service, account});
        if (it == items.constEnd())
            return done(std::unexpected(KeychainError{KeychainErrorCode::itemNotFound, {}}));
        done(*it);
    }
    void write(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done) override
    {
        if (auto failure = failureOf(Call::write, service, account))
            return done(std::unexpected(*failure));
        items.insert({service, account}, secret);
        done({});
    }
    void remove(const QString& service, const QString& account, std::function<void(VoidResult)> done) override
    {
        if (auto failure = failureOf(Call::remove, service, account))
            return done(std::unexpected(*failure));
        if (items.remove({service, account}) == 0)
            return done(std::unexpected(KeychainError{KeychainErrorCode::itemNotFound, {}}));
        done({});
    }

private:
    std::optional<KeychainError> failureOf(Call call, const QString& service, const QString& account)
    {
        if (unavailable)
            return KeychainError{KeychainErrorCode::unavailable, {}};
        for (qsizetype i = 0; i < failures.size(); ++i) {
            const Failure& failure = failures[i];
            if (failure.call != call || failure.service != service || failure.account != account)
                continue;
            const KeychainError error = failure.error;
            if (failure.once)
                failures.removeAt(i);
            return error;
        }
        return std::nullopt;
    }
};
