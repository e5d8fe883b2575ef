#pragma once

#include "Services/Cloud/CloudProvider.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// Starts a provider operation and waits for its completion in an event loop of its own (a polling
// wait would slow a long upload down), checking the contract on the way: the completion does not
// run during the call, and runs once.
template <typename Result>
std::optional<Result> awaitCompletion(const std::function<void(std::function<void(Result)>)>& start, int timeoutMs = 30000)
{
    struct State {
        std::optional<Result> result;
        int calls = 0;
        QEventLoop* loop = nullptr;
    };
    auto state = std::make_shared<State>();
    start([state](Result result) {
        ++state->calls;
        state->result = std::move(result);
        if (state->loop)
            state->loop->quit();
    });
    EXPECT_EQ(state->calls, 0) << "the completion ran during the call";
    if (state->calls == 0) {
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(timeoutMs);
        state->loop = &loop;
        loop.exec();
        state->loop = nullptr;
    }
    EXPECT_GT(state->calls, 0) << "no completion";
    QCoreApplication::processEvents();
    EXPECT_LE(state->calls, 1);
    return state->result;
}

using VoidResult = std::expected<void, CloudError>;
using UploadResult = std::expected<CloudUploadResult, CloudError>;

inline VoidResult awaitDone(const std::function<void(CloudProvider::Completion)>& start, int timeoutMs = 30000)
{
    return awaitCompletion<VoidResult>(start, timeoutMs).value_or(std::unexpected(CloudError::invalidResponse()));
}

inline UploadResult awaitUpload(const std::function<void(CloudProvider::UploadCompletion)>& start, int timeoutMs = 30000)
{
    return awaitCompletion<UploadResult>(start, timeoutMs).value_or(std::unexpected(CloudError::invalidResponse()));
}
