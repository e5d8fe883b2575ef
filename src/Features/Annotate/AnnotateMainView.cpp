#include "Features/Annotate/AnnotateMainView.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Components/AnnotateCanvasPresetControls.h"
#include "Features/Annotate/Components/AnnotateCanvasView.h"
#include "Features/Annotate/Components/AnnotateCombineControlsView.h"
#include "Features/Annotate/Components/AnnotateQuickPropertiesBar.h"
#include "Features/Annotate/Components/AnnotateSidebarView.h"
#include "Features/Annotate/Components/MockupControlsSection.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEasingCurve>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {

// The sidebar column: as wide as its maximum width allows (the transition animates it), its
// content kept at full width against the right edge, so that it moves in from the left edge.
class SidebarSlideColumn final : public QWidget {
public:
    SidebarSlideColumn(int fullWidth, QWidget* parent) : QWidget(parent), m_fullWidth(fullWidth)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        m_content = new QWidget(this);
        m_content->setFixedWidth(fullWidth);
    }
    QWidget* content() const { return m_content; }
    QSize sizeHint() const override { return {m_fullWidth, m_content->sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {0, m_content->minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_content->setGeometry(width() - m_fullWidth, 0, m_fullWidth, height());
    }

private:
    int m_fullWidth;
    QWidget* m_content = nullptr;
};

// The line between the sidebar and the canvas: 1 point of white at 10 % over whatever lies behind.
class SidebarEdgeLine final : public QFrame {
public:
    explicit SidebarEdgeLine(QWidget* parent) : QFrame(parent)
    {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(255, 255, 255, 26));
    }
};

} // namespace


AnnotateMainView::Parts AnnotateMainView::defaultParts()
{
    return ProcessWiring<&AnnotateMainView::defaultParts>::make();
}

AnnotateMainView::Parts AnnotateMainView::partsOver(UserDefaults& defaults, AnnotateColorPaletteStore& paletteStore,
                                                    AnnotateShortcutManager& shortcuts)
{
    Parts parts;
    parts.quickPropertiesBar = [&defaults, &paletteStore](AnnotateState& state, const AnnotateWindowEventRouter&) -> QWidget* {
        return new AnnotateQuickPropertiesBar(state, defaults, paletteStore);
    };
    parts.canvas = [&shortcuts](AnnotateState& state, const AnnotateWindowEventRouter& router) -> QWidget* {
        return new AnnotateCanvasView(state, router, shortcuts);
    };
    parts.combineControls = [](AnnotateState& state, const AnnotateWindowEventRouter&) -> QWidget* {
        return new AnnotateCombineControlsView(state);
    };
    return parts;
}

AnnotateMainView::PartFactory AnnotateMainView::sidebarOver(SystemWallpaperManager& wallpapers,
                                                             AnnotateColorPaletteStore& paletteStore,
                                                             AnnotateWindowDialogs& dialogs)
{
    return [&wallpapers, &paletteStore, &dialogs](AnnotateState& state, const AnnotateWindowEventRouter&) -> QWidget* {
        return new AnnotateSidebarView(state, {
                                                  .wallpaperManager = wallpapers,
                                                  .paletteStore = paletteStore,
                                                  .dialogs = dialogs,
                                                  .presetControls = [&dialogs](AnnotateState& s) -> QWidget* {
                                                      return new AnnotateCanvasPresetControls(s, dialogs);
                                                  },
                                                  .mockupControls = [](AnnotateState& s) -> QWidget* {
                                                      return new MockupControlsSection(s);
                                                  },
                                                  .combineControls = [](AnnotateState& s) -> QWidget* {
                                                      return new AnnotateCombineControlsView(s);
                                                  },
                                              });
    };
}

QWidget* AnnotateMainView::makePart(const PartFactory& factory, const char* placeholderName)
{
    QWidget* part = factory ? factory(m_state, m_router) : nullptr;
    if (!part) {
        part = new QWidget;
        part->setObjectName(QString::fromLatin1(placeholderName));
    }
    part->setParent(this);
    return part;
}

