#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

#include <optional>

// Icons named by symbol names ("info.circle.fill"), drawn from the Breeze icon theme through
// one table; a row may show its theme icon turned by quarter turns (the diagonal arrows are
// Breeze's one diagonal arrow turned). Where Breeze has no drawing that reads as the name (a
// ring with a mark, a filled shape), the row's picture is drawn by the program from plain
// shapes, in one colour as well. A name without an entry gets a generic icon and a warning in
// the log.
class SymbolIcon {
public:
    // The symbol in one colour, as the theme's text, at every size and device pixel ratio: drawn
    // from the theme's one-colour files (its 16 and 22 point outlines, its symbolic drawing),
    // chosen by the size in points, so a scale-2 screen shows the drawing a scale-1 one does and
    // a tint keeps its shape. The themed icon where the theme has no such file.
    static QIcon named(const QString& symbol);
    // The theme icon name of a symbol, when the table has one.
    static std::optional<QString> themeName(const QString& symbol);
    // Every symbol name the table maps, in its order.
    static QStringList symbolNames();
    // The theme icon shown for names without an entry.
    static QString fallbackThemeName();
};
