#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <expected>
#include <functional>

// Why a desktop-portal request gave no results.
struct PortalRequestError {
    enum class Kind {
        noBus,      // no connection to the session bus
        callFailed, // the method call itself was refused (no portal, no such interface or method)
        timedOut,   // no Response came in time
        cancelled,  // the user dismissed the portal's dialog (response 1)
        failed,     // the portal ended the request otherwise (response 2 or another code)
    };
    Kind kind = Kind::failed;
    QString detail;  // the D-Bus error's name and message, or the response code, for the log

    QString description() const;
    bool operator==(const PortalRequestError&) const = default;
};

// One call of a desktop-portal method that answers through a Request object
// (org.freedesktop.portal.Request): the method returns the request's object path at once and the
// portal later emits Response(code, results) there. The handle token is chosen here and added to
// the call's options, and the Response signal is subscribed before the call is made, so an answer
// that comes before the call's reply is not lost. The call and the subscription go to the portal's
// unique name, looked up first: only the portal itself can answer. A portal that returns another path than the one
// the token gives is followed to that path.
//
// GUI thread (the connection's thread). `done` runs once on that thread, never from inside call(),
// and not after `context` was destroyed.
class PortalRequest final : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(std::expected<QVariantMap, PortalRequestError>)>;

    static constexpr QLatin1StringView service{"org.freedesktop.portal.Desktop"};
    static constexpr QLatin1StringView objectPath{"/org/freedesktop/portal/desktop"};

    // Calls `method` of `interface` on the portal with `arguments` followed by `options` (with
    // "handle_token" set). The results of a response 0, else the error.
    static void call(QDBusConnection bus, const QString& interface, const QString& method, QVariantList arguments,
                     QVariantMap options, std::chrono::milliseconds timeout, QObject* context, Completion done);

    // The request path the portal uses for `token` from the connection of `uniqueName` (":1.42"):
    // /org/freedesktop/portal/desktop/request/1_42/<token>.
    static QString requestPath(const QString& uniqueName, const QString& token);
    // A new token: letters, digits and underscores only, as object paths allow.
    static QString newToken();

private slots:
    void onResponse(uint code, const QVariantMap& results);

private:
    PortalRequest(QDBusConnection bus, QObject* context, Completion done);
    void send(const QString& owner, const QString& interface, const QString& method, QVariantList arguments, QVariantMap options);
    void watch(const QString& path);
    void unwatch();
    void finish(std::expected<QVariantMap, PortalRequestError> result);

    QDBusConnection m_bus;
    QString m_owner;  // the portal's unique name
    QString m_watchedPath;
    Completion m_done;
    bool m_finished = false;
};
