#pragma once

#include <QRectF>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

// What can be wrong with an overlay window that a session shows; the raw values are logged.
enum class AreaSelectionPresentationIssue { notVisible, offActiveSpace, frameMismatch, unexpectedAlpha, occluded, notOnScreenPerWindowServer };

struct AreaSelectionPresentationIssueInfo {
    AreaSelectionPresentationIssue issue;
    QStringView raw;
};
inline constexpr std::array kAreaSelectionPresentationIssues{
    AreaSelectionPresentationIssueInfo{AreaSelectionPresentationIssue::notVisible, u"notVisible"},
    AreaSelectionPresentationIssueInfo{AreaSelectionPresentationIssue::offActiveSpace, u"offActiveSpace"},
    AreaSelectionPresentationIssueInfo{AreaSelectionPresentationIssue::frameMismatch, u"frameMismatch"},
    AreaSelectionPresentationIssueInfo{AreaSelectionPresentationIssue::unexpectedAlpha, u"unexpectedAlpha"},
    AreaSelectionPresentationIssueInfo{AreaSelectionPresentationIssue::occluded, u"occluded"},
    AreaSelectionPresentationIssueInfo{AreaSelectionPresentationIssue::notOnScreenPerWindowServer, u"notOnScreenPerWindowServer"},
};
QStringView toRaw(AreaSelectionPresentationIssue issue);
std::optional<AreaSelectionPresentationIssue> areaSelectionPresentationIssueFromRaw(QStringView raw);  // exact, case-sensitive

// How a badly presented overlay window is repaired: shown and focused again, replaced by a new
// window, or (once per display and session) replaced after the program took the focus back.
enum class AreaSelectionPresentationHealAction { reassert, recreateWindow, activateAndRecreate };
QStringView toRaw(AreaSelectionPresentationHealAction action);

// The watchdog's decisions, over plain observations of one window.
namespace AreaSelectionPresentationLogic {

// One look at one overlay window; frames in bottom-left global points.
struct State {
    bool isVisible = true;
    // On the current workspace (virtual desktop).
    bool isOnActiveSpace = true;
    // Exposed: not entirely covered.
    bool isOcclusionVisible = true;
    double alphaValue = 1.0;
    QRectF windowFrame;
    QRectF screenFrame;
    // Whether the display server lists the window as shown; none when the list could not be read
    // or the window has no number yet.
    std::optional<bool> onScreenPerWindowServer;
};

// The issues in the order of AreaSelectionPresentationIssue.
std::vector<AreaSelectionPresentationIssue> issues(const State& state);

// For a non-empty list of issues: re-assert a merely hidden, covered, mis-sized or transparent
// window once, then replace it; replace a window off the workspace or unlisted at once; at most
// `maxRecreations` replacements, then one replacement with activation, then re-assertion only.
std::optional<AreaSelectionPresentationHealAction> healAction(const std::vector<AreaSelectionPresentationIssue>& issues,
                                                              int consecutiveAnomalyTicks, int recreationCount,
                                                              int maxRecreations, bool lastResortUsed);

}  // namespace AreaSelectionPresentationLogic
