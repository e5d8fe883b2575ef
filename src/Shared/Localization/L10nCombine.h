#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Combine" strings table, defined in Tables/CombineTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// Combining several images in the annotation editor.
namespace Combine {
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
} // namespace Combine

} // namespace L10n
