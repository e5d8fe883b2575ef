#include "Services/Cloud/CloudCredentialArchive.h"

#include "Platform/Core/AtomicFileWriter.h"
#include "Platform/Core/RegularFileReader.h"
#include "Platform/Core/Crypto.h"
#include "Services/Cloud/CloudJson.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QMimeDatabase>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QtConcurrent/QtConcurrentRun>

#include <array>

using namespace Qt::StringLiterals;

namespace {

using Error = CloudCredentialTransferError;
using Payload = CloudCredentialTransferPayload;

constexpr auto kCategory = DiagnosticLogCategory::cloud;
constexpr int kKeyLength = 32;

QString providerOf(const Payload& payload)
{
    return toRaw(payload.configuration.providerType).toString();
}

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The decoder's own failure, for the error form of the log: what is wrong, never a value.
DiagnosticErrorInfo decodingFailure(const QString& what)
{
    return {u"QJsonDocument"_s, 0, u"The data couldn't be read: %1 is missing or of the wrong type."_s.arg(what), {}};
}

qsizetype userPerceivedLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

std::expected<void, Error> checkPassphrase(const QString& passphrase, DiagnosticLogger& log)
{
    if (CloudCredentialArchive::isLongEnough(passphrase))
        return {};
    log.log(DiagnosticLogLevel::warning, kCategory, u"Cloud credential archive export rejected; passphrase too short"_s,
        {{u"minimumLength"_s, CloudCredentialArchive::minimumPassphraseLength}});
    return std::unexpected(Error::passphraseTooShort(CloudCredentialArchive::minimumPassphraseLength));
}

bool isSupportedIterationCount(qint64 iterations)
{
    return iterations >= 1 && iterations <= CloudCredentialArchive::maximumIterations;
}

std::optional<QByteArray> deriveKey(const QString& passphrase, const QByteArray& salt, qint64 iterations)
{
    if (!isSupportedIterationCount(iterations))
        return std::nullopt;
    return Crypto::pbkdf2Sha256(passphrase.toUtf8(), salt, quint32(iterations), kKeyLength);
}

std::expected<QByteArray, Error> randomData(int count, DiagnosticLogger& log)
{
    if (std::optional<QByteArray> bytes = Crypto::randomBytes(count))
        return *bytes;
    // The source reports no status of its own.
    constexpr qint64 status = -1;
    log.log(DiagnosticLogLevel::error, kCategory, u"Cloud credential archive random data generation failed"_s,
        {{u"status"_s, status}, {u"bytes"_s, count}});
    return std::unexpected(Error::randomizationFailed(status));
}

// The archive bytes of a payload whose passphrase was checked.
std::expected<QByteArray, Error> seal(const Payload& payload, const QString& passphrase, DiagnosticLogger& log)
{
    log.log(DiagnosticLogLevel::debug, kCategory, u"Cloud credential archive envelope encoding started"_s,
        {{u"provider"_s, providerOf(payload)}, {u"schemaVersion"_s, CloudCredentialArchive::schemaVersion},
            {u"algorithm"_s, CloudCredentialArchive::algorithm}});
    const QByteArray plaintext = payload.toJson();
    const std::expected<QByteArray, Error> salt = randomData(CloudCredentialArchive::saltLength, log);
    if (!salt)
        return std::unexpected(salt.error());
    const std::optional<QByteArray> key = deriveKey(passphrase, *salt, CloudCredentialArchive::iterations);
    if (!key)
        return std::unexpected(Error::unlockFailed());
    const std::optional<Crypto::AesGcmSealed> box = Crypto::aes256GcmSeal(*key, plaintext);
    if (!box)
        return std::unexpected(Error::sealingFailed());
    const auto base64 = [](const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); };
    const QJsonObject envelope {
        {u"schemaVersion"_s, CloudCredentialArchive::schemaVersion},
        {u"algorithm"_s, CloudCredentialArchive::algorithm},
        {u"kdf"_s, CloudCredentialArchive::kdf},
        {u"salt"_s, base64(*salt)},
        {u"iterations"_s, CloudCredentialArchive::iterations},
        {u"nonce"_s, base64(box->nonce)},
        {u"ciphertext"_s, base64(box->ciphertext)},
        {u"tag"_s, base64(box->tag)},
    };
    // QJsonObject keeps its members sorted by key.
    QByteArray archive = QJsonDocument(envelope).toJson(QJsonDocument::Indented);
    log.log(DiagnosticLogLevel::debug, kCategory, u"Cloud credential archive envelope encoded"_s,
        {{u"payloadBytes"_s, plaintext.size()}, {u"archiveBytes"_s, archive.size()}});
    return archive;
}

