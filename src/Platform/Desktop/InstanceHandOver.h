#pragma once

#include "Platform/Core/LaunchIdentity.h"
#include "Platform/Core/LaunchNames.h"
#include "Platform/PlatformBackend.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDBusConnection;

// What a start hands to the running instance: links and files to open (as written, fully
// encoded), or a desktop action; neither is a plain activation.
struct InstanceRequest {
    QStringList uris;
    std::optional<QString> action;
};

// The meeting of copies on the session bus over org.freedesktop.Application. Qt Core and Qt DBus
// only: the hand-over program links this alone, so a start that hands over loads nothing else.
namespace InstanceHandOver {

inline constexpr QLatin1StringView serviceName{LaunchNames::instanceServiceName, sizeof LaunchNames::instanceServiceName - 1};
inline constexpr QLatin1StringView objectPath{LaunchNames::instanceObjectPath, sizeof LaunchNames::instanceObjectPath - 1};
inline constexpr QLatin1StringView interfaceName{LaunchNames::applicationInterface, sizeof LaunchNames::applicationInterface - 1};

// The action a production start asks the instance for when it is to make way.
inline constexpr QLatin1StringView yieldActionName{LaunchNames::yieldActionName, sizeof LaunchNames::yieldActionName - 1};

// What a start does about the instance it finds.
enum class LaunchStep { becomeInstance, handOver };

// Whether a process owns the instance's name now; false without a bus.
bool hasInstance(const QDBusConnection& connection);

// Hands `request` to the instance that owns the name in one call: ActivateAction with the links
// and files as its parameter (one list of strings, none without them), else Open, else Activate;
// false when the call failed. Blocks.
bool forward(const QDBusConnection& connection, const InstanceRequest& request, int timeoutMs = 10000);

// The launch policy between copies, before this start claims the name. No instance: become it.
// A production start asks an instance to make way (ActivateAction `yieldActionName`) and
// becomes the instance once the name is released; any other start, and a production start
// whose instance declines (a production or spared copy) or keeps the name past `timeoutMs`,
// hands over. Blocks; the instance answers from its own event loop.
LaunchStep arbitrate(const QDBusConnection& connection, LaunchIdentity self, int timeoutMs = 5000);

// The hand-over of a start before any display, service or language is loaded, under the core
// application the caller made: on a bus connection of its own that is closed again before a
// first start goes on, as the launch policy (`arbitrate`) says; `request` is asked for only when
// the start hands over. Whether the call succeeded when it handed over; nothing when no process
// owns the name, no session bus answers, the instance made way for this production start, or
// `backend` is unavailable (forced: a start without a display still meets the others on the bus).
std::optional<bool> handOverBeforeStart(std::optional<PlatformBackend> backend, LaunchIdentity self,
                                        const std::function<InstanceRequest()>& request);

} // namespace InstanceHandOver
