#include "Features/Annotate/Components/AnnotateToolbarView.h"

#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Shared/Styles/SystemColors.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Combine.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace AnnotateChromeOpacity {

void set(QWidget* widget, double opacity)
{
    if (opacity >= 1) {
        widget->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

double of(const QWidget* widget)
{
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

} // namespace AnnotateChromeOpacity

namespace {

constexpr int kGroupSpacing = 4;
constexpr int kRowSpacing = 8;  // toolbarItemSpacing
constexpr int kToolbarActionSpacing = 8;
constexpr int kCutoutLeadingPadding = 2;

// An icon button that is dimmed whenever it is disabled.
void setDimmedWhenDisabled(QWidget* button, bool enabled)
{
    button->setEnabled(enabled);
    AnnotateChromeOpacity::set(button, enabled ? 1.0 : AnnotateToolbarView::dimmedOpacity);
}

// A toolbar button's look: its symbol and, where it is not the primary colour, its highlight.
ToolbarButton::Options symbolOptions(QString icon, std::optional<QColor> highlight = std::nullopt)
{
    ToolbarButton::Options options;
    options.icon = std::move(icon);
    options.highlightColor = std::move(highlight);
    return options;
}

QWidget* row(QWidget* parent, int spacing, QHBoxLayout** layoutOut = nullptr)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    if (layoutOut)
        *layoutOut = layout;
    return widget;
}

QPushButton* textButton(QWidget* parent, const QString& title, bool prominent, std::function<void()> action)
{
    auto* button = new QPushButton(title, parent);
    button->setFocusPolicy(Qt::NoFocus);
    if (prominent) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, SystemColors::blue());
        palette.setColor(QPalette::ButtonText, Qt::white);
        button->setPalette(palette);
        button->setDefault(true);
    }
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

} // namespace

AnnotateToolbarView::Dependencies AnnotateToolbarView::defaultDependencies()
{
    return ProcessWiring<&AnnotateToolbarView::defaultDependencies>::make();
}

AnnotateToolbarView::AnnotateToolbarView(AnnotateState& state, const AnnotateWindowEventRouter& router,
                                         UserDefaults& defaults, QWidget* parent)
    : AnnotateToolbarView(state, router, defaults, defaultDependencies(), parent)
{
}

AnnotateToolbarView::AnnotateToolbarView(AnnotateState& state, const AnnotateWindowEventRouter& router,
                                         UserDefaults& defaults, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_state(state), m_router(router), m_defaults(defaults), m_deps(std::move(dependencies))
{
    auto* layout = new QHBoxLayout(this);
    // The leading gap of the zero-width first item adds one item spacing to the padding.
    layout->setContentsMargins(16 + kRowSpacing, 8, 16, 8);
    layout->setSpacing(kRowSpacing);
    layout->addWidget(makeCaptureToolsGroup());
    layout->addWidget(new ToolbarDivider(this));
    layout->addWidget(makeAnnotationToolsGroup());
    layout->addWidget(new ToolbarDivider(this));
    layout->addWidget(makeUndoRedoGroup());
    layout->addWidget(new ToolbarDivider(this));
    layout->addWidget(makeAddImageGroup());
    layout->addStretch(1);
    layout->addWidget(makeAnnotateActionButtons());
    layout->addWidget(makeCropActionButtons());

    const auto refreshOn = [this](auto signal) { connect(&m_state, signal, this, &AnnotateToolbarView::refresh); };
    refreshOn(&AnnotateState::selectedToolChanged);
    refreshOn(&AnnotateState::isCropActiveChanged);
    refreshOn(&AnnotateState::showSidebarChanged);
    refreshOn(&AnnotateState::editorModeChanged);
    refreshOn(&AnnotateState::isCutoutProcessingChanged);
    refreshOn(&AnnotateState::isCutoutAppliedChanged);
    refreshOn(&AnnotateState::sourceImageChanged);
    refreshOn(&AnnotateState::canUndoChanged);
    refreshOn(&AnnotateState::canRedoChanged);
    refreshOn(&AnnotateState::isCombineModeChanged);
    connect(&m_state, &AnnotateState::cutoutErrorMessageChanged, this, &AnnotateToolbarView::presentCutoutAlertIfNeeded);
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == CaptureSettingKeys::backgroundCutoutAutoCrop.key && m_cutout)
            m_cutout->setToolTip(backgroundCutoutToolTip());
    });
    refresh();
    presentCutoutAlertIfNeeded();
}

AnnotateToolbarView::~AnnotateToolbarView() = default;

// Groups -------------------------------------------------------------------------------------------

