#pragma once

#include "Shared/Localization/L10nCore.h"

// The simplified tool surface of in-place area annotation.
// Defined in Tables/AnnotateTable.cpp, the "Annotate" strings table.
namespace L10n::AnnotateOvet {
QString rectangle();
QString oval();
QString line();
QString arrow();
QString brush();
QString text();
QString mosaic();
QString highlight();
QString watermark();
QString pinToScreen();
QString translate();
QString imageToText();
QString readQRCode();
QString scrollshot();
QString undo();
QString download();
QString quit();
QString saveToClipboard();
QString moveSelection();
QString thickness();
QString fill();
QString outline();
QString normal();
QString fontSize();
QString pixelate();
QString gaussianBlur();
QString solid();
QString autoBlur();
QString point();
QString rectangles();
QString blurIntensity();
QString opacity();
QString highlightRectangle();
QString highlightEllipse();
QString highlightRoundedRectangle();
QString tag();
QString colorRed();
QString colorYellow();
QString colorGreen();
QString colorBlue();
QString colorBlack();
QString colorGrey();
QString colorWhite();
// Every "{num}" replaced by `limit` in decimal digits.
QString watermarkPlaceholder(qint64 limit);
} // namespace L10n::AnnotateOvet