struct Envelope {
    qint64 schemaVersion = 0;
    QString algorithm;
    QString kdf;
    QString salt;
    qint64 iterations = 0;
    QString nonce;
    QString ciphertext;
    QString tag;
};

// All eight keys with their types; the error names the first one at fault.
std::expected<Envelope, QString> readEnvelope(const QByteArray& archive)
{
    const std::optional<QJsonObject> object = CloudJson::object(archive);
    if (!object)
        return std::unexpected(u"the archive"_s);
    Envelope envelope;
    for (const auto& [key, field] :
        {std::pair {u"schemaVersion"_s, &envelope.schemaVersion}, std::pair {u"iterations"_s, &envelope.iterations}}) {
        const std::optional<qint64> value = CloudJson::integer(*object, key);
        if (!value)
            return std::unexpected(key);
        *field = *value;
    }
    for (const auto& [key, field] : {std::pair {u"algorithm"_s, &envelope.algorithm}, std::pair {u"kdf"_s, &envelope.kdf},
             std::pair {u"salt"_s, &envelope.salt}, std::pair {u"nonce"_s, &envelope.nonce},
             std::pair {u"ciphertext"_s, &envelope.ciphertext}, std::pair {u"tag"_s, &envelope.tag}}) {
        const std::optional<QString> value = CloudJson::string(*object, key);
        if (!value)
            return std::unexpected(key);
        *field = *value;
    }
    return envelope;
}

// Standard alphabet with padding; any other character, a line break included, fails.
std::optional<QByteArray> strictBase64(const QString& text)
{
    const QByteArray::FromBase64Result result
        = QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return result.decoded;
}

bool isFilled(const QString& text)
{
    return !text.trimmed().isEmpty();
}

