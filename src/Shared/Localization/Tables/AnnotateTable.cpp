#include "Shared/Localization/L10nAnnotate.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Annotate" strings table.

namespace L10n {
namespace {

constexpr Entry kAnnotate[] = {
    {"selectionTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.selection",
         "Annotation tool display name"),
        u"Selection"},
    {"cropTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.crop",
         "Annotation tool display name"),
        u"Crop"},
    {"rectangleTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.rectangle",
         "Annotation tool display name"),
        u"Rectangle"},
    {"filledRectangleTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.filled-rectangle",
         "Annotation tool display name"),
        u"Filled Rectangle"},
    {"ovalTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.oval",
         "Annotation tool display name"),
        u"Oval"},
    {"arrowTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.arrow",
         "Annotation tool display name"),
        u"Arrow"},
    {"lineTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.line",
         "Annotation tool display name"),
        u"Line"},
    {"textTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.text",
         "Annotation tool display name"),
        u"Text"},
    {"highlighterTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.highlighter",
         "Annotation tool display name"),
        u"Highlighter"},
    {"blurTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.blur",
         "Annotation tool display name"),
        u"Blur"},
    {"spotlightTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.spotlight",
         "Annotation tool display name"),
        u"Spotlight"},
    {"counterTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.counter",
         "Annotation tool display name"),
        u"Counter"},
    {"watermarkTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.watermark",
         "Annotation tool display name"),
        u"Watermark"},
    {"pencilTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.pencil",
         "Annotation tool display name"),
        u"Pencil"},
    {"mockupTool", QT_TRANSLATE_NOOP3("Annotate", "annotate.tool.mockup",
         "Annotation tool display name"),
        u"Mockup"},
};

constexpr Area kAreas[] = {
    {"Annotate", "annotate.tool.", "Annotate", kAnnotate},
};

} // namespace

std::span<const Area> tables::annotate()
{
    return kAreas;
}

DZ_L10N_TEXT(Annotate, kAnnotate, selectionTool)
DZ_L10N_TEXT(Annotate, kAnnotate, cropTool)
DZ_L10N_TEXT(Annotate, kAnnotate, rectangleTool)
DZ_L10N_TEXT(Annotate, kAnnotate, filledRectangleTool)
DZ_L10N_TEXT(Annotate, kAnnotate, ovalTool)
DZ_L10N_TEXT(Annotate, kAnnotate, arrowTool)
DZ_L10N_TEXT(Annotate, kAnnotate, lineTool)
DZ_L10N_TEXT(Annotate, kAnnotate, textTool)
DZ_L10N_TEXT(Annotate, kAnnotate, highlighterTool)
DZ_L10N_TEXT(Annotate, kAnnotate, blurTool)
DZ_L10N_TEXT(Annotate, kAnnotate, spotlightTool)
DZ_L10N_TEXT(Annotate, kAnnotate, counterTool)
DZ_L10N_TEXT(Annotate, kAnnotate, watermarkTool)
DZ_L10N_TEXT(Annotate, kAnnotate, pencilTool)
DZ_L10N_TEXT(Annotate, kAnnotate, mockupTool)

} // namespace L10n
