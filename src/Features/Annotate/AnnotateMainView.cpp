#include "Features/Annotate/AnnotateMainView.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Components/AnnotateCanvasPresetControls.h"
#include "Features/Annotate/Components/AnnotateCanvasView.h"
#include "Features/Annotate/Components/AnnotateCombineControlsView.h"
#include "Features/Annotate/Components/AnnotateQuickPropertiesBar.h"
#include "Features/Annotate/Components/AnnotateSidebarView.h"
#include "Features/Annotate/Components/MockupControlsSection.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Features/Annotate/Services/AnnotateColorPaletteStore.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/UserDefaults.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>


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
    m_sidebarColumn = new QWidget(this);
    m_sidebarColumn->setFixedWidth(sidebarWidth);
    auto* sidebarLayout = new QVBoxLayout(m_sidebarColumn);
    sidebarLayout->setContentsMargins(0, 0, 0, 0);
    sidebarLayout->setSpacing(0);
    m_sidebar = makePart(parts.sidebar, "sidebarPlaceholder");
    m_sidebar->setParent(m_sidebarColumn);
    sidebarLayout->addWidget(m_sidebar, 1);
    if (auto* sidebar = qobject_cast<AnnotateSidebarView*>(m_sidebar)) {
        m_combineControls = sidebar->combineControls();
    } else {
        m_combineControls = makePart(parts.combineControls, "combineControlsPlaceholder");
        m_combineControls->setParent(m_sidebarColumn);
        sidebarLayout->addWidget(m_combineControls);
        m_columnHoldsCombineControls = true;
    }
    middle->addWidget(m_sidebarColumn);
    m_sidebarDivider = makeLineDivider(Qt::Vertical, this);
    middle->addWidget(m_sidebarDivider);
    m_canvas = makePart(parts.canvas, "canvasPlaceholder");
    m_canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    middle->addWidget(m_canvas, 1);
    column->addLayout(middle, 1);

    column->addWidget(makeLineDivider(Qt::Horizontal, this));
    m_bottomBar = makePart(parts.bottomBar, "bottomBarPlaceholder");
    column->addWidget(m_bottomBar);

    connect(&m_state, &AnnotateState::editorModeChanged, this, &AnnotateMainView::updateLayout);
    connect(&m_state, &AnnotateState::showSidebarChanged, this, &AnnotateMainView::updateLayout);
    connect(&m_state, &AnnotateState::isCombineModeChanged, this, &AnnotateMainView::updateLayout);
    updateLayout();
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
    m_sidebar->setVisible(sidebarShown);
    if (m_columnHoldsCombineControls)
        m_combineControls->setVisible(combineShown);
    m_sidebarColumn->setVisible(sidebarShown || combineShown);
    m_sidebarDivider->setVisible(sidebarShown || combineShown);
}
