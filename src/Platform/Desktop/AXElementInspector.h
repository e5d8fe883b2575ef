#pragma once

#include "Platform/Desktop/AXElementSnapshot.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <utility>

// The detail entries of one log line, in order.
using AXInspectorLogDetails = QList<std::pair<QString, QString>>;
enum class AXInspectorLogLevel { debug, error };
// Receives the inspector's log lines (the capture category); may be empty.
using AXInspectorLog = std::function<void(AXInspectorLogLevel, const QString& message, const AXInspectorLogDetails& details)>;

// Which element under a point is worth highlighting: from the hit element up through its
// ancestors to the first one with an acceptable role, at least 12 × 12 points and not covering
// almost all of its window. Roles are AT-SPI role names (see roleName()).
struct AXElementInspector {
    AXElementInspector() = delete;

    static constexpr double minimumSide = 12.0;
    static constexpr double maximumWindowRatio = 0.95;
    // Levels examined, the hit element being level 0.
    static constexpr int maxParentDepth = 25;

    static const std::set<QString>& acceptableRoles();
    static const std::set<QString>& rejectedRoles();

    // The name of an AT-SPI role number (AtspiRole); "unknown" for a number outside the enumeration.
    static QString roleName(unsigned role);

    // Whether the element is worth highlighting; `depth` only appears in the log.
    static bool isMeaningful(const AXElementSnapshot& element, int depth, const AXInspectorLog& log = {});
    // The first meaningful element from `element` up through its ancestors.
    static std::optional<AXElementSnapshot> findMeaningful(const AXElementSnapshot& element, const AXInspectorLog& log = {});
};
