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
    const auto found = m_previews.constFind(record.id);
    if (found != m_previews.constEnd())
        return *found;
    Preview& preview = m_previews[record.id];
    if (const std::optional<QUrl> thumbnail = record.thumbnailURL(m_directory))
        startFile(record, pixelSize, thumbnail->toLocalFile());
    else if (record.isImageType() && isFetchable(record.publicURL))
        startRemote(record, pixelSize);
    else
        preview.state = State::none;
    return m_previews[record.id];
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

void CloudUploadPreviewLoader::startFile(const CloudUploadRecord& record, QSize size, const QString& path)
{
    QPointer<CloudUploadPreviewLoader> self(this);
    m_workers.start([self, record, size, path] {
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QImage image = decodeFilling(bytes, size);
        QMetaObject::invokeMethod(
            self.data(), [self, record, size, image = std::move(image)] {
                if (!self)
                    return;
                if (!image.isNull())
                    return self->finish(record.id, image);
                // An unreadable file: an image upload still has its link.
                if (record.isImageType() && isFetchable(record.publicURL))
                    return self->startRemote(record, size);
                self->finish(record.id, {});
            },
            Qt::QueuedConnection);
    });
}

void CloudUploadPreviewLoader::startRemote(const CloudUploadRecord& record, QSize size)
{
    QNetworkRequest request(record.publicURL);
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Made at the first download: most windows show saved previews only.
    if (!m_network) {
        m_ownNetwork = std::make_unique<QNetworkAccessManager>();
        m_network = m_ownNetwork.get();
    }
    QNetworkReply* reply = m_network->get(request);
    reply->setParent(this);
    const QUuid id = record.id;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxDownloadBytes || total > kMaxDownloadBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, id, size] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A redirect may only lead to another http(s) link.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300 || !isFetchable(reply->url()))
            return finish(id, {});
        QByteArray bytes = reply->readAll();
        if (bytes.size() > kMaxDownloadBytes)
            return finish(id, {});
        decode(std::move(bytes), size, [this, id](QImage image) { finish(id, std::move(image)); });
    });
}

void CloudUploadPreviewLoader::finish(const QUuid& id, QImage image)
{
    Preview& preview = m_previews[id];
    preview.state = image.isNull() ? State::none : State::loaded;
    preview.image = std::move(image);
    emit previewChanged(id);
}
