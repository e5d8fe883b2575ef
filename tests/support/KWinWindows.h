#pragma once

#include "support/KWinWindowList.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <optional>

// The windows KWin manages as its scripting sees them, each with "caption", "pid", "stackingOrder"
// (higher is above), "keepAbove" and "active".
struct KWinWindows {
    static std::optional<QJsonArray> read()
    {
        const std::optional<QString> answer = kwinScriptAnswer(QStringLiteral(R"js(
    const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
    return JSON.stringify(windows.map(w => ({caption: String(w.caption), pid: w.pid, stackingOrder: w.stackingOrder,
                                             keepAbove: w.keepAbove, active: w.active})));
)js"),
                                                               5000);
        if (!answer)
            return std::nullopt;
        return QJsonDocument::fromJson(answer->toUtf8()).array();
    }
};
