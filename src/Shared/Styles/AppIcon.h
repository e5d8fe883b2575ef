#pragma once

#include <QIcon>
#include <QString>

// The application's own icon, for the window icon and every view that draws it.
class AppIcon {
public:
    // The icon theme's entry of the installed program; when the theme has none (the program was
    // not installed), the drawing built into the program. Never an empty icon. GUI thread.
    static QIcon icon();
    // The icon theme name the desktop file installs.
    static QString themeName();
    // The built-in drawing, ":/icons/com.vuro.dadevoviza.svg".
    static QIcon bundled();
};
