#include "Services/Cloud/CloudCredentialArchive.h"
#include "Services/Cloud/CloudJson.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/CloudTransfer.h"
#include "support/CloudAwait.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Error = CloudCredentialTransferError;
using Payload = CloudCredentialTransferPayload;
using ExportResult = std::expected<void, Error>;
using ImportResult = std::expected<Payload, Error>;

const QString kPassphrase = u"correct horse battery"_s;

Payload s3Payload()
{
    CloudConfiguration config {CloudProviderType::awsS3, u"shots"_s, u"eu-west-1"_s, std::nullopt, u""_s, CloudExpireTime::thirtyDays};
    return {config, u"AKIAARCHIVE"_s, u"s3-secret-value"_s, {}, {}, {}};
}

Payload drivePayload()
{
    CloudConfiguration config {CloudProviderType::googleDrive, u""_s, u""_s, std::nullopt, std::nullopt, CloudExpireTime::permanent};
    return {config, u"client-id"_s, u"client-secret"_s, u"client-id"_s, u"client-secret"_s, u"refresh-token-value"_s};
}

Payload r2Payload()
{
    CloudConfiguration config {
        CloudProviderType::cloudflareR2, u"bucket"_s, u""_s, u"https://acct.r2.example"_s, u"cdn.example"_s, CloudExpireTime::oneDay};
    return {config, u"  spaced-key  "_s, u"r2-secret"_s, {}, {}, {}};
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject envelopeOf(const QByteArray& archive)
{
    return CloudJson::object(archive).value_or(QJsonObject());
}

QByteArray archiveOf(const QJsonObject& envelope)
{
    return QJsonDocument(envelope).toJson(QJsonDocument::Indented);
}

// The base64 field with its first byte changed.
QString flipped(const QString& base64)
{
    QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    bytes[0] = char(bytes[0] ^ 0x01);
    return QString::fromLatin1(bytes.toBase64());
}

struct ArchiveFixture : ::testing::Test {
    TestLogger log;
    TempHome home;
    CloudCredentialArchive archive {log};

    QString pathIn(const TempHome& where) const { return where.path() + u"/setup.vuroscreenshotcloud"_s; }

    ExportResult exportTo(const QString& path, const Payload& payload, const QString& passphrase)
    {
        return awaitCompletion<ExportResult>([&](auto done) {
            archive.exportArchive(payload, path, passphrase, done);
        }).value_or(std::unexpected(Error::invalidArchive()));
    }

    ImportResult importFrom(const QString& path, const QString& passphrase)
    {
        return awaitCompletion<ImportResult>([&](auto done) {
            archive.importArchive(path, passphrase, done);
        }).value_or(std::unexpected(Error::fileError(u"no completion"_s)));
    }

    bool logged(const QString& message) { return log.lines().filter(message).size() > 0; }
};

TEST_F(ArchiveFixture, ExportThenImportInAnotherHomeGivesThePayload)
{
    for (const Payload& payload : {s3Payload(), drivePayload(), r2Payload()}) {
        const QString source = pathIn(home);
        ASSERT_TRUE(exportTo(source, payload, kPassphrase).has_value());
        const TempHome fresh;
        const QString copy = fresh.writeFile(u"moved.vuroscreenshotcloud"_s, readAll(source));
        const ImportResult imported = importFrom(copy, kPassphrase);
        ASSERT_TRUE(imported.has_value()) << imported.error().description();
        EXPECT_EQ(*imported, payload) << payload.configuration.bucket;
    }
    EXPECT_TRUE(logged(u"Cloud credential archive exported"_s));
    EXPECT_TRUE(logged(u"Cloud credential archive imported"_s));
    // Neither a secret nor the passphrase reaches the log.
    for (const QString& secret :
        {u"AKIAARCHIVE"_s, u"s3-secret-value"_s, u"refresh-token-value"_s, u"client-secret"_s, u"spaced-key"_s, kPassphrase})
        EXPECT_TRUE(log.lines().filter(secret).isEmpty()) << secret;
}

TEST_F(ArchiveFixture, FileListsTheEightKeysSortedAndEachExportDiffers)
{
    const Payload payload = s3Payload();
    const QString first = home.path() + u"/one.vuroscreenshotcloud"_s;
    const QString second = home.path() + u"/two.vuroscreenshotcloud"_s;
    ASSERT_TRUE(exportTo(first, payload, kPassphrase).has_value());
    ASSERT_TRUE(exportTo(second, payload, kPassphrase).has_value());

    const QByteArray text = readAll(first);
    QStringList keys;
    const QRegularExpression keyLine(u"^\\s+\"(\\w+)\":"_s, QRegularExpression::MultilineOption);
    for (auto it = keyLine.globalMatch(QString::fromUtf8(text)); it.hasNext();)
        keys << it.next().captured(1);
    EXPECT_EQ(keys,
        (QStringList {u"algorithm"_s, u"ciphertext"_s, u"iterations"_s, u"kdf"_s, u"nonce"_s, u"salt"_s, u"schemaVersion"_s, u"tag"_s}));

    const QJsonObject one = envelopeOf(text), two = envelopeOf(readAll(second));
    EXPECT_EQ(one.value(u"algorithm"_s).toString(), u"AES.GCM.256"_s);
    EXPECT_EQ(one.value(u"kdf"_s).toString(), u"PBKDF2-SHA256"_s);
    EXPECT_EQ(one.value(u"iterations"_s).toInteger(), 300000);
    EXPECT_EQ(one.value(u"schemaVersion"_s).toInteger(), 1);
    const auto decodedSize = [&](const QString& key) { return QByteArray::fromBase64(one.value(key).toString().toLatin1()).size(); };
    EXPECT_EQ(decodedSize(u"salt"_s), 16);
    EXPECT_EQ(decodedSize(u"nonce"_s), 12);
    EXPECT_EQ(decodedSize(u"tag"_s), 16);
    EXPECT_EQ(decodedSize(u"ciphertext"_s), payload.toJson().size());
    EXPECT_NE(one.value(u"salt"_s), two.value(u"salt"_s));
    EXPECT_NE(one.value(u"nonce"_s), two.value(u"nonce"_s));
}

TEST_F(ArchiveFixture, AlteredOrUnreadableArchivesFailWithTheirError)
{
    const QString source = pathIn(home);
    ASSERT_TRUE(exportTo(source, s3Payload(), kPassphrase).has_value());
    const QByteArray original = readAll(source);
    const QJsonObject envelope = envelopeOf(original);
    const auto with = [&](const QString& key, const QJsonValue& value) {
        QJsonObject changed = envelope;
        changed.insert(key, value);
        return archiveOf(changed);
    };
    const auto flip = [&](const QString& key) { return with(key, flipped(envelope.value(key).toString())); };
    QJsonObject withoutTag = envelope;
    withoutTag.remove(u"tag"_s);
    QJsonObject laterWithoutTag = withoutTag;
    laterWithoutTag.insert(u"schemaVersion"_s, 2);
    const QString tag15 = QString::fromLatin1(QByteArray::fromBase64(envelope.value(u"tag"_s).toString().toLatin1()).left(15).toBase64());
    QString brokenLine = envelope.value(u"salt"_s).toString();
    brokenLine.insert(8, u'\n');

    const struct {
        const char* name;
        QByteArray archive;
        QString passphrase;
        Error error;
    } cases[] = {
        {"algorithm", with(u"algorithm"_s, u"aes.gcm.256"_s), kPassphrase, Error::unsupportedArchiveFormat()},
        {"ciphertext", flip(u"ciphertext"_s), kPassphrase, Error::unlockFailed()},
        {"iterations", with(u"iterations"_s, 300001), kPassphrase, Error::unlockFailed()},
        {"kdf", with(u"kdf"_s, u"PBKDF2-SHA512"_s), kPassphrase, Error::unsupportedArchiveFormat()},
        {"nonce", flip(u"nonce"_s), kPassphrase, Error::unlockFailed()},
        {"salt", flip(u"salt"_s), kPassphrase, Error::unlockFailed()},
        {"schemaVersion", with(u"schemaVersion"_s, 2), kPassphrase, Error::unsupportedSchemaVersion(2)},
        {"tag", flip(u"tag"_s), kPassphrase, Error::unlockFailed()},
        {"cut short", original.left(original.size() / 2), kPassphrase, Error::invalidArchive()},
        {"wrong passphrase", original, u"correct horse battery!"_s, Error::unlockFailed()},
        {"empty passphrase", original, u""_s, Error::unlockFailed()},
        {"base64 with a line break", with(u"salt"_s, brokenLine), kPassphrase, Error::invalidArchive()},
        {"base64 outside the alphabet", with(u"nonce"_s, u"AAAA*AAAAAAAAAAA"_s), kPassphrase, Error::invalidArchive()},
        {"iterations 0", with(u"iterations"_s, 0), kPassphrase, Error::unsupportedArchiveFormat()},
        {"iterations -1", with(u"iterations"_s, -1), kPassphrase, Error::unsupportedArchiveFormat()},
        {"iterations above the cap", with(u"iterations"_s, 10000001), kPassphrase, Error::unsupportedArchiveFormat()},
        {"iterations 2^31", with(u"iterations"_s, 2147483648LL), kPassphrase, Error::unsupportedArchiveFormat()},
        {"iterations 2^32-1", with(u"iterations"_s, 4294967295LL), kPassphrase, Error::unsupportedArchiveFormat()},
        {"iterations 3.5", with(u"iterations"_s, 3.5), kPassphrase, Error::invalidArchive()},
        {"no tag", archiveOf(withoutTag), kPassphrase, Error::invalidArchive()},
        {"later version without tag", archiveOf(laterWithoutTag), kPassphrase, Error::invalidArchive()},
        {"15-byte tag", with(u"tag"_s, tag15), kPassphrase, Error::unlockFailed()},
        {"not JSON", "not an archive", kPassphrase, Error::invalidArchive()},
    };
    for (const auto& c : cases) {
        const TempHome where;
        const QString path = where.writeFile(u"in.vuroscreenshotcloud"_s, c.archive);
        const QStringList before = filesIn(where.path());
        const ImportResult result = importFrom(path, c.passphrase);
        ASSERT_FALSE(result.has_value()) << c.name;
        EXPECT_EQ(result.error(), c.error) << c.name;
        EXPECT_EQ(filesIn(where.path()), before) << c.name;
    }
    EXPECT_EQ(Error::unsupportedSchemaVersion(2).description(), u"This archive uses unsupported schema version 2."_s);
    EXPECT_TRUE(logged(u"Cloud credential archive unlock failed: "_s + L10n::CloudTransfer::unlockFailed()));
    EXPECT_TRUE(logged(u"Cloud credential archive contains invalid base64 fields"_s));
    EXPECT_TRUE(logged(u"Cloud credential archive iteration count unsupported"_s));
    EXPECT_TRUE(logged(u"Cloud credential archive import failed"_s));

    const ImportResult missing = importFrom(home.path() + u"/absent.vuroscreenshotcloud"_s, kPassphrase);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().code, Error::Code::fileError);
}

