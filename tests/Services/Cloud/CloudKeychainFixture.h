#pragma once

#include "Services/Cloud/CloudKeychainStore.h"
#include "support/CloudAwait.h"
#include "support/MemoryKeychain.h"
#include "support/TestLogger.h"

#include <QPair>

// The keychain store over a keychain in memory, with a logger of its own.
struct CloudKeychainFixture {
    MemoryKeychain keychain;
    TestLogger log;
    CloudKeychainStore store {keychain, log};

    using Place = QPair<QString, QString>;
    static Place current(CloudKeychainItem item)
    {
        return {kCloudKeychainService.toString(), cloudKeychainItemInfo(item).account.toString()};
    }
    static Place legacy(CloudKeychainItem item)
    {
        return {kCloudKeychainLegacyService.toString(), cloudKeychainItemInfo(item).legacyAccounts.front().toString()};
    }
    std::optional<QByteArray> stored(const Place& place) const
    {
        const auto it = keychain.items.constFind(place);
        return it == keychain.items.constEnd() ? std::nullopt : std::optional(*it);
    }
    void fail(MemoryKeychain::Call call, const Place& place, KeychainErrorCode code, bool once = false)
    {
        keychain.failures.append({call, place.first, place.second, KeychainError {code, QStringLiteral("refused")}, once});
    }

    CloudKeychainReadOutcome read(CloudKeychainItem item, const QString& context = QStringLiteral("test"))
    {
        return awaitCompletion<CloudKeychainReadOutcome>([&](auto done) {
            store.read(item, context, done);
        }).value_or(CloudKeychainReadOutcome::failure(0, QStringLiteral("no answer")));
    }
    CloudKeychainStore::UpsertResult upsert(CloudKeychainItem item, const QString& value)
    {
        return awaitCompletion<CloudKeychainStore::UpsertResult>([&](auto done) {
            store.upsert(item, value, done);
        }).value_or(std::unexpected(CloudError::invalidResponse()));
    }
    QList<CloudKeychainDeleteIssue> remove(CloudKeychainItem item)
    {
        return awaitCompletion<QList<CloudKeychainDeleteIssue>>([&](auto done) {
            store.remove(item, done);
        }).value_or(QList<CloudKeychainDeleteIssue> {{QStringLiteral("no answer"), 0}});
    }
};
