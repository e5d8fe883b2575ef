#pragma once

#include "Shared/Styles/DesignTokens.h"

#include <QLabel>

// One line of sidebar text in a font and a colour token, the colour resolved from the palette
// when painted (so it follows a light or dark palette). GUI thread.
class SidebarLabel : public QLabel {
    Q_OBJECT
public:
    SidebarLabel(const QString& text, const QFont& font, ColorToken color, QWidget* parent = nullptr);

    void setColorToken(ColorToken color);
    ColorToken colorToken() const { return m_color; }
    // The colour the text is painted in.
    QColor textColor() const { return m_color.resolve(palette()); }
    // As narrow as an ellipsis: the text is cut to the room it is given, so a long title (a
    // translation) never widens the sidebar it stands in.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorToken m_color;
};

// The title of a sidebar section: the section-header font (11 px semibold) in the sidebar's
// secondary label colour.
class SidebarSectionHeader : public SidebarLabel {
    Q_OBJECT
public:
    explicit SidebarSectionHeader(const QString& title, QWidget* parent = nullptr);
};
