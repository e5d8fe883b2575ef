#include "Services/Cloud/AWSV4Signer.h"

#include <benchmark/benchmark.h>

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

const QString kAccess = u"AKIAIOSFODNN7EXAMPLE"_s;
const QString kSecret = u"wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"_s;
const QDateTime kAt(QDate(2024, 1, 5), QTime(9, 30), QTimeZone::utc());

URLRequest request(const QByteArray& method, const QString& url)
{
    URLRequest r;
    r.request = QNetworkRequest(QUrl(url));
    r.method = method;
    return r;
}

} // namespace

// The bucket check: a bodiless HEAD, only the three signing headers.
static void BM_SignBodilessHead(benchmark::State& state)
{
    const URLRequest head = request("HEAD", u"https://s3.eu-central-1.amazonaws.com/bucket"_s);
    const QByteArray emptyHash = AWSV4Signer::sha256Hex(QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(AWSV4Signer::sign(head, kAccess, kSecret, u"eu-central-1"_s, u"s3"_s, emptyHash, kAt));
}
BENCHMARK(BM_SignBodilessHead);

// An object upload with the five headers a caller sets before signing.
static void BM_SignPutWithFiveHeaders(benchmark::State& state)
{
    URLRequest put = request("PUT", u"https://s3.eu-central-1.amazonaws.com/bucket/didorazozavoru/Screen shot (1).png"_s);
    put.request.setRawHeader("Content-Type", "image/png");
    put.request.setRawHeader("Cache-Control", "public, max-age=31536000");
    put.request.setRawHeader("Content-Length", "48213");
    put.request.setRawHeader("Content-MD5", "XUFAKrxLKna5cZ2REBfFkg==");
    put.request.setRawHeader("Content-Disposition", "inline; filename=\"shot.png\"");
    const QByteArray unsignedPayload(AWSV4Signer::unsignedPayload.data(), AWSV4Signer::unsignedPayload.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(AWSV4Signer::sign(put, kAccess, kSecret, u"eu-central-1"_s, u"s3"_s, unsignedPayload, kAt));
}
BENCHMARK(BM_SignPutWithFiveHeaders);

// The payload hash of one multipart part (10 MiB).
static void BM_PartHash10MiB(benchmark::State& state)
{
    const QByteArray part(10 * 1024 * 1024, '\x5a');
    for (auto _ : state)
        benchmark::DoNotOptimize(AWSV4Signer::sha256Hex(QByteArrayView(part)));
    state.SetBytesProcessed(state.iterations() * part.size());
}
BENCHMARK(BM_PartHash10MiB)->Unit(benchmark::kMillisecond);

// The Content-MD5 of a lifecycle configuration of about 2 KiB.
static void BM_Md5Base64Lifecycle2KiB(benchmark::State& state)
{
    QByteArray body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LifecycleConfiguration>";
    while (body.size() < 2048 - 26)
        body += "<Rule><ID>didorazozavoru-auto-expire</ID><Filter><Prefix>didorazozavoru/</Prefix></Filter>"
                "<Status>Enabled</Status><Expiration><Days>7</Days></Expiration></Rule>";
    body += "</LifecycleConfiguration>";
    for (auto _ : state)
        benchmark::DoNotOptimize(md5Base64(body));
}
BENCHMARK(BM_Md5Base64Lifecycle2KiB);

BENCHMARK_MAIN();