// Runs `work` on a worker and hands its result to `done` on the GUI thread while `context` lives.
template <typename Result> void runOnWorker(QObject* context, std::function<Result()> work, std::function<void(Result)> done)
{
    QPointer<QObject> guard(context);
    (void)QtConcurrent::run([guard, work = std::move(work), done = std::move(done)]() mutable {
        Result result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done = std::move(done), result = std::move(result)]() mutable {
                if (guard)
                    done(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

} // namespace

CloudCredentialArchive::CloudCredentialArchive(DiagnosticLogger& log)
    : m_log(log)
    , m_context(std::make_unique<QObject>())
{
}

CloudCredentialArchive::~CloudCredentialArchive() = default;

void CloudCredentialArchive::exportArchive(
    const Payload& payload, const QString& destinationPath, const QString& passphrase, ExportCompletion done)
{
    DiagnosticLogger* log = &m_log;
    runOnWorker<std::expected<void, Error>>(
        m_context.get(), [=] { return writeFile(payload, destinationPath, passphrase, *log); }, std::move(done));
}

void CloudCredentialArchive::importArchive(const QString& sourcePath, const QString& passphrase, ImportCompletion done)
{
    DiagnosticLogger* log = &m_log;
    runOnWorker<std::expected<Payload, Error>>(
        m_context.get(), [=] { return readFile(sourcePath, passphrase, *log); }, std::move(done));
}

std::expected<QByteArray, Error> CloudCredentialArchive::encode(const Payload& payload, const QString& passphrase, DiagnosticLogger& log)
{
    if (const auto checked = checkPassphrase(passphrase, log); !checked)
        return std::unexpected(checked.error());
    return seal(payload, passphrase, log);
}

std::expected<Payload, Error> CloudCredentialArchive::decode(const QByteArray& archive, const QString& passphrase, DiagnosticLogger& log)
{
    const std::expected<Envelope, QString> envelope = readEnvelope(archive);
    if (!envelope) {
        log.logError(kCategory, decodingFailure(envelope.error()), u"Cloud credential archive envelope decode failed"_s,
            {{u"archiveBytes"_s, archive.size()}});
        return std::unexpected(Error::invalidArchive());
    }
    if (envelope->schemaVersion != schemaVersion) {
        log.log(DiagnosticLogLevel::warning, kCategory, u"Cloud credential archive schema unsupported"_s,
            {{u"schemaVersion"_s, envelope->schemaVersion}});
        return std::unexpected(Error::unsupportedSchemaVersion(envelope->schemaVersion));
    }
    if (envelope->algorithm != algorithm || envelope->kdf != kdf) {
        log.log(DiagnosticLogLevel::warning, kCategory, u"Cloud credential archive format unsupported"_s,
            {{u"algorithm"_s, envelope->algorithm}, {u"kdf"_s, envelope->kdf}});
        return std::unexpected(Error::unsupportedArchiveFormat());
    }
    if (!isSupportedIterationCount(envelope->iterations)) {
        log.log(DiagnosticLogLevel::warning, kCategory, u"Cloud credential archive iteration count unsupported"_s,
            {{u"iterations"_s, envelope->iterations}, {u"maximumIterations"_s, maximumIterations}});
        return std::unexpected(Error::unsupportedArchiveFormat());
    }
    std::array<QByteArray, 4> parts; // salt, nonce, ciphertext, tag
    const std::array<const QString*, 4> texts {&envelope->salt, &envelope->nonce, &envelope->ciphertext, &envelope->tag};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::optional<QByteArray> bytes = strictBase64(*texts[i]);
        if (!bytes) {
            log.log(DiagnosticLogLevel::warning, kCategory, u"Cloud credential archive contains invalid base64 fields"_s);
            return std::unexpected(Error::invalidArchive());
        }
        parts[i] = std::move(*bytes);
    }
    const auto& [salt, nonce, ciphertext, tag] = parts;
    std::optional<QByteArray> plaintext;
    if (const std::optional<QByteArray> key = deriveKey(passphrase, salt, envelope->iterations))
        plaintext = Crypto::aes256GcmOpen(*key, {nonce, ciphertext, tag});
    if (!plaintext) {
        const Error error = Error::unlockFailed();
        log.logError(kCategory, error, u"Cloud credential archive unlock failed"_s);
        return std::unexpected(error);
    }
    const std::expected<Payload, QString> payload = Payload::fromJson(*plaintext);
    if (!payload) {
        log.logError(kCategory, decodingFailure(payload.error()), u"Cloud credential archive payload decode failed"_s);
        return std::unexpected(Error::invalidArchive());
    }
    if (!payload->configuration.isValid() || !isFilled(payload->accessKey) || !isFilled(payload->secretKey)) {
        log.log(DiagnosticLogLevel::warning, kCategory, u"Cloud credential archive payload validation failed"_s);
        return std::unexpected(Error::invalidArchive());
    }
    log.log(DiagnosticLogLevel::debug, kCategory, u"Cloud credential archive payload validated"_s, {{u"provider"_s, providerOf(*payload)}});
    return *payload;
}

std::expected<void, Error> CloudCredentialArchive::writeFile(
    const Payload& payload, const QString& destinationPath, const QString& passphrase, DiagnosticLogger& log)
{
    if (const auto checked = checkPassphrase(passphrase, log); !checked)
        return checked;
    const DiagnosticContext context {{u"provider"_s, providerOf(payload)}, {u"destination"_s, fileNameOf(destinationPath)}};
    log.log(DiagnosticLogLevel::info, kCategory, u"Cloud credential archive export started"_s, context);
    const auto write = [&]() -> std::expected<qsizetype, Error> {
        const std::expected<QByteArray, Error> archive = seal(payload, passphrase, log);
        if (!archive)
            return std::unexpected(archive.error());
        if (auto saved = writeFileAtomically(destinationPath, *archive); !saved)
            return std::unexpected(Error::fileError(saved.error().description()));
        return archive->size();
    };
    const std::expected<qsizetype, Error> written = write();
    if (!written) {
        log.logError(kCategory, written.error(), u"Cloud credential archive export failed"_s, context);
        return std::unexpected(written.error());
    }
    DiagnosticContext done = context;
    done.insert(u"bytes"_s, *written);
    log.log(DiagnosticLogLevel::info, kCategory, u"Cloud credential archive exported"_s, done);
    return {};
}

std::expected<Payload, Error> CloudCredentialArchive::readFile(const QString& sourcePath, const QString& passphrase, DiagnosticLogger& log)
{
    const QString source = fileNameOf(sourcePath);
    log.log(DiagnosticLogLevel::info, kCategory, u"Cloud credential archive import started"_s, {{u"source"_s, source}});
    QByteArray archive;
    const auto open = [&]() -> std::expected<Payload, Error> {
        std::expected<QByteArray, RegularFileReadError> read = readRegularFile(sourcePath, maximumArchiveBytes);
        if (!read)
            return std::unexpected(Error::fileError(u"The file could not be read: "_s + read.error().clause()));
        archive = *std::move(read);
        return decode(archive, passphrase, log);
    };
    const std::expected<Payload, Error> payload = open();
    if (!payload) {
        log.logError(kCategory, payload.error(), u"Cloud credential archive import failed"_s, {{u"source"_s, source}});
        return payload;
    }
    log.log(DiagnosticLogLevel::info, kCategory, u"Cloud credential archive imported"_s,
        {{u"source"_s, source}, {u"provider"_s, providerOf(*payload)}, {u"bytes"_s, archive.size()}});
    return payload;
}

QString CloudCredentialArchive::suggestedArchiveFileName(const Payload& payload)
{
    QString provider = toRaw(payload.configuration.providerType).toString();
    provider.replace(u'_', u'-');
    return fileNamePrefix + provider + u'-' + sanitizedFileNameComponent(payload.configuration.bucket) + u'.' + fileExtension;
}

bool CloudCredentialArchive::isLongEnough(const QString& passphrase)
{
    return userPerceivedLength(passphrase) >= minimumPassphraseLength;
}

QString CloudCredentialArchive::sanitizedFileNameComponent(const QString& text)
{
    const QString trimmed = text.trimmed();
    QString component;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary()) {
        const QStringView character = QStringView(trimmed).mid(start, end - start);
        const char32_t first = character.toUcs4().value(0);
        if (character == u"-" || QChar::isLetterOrNumber(first))
            component += character;
        else
            component += u'-';
    }
    // One pass, not repeated: four dashes become two.
    component.replace(u"--"_s, u"-"_s);
    qsizetype from = 0, to = component.size();
    while (from < to && component[from] == u'-')
        ++from;
    while (to > from && component[to - 1] == u'-')
        --to;
    component = component.mid(from, to - from);
    return component.isEmpty() ? u"bucket"_s : component;
}

QString CloudCredentialArchive::archiveContentType()
{
    static const QString type = [] {
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(u"archive."_s + fileExtension, QMimeDatabase::MatchExtension);
        return mime.isValid() && !mime.isDefault() ? mime.name() : u"application/octet-stream"_s;
    }();
    return type;
}
