#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>

// The org.freedesktop.FileManager1 service of a test: records the items and folders it is asked to
// show.
class FakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> shownItems;
    QList<QStringList> shownFolders;

public slots:
    void ShowItems(const QStringList& uris, const QString&) { shownItems.append(uris); }
    void ShowFolders(const QStringList& uris, const QString&) { shownFolders.append(uris); }
};
