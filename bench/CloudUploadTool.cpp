// Uploads one file as a multipart upload with S3MultipartUploader over the network session, for
// bench/cloud-upload.sh. The credentials come from AWS_ACCESS_KEY_ID and AWS_SECRET_ACCESS_KEY
// (never from the command line, where every user could read them).
//
//   dz_cloud_upload_tool --endpoint http://127.0.0.1:4568 --bucket dz-test --key big.bin [--region us-east-1] FILE
//
// Prints the upload's own time in seconds on success; the error and exit status 1 otherwise.

#include "Platform/Core/Clock.h"
#include "Platform/Core/DelayScheduler.h"
#include "Services/Cloud/S3InterruptedUploads.h"
#include "Services/Cloud/S3MultipartUploader.h"
#include "Services/Network/NetworkURLSession.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption endpoint(u"endpoint"_s, u"Service endpoint URL."_s, u"url"_s);
    const QCommandLineOption bucket(u"bucket"_s, u"Bucket name."_s, u"name"_s);
    const QCommandLineOption key(u"key"_s, u"Object key."_s, u"key"_s);
    const QCommandLineOption region(u"region"_s, u"Signing region."_s, u"region"_s, u"us-east-1"_s);
    parser.addOptions({endpoint, bucket, key, region});
    parser.addPositionalArgument(u"file"_s, u"The file to upload."_s);
    parser.process(app);
    if (parser.positionalArguments().size() != 1 || !parser.isSet(endpoint) || !parser.isSet(bucket) || !parser.isSet(key))
        parser.showHelp(2);

    QNetworkAccessManager manager;
    NetworkURLSession session(manager);
    // The uploads' list in a folder of the run's own, not the user's.
    QTemporaryDir scratch;
    S3InterruptedUploads interrupted(scratch.filePath(u"interrupted-uploads.json"_s));
    S3MultipartUploader uploader(qEnvironmentVariable("AWS_ACCESS_KEY_ID"), qEnvironmentVariable("AWS_SECRET_ACCESS_KEY"),
                                 parser.value(region), QUrl(parser.value(endpoint)), parser.value(bucket), session,
                                 S3MultipartUploader::defaultPartSize, DelayScheduler::system(), Clock::system(), interrupted, std::nullopt);
    QElapsedTimer elapsed;
    QTimer::singleShot(0, &app, [&] {
        elapsed.start();
        uploader.upload(parser.positionalArguments().first(), parser.value(key), u"application/octet-stream"_s,
                        CloudExpireTime::permanent, {}, [&](std::expected<CloudUploadResult, CloudError> result) {
            if (!result) {
                std::fprintf(stderr, "%s\n", qUtf8Printable(result.error().description()));
                app.exit(1);
                return;
            }
            std::printf("%.3f\n", double(elapsed.nsecsElapsed()) / 1e9);
            app.exit(0);
        });
    });
    return app.exec();
}
