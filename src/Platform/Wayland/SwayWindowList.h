#pragma once

#include "Platform/WindowList.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

class ScreenTopology;
class ScreenTopologySource;

// The windows of a sway desktop from its IPC socket: the client windows of its tree (get_tree)
// with their places, and the focused output (get_outputs). sway gives places in the desktop's
// logical layout; each window is put into root pixels through its output's display in the
// topology, so the frames meet the pixels grabbed of that display. Any thread may ask: each
// question is one short request over a connection of its own.
class SwayWindowList final : public WindowList {
public:
    SwayWindowList(QString socketPath, std::shared_ptr<ScreenTopologySource> topology);

    std::vector<WindowInfo> windows(const WindowListOptions& options) override;
    std::optional<uint32_t> activeWindow() override;
    std::optional<QString> focusedDisplayName() override;
    // sway lists container ids, not Qt's window numbers: our windows are found by what sway
    // knows of them (ownWindowsShownInTree).
    std::optional<std::set<uint64_t>> ownWindowsOnScreen(const std::vector<OwnWindow>& own) override;

    // The client windows of `tree` (a get_tree answer), frontmost first on each output: its
    // full-screen window, then floating windows from the top, then tiled ones. Frames are in the
    // root pixels of `topology`, matched to an output by name; a window on an output the topology
    // does not hold is left out. Container ids are the window ids.
    static std::vector<WindowInfo> windowsOfTree(const QJsonObject& tree, const ScreenTopology& topology,
                                                 const WindowListOptions& options);
    // The numbers of those of `own` (windows of process `pid`) that `tree` shows: a visible client
    // window of `pid` on the output named as the window's screen, whose title starts with the
    // window's (Qt may add the application's name).
    static std::set<uint64_t> ownWindowsShownInTree(const QJsonObject& tree, qint64 pid, const std::vector<OwnWindow>& own);
    // The focused client window of `tree`.
    static std::optional<uint32_t> focusedWindowOfTree(const QJsonObject& tree);
    // The nodes of the client windows under `node` (a get_tree answer or a part of it), in tree
    // order.
    static std::vector<QJsonObject> clientsOfTree(const QJsonObject& node);
    // sway's tree from the IPC socket at `socketPath`; none without an answer. Any thread.
    static std::optional<QJsonObject> treeAt(const QString& socketPath);
    // The name of the focused output of `outputs` (a get_outputs answer).
    static std::optional<QString> focusedOutputOf(const QJsonArray& outputs);

private:
    QString m_socketPath;
    std::shared_ptr<ScreenTopologySource> m_topology;
};
