#include "Services/Capture/AreaSelection/AreaSelectionPresentationLogic.h"

#include "Shared/Extensions/RawValueTable.h"

#include <algorithm>

QStringView toRaw(AreaSelectionPresentationIssue issue)
{
    return RawValueTable::rawOf(kAreaSelectionPresentationIssues, &AreaSelectionPresentationIssueInfo::issue, issue);
}

std::optional<AreaSelectionPresentationIssue> areaSelectionPresentationIssueFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kAreaSelectionPresentationIssues, &AreaSelectionPresentationIssueInfo::issue, raw);
}

namespace {

constexpr std::array kAreaSelectionHealActionRaws{
    std::pair{AreaSelectionPresentationHealAction::reassert, QStringView(u"reassert")},
    std::pair{AreaSelectionPresentationHealAction::recreateWindow, QStringView(u"recreateWindow")},
    std::pair{AreaSelectionPresentationHealAction::activateAndRecreate, QStringView(u"activateAndRecreate")},
};

} // namespace

QStringView toRaw(AreaSelectionPresentationHealAction action)
{
    return RawValueTable::rawOf(kAreaSelectionHealActionRaws, action);
}

namespace AreaSelectionPresentationLogic {

std::vector<AreaSelectionPresentationIssue> issues(const State& s)
{
    using Issue = AreaSelectionPresentationIssue;
    std::vector<Issue> found;
    if (!s.isVisible)
        found.push_back(Issue::notVisible);
    if (!s.isOnActiveSpace)
        found.push_back(Issue::offActiveSpace);
    if (s.windowFrame != s.screenFrame)
        found.push_back(Issue::frameMismatch);
    if (s.alphaValue != 1.0)
        found.push_back(Issue::unexpectedAlpha);
    if (!s.isOcclusionVisible)
        found.push_back(Issue::occluded);
    if (s.onScreenPerWindowServer == false)
        found.push_back(Issue::notOnScreenPerWindowServer);
    return found;
}

std::optional<AreaSelectionPresentationHealAction> healAction(const std::vector<AreaSelectionPresentationIssue>& issues,
                                                              int consecutiveAnomalyTicks, int recreationCount,
                                                              int maxRecreations, bool lastResortUsed)
{
    using Issue = AreaSelectionPresentationIssue;
    using Action = AreaSelectionPresentationHealAction;
    if (issues.empty())
        return std::nullopt;
    const bool urgent = std::ranges::any_of(issues, [](Issue i) {
        return i == Issue::offActiveSpace || i == Issue::notOnScreenPerWindowServer;
    });
    if (!urgent && consecutiveAnomalyTicks < 2)
        return Action::reassert;
    if (recreationCount < maxRecreations)
        return Action::recreateWindow;
    if (!lastResortUsed)
        return Action::activateAndRecreate;
    return Action::reassert;
}

}  // namespace AreaSelectionPresentationLogic
