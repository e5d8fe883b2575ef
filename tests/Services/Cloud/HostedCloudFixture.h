#pragma once

#include "Services/Cloud/CloudKeychainItem.h"
#include "Services/Cloud/VuroCloudDeviceIdentity.h"
#include "Services/Cloud/VuroCloudKeychainTokenStore.h"
#include "Services/Network/NetworkURLSession.h"
#include "support/LoopbackHttpServer.h"
#include "support/MemoryKeychain.h"
#include "support/TestLogger.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// An in-memory keychain whose calls can be made to fail one kind at a time.
class RefusingKeychain final : public Keychain {
public:
    MemoryKeychain memory;
    std::optional<KeychainError> readError, writeError, removeError;

    void read(const QString& service, const QString& account, std::function<void(DataResult)> done) override
    {
        if (readError)
            return done(std::unexpected(*readError));
        memory.read(service, account, std::move(done));
    }
    void write(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done) override
    {
        if (writeError)
            return done(std::unexpected(*writeError));
        memory.write(service, account, secret, std::move(done));
    }
    void remove(const QString& service, const QString& account, std::function<void(VoidResult)> done) override
    {
        if (removeError)
            return done(std::unexpected(*removeError));
        memory.remove(service, account, std::move(done));
    }

    static QPair<QString, QString> tokenItem()
    {
        return {kCloudKeychainService.toString(), cloudKeychainItemInfo(CloudKeychainItem::vuroCloudDeviceToken).account.toString()};
    }
    std::optional<QByteArray> storedToken() const
    {
        const auto it = memory.items.constFind(tokenItem());
        return it == memory.items.constEnd() ? std::nullopt : std::optional(*it);
    }
    void storeToken(const QByteArray& token) { memory.items.insert(tokenItem(), token); }
};

// The answer of an asynchronous call, waited for on the event loop.
template <class T>
class Answer {
public:
    std::function<void(T)> callback()
    {
        return [this](T value) {
            EXPECT_FALSE(m_value.has_value()) << "answered twice";
            m_value = std::move(value);
        };
    }
    bool arrived() const { return m_value.has_value(); }
    T wait()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_value.has_value(); }, 20000));
        return m_value.value_or(T{});
    }

private:
    std::optional<T> m_value;
};

// A fake hosted service on the loopback and the device identity over it. Registrations
// ("POST /v1/devices") answer "tok-1", "tok-2", … unless `registration` says otherwise; every
// other request goes to `service`.
struct HostedCloudFixture {
    using Reply = LoopbackHttpServer::Reply;
    using Received = LoopbackHttpServer::Received;

    LoopbackHttpServer server;
    QNetworkAccessManager manager;
    NetworkURLSession session{manager};
    RefusingKeychain keychain;
    TestLogger log;
    VuroCloudKeychainTokenStore store{keychain, log};
    int registrations = 0;
    std::function<Reply(const Received&)> registration = [this](const Received&) {
        return json(200, "{\"token\":\"tok-" + QByteArray::number(registrations) + "\"}");
    };
    std::function<Reply(const Received&)> service = [](const Received&) { return json(404, {}); };

    explicit HostedCloudFixture(std::optional<QString> appVersion = QStringLiteral("1.2.3"))
        : identity(server.url({}), session, store, std::move(appVersion), log)
    {
        server.script = [this](const Received& request) {
            if (isRegistration(request)) {
                ++registrations;
                return registration(request);
            }
            return service(request);
        };
    }

    static Reply json(int status, QByteArray body) { return Reply{status, std::move(body), {}, "application/json"}; }
    static bool isRegistration(const Received& request) { return request.method == "POST" && request.path == "/v1/devices"; }

    // "POST /v1/uploads?…", one entry a request, registrations included.
    QStringList requestLines() const
    {
        QStringList lines;
        for (const Received& request : server.received)
            lines << QString::fromLatin1(request.method + ' ' + request.path);
        return lines;
    }

    QString token()
    {
        Answer<VuroCloudDeviceIdentity::TokenResult> answer;
        identity.token(answer.callback());
        const auto result = answer.wait();
        EXPECT_TRUE(result.has_value());
        return result.value_or(QString());
    }

    VuroCloudDeviceIdentity identity;
};
