#include "Platform/Desktop/FileManagerReveal.h"

#include "Platform/Desktop/UrlOpener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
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
        m_openFolder = desktopOpenFolder();
}

FreedesktopFileManagerReveal::OpenFolder FreedesktopFileManagerReveal::desktopOpenFolder()
{
    return [](const QUrl& folder, std::function<void(bool)> done) { UrlOpener::shared().openAnswering(folder, std::move(done)); };
}

void FreedesktopFileManagerReveal::reveal(const QString& path, Completion done)
{
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    ask(m_busName, u"ShowItems"_s, QUrl::fromLocalFile(path), folder, m_openFolder, done, &m_context);
}

void FreedesktopFileManagerReveal::ask(const QString& busName, const QString& method, const QUrl& uri, const QUrl& folder,
                                       const OpenFolder& openFolder, const Completion& done, QObject* context)
{
    auto fail = [openFolder, folder, done] {
        openFolder(folder, [done](bool opened) {
            if (done)
                done(opened);
        });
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
