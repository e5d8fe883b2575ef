#pragma once

#include "Shared/Styles/ColorScheme.h"

#include <QPalette>
#include <QString>

#include <optional>

// The application-wide look of a colour scheme: the platform's palette while its lightness is the
// scheme's, else our own light or dark palette (every role the design tokens and the widgets
// read), and the Breeze icon theme of that lightness. A palette change recolours every widget by
// itself; apply() also repaints every top-level window for the icons. GUI thread only; without a
// QApplication it does nothing.
class ApplicationTheme {
public:
    // The scheme a palette stands for: dark when its window text is lighter than its window.
    static ColorScheme schemeOf(const QPalette& palette);
    // Our palette of a scheme.
    static QPalette ownPalette(ColorScheme scheme);
    // "breeze" or "breeze-dark".
    static QString iconThemeName(ColorScheme scheme);

    void apply(ColorScheme scheme);
    // Gives the platform's palette back while ours is set, so that its lightness reads afresh.
    void restorePlatformPalette();
    // The scheme of our palette while it is set; none while the platform's is in use.
    std::optional<ColorScheme> ownScheme() const { return m_own; }

private:
    void setOwnPalette(ColorScheme scheme, ColorScheme platform);

    std::optional<ColorScheme> m_own;
    // The platform palette's lightness, read before ours was set (ours hides its later changes).
    ColorScheme m_platform = ColorScheme::light;
};
