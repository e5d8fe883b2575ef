#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class DesktopNotifier;
class DiagnosticLogger;

enum class SystemNotificationAuthorization { unavailable, notDetermined, authorized, denied };

// A button of a notification that runs one of the program's own routes (an action name of the
// program, such as "openHistory"). Nothing the server sends back is read as a route or an address.
struct SystemNotificationAction {
    QString route;
    QString label;
};

struct SystemNotificationRequest {
    QString title;
    QString body;                       // empty: the title alone
    std::optional<QString> defaultRoute;  // run when the notification itself is clicked
    QList<SystemNotificationAction> actions;
};

// The program's one door to the desktop's notifications: immediate notifications, each on its
// own and without sound. A reachable notification server counts as authorized, none as
// unavailable. A notification no server took (none owns the name, or Notify failed) goes to the
// caller's answer, or without one to the fallback. GUI thread; callbacks run on it once the server
// has answered.
class SystemNotificationService : public QObject {
    Q_OBJECT
public:
    // Runs a route by name; it alone decides what a name does.
    using RouteRunner = std::function<void(const QString& route)>;
    // Shows what no notification server took in the program's own way (App: a toast).
    using UndeliveredFallback = std::function<void(const SystemNotificationRequest& request)>;

    SystemNotificationService(DesktopNotifier& notifier, DiagnosticLogger& logger, QObject* parent = nullptr);

    // Over the platform's notifier and the process log; lives for the whole run.
    static SystemNotificationService& shared();

    // Set once at launch by the program, which owns the routes; until then actions do nothing.
    void setRouteRunner(RouteRunner runner) { m_runRoute = std::move(runner); }
    // Set once at launch by the program; until then a notification nobody took is only logged.
    void setUndeliveredFallback(UndeliveredFallback fallback) { m_undelivered = std::move(fallback); }

    void authorizationStatus(std::function<void(SystemNotificationAuthorization)> done);
    void requestAuthorization(std::function<void(bool)> done);
    // Answers true when the server accepted the notification; a caller that gives no answer
    // leaves what was not delivered to the fallback.
    void post(const QString& title, const QString& body, std::function<void(bool)> done = {});
    void post(const SystemNotificationRequest& request, std::function<void(bool)> done = {});
    // No desktop has a notification permission to change: nothing to open.
    void openSystemSettings() {}

    bool didRequestAuthorization() const { return m_didRequestAuthorization; }

private:
    void onActionInvoked(uint32_t id, const QString& key);

    DesktopNotifier& m_notifier;
    DiagnosticLogger& m_logger;
    RouteRunner m_runRoute;
    UndeliveredFallback m_undelivered;
    bool m_didRequestAuthorization = false;
    QHash<uint32_t, QHash<QString, QString>> m_routes;  // notification id -> action key -> route
};