AnnotateMainView::AnnotateMainView(AnnotateState& state, const AnnotateWindowEventRouter& router, Parts parts, QWidget* parent)
    : QWidget(parent), m_state(state), m_router(router)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_toolbar = makePart(parts.toolbar, "toolbarPlaceholder");
    column->addWidget(m_toolbar);
    m_toolbarDivider = makeLineDivider(Qt::Horizontal, this);
    column->addWidget(m_toolbarDivider);

    // The bar takes the full width of a row of fixed height; it places its own content.
    m_quickPropertiesRow = new QWidget(this);
    m_quickPropertiesRow->setFixedHeight(quickPropertiesBarHeight);
    auto* barRow = new QHBoxLayout(m_quickPropertiesRow);
    barRow->setContentsMargins(0, 0, 0, 0);
    m_quickPropertiesBar = makePart(parts.quickPropertiesBar, "quickPropertiesBarPlaceholder");
    barRow->addWidget(m_quickPropertiesBar, 1);
    column->addWidget(m_quickPropertiesRow);
    m_quickPropertiesDivider = makeLineDivider(Qt::Horizontal, this);
    column->addWidget(m_quickPropertiesDivider);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    auto* slideColumn = new SidebarSlideColumn(sidebarWidth, this);
    m_sidebarColumn = slideColumn;
    m_sidebarColumn->setMaximumWidth(sidebarWidth);
    auto* sidebarLayout = new QVBoxLayout(slideColumn->content());
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarLayout->setSpacing(0);
    m_sidebar = makePart(parts.sidebar, "sidebarPlaceholder");
    m_sidebar->setParent(slideColumn->content());
    sidebarLayout->addWidget(m_sidebar, 1);
    if (auto* sidebar = qobject_cast<AnnotateSidebarView*>(m_sidebar)) {
        m_combineControls = sidebar->combineControls();
    } else {
        m_combineControls = makePart(parts.combineControls, "combineControlsPlaceholder");
        m_combineControls->setParent(slideColumn->content());
        sidebarLayout->addWidget(m_combineControls);
        m_columnHoldsCombineControls = true;
    }
    middle->addWidget(m_sidebarColumn);
    m_sidebarDivider = new SidebarEdgeLine(this);
    middle->addWidget(m_sidebarDivider);
    m_canvas = makePart(parts.canvas, "canvasPlaceholder");
    m_canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    middle->addWidget(m_canvas, 1);
    column->addLayout(middle, 1);

    column->addWidget(makeLineDivider(Qt::Horizontal, this));
    m_bottomBar = makePart(parts.bottomBar, "bottomBarPlaceholder");
    column->addWidget(m_bottomBar);

    m_sidebarTransition = new QPropertyAnimation(m_sidebarColumn, "maximumWidth", this);
    m_sidebarTransition->setDuration(sidebarTransitionMilliseconds);
    m_sidebarTransition->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_sidebarTransition, &QPropertyAnimation::finished, this, &AnnotateMainView::updateLayout);

    // Drawn through the effect only while the content fades in.
    m_quickPropertiesFade = new QGraphicsOpacityEffect(m_quickPropertiesBar);
    m_quickPropertiesFade->setEnabled(false);
    m_quickPropertiesBar->setGraphicsEffect(m_quickPropertiesFade);
    m_quickPropertiesTransition = new QPropertyAnimation(m_quickPropertiesFade, "opacity", this);
    m_quickPropertiesTransition->setDuration(quickPropertiesTransitionMilliseconds);
    m_quickPropertiesTransition->setEasingCurve(QEasingCurve::InOutQuad);
    m_quickPropertiesTransition->setStartValue(0.0);
    m_quickPropertiesTransition->setEndValue(1.0);
    connect(m_quickPropertiesTransition, &QPropertyAnimation::finished, m_quickPropertiesFade,
            [fade = m_quickPropertiesFade] { fade->setEnabled(false); });
    if (auto* bar = qobject_cast<AnnotateQuickPropertiesBar*>(m_quickPropertiesBar))
        connect(bar, &AnnotateQuickPropertiesBar::showsContentChanged, this,
                &AnnotateMainView::quickPropertiesContentDidChange);

    connect(&m_state, &AnnotateState::editorModeChanged, this, &AnnotateMainView::updateLayout);
    connect(&m_state, &AnnotateState::showSidebarChanged, this, &AnnotateMainView::updateLayout);
    connect(&m_state, &AnnotateState::isCombineModeChanged, this, &AnnotateMainView::updateLayout);
    updateLayout();
}

void AnnotateMainView::quickPropertiesContentDidChange()
{
    m_quickPropertiesTransition->stop();
    m_quickPropertiesFade->setOpacity(0);
    m_quickPropertiesFade->setEnabled(true);
    m_quickPropertiesTransition->start();
}

void AnnotateMainView::updateLayout()
{
    const bool preview = m_state.editorMode() == AnnotateState::EditorMode::preview;
    for (QWidget* part : {m_toolbar, static_cast<QWidget*>(m_toolbarDivider), m_quickPropertiesRow,
                          static_cast<QWidget*>(m_quickPropertiesDivider)})
        part->setVisible(!preview);
    // A placeholder sidebar is never shown; the column then shows the combine controls alone.
    const bool sidebarShown = !preview && m_state.showSidebar() && m_sidebar->objectName() != u"sidebarPlaceholder";
    const bool combineShown = m_columnHoldsCombineControls && !preview && m_state.isCombineMode();
    const bool columnShown = sidebarShown || combineShown;
    const bool wasShown = m_sidebarColumn->isVisibleTo(this);
    const bool slides = m_state.isSidebarChangeAnimated() && columnShown != m_isColumnShown;
    m_isColumnShown = columnShown;
    const int width = m_sidebarTransition->state() == QAbstractAnimation::Running ? m_sidebarColumn->maximumWidth()
                      : wasShown                                                   ? sidebarWidth
                                                                                   : 0;
    m_sidebarTransition->stop();
    if (slides && !columnShown) {
        // Hidden once it has moved out (the transition's end runs this again).
        m_sidebarTransition->setStartValue(width);
        m_sidebarTransition->setEndValue(0);
        m_sidebarTransition->start();
        return;
    }
    m_sidebar->setVisible(sidebarShown);
    if (m_columnHoldsCombineControls)
        m_combineControls->setVisible(combineShown);
    m_sidebarColumn->setVisible(columnShown);
    m_sidebarDivider->setVisible(columnShown);
    if (slides) {
        m_sidebarTransition->setStartValue(width);
        m_sidebarTransition->setEndValue(sidebarWidth);
        m_sidebarTransition->start();
    } else {
        m_sidebarColumn->setMaximumWidth(sidebarWidth);
    }
}
