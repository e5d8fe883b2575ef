#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <expected>
#include <functional>

// One button of a notification. `key` is what the server hands back when it is chosen; the key
// "default" stands for a click on the notification itself.
struct DesktopNotificationAction {
    QString key;
    QString label;
};

struct DesktopNotification {
    QString title;
    QString body;  // plain text; empty shows the title alone
    QList<DesktopNotificationAction> actions;
};

enum class DesktopNotificationErrorCode { unavailable, rejected };

struct DesktopNotificationError {
    DesktopNotificationErrorCode code = DesktopNotificationErrorCode::rejected;
    QString detail;  // the server's or the bus's own text

    QString description() const;
};

// The desktop's notification server. Every call answers once through its callback, on the GUI
// thread's event loop; a notifier destroyed first never answers. Notifications are shown at once,
// without sound, each on its own (none replaces another).
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    using PostResult = std::expected<uint32_t, DesktopNotificationError>;

    using QObject::QObject;

    // Answers true when a notification server answers (one the bus can start counts).
    virtual void checkAvailable(std::function<void(bool)> done) = 0;
    // Shows `notification` and answers the server's id for it.
    virtual void post(const DesktopNotification& notification, std::function<void(PostResult)> done) = 0;

signals:
    // The user chose `key` on notification `id`; only for notifications this notifier posted.
    void actionInvoked(uint32_t id, const QString& key);
    // Notification `id`, posted by this notifier, is gone.
    void closed(uint32_t id);
};

// org.freedesktop.Notifications on the session bus (or the bus connection named `busName`).
// Bodies are escaped where the server reads markup, so a text never becomes a link or markup.
// Action signals are taken only from the owner of the server's name and only for ids it gave us.
class FreedesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    explicit FreedesktopNotifier(QString busName = {}, QObject* parent = nullptr);

    void checkAvailable(std::function<void(bool)> done) override;
    void post(const DesktopNotification& notification, std::function<void(PostResult)> done) override;

private slots:
    void onActionInvoked(uint id, const QString& key);
    void onClosed(uint id, uint reason);

private:
    void capabilities(std::function<void(std::expected<QStringList, DesktopNotificationError>)> done);
    void notify(const DesktopNotification& notification, bool markup, std::function<void(PostResult)> done);

    QString m_busName;
    QList<uint32_t> m_posted;  // ids of our notifications with actions, until the server closes them
};
