#pragma once

#include <QIcon>
#include <QString>

#include <optional>

// Icons named by symbol names ("info.circle.fill"), drawn from the Breeze icon theme through
// one table; a row may show its theme icon turned by quarter turns (the diagonal arrows are
// Breeze's one diagonal arrow turned). A name without an entry gets a generic icon and a
// warning in the log.
class SymbolIcon {
public:
    static QIcon named(const QString& symbol);
    // The same symbol's one-colour drawing at any size, for tinting: Breeze draws the sizes above
    // 22 points (and its status icons at every size) in full colour, so its symbolic file, else its
    // 22 point file, is drawn scaled; the themed icon otherwise.
    static QIcon oneColour(const QString& symbol);
    // The theme icon name of a symbol, when the table has one.
    static std::optional<QString> themeName(const QString& symbol);
    // The theme icon shown for names without an entry.
    static QString fallbackThemeName();
};
