#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// sway's IPC socket ($SWAYSOCK): one request and its answer over a connection of its own, so any
// thread may ask. Each wait is short (sway answers at once, or is not there).
namespace SwayIpc {
inline constexpr quint32 runCommand = 0;
inline constexpr quint32 getOutputs = 3;
inline constexpr quint32 getTree = 4;

// The socket of this session's sway when Qt runs on Wayland under it; empty elsewhere.
QString sessionSocket();

// The answer's payload (JSON) to one message of `type`; none when sway does not answer.
std::optional<QByteArray> request(const QString& socketPath, quint32 type, const QByteArray& payload = {});
} // namespace SwayIpc
