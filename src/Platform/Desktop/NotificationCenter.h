#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <mutex>
#include <vector>

// One posted notification: its name, the object that posted it (may be null) and its payload.
struct Notification {
    QString name;
    const void* sender = nullptr;
    QVariantMap userInfo;
};

// Named notifications between parts that do not know each other. Observers run synchronously
// on the posting thread, in the order they were added.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;
    using Token = quint64;

    static NotificationCenter& shared();

    // Observes `name`; with a `sender`, only notifications posted by that sender. With a
    // `context`, the observer is dropped when the context object is destroyed.
    Token addObserver(const QString& name, Handler handler, const void* sender = nullptr, QObject* context = nullptr);
    void removeObserver(Token token);

    void post(const QString& name, const void* sender = nullptr, const QVariantMap& userInfo = {});

private:
    struct Observer {
        Token token;
        QString name;
        const void* sender;
        bool hasContext;
        QPointer<QObject> context;
        Handler handler;
    };
    std::mutex m_mutex;
    std::vector<Observer> m_observers;
    Token m_next = 1;
};
