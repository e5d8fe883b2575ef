#include "Features/Preferences/Components/CloudUploads/CloudUploadPreviewLoader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <cmath>

CloudUploadPreviewLoader::CloudUploadPreviewLoader(QString thumbnailsDirectory, QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_directory(std::move(thumbnailsDirectory)), m_network(network)
{
    m_workers.setMaxThreadCount(2);
}

CloudUploadPreviewLoader::~CloudUploadPreviewLoader()
{
    m_workers.clear();
    m_workers.waitForDone();
}

bool CloudUploadPreviewLoader::isFetchable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

QImage CloudUploadPreviewLoader::decodeFilling(const QByteArray& bytes, QSize size)
{
    if (bytes.isEmpty() || size.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMiB);
    reader.setAutoTransform(true);
    QSize source = reader.size();
    if (source.isValid() && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        source.transpose();
    if (source.isValid()) {
        const double scale = std::max(double(size.width()) / source.width(), double(size.height()) / source.height());
        // Decoded at the card's size where the format can do that.
        if (scale < 1 && !reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
            reader.setScaledSize(QSize(int(std::ceil(source.width() * scale)), int(std::ceil(source.height() * scale))));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QRect crop((image.width() - size.width()) / 2, (image.height() - size.height()) / 2, size.width(), size.height());
    return image.copy(crop);
}

const CloudUploadPreviewLoader::Preview& CloudUploadPreviewLoader::preview(const CloudUploadRecord& record, QSize pixelSize)
{
    const auto found = m_entries.constFind(record.id);
    if (found != m_entries.constEnd())
        return found->preview;
    Entry& entry = m_entries[record.id];
    entry.record = record;
    entry.size = pixelSize;
    if (const std::optional<QUrl> thumbnail = record.thumbnailURL(m_directory))
        startFile(record.id, thumbnail->toLocalFile());
    else if (record.isImageType() && isFetchable(record.publicURL))
        startRemote(record.id);
    else
        entry.preview.state = State::none;
    return m_entries[record.id].preview;
}

void CloudUploadPreviewLoader::reloadSavedPreviews()
{
    QList<std::pair<QUuid, QString>> saved;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (!it->fromFile)
            if (const std::optional<QUrl> thumbnail = it->record.thumbnailURL(m_directory))
                saved.append({it.key(), thumbnail->toLocalFile()});
    for (const auto& [id, path] : saved) {
        Preview& preview = m_entries[id].preview;
        if (preview.state == State::none)
            preview.state = State::loading;
        startFile(id, path);
    }
}

CloudUploadPreviewLoader::Entry* CloudUploadPreviewLoader::current(const QUuid& id, quint64 generation)
{
    const auto found = m_entries.find(id);
    return found != m_entries.end() && found->generation == generation ? &*found : nullptr;
}

void CloudUploadPreviewLoader::decode(QByteArray bytes, QSize size, std::function<void(QImage)> done)
{
    QPointer<CloudUploadPreviewLoader> self(this);
    m_workers.start([self, bytes = std::move(bytes), size, done = std::move(done)] {
        QImage image = decodeFilling(bytes, size);
        QMetaObject::invokeMethod(
            self.data(), [self, image = std::move(image), done] {
                if (self)
                    done(image);
            },
            Qt::QueuedConnection);
    });
}

void CloudUploadPreviewLoader::startFile(const QUuid& id, const QString& path)
{
    Entry& entry = m_entries[id];
    entry.fromFile = true;
    const quint64 generation = ++entry.generation;
    // A download still running for the picture is no longer wanted.
    if (QNetworkReply* reply = std::exchange(entry.reply, nullptr)) {
        reply->abort();
        reply->deleteLater();
    }
    QPointer<CloudUploadPreviewLoader> self(this);
    m_workers.start([self, id, generation, size = entry.size, path] {
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QImage image = decodeFilling(bytes, size);
        QMetaObject::invokeMethod(
            self.data(), [self, id, generation, image = std::move(image)] {
                if (!self)
                    return;
                Entry* entry = self->current(id, generation);
                if (!entry)
                    return;
                if (!image.isNull())
                    return self->finish(id, image);
                // A picture fetched before stays.
                if (entry->preview.state == State::loaded)
                    return;
                // An unreadable file: an image upload still has its link.
                if (entry->record.isImageType() && isFetchable(entry->record.publicURL))
                    return self->startRemote(id);
                self->finish(id, {});
            },
            Qt::QueuedConnection);
    });
}

void CloudUploadPreviewLoader::startRemote(const QUuid& id)
{
    Entry& entry = m_entries[id];
    const quint64 generation = ++entry.generation;
    QNetworkRequest request(entry.record.publicURL);
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Made at the first download: most windows show saved previews only.
    if (!m_network) {
        m_ownNetwork = std::make_unique<QNetworkAccessManager>();
        m_network = m_ownNetwork.get();
    }
    QNetworkReply* reply = m_network->get(request);
    reply->setParent(this);
    entry.reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxDownloadBytes || total > kMaxDownloadBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, id, generation] {
        reply->deleteLater();
        Entry* entry = current(id, generation);
        if (!entry)
            return;
        entry->reply = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A redirect may only lead to another http(s) link.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300 || !isFetchable(reply->url()))
            return finish(id, {});
        QByteArray bytes = reply->readAll();
        if (bytes.size() > kMaxDownloadBytes)
            return finish(id, {});
        decode(std::move(bytes), entry->size, [this, id, generation](QImage image) {
            if (current(id, generation))
                finish(id, std::move(image));
        });
    });
}

void CloudUploadPreviewLoader::finish(const QUuid& id, QImage image)
{
    Preview& preview = m_entries[id].preview;
    preview.state = image.isNull() ? State::none : State::loaded;
    preview.image = std::move(image);
    emit previewChanged(id);
}
