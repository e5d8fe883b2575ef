#include "Common/VideoEditor/EditorAction.h"

#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

} // namespace

EditorAction EditorAction::reversed(qsizetype index) const
{
    return std::visit(
        Overloaded {
            [](const TrimStart& a) { return EditorAction {TrimStart {a.new_, a.old}}; },
            [](const TrimEnd& a) { return EditorAction {TrimEnd {a.new_, a.old}}; },
            [index](const AddZoom& a) { return EditorAction {RemoveZoom {a.segment, index}}; },
            [](const RemoveZoom& a) { return EditorAction {AddZoom {a.segment}}; },
            [index](const AddSpeed& a) { return EditorAction {RemoveSpeed {a.segment, index}}; },
            [](const RemoveSpeed& a) { return EditorAction {AddSpeed {a.segment}}; },
            [](const UpdateSpeed& a) { return EditorAction {UpdateSpeed {a.new_, a.old}}; },
        },
        kind);
}

QString EditorAction::name() const
{
    return std::visit(
        Overloaded {
            [](const TrimStart&) { return u"trimStart"_s; },
            [](const TrimEnd&) { return u"trimEnd"_s; },
            [](const AddZoom&) { return u"addZoom"_s; },
            [](const RemoveZoom&) { return u"removeZoom"_s; },
            [](const AddSpeed&) { return u"addSpeed"_s; },
            [](const RemoveSpeed&) { return u"removeSpeed"_s; },
            [](const UpdateSpeed&) { return u"updateSpeed"_s; },
        },
        kind);
}

bool operator==(const EditorAction& a, const EditorAction& b)
{
    if (a.kind.index() != b.kind.index())
        return false;
    return std::visit(
        [&b](const auto& left) {
            using T = std::decay_t<decltype(left)>;
            const T& right = std::get<T>(b.kind);
            if constexpr (std::is_same_v<T, EditorAction::TrimStart> || std::is_same_v<T, EditorAction::TrimEnd>)
                return left.old.isSameTime(right.old) && left.new_.isSameTime(right.new_);
            else if constexpr (std::is_same_v<T, EditorAction::UpdateSpeed>)
                return left.old == right.old && left.new_ == right.new_;
            else if constexpr (std::is_same_v<T, EditorAction::RemoveZoom> || std::is_same_v<T, EditorAction::RemoveSpeed>)
                return left.segment == right.segment && left.index == right.index;
            else
                return left.segment == right.segment;
        },
        a.kind);
}
