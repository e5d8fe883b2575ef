#pragma once

#include "Features/FeatureIntro/FeatureIntroScreen.h"

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QPropertyAnimation;

// The feature-introduction card, 320 x 420: a close button at the top right, the pages side
// by side in a pager that slides to the current one, and a bottom bar of back and forward
// arrows around one dot per page. The arrow keys, the dots, a horizontal swipe over the pages
// and a page's next-page button turn the page; a page's action button runs its action and then
// asks to close, like the close button. Every text comes from the pages.
class FeatureIntroView : public QWidget {
    Q_OBJECT

public:
    static constexpr int cardWidth = 320;
    static constexpr int cardHeight = 420;
    static constexpr double cornerRadius = 16;
    // The pager's slide: a spring of response 0.4 s and damping fraction 0.8 over its 0.6 s
    // (it overshoots by about 1.5 % and has settled by then), as an easing curve's progress.
    static constexpr int slideDuration = 600;
    static qreal slideSpring(qreal progress);

    FeatureIntroView(QList<FeatureIntroScreen> screens, std::function<void()> onClose, QWidget* parent = nullptr);

    const QList<FeatureIntroScreen>& screens() const { return m_screens; }
    int currentIndex() const { return m_pager.currentIndex(); }

    QAbstractButton* closeButton() const { return m_closeButton; }
    QAbstractButton* backButton() const { return m_backButton; }
    QAbstractButton* forwardButton() const { return m_forwardButton; }
    // The next-page or action button of a page; null when the page has none.
    QAbstractButton* pageButton(int page) const;
    // The dot of a page, in this view's coordinates.
    QRect dotRect(int page) const;
    // The pager's area, where swipes are read.
    QRect pagerRect() const;
    // The strip's horizontal position for the current page once any slide has ended.
    int targetStripOffset() const;

    QSize sizeHint() const override { return {cardWidth, cardHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    QWidget* buildPage(int index);
    void turn(bool changed);
    void updateChrome();
    void applyTextColours();
    void layoutChrome();

    QList<FeatureIntroScreen> m_screens;
    std::function<void()> m_onClose;
    FeatureIntroPager m_pager;
    QAbstractButton* m_closeButton = nullptr;
    QAbstractButton* m_backButton = nullptr;
    QAbstractButton* m_forwardButton = nullptr;
    QWidget* m_pagerArea = nullptr;
    QWidget* m_strip = nullptr;
    QWidget* m_dots = nullptr;
    QList<QWidget*> m_pages;
    QList<QAbstractButton*> m_pageButtons;
    QPropertyAnimation* m_slide = nullptr;
};
