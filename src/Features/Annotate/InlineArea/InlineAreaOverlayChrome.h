#pragma once

#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"
#include "Features/Annotate/InlineArea/InlineAreaTooltip.h"

#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <array>
#include <optional>

class InlineAreaAnnotateSession;
class InlineAreaModeBarTab;
class InlineAreaSizeBadge;

// The capture mode bar: four tabs at the top of a display that leave the in-place screenshot for
// scrolling capture, recording or text recognition with the selected area. The screenshot tab is
// the current mode and always selected. The bar swallows presses and drags on itself, so they never
// start a selection underneath, and tells the session while the pointer is over it. Its geometry is
// the bar's frame plus the panel shadow's margins; the margins pass the pointer on.
class InlineAreaModeBar : public QWidget {
    Q_OBJECT

public:
    enum class Mode { dadevoviza, scrollshot, record, imageToText };

    struct ModeInfo {
        Mode mode;
        QString (*title)();
        QStringView icon;  // symbol name
        // What the tab does; none for the current mode.
        void (InlineAreaAnnotateSession::*select)();
    };
    static const std::array<ModeInfo, 4>& modes();
    static const ModeInfo& info(Mode mode);

    static constexpr double cornerRadius = 8;

    InlineAreaModeBar(InlineAreaAnnotateSession& session, QWidget* parent);

    // The bar's size, measured once: the four titles in mode order.
    static QSizeF size();
    // The bar's size where its tabs show their icons alone (a display narrower than size()).
    static QSizeF iconsOnlySize();
    // A bar of no session drawn once into an image at `ratio`, ahead of the first session: its
    // fonts, symbols and shadow are then made when that session's bar is first drawn.
    static void drawAhead(qreal ratio);

    // Places the bar's panel at `frame` (parent coordinates).
    void setFrame(const QRectF& frame);
    const QRectF& frame() const { return m_frame; }
    // Titles on the tabs, or icons alone with each title as the tab's tooltip on `tooltipEdge`.
    void setShowsLabels(bool showsLabels, InlineAreaTooltipEdge tooltipEdge);
    bool showsLabels() const { return m_showsLabels; }
    bool isHovering() const { return m_isHovering; }
    InlineAreaModeBarTab* tab(Mode mode) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A tab under the pointer is the bar too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InlineAreaModeBar(InlineAreaAnnotateSession* session, QWidget* parent);
    void select(Mode mode);
    // The panel in widget coordinates.
    QRectF panelRect() const;
    void setHovering(bool hovering);
    void layoutTabs();

    QPointer<InlineAreaAnnotateSession> m_session;
    QRectF m_frame;
    bool m_showsLabels = true;
    QList<InlineAreaModeBarTab*> m_tabs;
    bool m_isHovering = false;
    bool m_isSwallowingDrag = false;
};

// One tab of the mode bar: the mode's symbol and title, blue on the selected background while
// selected, a hover background otherwise.
class InlineAreaModeBarTab : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double cornerRadius = 6;

    InlineAreaModeBarTab(InlineAreaModeBar::Mode mode, bool isSelected, QWidget* parent);

    InlineAreaModeBar::Mode mode() const { return m_mode; }
    bool isSelected() const { return m_isSelected; }
    // The title beside the icon, or the icon alone with the title as its tooltip on `tooltipEdge`.
    void setShowsLabel(bool showsLabel, InlineAreaTooltipEdge tooltipEdge);
    bool showsLabel() const { return m_showsLabel; }
    bool isHovering() const { return m_isHovering; }
    // As painted, for the widget's colour scheme.
    QColor foregroundColor() const;
    std::optional<QColor> backgroundColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    InlineAreaModeBar::Mode m_mode;
    bool m_isSelected = false;
    bool m_showsLabel = true;
    InlineAreaTooltipEdge m_tooltipEdge = InlineAreaTooltipEdge::bottom;
    bool m_isHovering = false;
};

// The layer above the selection that places the size badge and the mode bar so that they never
// cover each other or the annotating toolbar. Not a widget: it owns the two widgets, children of
// the host (the root view), and places them on every update. It follows the editor state, whose
// properties bar changes where the toolbar sits.
class InlineAreaOverlayChrome : public QObject {
    Q_OBJECT

public:
    // What the root view passes on every update; view space.
    struct Values {
        InlineAreaAnnotatePhase phase = InlineAreaAnnotatePhase::selecting;
        std::optional<QRectF> badgeSelection;  // whose size the badge shows; none: no badge
        std::optional<QRectF> selection;       // an obstacle and the toolbar's anchor
        bool showsModeBar = false;
        bool hostsToolbar = false;
        QSizeF containerSize;
        InlineAreaControlInsets insets;

        bool operator==(const Values&) const = default;
    };

    struct Layout {
        std::optional<QRectF> toolbarObstacle;
        QString badgeText;
        std::optional<QRectF> badgeFrame;
        std::optional<QRectF> modeBarFrame;
        // Where the titles leave the bar wider than the display, its tabs show their icons alone.
        bool modeBarShowsLabels = true;
    };

    // Pure: where the pieces go for these values.
    static Layout layout(const Values& values, bool showsQuickPropertiesBar);

    InlineAreaOverlayChrome(InlineAreaAnnotateSession& session, QWidget* host);

    void update(const Values& values);
    const Values& values() const { return m_values; }
    InlineAreaSizeBadge* badge() const { return m_badge; }
    InlineAreaModeBar* modeBar() const { return m_modeBar; }

private:
    void apply();

    QPointer<InlineAreaAnnotateSession> m_session;
    Values m_values;
    InlineAreaSizeBadge* m_badge = nullptr;
    InlineAreaModeBar* m_modeBar = nullptr;
};
