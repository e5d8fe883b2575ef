#pragma once

#include "Services/Cloud/CloudUsageConfigurationSource.h"
#include "Services/Cloud/VuroCloudUsageFetching.h"
#include "Services/Network/URLSessionProtocol.h"
#include "support/LoopbackHttpServer.h"

#include <QTimer>

#include <optional>
#include <vector>

// The saved set-up the usage service reads, as the test sets it.
class FakeUsageConfiguration final : public CloudUsageConfigurationSource {
public:
    std::optional<CloudConfiguration> config;
    QString accessKey = QStringLiteral("AKIDEXAMPLE");
    QString secretKey = QStringLiteral("secret");

    std::optional<CloudConfiguration> loadConfiguration() override { return config; }
    QString loadAccessKey() override { return accessKey; }
    QString loadSecretKey() override { return secretKey; }
};

// A hosted usage read that waits until the test answers it.
class HeldHostedUsage final : public VuroCloudUsageFetching {
public:
    std::vector<Completion> pending;
    int requests = 0;

    void fetchUsage(Completion done) override
    {
        ++requests;
        pending.push_back(std::move(done));
    }
    // Answers the oldest read on a later turn, as a real read would.
    void answer(std::expected<VuroCloudUsage, CloudError> result)
    {
        Completion done = std::move(pending.front());
        pending.erase(pending.begin());
        QTimer::singleShot(0, [done = std::move(done), result = std::move(result)] { done(result); });
    }
};

// A session whose requests wait until the test answers them; a cancelled token is not heard, as
// when the answer was already on its way.
class HeldSession final : public URLSessionProtocol {
public:
    struct Pending {
        URLRequest request;
        std::function<void(Result)> done;
    };
    std::vector<Pending> pending;

    void data(const URLRequest& request, std::function<void(Result)> done) override
    {
        pending.push_back({request, std::move(done)});
    }
    void upload(const URLRequest& request, const QString&, std::shared_ptr<URLSessionUploadProgressDelegate>,
                std::function<void(Result)> done) override
    {
        pending.push_back({request, std::move(done)});
    }
    // Answers the request at `index` (in the order sent), on a later turn.
    void answer(std::size_t index, int status, QByteArray body = {})
    {
        auto done = std::move(pending.at(index).done);
        pending.erase(pending.begin() + qsizetype(index));
        QTimer::singleShot(0, [done = std::move(done), status, body] { done(URLResponse{status, {}, body}); });
    }
};

namespace CloudUsageXml {

// A ListObjectsV2 page with one object of each size, and the token of the next page when given.
inline QByteArray listing(const std::vector<qint64>& sizes, const std::optional<QString>& nextToken = {})
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<ListBucketResult xmlns=\"http://s3.amazonaws.com/doc/2006-03-01/\"><Name>dz-test</Name>"
                     "<Prefix>didorazozavoru/</Prefix><KeyCount>" + QByteArray::number(qsizetype(sizes.size())) +
                     "</KeyCount><MaxKeys>1000</MaxKeys><IsTruncated>" + (nextToken ? "true" : "false") + "</IsTruncated>";
    for (std::size_t i = 0; i < sizes.size(); ++i)
        xml += "<Contents><Key>didorazozavoru/" + QByteArray::number(qulonglong(i)) + ".png</Key><Size>" +
               QByteArray::number(sizes[i]) + "</Size><StorageClass>STANDARD</StorageClass></Contents>";
    if (nextToken)
        xml += "<NextContinuationToken>" + nextToken->toUtf8() + "</NextContinuationToken>";
    return xml + "</ListBucketResult>";
}

// A lifecycle configuration of rules given as (id, inner XML of the rule after its id).
inline QByteArray lifecycle(const std::vector<std::pair<QString, QString>>& rules)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LifecycleConfiguration>";
    for (const auto& [id, inner] : rules)
        xml += "<Rule><ID>" + id.toUtf8() + "</ID><Filter><Prefix>didorazozavoru/</Prefix></Filter><Status>Enabled</Status>" +
               inner.toUtf8() + "</Rule>";
    return xml + "</LifecycleConfiguration>";
}

inline QString expirationDays(int days)
{
    return QStringLiteral("<Expiration><Days>%1</Days></Expiration>").arg(days);
}

} // namespace CloudUsageXml

// An S3 set-up whose endpoint is the loopback server.
inline CloudConfiguration loopbackStorage(const LoopbackHttpServer& server,
                                          CloudProviderType type = CloudProviderType::awsS3)
{
    CloudConfiguration config;
    config.providerType = type;
    config.bucket = QStringLiteral("dz-test");
    config.region = QStringLiteral("us-east-1");
    config.endpoint = server.url(QString()).toString();
    return config;
}

