#pragma once

#include "Features/Shortcuts/ShortcutOverlayModels.h"

#include <QMargins>
#include <QWidget>

#include <functional>
#include <vector>

class QScrollArea;

// The cheat sheet drawn over a whole screen: a dimmed backdrop and, centred on it, a card with a
// header, the scrolling list of the sections and a footer. It shows the sections it is given and
// reports the user's intent through the two callbacks (run on the GUI thread, from the click).
// A click on the backdrop closes; a click on the card does nothing.
class ShortcutOverlayView : public QWidget {
    Q_OBJECT
public:
    ShortcutOverlayView(std::vector<ShortcutOverlaySection> sections, std::function<void()> onClose,
                        std::function<void()> onOpenSettings, QWidget* parent = nullptr);

    static constexpr int cardWidth = 760;
    static constexpr int listMaximumHeight = 520;
    static constexpr double backdropOpacity = 0.42;
    static constexpr double disabledRowOpacity = 0.62;

    QWidget* card() const { return m_card; }
    QScrollArea* list() const { return m_list; }
    // The parts of the view the desktop's panels cover (the screen less its available area): the
    // card keeps out of them as from the view's edges.
    void setCoveredMargins(const QMargins& margins);
    // None: the view takes the room its window has (the screen), and the card fits itself to it,
    // where the card's own minimum would make the window larger than the screen.
    QSize minimumSizeHint() const override { return {}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The card fits the view: narrower than cardWidth, its list lower than listMaximumHeight where
    // the room is less.
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeFooter();
    QWidget* makeSection(const ShortcutOverlaySection& section);
    QWidget* makeRow(const ShortcutOverlayItem& item);
    void fitCard();

    std::function<void()> m_onClose;
    std::function<void()> m_onOpenSettings;
    QWidget* m_card = nullptr;
    QScrollArea* m_list = nullptr;
    QWidget* m_header = nullptr;
    QWidget* m_footer = nullptr;
    QMargins m_coveredMargins;
    bool m_pressOnBackdrop = false;
};
