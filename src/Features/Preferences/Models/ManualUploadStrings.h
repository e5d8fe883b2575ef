#pragma once

#include <QString>

// The texts of the manual upload feature, looked up anew at every read.
namespace ManualUploadStrings {
QString configureCloud();
QString dropTitle();
QString dropDescription();
QString formats();
QString browse();
QString paste();
QString title();
QString results();
QString copyLinks();
QString clipboardCopyFailed();
QString noClipboardImage();
} // namespace ManualUploadStrings
