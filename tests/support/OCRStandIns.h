#pragma once

#include "Services/Network/URLSessionProtocol.h"
#include "Services/TextRecognition/OCRKeychainStore.h"

#include <functional>
#include <memory>
#include <optional>

// A keychain store without keys: reads find none, saves succeed and keep nothing.
class NoOCRKeychain final : public OCRKeychainStoring {
public:
    void readKey(const QUuid&, std::function<void(std::optional<QString>)> done) override { done(std::nullopt); }
    void saveKey(const QString&, const QUuid&, std::function<void(SaveResult)> done) override { done({}); }
    void deleteKey(const QUuid&, std::function<void()> done) override
    {
        if (done)
            done();
    }
};

// A network session that is never answered; `onRequest` (when set) is told of each request.
class NoNetworkSession final : public URLSessionProtocol {
public:
    explicit NoNetworkSession(std::function<void()> onRequest = {}) : onRequest(std::move(onRequest)) {}

    std::function<void()> onRequest;

    void data(const URLRequest&, std::function<void(Result)>) override
    {
        if (onRequest)
            onRequest();
    }
    void upload(const URLRequest&, const QString&, std::shared_ptr<URLSessionUploadProgressDelegate>,
                std::function<void(Result)>) override
    {
        if (onRequest)
            onRequest();
    }
};
