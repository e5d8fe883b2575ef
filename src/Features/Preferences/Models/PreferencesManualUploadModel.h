#pragma once

#include "Common/Dialogs/AnnotateWindowDialogs.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class CloudManaging;
class ManualCloudUploadService;
class QClipboard;
class QMimeData;

// The upload pane without its widgets: whether it takes input, the drop, the chosen files and
// the paste handed to the upload service, the links and the failure the service keeps (they
// outlive the pane), Copy Links and the way to the cloud settings. GUI thread.
class PreferencesManualUploadModel : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        ManualCloudUploadService& service;
        CloudManaging& cloud;       // whether uploads can go somewhere
        QClipboard& clipboard;      // Copy Links
        std::function<void()> openCloudSettings;
    };

    explicit PreferencesManualUploadModel(Dependencies dependencies, QObject* parent = nullptr);

    bool isConfigured() const;
    bool isBusy() const;
    // The buttons, the paste key and drops.
    bool takesInput() const { return isConfigured() && !isBusy(); }
    bool isDropTargeted() const { return m_dropTargeted; }
    void setDropTargeted(bool targeted);
    std::optional<QString> errorMessage() const;
    QList<QUrl> uploadedURLs() const;

    // Refused (false) while busy, while nothing is configured or when the drop holds nothing;
    // otherwise its items go to the service as one batch.
    bool acceptDrop(const QMimeData& data);
    // The open panel of the Browse button: the seven image types, several files, no folders.
    static AnnotateOpenPanelRequest openPanelRequest();
    // The files chosen in the open panel; none does nothing.
    void uploadChosenFiles(const QStringList& paths);
    void paste();
    // The links, one a line, on the clipboard; a write that does not hold is reported.
    void copyLinks();
    // The text Copy Links writes.
    QString linksText() const;
    void openCloudSettings();
    // The storage's configured state changed.
    void configurationChanged() { emit changed(); }

signals:
    void changed();

private:
    Dependencies m_d;
    bool m_dropTargeted = false;
};
