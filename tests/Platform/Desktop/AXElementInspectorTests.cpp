#include "Platform/Desktop/AXElementInspector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Element {
    std::optional<QString> role;
    QSizeF size;
    std::optional<QSizeF> window = QSizeF(800, 600);
};

struct LogLine {
    AXInspectorLogLevel level;
    QString message;
    AXInspectorLogDetails details;
};

// The chain from the hit element (first) up through its ancestors; counts parent resolutions.
struct Chain {
    std::vector<Element> elements;
    std::shared_ptr<int> resolutions = std::make_shared<int>(0);

    AXElementSnapshot snapshot(size_t index) const
    {
        const Element& e = elements.at(index);
        return {
            .role = e.role,
            .position = QPointF(10.0 * double(index), 20),
            .size = e.size,
            .containingWindowSize = e.window,
            .parentResolver = [this, index]() -> std::optional<AXElementSnapshot> {
                ++*resolutions;
                if (index + 1 >= elements.size())
                    return std::nullopt;
                return snapshot(index + 1);
            },
        };
    }
};

struct Walk {
    std::optional<AXElementSnapshot> found;
    std::vector<LogLine> lines;
};

Walk walk(const Chain& chain)
{
    Walk result;
    result.found = AXElementInspector::findMeaningful(chain.snapshot(0), [&](AXInspectorLogLevel level, const QString& message,
                                                                             const AXInspectorLogDetails& details) {
        result.lines.push_back({level, message, details});
    });
    return result;
}

