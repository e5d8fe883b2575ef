#include "Platform/Desktop/FileManagerReveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

FileManagerReveal& FileManagerReveal::shared()
{
    static auto* reveal = new FreedesktopFileManagerReveal();
    return *reveal;
}

FreedesktopFileManagerReveal::FreedesktopFileManagerReveal(QString busName, OpenFolder openFolder)
    : m_busName(std::move(busName)), m_openFolder(std::move(openFolder))
{
    if (!m_openFolder)
        m_openFolder = [](const QUrl& folder) { QDesktopServices::openUrl(folder); };
}

void FreedesktopFileManagerReveal::reveal(const QString& path, Completion done)
{
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    ask(m_busName, u"ShowItems"_s, QUrl::fromLocalFile(path), [openFolder = m_openFolder, folder] { openFolder(folder); }, done, &m_context);
}

void FreedesktopFileManagerReveal::ask(const QString& busName, const QString& method, const QUrl& uri,
                                       const std::function<void()>& fallBack, const Completion& done, QObject* context)
{
    auto fail = [fallBack, done] {
        fallBack();
        if (done)
            done(false);
    };
    QDBusConnection bus = busName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(busName);
    if (!bus.isConnected()) {
        fail();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString(service), QString(objectPath), QString(service), method);
    call << QStringList{uri.toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, fail, done] {
        watcher->deleteLater();
        if (watcher->isError()) {
            fail();
            return;
        }
        if (done)
            done(true);
    });
}
