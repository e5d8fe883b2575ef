#include "Services/Capture/AreaSelection/AreaSelectionPresentationLogic.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Issue = AreaSelectionPresentationIssue;
using Action = AreaSelectionPresentationHealAction;

TEST(AreaSelectionPresentationLogic, IssuesOfOneWindowInTheirOrder)
{
    const QRectF screen(0, 0, 1920, 1080);
    const auto state = [&](auto change) {
        AreaSelectionPresentationLogic::State s;
        s.windowFrame = screen;
        s.screenFrame = screen;
        change(s);
        return s;
    };
    using State = AreaSelectionPresentationLogic::State;
    const struct {
        State state;
        std::vector<Issue> issues;
    } cases[] = {
        {state([](State&) {}), {}},
        {state([](State& s) { s.onScreenPerWindowServer = true; }), {}},
        {state([](State& s) { s.alphaValue = 0.999; }), {Issue::unexpectedAlpha}},
        {state([](State& s) { s.windowFrame = QRectF(0, 0, 1920, 1079); }), {Issue::frameMismatch}},
        {state([](State& s) { s.onScreenPerWindowServer = false; }), {Issue::notOnScreenPerWindowServer}},
        {state([](State& s) {
             s.isVisible = false;
             s.isOnActiveSpace = false;
             s.windowFrame = QRectF();
             s.alphaValue = 0;
             s.isOcclusionVisible = false;
             s.onScreenPerWindowServer = false;
         }),
         {Issue::notVisible, Issue::offActiveSpace, Issue::frameMismatch, Issue::unexpectedAlpha, Issue::occluded,
          Issue::notOnScreenPerWindowServer}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AreaSelectionPresentationLogic::issues(c.state), c.issues) << c.issues.size();
}

TEST(AreaSelectionPresentationLogic, HealEscalatesPerDisplay)
{
    const struct {
        std::vector<Issue> issues;
        int ticks, recreations;
        bool lastResortUsed;
        Action action;
    } cases[] = {
        {{Issue::notVisible}, 1, 0, false, Action::reassert},
        {{Issue::occluded, Issue::unexpectedAlpha}, 1, 2, true, Action::reassert},
        {{Issue::notVisible}, 2, 0, false, Action::recreateWindow},
        {{Issue::frameMismatch}, 5, 1, false, Action::recreateWindow},
        {{Issue::offActiveSpace}, 1, 0, false, Action::recreateWindow},
        {{Issue::notOnScreenPerWindowServer}, 1, 1, false, Action::recreateWindow},
        {{Issue::notVisible}, 3, 2, false, Action::activateAndRecreate},
        {{Issue::offActiveSpace}, 1, 2, false, Action::activateAndRecreate},
        {{Issue::offActiveSpace}, 1, 2, true, Action::reassert},
        {{Issue::notVisible}, 9, 3, true, Action::reassert},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AreaSelectionPresentationLogic::healAction(c.issues, c.ticks, c.recreations, 2, c.lastResortUsed), c.action)
            << c.ticks << " " << c.recreations << " " << c.lastResortUsed;
    EXPECT_EQ(AreaSelectionPresentationLogic::healAction({}, 1, 0, 2, false), std::nullopt);
}

TEST(AreaSelectionPresentationLogic, IssueNamesRoundTrip)
{
    for (const auto& info : kAreaSelectionPresentationIssues) {
        EXPECT_EQ(toRaw(info.issue), info.raw);
        EXPECT_EQ(areaSelectionPresentationIssueFromRaw(info.raw), info.issue);
    }
    EXPECT_EQ(areaSelectionPresentationIssueFromRaw(u"NotVisible"), std::nullopt);
    EXPECT_EQ(toRaw(Action::activateAndRecreate), u"activateAndRecreate"_s);
    EXPECT_EQ(toRaw(Action::reassert), u"reassert"_s);
    EXPECT_EQ(toRaw(Action::recreateWindow), u"recreateWindow"_s);
}
