#pragma once

#include <QIcon>
#include <QString>

// The application's own icon, for the window icon and every view that draws it.
class AppIcon {
public:
    // The program's own drawing, built into it: the same whether or not the program is installed,
    // and found without walking the icon theme (the window icon is set before the tray icon).
    // Never an empty icon. GUI thread.
    static QIcon icon();
    // The icon theme name the desktop file installs (for launchers; the program draws its own).
    static QString themeName();
    // The built-in drawing, ":/icons/com.vuro.dadevoviza.svg".
    static QIcon bundled();
};
