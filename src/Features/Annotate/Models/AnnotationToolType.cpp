#include "Features/Annotate/Models/AnnotationToolType.h"

#include "Shared/Localization/Texts/Annotate.h"
#include "Shared/Localization/Texts/AnnotateOvet.h"

namespace {
// Quick properties bar, stroke colour, stroke width, corner radius, line style, needs a drag.
constexpr AnnotationToolCapabilities caps(bool bar, bool color, bool width, bool corner, bool lineStyle, bool drag)
{
    return {bar, color, width, corner, lineStyle, drag};
}
constexpr bool Y = true, N = false;
}  // namespace

using T = AnnotationToolType;
namespace A = L10n::Annotate;

const std::array<AnnotationToolTypeInfo, 16> kAnnotationToolTypes{{
    {T::selection, u"selection", u"cursorarrow", &A::selectionTool, u'v', caps(N, N, N, N, N, N)},
    {T::crop, u"crop", u"crop", &A::cropTool, u'c', caps(N, N, N, N, N, N)},
    {T::rectangle, u"rectangle", u"rectangle", &A::rectangleTool, u'r', caps(Y, Y, Y, Y, Y, Y)},
    {T::filledRectangle, u"filledRectangle", u"rectangle.fill", &A::filledRectangleTool, u'f', caps(Y, Y, Y, Y, Y, Y)},
    {T::oval, u"oval", u"oval", &A::ovalTool, u'o', caps(Y, Y, Y, N, Y, Y)},
    {T::arrow, u"arrow", u"arrow.up.right", &A::arrowTool, u'a', caps(Y, Y, Y, N, Y, Y)},
    {T::line, u"line", u"line.diagonal", &A::lineTool, u'l', caps(Y, Y, Y, N, Y, Y)},
    {T::text, u"text", u"textformat", &A::textTool, u't', caps(Y, Y, N, Y, N, N)},
    {T::highlighter, u"highlighter", u"highlighter", &A::highlighterTool, u'h', caps(Y, Y, Y, N, N, N)},
    {T::blur, u"blur", u"mosaic", &A::blurTool, u'b', caps(Y, N, Y, N, N, Y)},
    {T::spotlight, u"spotlight", u"flashlight.on.fill", &A::spotlightTool, u's', caps(Y, Y, Y, Y, Y, Y)},
    {T::counter, u"counter", u"number.circle", &A::counterTool, u'n', caps(Y, Y, Y, N, N, N)},
    {T::watermark, u"watermark", u"seal", &A::watermarkTool, u'w', caps(Y, Y, N, N, N, Y)},
    {T::pencil, u"pencil", u"pencil", &A::pencilTool, u'p', caps(Y, Y, Y, N, N, N)},
    {T::mockup, u"mockup", u"cube.transparent", &A::mockupTool, u'm', caps(N, N, N, N, N, N)},
    {T::tag, u"tag", u"tag", &L10n::AnnotateOvet::tag, u'g', caps(Y, N, N, N, N, N)},
}};

const std::array<AnnotationToolType, 11> kInlineAnnotateTools{
    T::selection, T::rectangle, T::oval, T::line, T::arrow, T::pencil, T::text, T::tag, T::blur, T::highlighter, T::watermark,
};

QStringView toRaw(AnnotationToolType t) { return RawValueTable::row(kAnnotationToolTypes, t).raw; }
std::optional<AnnotationToolType> annotationToolTypeFromRaw(QStringView raw) { return RawValueTable::fromRaw(kAnnotationToolTypes, raw); }
QStringView icon(AnnotationToolType t) { return RawValueTable::row(kAnnotationToolTypes, t).icon; }
QString displayName(AnnotationToolType t) { return RawValueTable::row(kAnnotationToolTypes, t).displayName(); }
QChar defaultShortcut(AnnotationToolType t) { return QChar(RawValueTable::row(kAnnotationToolTypes, t).defaultShortcut); }
const AnnotationToolCapabilities& capabilities(AnnotationToolType t) { return RawValueTable::row(kAnnotationToolTypes, t).capabilities; }
