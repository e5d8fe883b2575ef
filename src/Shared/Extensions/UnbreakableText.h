#pragma once

#include <QString>

// `text` as one word for a wrapped label: its spaces and hyphens become their non-breaking forms
// (U+00A0, U+2011), which look the same, so a command line inside a sentence ("dezavovuru
// --action=captureArea") is never split over two lines. For text that is shown, not copied.
inline QString unbreakableText(QString text)
{
    text.replace(u' ', QChar(0x00A0));
    text.replace(u'-', QChar(0x2011));
    return text;
}
