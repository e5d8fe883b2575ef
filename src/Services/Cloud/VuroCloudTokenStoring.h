#pragma once

#include "Services/Cloud/CloudError.h"

#include <QString>

#include <expected>
#include <functional>
#include <optional>

// Where the hosted service's device token outlives the process. Every call answers once through
// its callback, on the calling thread's event loop (possibly before the call returns).
class VuroCloudTokenStoring {
public:
    using LoadResult = std::expected<std::optional<QString>, CloudError>;
    using SaveResult = std::expected<void, CloudError>;

    virtual ~VuroCloudTokenStoring() = default;

    // The stored token; none when nothing is stored.
    virtual void loadToken(std::function<void(LoadResult)> done) = 0;
    // Stores the token, replacing any earlier one.
    virtual void saveToken(const QString& token, std::function<void(SaveResult)> done) = 0;
    // Removes the stored token; failures are only logged.
    virtual void deleteToken(std::function<void()> done) = 0;
};
