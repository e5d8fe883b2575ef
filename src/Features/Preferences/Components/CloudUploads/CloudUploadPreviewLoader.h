#pragma once

#include "Services/Cloud/CloudUploadRecord.h"

#include <QHash>
#include <QImage>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QUuid>

#include <memory>
#include <optional>

class QNetworkAccessManager;

// The pictures of one uploads window, each made once, at the card's size: the record's saved
// preview file, else, for an image upload with an http(s) link, the image fetched from the link
// (with a time limit and a size cap), else none (the card's placeholder). Files and downloads are
// decoded on worker threads, with a memory limit on what a decoder may allocate. GUI thread.
class CloudUploadPreviewLoader : public QObject {
    Q_OBJECT
public:
    enum class State { loading, loaded, none };
    static constexpr int kTimeoutMs = 15'000;
    static constexpr qint64 kMaxDownloadBytes = 20 * 1024 * 1024;
    static constexpr int kAllocationLimitMiB = 128;

    struct Preview {
        State state = State::loading;
        QImage image;  // when loaded: filling `size` (cropped to it)
    };

    // `thumbnailsDirectory`: where the saved previews lie. `network` null: one of its own.
    CloudUploadPreviewLoader(QString thumbnailsDirectory, QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);
    ~CloudUploadPreviewLoader() override;

    // The record's picture for `pixelSize`, started on the first call; `previewChanged` tells when
    // it is ready.
    const Preview& preview(const CloudUploadRecord& record, QSize pixelSize);
    // The previews changed on disk (the history's change notice): a picture not taken from its
    // saved file, loading, fetched or none, is read from that file once it exists, and a download
    // still running for it stops. What shows stays until the file's picture is ready.
    void reloadSavedPreviews();
    // Decodes `bytes` into an image that fills `size`, cropped to it; null when it is no image or
    // would allocate more than the limit. Any thread.
    static QImage decodeFilling(const QByteArray& bytes, QSize size);
    // Whether a link may be fetched: http and https only.
    static bool isFetchable(const QUrl& url);

signals:
    void previewChanged(const QUuid& id);

private:
    struct Entry {
        Preview preview;
        CloudUploadRecord record;
        QSize size;
        bool fromFile = false;       // the saved file is (being) read
        quint64 generation = 0;      // answers of an older start are dropped
        QPointer<QNetworkReply> reply;
    };

    void startFile(const QUuid& id, const QString& path);
    void startRemote(const QUuid& id);
    void decode(QByteArray bytes, QSize size, std::function<void(QImage)> done);
    // Whether `generation` is still the entry's current start.
    Entry* current(const QUuid& id, quint64 generation);
    void finish(const QUuid& id, QImage image);

    QString m_directory;
    QNetworkAccessManager* m_network;
    std::unique_ptr<QNetworkAccessManager> m_ownNetwork;
    QHash<QUuid, Entry> m_entries;
    QThreadPool m_workers;  // last: waited for first
};
