#include "Shared/Localization/Texts/Combine.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Combine" strings table.

namespace L10n {
namespace {

constexpr Entry kCombine[] = {
    {"mode", QT_TRANSLATE_NOOP3("Combine", "combine.mode",
         "Image combining: title of the combine mode picker"),
        u"Combine mode"},
    {"autoStitch", QT_TRANSLATE_NOOP3("Combine", "combine.auto-stitch",
         "Image combining: mode that stitches the images automatically"),
        u"Auto Stitch"},
    {"freeCanvas", QT_TRANSLATE_NOOP3("Combine", "combine.free-canvas",
         "Image combining: mode that arranges the images freely on a canvas"),
        u"Free Canvas"},
    {"arrangement", QT_TRANSLATE_NOOP3("Combine", "combine.arrangement",
         "Image combining: section title of the arrangement controls"),
        u"Arrangement"},
    {"spacing", QT_TRANSLATE_NOOP3("Combine", "combine.spacing",
         "Image combining: section title of the spacing controls"),
        u"Spacing"},
    {"imageGap", QT_TRANSLATE_NOOP3("Combine", "combine.image-gap",
         "Image combining: label of the gap between combined images"),
        u"Image Gap"},
    {"images", QT_TRANSLATE_NOOP3("Combine", "combine.images",
         "Image combining: section title of the image list"),
        u"Images"},
    {"moveEarlier", QT_TRANSLATE_NOOP3("Combine", "combine.move-earlier",
         "Image combining: moves an image earlier in the list"),
        u"Move Earlier"},
    {"moveLater", QT_TRANSLATE_NOOP3("Combine", "combine.move-later",
         "Image combining: moves an image later in the list"),
        u"Move Later"},
    {"smart", QT_TRANSLATE_NOOP3("Combine", "combine.smart",
         "Image combining: direction chosen automatically"),
        u"Smart"},
    {"horizontal", QT_TRANSLATE_NOOP3("Combine", "combine.horizontal",
         "Image combining: images side by side"),
        u"Horizontal"},
    {"vertical", QT_TRANSLATE_NOOP3("Combine", "combine.vertical",
         "Image combining: images one above the other"),
        u"Vertical"},
    {"open", QT_TRANSLATE_NOOP3("Combine", "combine.open",
         "Action that opens image combining in the annotation editor"),
        u"Combine Images"},
    {"pickerTitle", QT_TRANSLATE_NOOP3("Combine", "combine.picker-title",
         "Combine image picker title"),
        u"Choose Images to Combine"},
    {"pickerMessage", QT_TRANSLATE_NOOP3("Combine", "combine.picker-message",
         "Combine image picker message"),
        u"Select two or more images."},
    {"pickerConfirm", QT_TRANSLATE_NOOP3("Combine", "combine.picker-confirm",
         "Combine image picker confirmation"),
        u"Combine"},
    {"saveTitle", QT_TRANSLATE_NOOP3("Combine", "combine.save-title",
         "Image combining: title of the dialog that exports the combined image"),
        u"Save Combined Image"},
    {"saveMessage", QT_TRANSLATE_NOOP3("Combine", "combine.save-message",
         "Image combining: message of the dialog that exports the combined image"),
        u"Choose how to export the stitched result."},
    {"saveToFile", QT_TRANSLATE_NOOP3("Combine", "combine.save-to-file",
         "Image combining: export choice that saves the combined image to a file"),
        u"Save to File…"},
    {"copyToClipboard", QT_TRANSLATE_NOOP3("Combine", "combine.copy-to-clipboard",
         "Image combining: export choice that copies the combined image to the clipboard"),
        u"Copy to Clipboard"},
    {"image", QT_TRANSLATE_NOOP3("Combine", "combine.image-index",
         "Image combining: item of the image order list. %d is the image position, counted from 1."),
        u"Image %d", "d"},
};

constexpr Area kCombineAreas[] = {
    {"Combine", "combine.", "Combine", kCombine},
};

} // namespace

std::span<const Area> tables::combine()
{
    return kCombineAreas;
}

DZ_L10N_TEXT(Combine, kCombine, mode)
DZ_L10N_TEXT(Combine, kCombine, autoStitch)
DZ_L10N_TEXT(Combine, kCombine, freeCanvas)
DZ_L10N_TEXT(Combine, kCombine, arrangement)
DZ_L10N_TEXT(Combine, kCombine, spacing)
DZ_L10N_TEXT(Combine, kCombine, imageGap)
DZ_L10N_TEXT(Combine, kCombine, images)
DZ_L10N_TEXT(Combine, kCombine, moveEarlier)
DZ_L10N_TEXT(Combine, kCombine, moveLater)
DZ_L10N_TEXT(Combine, kCombine, smart)
DZ_L10N_TEXT(Combine, kCombine, horizontal)
DZ_L10N_TEXT(Combine, kCombine, vertical)
DZ_L10N_TEXT(Combine, kCombine, open)
DZ_L10N_TEXT(Combine, kCombine, pickerTitle)
DZ_L10N_TEXT(Combine, kCombine, pickerMessage)
DZ_L10N_TEXT(Combine, kCombine, pickerConfirm)
DZ_L10N_TEXT(Combine, kCombine, saveTitle)
DZ_L10N_TEXT(Combine, kCombine, saveMessage)
DZ_L10N_TEXT(Combine, kCombine, saveToFile)
DZ_L10N_TEXT(Combine, kCombine, copyToClipboard)

QString Combine::image(qint64 index)
{
    DZ_L10N_FORMAT(kCombine, image, index);
}

} // namespace L10n