QWidget* AnnotateToolbarView::makeCaptureToolsGroup()
{
    QHBoxLayout* layout = nullptr;
    QWidget* group = row(this, kGroupSpacing, &layout);
    m_crop = new ToolbarButton(symbolOptions(u"crop"_s), [this] { m_state.beginCropInteraction(); }, group);
    m_crop->setToolTip(L10n::AnnotateUI::crop());
    m_sidebar = new ToolbarButton(symbolOptions(u"rectangle.on.rectangle"_s, SystemColors::blue()),
                                  [this] { m_state.toggleSidebarVisibility(); }, group);
    m_sidebar->setToolTip(L10n::AnnotateUI::toggleSidebar());
    layout->addWidget(m_crop);
    layout->addWidget(m_sidebar);
    layout->addWidget(new ToolbarDivider(group));

    QHBoxLayout* rotateLayout = nullptr;
    QWidget* rotate = row(group, kGroupSpacing, &rotateLayout);
    m_rotateLeft = new ToolbarButton(symbolOptions(u"rotate.left"_s), [this] { m_state.rotateImage(false); }, rotate);
    m_rotateLeft->setToolTip(L10n::AnnotateUI::rotateLeft());
    m_rotateRight = new ToolbarButton(symbolOptions(u"rotate.right"_s), [this] { m_state.rotateImage(true); }, rotate);
    m_rotateRight->setToolTip(L10n::AnnotateUI::rotateRight());
    rotateLayout->addWidget(m_rotateLeft);
    rotateLayout->addWidget(m_rotateRight);
    layout->addWidget(rotate);
    return group;
}

QWidget* AnnotateToolbarView::makeAnnotationToolsGroup()
{
    QHBoxLayout* layout = nullptr;
    QWidget* group = row(this, kGroupSpacing, &layout);
    const auto addTool = [&](AnnotationToolType tool) {
        auto* button = new ToolbarButton(symbolOptions(icon(tool).toString()), [this, tool] { m_state.activateTool(tool); }, group);
        button->setToolTip(displayName(tool));
        m_tools.emplace(tool, button);
        layout->addWidget(button);
    };
    addTool(AnnotationToolType::selection);
    for (AnnotationToolType tool : drawingTools)
        addTool(tool);

    QWidget* holder = row(group, 0, &m_cutoutHolder);
    m_cutoutHolder->setContentsMargins(kCutoutLeadingPadding, 0, 0, 0);
    layout->addWidget(holder);
    rebuildBackgroundCutoutButton();
    return group;
}

// The symbol follows the processing flag; a button's symbol is fixed, so the button is made anew.
void AnnotateToolbarView::rebuildBackgroundCutoutButton()
{
    m_cutoutShowsProcessing = m_state.isCutoutProcessing();
    QWidget* holder = m_cutoutHolder->parentWidget();
    auto* button = new ToolbarButton(
        symbolOptions(m_cutoutShowsProcessing ? u"hourglass"_s : u"wand.and.stars"_s, SystemColors::blue()),
        [this] { m_state.toggleBackgroundCutout(); }, holder);
    if (m_cutout) {
        delete m_cutoutHolder->replaceWidget(m_cutout, button);
        m_cutout->deleteLater();
    } else {
        m_cutoutHolder->addWidget(button);
    }
    m_cutout = button;
}

QWidget* AnnotateToolbarView::makeUndoRedoGroup()
{
    QHBoxLayout* layout = nullptr;
    QWidget* group = row(this, kGroupSpacing, &layout);
    m_undo = new ToolbarButton(symbolOptions(u"arrow.uturn.backward"_s), [this] { m_state.undo(); }, group);
    m_undo->setToolTip(L10n::Common::undo());
    m_redo = new ToolbarButton(symbolOptions(u"arrow.uturn.forward"_s), [this] { m_state.redo(); }, group);
    m_redo->setToolTip(L10n::Common::redo());
    layout->addWidget(m_undo);
    layout->addWidget(m_redo);
    return group;
}

QWidget* AnnotateToolbarView::makeAddImageGroup()
{
    QHBoxLayout* layout = nullptr;
    m_addImageGroup = row(this, kRowSpacing, &layout);
    m_addImage = new ToolbarButton(symbolOptions(u"photo.badge.plus"_s),
                                   [this] { m_router.post(AnnotateNotification::addImage); }, m_addImageGroup);
    m_addImage->setToolTip(L10n::Combine::pickerTitle());
    layout->addWidget(m_addImage);
    layout->addWidget(new ToolbarDivider(m_addImageGroup));
    return m_addImageGroup;
}

QWidget* AnnotateToolbarView::makeAnnotateActionButtons()
{
    QHBoxLayout* layout = nullptr;
    m_annotateActions = row(this, kToolbarActionSpacing, &layout);
    m_saveAs = textButton(m_annotateActions, L10n::Common::saveAs(), false, [this] { saveAs(); });
    m_done = textButton(m_annotateActions, L10n::Common::done(), true, [this] { done(); });
    layout->addWidget(m_saveAs);
    layout->addWidget(m_done);
    return m_annotateActions;
}

QWidget* AnnotateToolbarView::makeCropActionButtons()
{
    QHBoxLayout* layout = nullptr;
    m_cropActions = row(this, kToolbarActionSpacing, &layout);
    const QString restoreOriginal = L10n::Common::restore() + u' ' + L10n::Common::original();
    m_restoreOriginal = textButton(m_cropActions, restoreOriginal, false, [this] { m_state.revertCropToOriginalBounds(); });
    m_restoreOriginal->setToolTip(restoreOriginal);
    m_cancelCrop = textButton(m_cropActions, L10n::Common::cancel(), false, [this] { m_state.cancelCrop(); });
    m_applyCrop = textButton(m_cropActions, L10n::Common::apply(), true, [this] { m_state.confirmCropInteraction(); });
    layout->addWidget(m_restoreOriginal);
    layout->addWidget(m_cancelCrop);
    layout->addWidget(m_applyCrop);
    m_cropActions->hide();
    return m_cropActions;
}

