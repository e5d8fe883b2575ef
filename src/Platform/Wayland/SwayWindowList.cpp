#include "Platform/Wayland/SwayWindowList.h"

#include "Platform/ScreenGrabber.h"
#include "Platform/Wayland/SwayIpc.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <ranges>

using namespace Qt::StringLiterals;

namespace {

QRect rectOf(const QJsonObject& node)
{
    const QJsonObject r = node.value(u"rect"_s).toObject();
    return {r.value(u"x"_s).toInt(), r.value(u"y"_s).toInt(), r.value(u"width"_s).toInt(), r.value(u"height"_s).toInt()};
}

QJsonArray childrenOf(const QJsonObject& node, const char* key)
{
    return node.value(QLatin1String(key)).toArray();
}

// A client's own node: a leaf with a process (an app id on Wayland, window properties under
// Xwayland).
bool isClient(const QJsonObject& node)
{
    return node.value(u"pid"_s).toInteger() > 0 && childrenOf(node, "nodes").isEmpty() && childrenOf(node, "floating_nodes").isEmpty()
           && (node.value(u"app_id"_s).isString() || node.value(u"window_properties"_s).isObject());
}

// The client nodes under `node`, in tree order.
void collectClients(const QJsonObject& node, std::vector<QJsonObject>& out)
{
    if (isClient(node)) {
        out.push_back(node);
        return;
    }
    for (const char* key : {"nodes", "floating_nodes"})
        for (const QJsonValue child : childrenOf(node, key))
            collectClients(child.toObject(), out);
}

// The logical rectangle on an output whose logical place is `output`, in the root pixels of
// `display`; each edge rounded on its own, as the displays' own edges are.
QRect rootPixels(const QRect& logical, const QRect& output, const DisplayInfo& display)
{
    const QRect& pixels = display.pixelGeometry;
    const double sx = output.width() > 0 ? double(pixels.width()) / output.width() : 1.0;
    const double sy = output.height() > 0 ? double(pixels.height()) / output.height() : 1.0;
    const int left = pixels.x() + int(std::lround((logical.x() - output.x()) * sx));
    const int right = pixels.x() + int(std::lround((logical.x() + logical.width() - output.x()) * sx));
    const int top = pixels.y() + int(std::lround((logical.y() - output.y()) * sy));
    const int bottom = pixels.y() + int(std::lround((logical.y() + logical.height() - output.y()) * sy));
    return {left, top, right - left, bottom - top};
}

WindowInfo windowOf(const QJsonObject& node, const QRect& output, const DisplayInfo& display)
{
    WindowInfo info;
    info.windowId = uint32_t(node.value(u"id"_s).toInteger());
    info.frame = rootPixels(rectOf(node), output, display);
    info.isOnScreen = node.value(u"visible"_s).toBool();
    info.ownerPid = int32_t(node.value(u"pid"_s).toInteger());
    QString owner = node.value(u"app_id"_s).toString();
    if (owner.isEmpty())
        owner = node.value(u"window_properties"_s).toObject().value(u"class"_s).toString();
    if (!owner.isEmpty())
        info.ownerName = owner;
    if (const QJsonValue name = node.value(u"name"_s); name.isString())
        info.title = name.toString();
    return info;
}

} // namespace

SwayWindowList::SwayWindowList(QString socketPath, std::shared_ptr<ScreenTopologySource> topology)
    : m_socketPath(std::move(socketPath)), m_topology(std::move(topology))
{
}

