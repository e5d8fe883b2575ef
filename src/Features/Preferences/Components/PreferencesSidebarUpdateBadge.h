#pragma once

#include <QWidget>

class PreferencesSidebarUpdateBadgeModel;

// The card pinned below the sidebar: the application's icon, name, channel pill and version. A
// click checks for updates; the context menu checks, switches the channel or shows About.
class PreferencesSidebarUpdateBadge : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesSidebarUpdateBadge(PreferencesSidebarUpdateBadgeModel& model, QWidget* parent = nullptr);

    bool isHovering() const { return m_hovering; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QRectF cardRect() const;

    PreferencesSidebarUpdateBadgeModel& m_model;
    bool m_hovering = false;
};