// State ----------------------------------------------------------------------------------------------

AnnotateToolbarView::ActionRegistration AnnotateToolbarView::activeActionRegistration() const
{
    return m_state.isCropInteractionActive() ? ActionRegistration::crop : ActionRegistration::annotateDefault;
}

QString AnnotateToolbarView::backgroundCutoutToolTip() const
{
    if (m_state.isCutoutApplied())
        return L10n::AnnotateUI::backgroundRemovedClickToRestore();
    if (m_defaults.get(CaptureSettingKeys::backgroundCutoutAutoCrop))
        return L10n::AnnotateUI::removeBackgroundAutoCropsWhenSafe();
    return L10n::AnnotateUI::removeBackgroundAutoCropDisabledInSettings();
}

ToolbarButton* AnnotateToolbarView::toolButton(AnnotationToolType tool) const
{
    const auto found = m_tools.find(tool);
    return found == m_tools.end() ? nullptr : found->second;
}

void AnnotateToolbarView::refresh()
{
    const AnnotationToolType selected = m_state.selectedTool();
    m_crop->setSelected(selected == AnnotationToolType::crop);
    m_sidebar->setSelected(m_state.showSidebar());
    const bool canRotate = m_state.canRotateImage();
    setDimmedWhenDisabled(m_rotateLeft, canRotate);
    setDimmedWhenDisabled(m_rotateRight, canRotate);

    const bool isMockup = m_state.editorMode() == AnnotateState::EditorMode::mockup;
    for (const auto& [tool, button] : m_tools) {
        button->setSelected(selected == tool);
        setDimmedWhenDisabled(button, !isMockup || tool == AnnotationToolType::selection);
    }

    if (m_cutoutShowsProcessing != m_state.isCutoutProcessing())
        rebuildBackgroundCutoutButton();
    const bool hasImage = m_state.sourceImage().has_value();
    m_cutout->setSelected(m_state.isCutoutApplied());
    m_cutout->setEnabled(hasImage && !m_state.isCutoutProcessing());
    AnnotateChromeOpacity::set(m_cutout, hasImage ? 1.0 : dimmedOpacity);
    m_cutout->setToolTip(backgroundCutoutToolTip());

    setDimmedWhenDisabled(m_undo, m_state.canUndo());
    setDimmedWhenDisabled(m_redo, m_state.canRedo());
    m_addImageGroup->setVisible(m_state.isCombineMode());
    showActionRegistration(activeActionRegistration());
}

void AnnotateToolbarView::showActionRegistration(ActionRegistration registration)
{
    if (m_shownRegistration == registration)
        return;
    const bool animated = m_shownRegistration.has_value();
    m_shownRegistration = registration;
    QWidget* shown = registration == ActionRegistration::crop ? m_cropActions : m_annotateActions;
    QWidget* hidden = registration == ActionRegistration::crop ? m_annotateActions : m_cropActions;
    hidden->hide();
    shown->show();
    if (!animated)
        return;
    // Fades the group in; the effect is removed once it is fully shown.
    auto* effect = new QGraphicsOpacityEffect(shown);
    effect->setOpacity(0);
    shown->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(transitionMilliseconds);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    fade->setEndValue(1.0);
    connect(fade, &QPropertyAnimation::finished, shown, [shown, effect] {
        if (shown->graphicsEffect() == effect)
            shown->setGraphicsEffect(nullptr);
    });
    fade->start();
}

void AnnotateToolbarView::presentCutoutAlertIfNeeded()
{
    if (m_isAlertPresented || !m_state.cutoutErrorMessage() || !m_deps.presentAlert)
        return;
    m_isAlertPresented = true;
    const QString message = m_state.cutoutErrorMessage()->isEmpty() ? L10n::AnnotateUI::unableToRemoveBackground()
                                                                      : *m_state.cutoutErrorMessage();
    m_deps.presentAlert(this, L10n::AnnotateUI::backgroundCutoutTitle(), message, L10n::Common::ok(),
                        [view = QPointer<AnnotateToolbarView>(this)] {
                            if (!view)
                                return;
                            view->m_isAlertPresented = false;
                            view->m_state.setCutoutErrorMessage(std::nullopt);
                        });
}

// Actions --------------------------------------------------------------------------------------------

void AnnotateToolbarView::saveAs()
{
    if (m_state.isCombineMode()) {
        m_router.post(AnnotateNotification::save);
        return;
    }
    if (m_deps.exportEnvironment)
        AnnotateExporter::saveAs(m_state, true, m_deps.exportEnvironment());
}

void AnnotateToolbarView::done()
{
    m_router.post(AnnotateNotification::save);
}
