// Uploads image files by hand as the Upload pane does (the manual upload service over the cloud
// manager, the links on the clipboard), for bench/manual-upload.sh. The storage is an S3 endpoint
// set up in memory; the credentials come from AWS_ACCESS_KEY_ID and AWS_SECRET_ACCESS_KEY (never
// from the command line, where every user could read them).
//
//   dz_manual_upload_tool --endpoint http://127.0.0.1:4568 --bucket dz-test FILE...
//
// Prints the batch's time in seconds once every link is on the clipboard; the failure and exit
// status 1 otherwise.

#include "App/Wiring/ProcessWiringInstall.h"
#include "Common/Components/AppToastManager.h"
#include "Platform/ClipboardReader.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudKeychainItem.h"
#include "Services/Cloud/CloudKeychainStore.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudProviderFactory.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Cloud/ManualCloudUploadService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Network/NetworkURLSession.h"

#include <QApplication>
#include <QClipboard>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The storage's two keys, in memory only.
class MemoryKeychain final : public Keychain {
public:
    void read(const QString& service, const QString& account, std::function<void(DataResult)> done) override
    {
        const auto found = m_items.constFind(service + u'\n' + account);
        const DataResult result = found == m_items.cend() ? DataResult(std::unexpected(KeychainError {KeychainErrorCode::itemNotFound, {}}))
                                                          : DataResult(*found);
        QTimer::singleShot(0, [done = std::move(done), result] { done(result); });
    }
    void write(const QString& service, const QString& account, const QByteArray& secret, std::function<void(VoidResult)> done) override
    {
        m_items.insert(service + u'\n' + account, secret);
        QTimer::singleShot(0, [done = std::move(done)] { done({}); });
    }
    void remove(const QString& service, const QString& account, std::function<void(VoidResult)> done) override
    {
        const bool removed = m_items.remove(service + u'\n' + account) > 0;
        QTimer::singleShot(0, [done = std::move(done), removed] {
            done(removed ? VoidResult() : VoidResult(std::unexpected(KeychainError {KeychainErrorCode::itemNotFound, {}})));
        });
    }
    void set(CloudKeychainItem item, const QByteArray& secret)
    {
        m_items.insert(kCloudKeychainService.toString() + u'\n' + cloudKeychainItemInfo(item).account.toString(), secret);
    }

private:
    QHash<QString, QByteArray> m_items;
};

} // namespace

int main(int argc, char** argv)
{
    installProcessWiring();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption endpoint(u"endpoint"_s, u"Service endpoint URL."_s, u"url"_s);
    const QCommandLineOption bucket(u"bucket"_s, u"Bucket name."_s, u"name"_s);
    parser.addOptions({endpoint, bucket});
    parser.addPositionalArgument(u"files"_s, u"The images to upload."_s);
    parser.process(app);
    if (parser.positionalArguments().isEmpty() || !parser.isSet(endpoint) || !parser.isSet(bucket))
        parser.showHelp(2);

    QTemporaryDir scratch;
    DiagnosticLogger& logger = DiagnosticLogger::shared();
    UserDefaults defaults {QString()};
    defaults.set(CloudSettings::storageModeKey, u"custom"_s);
    defaults.set(CloudSettings::providerTypeKey, u"aws_s3"_s);
    defaults.set(CloudSettings::bucketKey, parser.value(bucket));
    defaults.set(CloudSettings::regionKey, u"us-east-1"_s);
    defaults.set(CloudSettings::endpointKey, parser.value(endpoint));
    defaults.set(CloudSettings::expireTimeKey, u"permanent"_s);
    defaults.set(CloudSettings::configuredKey, true);
    MemoryKeychain keys;
    keys.set(CloudKeychainItem::accessKey, qgetenv("AWS_ACCESS_KEY_ID"));
    keys.set(CloudKeychainItem::secretKey, qgetenv("AWS_SECRET_ACCESS_KEY"));
    CloudKeychainStore store(keys, logger);
    CloudManagerKeychain keychain(store, logger);
    CloudManagerState state(defaults, keychain, logger, {}, false);
    CloudProviderFactory factory(state, keychain, logger, CloudProviderFactory::defaultDependencies(keychain));
    DatabaseRegistry database(scratch.filePath(u"database"_s), Clock::system());
    CloudUploadHistoryStore history(database, logger);
    CloudUploadThumbnails thumbnails(scratch.filePath(u"thumbnails"_s), logger, nullptr);
    CloudManager cloud({
        .state = state,
        .activeUploadProvider = [&factory](auto done) { factory.activeUploadProvider(std::move(done)); },
        .deletionProvider = [&factory](bool hosted, auto done) { factory.deletionProvider(hosted, std::move(done)); },
        .history = history,
        .thumbnails = thumbnails,
        .logger = logger,
        .scheduler = DelayScheduler::system(),
        .session = NetworkURLSession::shared(),
        .hostedBaseURL = std::nullopt,
    });
    QtClipboardReader clipboardReader;
    ManualCloudUploadService service({
        .cloud = cloud,
        .clipboard = *QGuiApplication::clipboard(),
        .clipboardReader = clipboardReader,
        .toasts = AppToastManager::shared(),
        .fileAccess = SandboxFileAccessManager::shared(),
        .privateFolder = [&scratch] { return std::expected<QString, FileWriteError>(scratch.path()); },
    });

    QList<QUrl> files;
    for (const QString& path : parser.positionalArguments())
        files << QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    QElapsedTimer timer;
    int status = 1;
    QObject::connect(&service, &ManualCloudUploadService::isUploadingChanged, &app, [&] {
        if (service.isUploading())
            return;
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        QStringList links;
        for (const QUrl& link : service.uploadedURLs())
            links << link.toString();
        const QString clipboard = QGuiApplication::clipboard()->text();
        if (service.errorMessage() || links.size() != files.size() || clipboard != links.join(u'\n')) {
            std::fprintf(stderr, "%s\n", qPrintable(service.errorMessage().value_or(u"the links are not on the clipboard"_s)));
        } else {
            std::printf("%.3f\n", seconds);
            status = 0;
        }
        app.exit(status);
    });
    timer.start();
    QTimer::singleShot(0, &app, [&] { service.uploadFiles(files, {}, {}); });
    app.exec();
    return status;
}
