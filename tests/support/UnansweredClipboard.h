#pragma once

#include "Platform/ClipboardReader.h"

// A clipboard whose owner never answers in time: every request fails as not answered.
struct UnansweredClipboard : ClipboardReader {
    int requests = 0;
    void readFormats(QObject*, std::function<void(Formats)> done) override
    {
        ++requests;
        done(std::unexpected(ClipboardReadError{ClipboardReadErrorCode::ownerDidNotAnswer, QStringLiteral("no answer for TARGETS")}));
    }
    void readData(const QString&, QObject*, std::function<void(Data)> done) override
    {
        ++requests;
        done(std::unexpected(ClipboardReadError{ClipboardReadErrorCode::ownerDidNotAnswer, {}}));
    }
};