TEST(AXElementInspector, DecidesEachElementOnRoleSizeAndWindowRatio)
{
    const struct {
        const char* name;
        Element element;
        bool meaningful;
        QString line;  // the rejection's log line
        AXInspectorLogDetails details;
    } cases[] = {
        {"static text in a big window", {u"label"_s, {40, 14}}, true, {}, {}},
        {"no role", {std::nullopt, {40, 40}}, false, u"isMeaningful(depth: 0): false (role is nil)"_s, {}},
        {"application", {u"application"_s, {400, 300}}, false, u"isMeaningful(depth: 0): false (rejected role)"_s,
         {{u"role"_s, u"application"_s}}},
        {"desktop", {u"desktop frame"_s, {400, 300}}, false, u"isMeaningful(depth: 0): false (rejected role)"_s,
         {{u"role"_s, u"desktop frame"_s}}},
        {"unknown", {u"unknown"_s, {40, 40}}, false, u"isMeaningful(depth: 0): false (rejected role)"_s,
         {{u"role"_s, u"unknown"_s}}},
        {"window, small", {u"frame"_s, {100, 100}, QSizeF(800, 600)}, false,
         u"isMeaningful(depth: 0): false (role not in acceptableRoles)"_s, {{u"role"_s, u"frame"_s}}},
        {"scroll bar", {u"scroll bar"_s, {15, 300}}, false, u"isMeaningful(depth: 0): false (role not in acceptableRoles)"_s,
         {{u"role"_s, u"scroll bar"_s}}},
        {"narrow", {u"push button"_s, {11, 40}}, false, u"isMeaningful(depth: 0): false (size too small)"_s,
         {{u"role"_s, u"push button"_s}, {u"size"_s, u"11.0x40.0"_s}}},
        {"low", {u"push button"_s, {10, 8}}, false, u"isMeaningful(depth: 0): false (size too small)"_s,
         {{u"role"_s, u"push button"_s}, {u"size"_s, u"10.0x8.0"_s}}},
        {"fractional", {u"push button"_s, {11.5, 12}}, false, u"isMeaningful(depth: 0): false (size too small)"_s,
         {{u"role"_s, u"push button"_s}, {u"size"_s, u"11.5x12.0"_s}}},
        {"twelve by twelve", {u"push button"_s, {12, 12}}, true, {}, {}},
        {"web area at 96 %", {u"document web"_s, {800, 576}}, false, u"isMeaningful(depth: 0): false (window ratio > 0.95)"_s,
         {{u"role"_s, u"document web"_s}, {u"ratio"_s, u"0.96"_s}}},
        {"exactly 95 %", {u"panel"_s, {800, 570}}, true, {}, {}},
        {"window of zero size", {u"panel"_s, {900, 700}, QSizeF(0, 0)}, true, {}, {}},
        {"no window", {u"panel"_s, {900, 700}, std::nullopt}, true, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<LogLine> lines;
        const bool meaningful = AXElementInspector::isMeaningful(
            Chain{{c.element}}.snapshot(0), 0,
            [&](AXInspectorLogLevel level, const QString& message, const AXInspectorLogDetails& details) {
                lines.push_back({level, message, details});
            });
        EXPECT_EQ(meaningful, c.meaningful) << c.name;
        if (c.meaningful) {
            EXPECT_TRUE(lines.empty()) << c.name;
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.name;
            EXPECT_EQ(lines[0].level, AXInspectorLogLevel::debug) << c.name;
            EXPECT_EQ(lines[0].message, c.line) << c.name;
            EXPECT_EQ(lines[0].details, c.details) << c.name;
        }
    }
}

TEST(AXElementInspector, TheRoleSetsStandForTheKindsOfElement)
{
    for (const QString& role : {u"push button"_s, u"link"_s, u"check box"_s, u"radio button"_s, u"entry"_s, u"text"_s,
                                u"combo box"_s, u"menu item"_s, u"image"_s, u"table cell"_s, u"label"_s, u"panel"_s,
                                u"filler"_s, u"scroll pane"_s, u"document web"_s, u"menu"_s, u"menu bar"_s, u"split pane"_s,
                                u"table"_s, u"tree"_s, u"table row"_s, u"tool bar"_s, u"heading"_s, u"paragraph"_s,
                                u"list"_s, u"form"_s, u"document frame"_s, u"landmark"_s, u"block quote"_s, u"slider"_s,
                                u"page tab list"_s})
        EXPECT_TRUE(AXElementInspector::acceptableRoles().contains(role)) << role.toStdString();
    for (const QString& role : {u"frame"_s, u"window"_s, u"dialog"_s, u"application"_s, u"desktop frame"_s, u"unknown"_s})
        EXPECT_FALSE(AXElementInspector::acceptableRoles().contains(role)) << role.toStdString();
    // Role numbers of the AT-SPI enumeration.
    const std::pair<unsigned, QString> numbers[] = {{0, u"invalid"_s},     {7, u"check box"_s},      {14, u"desktop frame"_s},
                                                    {23, u"frame"_s},      {29, u"label"_s},         {39, u"panel"_s},
                                                    {43, u"push button"_s}, {61, u"text"_s},          {67, u"unknown"_s},
                                                    {69, u"window"_s},     {75, u"application"_s},   {79, u"entry"_s},
                                                    {88, u"link"_s},       {95, u"document web"_s},  {116, u"static"_s},
                                                    {129, u"push button menu"_s}, {130, u"switch"_s}, {5000, u"unknown"_s}};
    for (const auto& [number, name] : numbers)
        EXPECT_EQ(AXElementInspector::roleName(number), name) << number;
}

TEST(AXElementInspector, WalksUpToTheFirstMeaningfulAncestor)
{
    const struct {
        const char* name;
        std::vector<Element> chain;
        std::optional<int> acceptedDepth;
        int resolutions;
    } cases[] = {
        {"hit element accepted", {{u"label"_s, {40, 14}}, {u"panel"_s, {200, 100}}}, 0, 0},
        {"narrow hit, group parent", {{u"push button"_s, {11, 40}}, {u"panel"_s, {200, 100}}}, 1, 1},
        {"full-window web area and no smaller parent",
         {{u"document web"_s, {800, 576}}, {u"scroll pane"_s, {800, 600}}, {u"frame"_s, {800, 600}},
          {u"application"_s, {0, 0}, std::nullopt}},
         std::nullopt, 4},
        {"window never accepted", {{u"window"_s, {500, 400}, std::nullopt}}, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        const Chain chain{c.chain};
        const Walk w = walk(chain);
        ASSERT_EQ(w.found.has_value(), c.acceptedDepth.has_value()) << c.name;
        EXPECT_EQ(*chain.resolutions, c.resolutions) << c.name;
        if (c.acceptedDepth) {
            EXPECT_EQ(w.found->position, QPointF(10.0 * *c.acceptedDepth, 20)) << c.name;
            const LogLine& last = w.lines.back();
            EXPECT_EQ(last.message, u"findMeaningful: accepted element at depth %1"_s.arg(*c.acceptedDepth)) << c.name;
            EXPECT_EQ(last.details, AXInspectorLogDetails({{u"role"_s, *c.chain.at(size_t(*c.acceptedDepth)).role}})) << c.name;
        }
        for (const LogLine& line : w.lines)
            EXPECT_FALSE(line.message.contains(u"maxParentDepth"_s)) << c.name;
    }
}

TEST(AXElementInspector, ExaminesAtMostTwentyFiveLevels)
{
    const struct {
        size_t ancestors;
        int examined;
        bool depthLine;
    } cases[] = {
        {30, 25, true},   // ends after depth 24; its parent is resolved, never examined
        {24, 25, true},   // depth 24 has no parent: the same line
        {23, 24, false},  // the chain ends before
    };
    for (const auto& c : cases) {
        Chain chain{std::vector<Element>(c.ancestors + 1, Element{u"frame"_s, {400, 300}})};
        const Walk w = walk(chain);
        EXPECT_FALSE(w.found.has_value()) << c.ancestors;
        int examined = 0;
        for (const LogLine& line : w.lines)
            examined += line.message.startsWith(u"isMeaningful(depth: "_s) ? 1 : 0;
        EXPECT_EQ(examined, c.examined) << c.ancestors;
        EXPECT_EQ(*chain.resolutions, c.examined) << c.ancestors;
        EXPECT_EQ(w.lines.back().message == u"findMeaningful: reached maxParentDepth without success"_s, c.depthLine)
            << c.ancestors;
        EXPECT_EQ(w.lines.back().message, c.depthLine ? u"findMeaningful: reached maxParentDepth without success"_s
                                                      : u"isMeaningful(depth: %1): false (role not in acceptableRoles)"_s.arg(c.examined - 1))
            << c.ancestors;
    }
}

}  // namespace