std::optional<QJsonObject> SwayWindowList::treeAt(const QString& socketPath)
{
    if (socketPath.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> answer = SwayIpc::request(socketPath, SwayIpc::getTree);
    if (!answer)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*answer);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

std::vector<WindowInfo> SwayWindowList::windows(const WindowListOptions& options)
{
    if (!m_topology)
        return {};
    const std::optional<QJsonObject> root = treeAt(m_socketPath);
    const auto topology = root ? m_topology->currentTopology() : std::expected<ScreenTopology, ScreenGrabError>{};
    if (!root || !topology)
        return {};
    return windowsOfTree(*root, *topology, options);
}

std::optional<uint32_t> SwayWindowList::activeWindow()
{
    const std::optional<QJsonObject> root = treeAt(m_socketPath);
    return root ? focusedWindowOfTree(*root) : std::nullopt;
}

std::optional<QString> SwayWindowList::focusedDisplayName()
{
    const std::optional<QByteArray> answer = SwayIpc::request(m_socketPath, SwayIpc::getOutputs);
    return answer ? focusedOutputOf(QJsonDocument::fromJson(*answer).array()) : std::nullopt;
}

std::optional<std::set<uint64_t>> SwayWindowList::ownWindowsOnScreen(const std::vector<OwnWindow>& own)
{
    const std::optional<QJsonObject> root = treeAt(m_socketPath);
    if (!root)
        return std::nullopt;
    return ownWindowsShownInTree(*root, QCoreApplication::applicationPid(), own);
}

std::set<uint64_t> SwayWindowList::ownWindowsShownInTree(const QJsonObject& tree, qint64 pid, const std::vector<OwnWindow>& own)
{
    std::set<uint64_t> shown;
    for (const QJsonValue outputValue : childrenOf(tree, "nodes")) {
        const QJsonObject output = outputValue.toObject();
        if (output.value(u"type"_s).toString() != u"output")
            continue;
        const QString name = output.value(u"name"_s).toString();
        for (const QJsonObject& client : clientsOfTree(output)) {
            if (client.value(u"pid"_s).toInteger() != pid || !client.value(u"visible"_s).toBool())
                continue;
            const QString title = client.value(u"name"_s).toString();
            for (const OwnWindow& window : own)
                if (window.screenName == name && title.startsWith(window.title))
                    shown.insert(window.number);
        }
    }
    return shown;
}

std::vector<WindowInfo> SwayWindowList::windowsOfTree(const QJsonObject& tree, const ScreenTopology& topology,
                                                      const WindowListOptions& options)
{
    std::vector<WindowInfo> list;
    for (const QJsonValue outputValue : childrenOf(tree, "nodes")) {
        const QJsonObject output = outputValue.toObject();
        if (output.value(u"type"_s).toString() != u"output")
            continue;
        const QString name = output.value(u"name"_s).toString();
        const auto display = std::ranges::find(topology.displays(), name, &DisplayInfo::name);
        if (display == topology.displays().end())
            continue;
        const QRect place = rectOf(output);
        for (const QJsonValue workspaceValue : childrenOf(output, "nodes")) {
            const QJsonObject workspace = workspaceValue.toObject();
            // Front to back: the full-screen window, the floating ones from the top, the tiled ones.
            std::vector<QJsonObject> floating, tiled;
            const QJsonArray floatingNodes = childrenOf(workspace, "floating_nodes");
            for (const QJsonValue node : floatingNodes | std::views::reverse)
                collectClients(node.toObject(), floating);
            for (const QJsonValue node : childrenOf(workspace, "nodes"))
                collectClients(node.toObject(), tiled);
            std::vector<QJsonObject> ordered;
            const auto fullScreen = [](const QJsonObject& n) { return n.value(u"fullscreen_mode"_s).toInt() != 0; };
            for (const auto* part : {&floating, &tiled})
                std::ranges::copy_if(*part, std::back_inserter(ordered), fullScreen);
            for (const auto* part : {&floating, &tiled})
                std::ranges::remove_copy_if(*part, std::back_inserter(ordered), fullScreen);
            for (const QJsonObject& node : ordered) {
                WindowInfo info = windowOf(node, place, *display);
                if (options.onScreenOnly && !info.isOnScreen)
                    continue;
                if (info.frame.isEmpty())
                    continue;
                list.push_back(std::move(info));
            }
        }
    }
    return list;
}

std::vector<QJsonObject> SwayWindowList::clientsOfTree(const QJsonObject& node)
{
    std::vector<QJsonObject> clients;
    collectClients(node, clients);
    return clients;
}

std::optional<uint32_t> SwayWindowList::focusedWindowOfTree(const QJsonObject& tree)
{
    const std::vector<QJsonObject> clients = clientsOfTree(tree);
    const auto focused = std::ranges::find_if(clients, [](const QJsonObject& n) { return n.value(u"focused"_s).toBool(); });
    if (focused == clients.end())
        return std::nullopt;
    return uint32_t(focused->value(u"id"_s).toInteger());
}

std::optional<QString> SwayWindowList::focusedOutputOf(const QJsonArray& outputs)
{
    for (const QJsonValue value : outputs) {
        const QJsonObject output = value.toObject();
        if (output.value(u"focused"_s).toBool() && output.value(u"active"_s).toBool(true))
            return output.value(u"name"_s).toString();
    }
    return std::nullopt;
}