TEST_F(ArchiveFixture, DecryptedPayloadsThatCannotUploadAreInvalid)
{
    Payload hosted = s3Payload();
    hosted.configuration.providerType = CloudProviderType::vuroCloud;
    Payload noRegion = s3Payload();
    noRegion.configuration.region = u""_s;
    Payload blankKey = s3Payload();
    blankKey.accessKey = u"   "_s;
    for (const Payload& payload : {hosted, noRegion, blankKey}) {
        const std::expected<QByteArray, Error> bytes = CloudCredentialArchive::encode(payload, kPassphrase, log);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(CloudCredentialArchive::decode(*bytes, kPassphrase, log), std::unexpected(Error::invalidArchive()));
    }
    EXPECT_TRUE(logged(u"Cloud credential archive payload validation failed"_s));
}

TEST_F(ArchiveFixture, ShortPassphraseIsRefusedBeforeAnythingIsWritten)
{
    const QString path = pathIn(home);
    const ExportResult refused = exportTo(path, s3Payload(), u"elevenchars"_s);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), Error::passphraseTooShort(12));
    EXPECT_EQ(refused.error().description(), u"Export passphrase must be at least 12 characters."_s);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(logged(u"Cloud credential archive export rejected; passphrase too short"_s));
    EXPECT_FALSE(logged(u"Cloud credential archive export started"_s));

    // Twelve characters that take more bytes: accented letters and a family emoji count one each.
    const QString twelve = u"ééééé"_s + u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s + u"abcdef"_s;
    EXPECT_TRUE(CloudCredentialArchive::encode(s3Payload(), twelve, log).has_value());
    EXPECT_FALSE(CloudCredentialArchive::encode(s3Payload(), twelve.left(twelve.size() - 1), log).has_value());
}

