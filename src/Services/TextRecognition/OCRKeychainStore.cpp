#include "Services/TextRecognition/OCRKeychainStore.h"

#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/OCR.h"

#include <QStringDecoder>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> decodedUtf8(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString OCRKeychainError::description() const
{
    switch (code) {
    case Code::encodingFailed: return L10n::OCR::keychainEncodingFailed();
    case Code::saveFailed: break;
    }
    return L10n::OCR::keychainSaveFailed(status);
}

QString OCRKeychainStore::account(const QUuid& model)
{
    return model.toString(QUuid::WithoutBraces).toUpper();
}

void OCRKeychainStore::readKey(const QUuid& model, std::function<void(std::optional<QString>)> done)
{
    const QString name = account(model);
    m_keychain.read(service, name, [this, name, done = std::move(done)](Keychain::DataResult result) {
        if (result)
            return done(decodedUtf8(*result));
        if (result.error().code != KeychainErrorCode::itemNotFound)
            m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::ocr, u"OCR keychain read failed"_s,
                         {{u"account"_s, name}, {u"status"_s, QString::number(result.error().status())}});
        done(std::nullopt);
    });
}

void OCRKeychainStore::saveKey(const QString& key, const QUuid& model, std::function<void(SaveResult)> done)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(key);
    if (encoder.hasError())
        return done(std::unexpected(OCRKeychainError{OCRKeychainError::Code::encodingFailed, 0, std::nullopt}));
    m_keychain.write(service, account(model), bytes, [done = std::move(done)](Keychain::VoidResult result) {
        if (!result)
            return done(std::unexpected(
                OCRKeychainError{OCRKeychainError::Code::saveFailed, result.error().status(), result.error().description()}));
        done({});
    });
}

void OCRKeychainStore::deleteKey(const QUuid& model, std::function<void()> done)
{
    m_keychain.remove(service, account(model), [done = std::move(done)](Keychain::VoidResult) {
        if (done)
            done();
    });
}
