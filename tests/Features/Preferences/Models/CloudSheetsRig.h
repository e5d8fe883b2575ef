#pragma once

// Real parts for the cloud pane's sheets: the settings password service over a keychain in memory
// and a real settings file, the credential archive writing into a temporary home, and the
// program's own log of both.

#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudCredentialArchive.h"
#include "Services/Cloud/CloudKeychainItem.h"
#include "Services/Cloud/CloudKeychainPasswordHashStore.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "support/CloudAwait.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

struct CloudSheetsRig {
    using Payload = CloudCredentialTransferPayload;

    TempHome home;
    TestLogger log;
    UserDefaults defaults {home.path() + QStringLiteral("/settings.json")};
    MemoryKeychain keychain;
    CloudKeychainPasswordHashStore store {keychain};
    CloudPasswordService passwords {store, defaults, log};
    CloudCredentialArchive archive {log};

    static Payload s3Payload(const QString& bucket = QStringLiteral("shots"))
    {
        const CloudConfiguration config {CloudProviderType::awsS3, bucket, QStringLiteral("eu-west-1"), std::nullopt, QString(),
                                         CloudExpireTime::thirtyDays};
        return {config, QStringLiteral("AKIASHEET"), QStringLiteral("sheet-secret"), {}, {}, {}};
    }

    QString archivePath(const QString& name = QStringLiteral("setup.vuroscreenshotcloud")) const
    {
        return home.path() + u'/' + name;
    }

    void savePassword(const QString& password)
    {
        const auto saved = awaitCompletion<CloudPasswordService::SaveResult>(
            [&](auto done) { passwords.savePassword(password, done); });
        ASSERT_TRUE(saved && saved->has_value());
    }

    // An archive of `payload` under `passphrase` at `path`, written by the archive itself.
    void writeArchive(const QString& path, const Payload& payload, const QString& passphrase)
    {
        ASSERT_TRUE(CloudCredentialArchive::writeFile(payload, path, passphrase, log).has_value());
    }

    bool logged(const QString& text) { return !log.lines().filter(text).isEmpty(); }

    // Waits until `text` is logged and the worker that logged it is done, then lets every answer
    // already queued on the GUI thread run: posted events run in order.
    void settleAfterLog(const QString& text)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return logged(text); }, 30000)) << text.toStdString();
        QThreadPool::globalInstance()->waitForDone();
        bool ran = false;
        QMetaObject::invokeMethod(qApp, [&] { ran = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 30000));
    }
};

// Counts the calls of each callback of a sheet.
struct SheetCalls {
    int verified = 0;
    int reset = 0;
    int cancelled = 0;
    QStringList exported;
    QList<CloudCredentialTransferPayload> imported;

    int total() const { return verified + reset + cancelled + int(exported.size()) + int(imported.size()); }
};