TEST_F(ArchiveFixture, UnwritableDestinationFailsAndKeepsTheFolder)
{
    const QString path = home.path() + u"/missing/folder/setup.vuroscreenshotcloud"_s;
    const ExportResult result = exportTo(path, s3Payload(), kPassphrase);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, Error::Code::fileError);
    EXPECT_FALSE(QDir(home.path() + u"/missing"_s).exists());
    EXPECT_TRUE(logged(u"Cloud credential archive export failed"_s));
}

TEST(CloudCredentialArchive, SuggestedFileNames)
{
    const struct {
        CloudProviderType provider;
        QString bucket;
        QString name;
    } cases[] = {
        {CloudProviderType::awsS3, u"My Bucket!"_s, u"didorazozavoru-cloud-aws-s3-My-Bucket.vuroscreenshotcloud"_s},
        {CloudProviderType::googleDrive, u"   "_s, u"didorazozavoru-cloud-google-drive-bucket.vuroscreenshotcloud"_s},
        {CloudProviderType::cloudflareR2, u"a -- b"_s, u"didorazozavoru-cloud-cloudflare-r2-a--b.vuroscreenshotcloud"_s},
        {CloudProviderType::vuroCloud, u"Grüße_2025.v1"_s, u"didorazozavoru-cloud-vuro-cloud-Grüße-2025-v1.vuroscreenshotcloud"_s},
        {CloudProviderType::awsS3, u"---x---"_s, u"didorazozavoru-cloud-aws-s3-x.vuroscreenshotcloud"_s},
    };
    for (const auto& c : cases) {
        Payload payload = s3Payload();
        payload.configuration.providerType = c.provider;
        payload.configuration.bucket = c.bucket;
        EXPECT_EQ(CloudCredentialArchive::suggestedArchiveFileName(payload), c.name) << c.bucket;
    }
    EXPECT_FALSE(CloudCredentialArchive::archiveContentType().isEmpty());
}

