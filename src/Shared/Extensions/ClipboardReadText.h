#pragma once

#include "Platform/ClipboardReader.h"

#include <QString>

// What the user is shown when the clipboard could not be read.
QString clipboardReadErrorText(const ClipboardReadError& error);
