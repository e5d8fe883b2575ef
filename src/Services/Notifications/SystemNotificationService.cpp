#include "Services/Notifications/SystemNotificationService.h"

#include "Platform/Desktop/DesktopNotifier.h"
#include "Platform/PlatformServices.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString kDefaultKey = u"default"_s;

} // namespace

SystemNotificationService::SystemNotificationService(DesktopNotifier& notifier, DiagnosticLogger& logger, QObject* parent)
    : QObject(parent), m_notifier(notifier), m_logger(logger)
{
    connect(&m_notifier, &DesktopNotifier::actionInvoked, this, &SystemNotificationService::onActionInvoked);
    connect(&m_notifier, &DesktopNotifier::closed, this, [this](uint32_t id) { m_routes.remove(id); });
}

SystemNotificationService& SystemNotificationService::shared()
{
    static SystemNotificationService* service =
        new SystemNotificationService(*PlatformServices::shared().notifications, DiagnosticLogger::shared());
    return *service;
}

void SystemNotificationService::authorizationStatus(std::function<void(SystemNotificationAuthorization)> done)
{
    m_notifier.checkAvailable([done = std::move(done)](bool available) {
        done(available ? SystemNotificationAuthorization::authorized : SystemNotificationAuthorization::unavailable);
    });
}

void SystemNotificationService::requestAuthorization(std::function<void(bool)> done)
{
    QPointer<SystemNotificationService> self(this);
    m_notifier.checkAvailable([self, done = std::move(done)](bool available) {
        if (!self)
            return;
        if (available) {
            // A server that answers shows our notifications: that is the user's answer.
            self->m_didRequestAuthorization = true;
            self->m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::system, u"System notification authorization resolved"_s,
                               {{u"granted"_s, u"true"_s}});
        }
        done(available);
    });
}

void SystemNotificationService::post(const QString& title, const QString& body, std::function<void(bool)> done)
{
    post(SystemNotificationRequest{title, body, std::nullopt, {}}, std::move(done));
}

void SystemNotificationService::post(const SystemNotificationRequest& request, std::function<void(bool)> done)
{
    // Keys are ours ("default", "action-N"); the server hands back only these.
    DesktopNotification notification{request.title, request.body, {}};
    QHash<QString, QString> routes;
    if (request.defaultRoute && !request.defaultRoute->isEmpty()) {
        routes.insert(kDefaultKey, *request.defaultRoute);
        notification.actions.append({kDefaultKey, request.title});
    }
    for (qsizetype i = 0; i < request.actions.size(); ++i) {
        const QString key = u"action-%1"_s.arg(i);
        routes.insert(key, request.actions[i].route);
        notification.actions.append({key, request.actions[i].label});
    }

    QPointer<SystemNotificationService> self(this);
    m_notifier.post(notification, [self, request, routes = std::move(routes), done = std::move(done)](DesktopNotifier::PostResult result) {
        if (!self)
            return;
        if (result) {
            if (!routes.isEmpty())
                self->m_routes.insert(*result, routes);
        } else if (result.error().code == DesktopNotificationErrorCode::unavailable) {
            self->m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::system,
                               u"System notification not shown: no notification server answers"_s,
                               {{u"reason"_s, result.error().detail}});
        } else {
            self->m_logger.logError(DiagnosticLogCategory::system, result.error(), u"System notification delivery failed"_s);
        }
        if (done)
            done(result.has_value());
        else if (!result && self->m_undelivered)
            self->m_undelivered(request);
    });
}

void SystemNotificationService::onActionInvoked(uint32_t id, const QString& key)
{
    const auto notification = m_routes.constFind(id);
    const QString route = notification == m_routes.constEnd() ? QString() : notification->value(key);
    if (route.isEmpty() || !m_runRoute) {
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::system, u"System notification action ignored"_s);
        return;
    }
    m_runRoute(route);
}