TEST(CloudCredentialTransferPayload, JsonLeavesAbsentValuesOutAndReadsNullAsAbsent)
{
    const QJsonObject written = CloudJson::object(s3Payload().toJson()).value_or(QJsonObject());
    EXPECT_EQ(written.keys(), (QStringList {u"accessKey"_s, u"configuration"_s, u"secretKey"_s}));
    const QJsonObject config = written.value(u"configuration"_s).toObject();
    EXPECT_FALSE(config.contains(u"endpoint"_s));
    EXPECT_EQ(config.value(u"customDomain"_s), QJsonValue(u""_s));

    QJsonObject withNulls = written;
    withNulls.insert(u"googleRefreshToken"_s, QJsonValue::Null);
    withNulls.insert(u"extra"_s, 1);
    EXPECT_EQ(Payload::fromJson(QJsonDocument(withNulls).toJson()), s3Payload());

    QJsonObject legacyExpiry = written;
    QJsonObject legacyConfig = config;
    legacyConfig.insert(u"expireTime"_s, u"15d"_s);
    legacyExpiry.insert(u"configuration"_s, legacyConfig);
    EXPECT_FALSE(Payload::fromJson(QJsonDocument(legacyExpiry).toJson()).has_value());
    QJsonObject noSecret = written;
    noSecret.remove(u"secretKey"_s);
    EXPECT_FALSE(Payload::fromJson(QJsonDocument(noSecret).toJson()).has_value());
}

struct FakeSource : CloudTransferPayloadSource {
    std::optional<CloudConfiguration> config;
    std::optional<CloudCredentialPair> pair;
    std::optional<QString> refreshToken;
    QStringList contexts;

    std::optional<CloudConfiguration> loadConfiguration() override { return config; }
    std::optional<CloudCredentialPair> loadCredentialPair(const QString& context) override
    {
        contexts << context;
        return pair;
    }
    std::optional<QString> loadGoogleRefreshToken() override { return refreshToken; }
};

TEST(CloudCredentialTransferPayload, ExportPayloadFromTheSavedSetup)
{
    TestLogger log;
    FakeSource source;
    EXPECT_EQ(exportTransferPayload(source, log), std::unexpected(CloudError::notConfigured()));
    source.config = drivePayload().configuration;
    EXPECT_EQ(exportTransferPayload(source, log), std::unexpected(CloudError::notConfigured()));
    EXPECT_EQ(log.lines().filter(u"Cloud credential export failed because cloud is not configured"_s).size(), 2);

    source.pair = CloudCredentialPair {u"client-id"_s, u"client-secret"_s};
    Payload drive = drivePayload();
    drive.googleRefreshToken.reset();
    EXPECT_EQ(exportTransferPayload(source, log), drive);
    source.refreshToken = u"refresh-token-value"_s;
    EXPECT_EQ(exportTransferPayload(source, log), drivePayload());

    source.config = s3Payload().configuration;
    source.pair = CloudCredentialPair {s3Payload().accessKey, s3Payload().secretKey};
    EXPECT_EQ(exportTransferPayload(source, log), s3Payload());
    EXPECT_EQ(source.contexts.value(0), u"exportTransferPayload"_s);
    const QStringList prepared = log.lines().filter(u"Cloud credential export payload prepared"_s);
    ASSERT_FALSE(prepared.isEmpty());
    EXPECT_TRUE(prepared.last().contains(u"aws_s3"_s)) << prepared.last();
}

} // namespace
