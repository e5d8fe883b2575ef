#pragma once

#include <QString>

// A command line ("dezavovuru --action=captureArea") for a wrapped label. Its hyphens become
// non-breaking (U+2011) and the spaces inside an argument or a quoted path non-breaking
// (U+00A0), so the wrapped text never splits it after its "--" or inside an argument. It breaks
// only between the program and its arguments and after a "/" of the program's path (a zero-width
// space, U+200B), so a long path never runs past the label's sides. The forms look the same; for
// text that is shown, not copied.
inline QString unbreakableText(const QString& text)
{
    QString shown;
    shown.reserve(text.size() + text.count(u'/'));
    QChar quote;
    bool inArguments = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull() && c == quote)
            quote = QChar();
        else if (quote.isNull() && (c == u'\'' || c == u'"'))
            quote = c;
        if (c == u' ' && quote.isNull()) {
            shown += c;
            inArguments = true;
        } else if (c == u' ') {
            shown += QChar(0x00A0);
        } else if (c == u'-') {
            shown += QChar(0x2011);
        } else {
            shown += c;
        }
        if (c == u'/' && !inArguments && i + 1 < text.size() && text.at(i + 1) != u' ')
            shown += QChar(0x200B);
    }
    return shown;
}
