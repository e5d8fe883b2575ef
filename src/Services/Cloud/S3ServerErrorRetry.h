#pragma once

#include <array>
#include <chrono>

// S3 asks that a request answered 500 (InternalError) or 503 (SlowDown, ServiceUnavailable) be
// sent again after a growing wait; the answer after the last wait is the result.
namespace S3ServerErrorRetry {

inline constexpr std::array<std::chrono::milliseconds, 3> waits{std::chrono::milliseconds(500), std::chrono::milliseconds(1000),
                                                                std::chrono::milliseconds(2000)};

constexpr bool isRetried(int status)
{
    return status == 500 || status == 503;
}

} // namespace S3ServerErrorRetry
