#pragma once

#include "Shared/Localization/L10nCore.h"

// Combining several images in the annotation editor.
// Defined in Tables/CombineTable.cpp, the "Combine" strings table.
namespace L10n::Combine {
QString mode();
QString autoStitch();
QString freeCanvas();
QString arrangement();
QString spacing();
QString imageGap();
QString images();
QString moveEarlier();
QString moveLater();
QString smart();
QString horizontal();
QString vertical();
QString open();
QString pickerTitle();
QString pickerMessage();
QString pickerConfirm();
QString saveTitle();
QString saveMessage();
QString saveToFile();
QString copyToClipboard();
QString image(qint64 index);
} // namespace L10n::Combine
