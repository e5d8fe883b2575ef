#pragma once

#include <QLabel>

// The title of a sidebar section: one line in the section-header font (11 px semibold) and the
// sidebar's secondary label colour, resolved from the palette when painted. GUI thread.
class SidebarSectionHeader : public QLabel {
    Q_OBJECT
public:
    explicit SidebarSectionHeader(const QString& title, QWidget* parent = nullptr);

    // The colour the title is painted in.
    QColor textColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
