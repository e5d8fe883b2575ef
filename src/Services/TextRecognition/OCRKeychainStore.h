#pragma once

#include "Platform/Desktop/Keychain.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>

class DiagnosticLogger;

struct OCRKeychainError {
    enum class Code { saveFailed, encodingFailed };

    Code code = Code::saveFailed;
    int32_t status = 0;               // saveFailed: the keychain's status number
    std::optional<QString> reason;    // saveFailed: the keychain's own description

    QString description() const;
    std::optional<QString> underlying() const { return reason; }
};

// The API keys of custom text-recognition models, one per model. Every call answers once through
// its callback, on the calling thread's event loop.
class OCRKeychainStoring {
public:
    using SaveResult = std::expected<void, OCRKeychainError>;

    virtual ~OCRKeychainStoring() = default;
    // The stored key, or nothing (never stored, unreadable or not UTF-8).
    virtual void readKey(const QUuid& model, std::function<void(std::optional<QString>)> done) = 0;
    // Stores the key, replacing any earlier one.
    virtual void saveKey(const QString& key, const QUuid& model, std::function<void(SaveResult)> done) = 0;
    // Removes the key; absent keys and failures are silent.
    virtual void deleteKey(const QUuid& model, std::function<void()> done = {}) = 0;
};

// Generic-password items of the service "com.vuro.dadevoviza.ocr", account the model's UUID in
// upper case, value the key's UTF-8 bytes. Secrets never reach the log.
class OCRKeychainStore final : public OCRKeychainStoring {
public:
    static constexpr QLatin1StringView service{"com.vuro.dadevoviza.ocr"};

    OCRKeychainStore(Keychain& keychain, DiagnosticLogger& logger) : m_keychain(keychain), m_logger(logger) {}

    // "0F8FAD5B-D9CB-469F-A165-70867728950E"
    static QString account(const QUuid& model);

    void readKey(const QUuid& model, std::function<void(std::optional<QString>)> done) override;
    void saveKey(const QString& key, const QUuid& model, std::function<void(SaveResult)> done) override;
    void deleteKey(const QUuid& model, std::function<void()> done = {}) override;

private:
    Keychain& m_keychain;
    DiagnosticLogger& m_logger;
};
