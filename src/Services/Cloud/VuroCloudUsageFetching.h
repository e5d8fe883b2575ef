#pragma once

#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/VuroCloudUsage.h"

#include <expected>
#include <functional>

// Reads the hosted service's usage record ("v1/usage"); the hosted provider answers it.
//
// GUI thread only. `done` runs once, on the GUI thread, on a later turn of the event loop than
// the call.
class VuroCloudUsageFetching {
public:
    using Completion = std::function<void(std::expected<VuroCloudUsage, CloudError>)>;

    virtual ~VuroCloudUsageFetching() = default;
    virtual void fetchUsage(Completion done) = 0;
};
