#include "Features/Annotate/AnnotateMainView.h"

#include "Features/Annotate/Components/AnnotateQuickPropertiesBar.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Features/Annotate/Services/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/UserDefaults.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QFrame* divider(QWidget* parent, Qt::Orientation orientation)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

}  // namespace

AnnotateMainView::Parts AnnotateMainView::defaultParts()
{
    return partsOver(UserDefaults::shared(), AnnotateColorPaletteStore::shared());
}

AnnotateMainView::Parts AnnotateMainView::partsOver(UserDefaults& defaults, AnnotateColorPaletteStore& paletteStore)
{
    Parts parts;
    parts.quickPropertiesBar = [&defaults, &paletteStore](AnnotateState& state, const AnnotateWindowEventRouter&) -> QWidget* {
        return new AnnotateQuickPropertiesBar(state, defaults, paletteStore);
    };
    return parts;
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
    m_toolbarDivider = divider(this, Qt::Horizontal);
    column->addWidget(m_toolbarDivider);

    // The bar keeps its natural width, centred, in a row of fixed height.
    m_quickPropertiesRow = new QWidget(this);
    m_quickPropertiesRow->setFixedHeight(quickPropertiesBarHeight);
    auto* barRow = new QHBoxLayout(m_quickPropertiesRow);
    barRow->setContentsMargins(0, 0, 0, 0);
    m_quickPropertiesBar = makePart(parts.quickPropertiesBar, "quickPropertiesBarPlaceholder");
    barRow->addWidget(m_quickPropertiesBar, 0, Qt::AlignCenter);
    column->addWidget(m_quickPropertiesRow);
    m_quickPropertiesDivider = divider(this, Qt::Horizontal);
    column->addWidget(m_quickPropertiesDivider);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    m_sidebar = makePart(parts.sidebar, "sidebarPlaceholder");
    m_sidebar->setFixedWidth(sidebarWidth);
    middle->addWidget(m_sidebar);
    m_sidebarDivider = divider(this, Qt::Vertical);
    middle->addWidget(m_sidebarDivider);
    m_canvas = makePart(parts.canvas, "canvasPlaceholder");
    m_canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    middle->addWidget(m_canvas, 1);
    column->addLayout(middle, 1);

    column->addWidget(divider(this, Qt::Horizontal));
    m_bottomBar = makePart(parts.bottomBar, "bottomBarPlaceholder");
    column->addWidget(m_bottomBar);

    connect(&m_state, &AnnotateState::editorModeChanged, this, &AnnotateMainView::updateLayout);
    connect(&m_state, &AnnotateState::showSidebarChanged, this, &AnnotateMainView::updateLayout);
    updateLayout();
}

void AnnotateMainView::updateLayout()
{
    const bool preview = m_state.editorMode() == AnnotateState::EditorMode::preview;
    for (QWidget* part : {m_toolbar, static_cast<QWidget*>(m_toolbarDivider), m_quickPropertiesRow,
                          static_cast<QWidget*>(m_quickPropertiesDivider)})
        part->setVisible(!preview);
    // The sidebar itself is not built yet: its column stays hidden until a real view is given.
    const bool sidebarShown = !preview && m_state.showSidebar() && m_sidebar->objectName() != u"sidebarPlaceholder";
    m_sidebar->setVisible(sidebarShown);
    m_sidebarDivider->setVisible(sidebarShown);
}
