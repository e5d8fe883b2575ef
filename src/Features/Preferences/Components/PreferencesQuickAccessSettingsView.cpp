#include "Features/Preferences/Components/PreferencesQuickAccessSettingsView.h"

#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Models/PreferencesQuickAccessSettingsModel.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Model = PreferencesQuickAccessSettingsModel;

namespace {

QCheckBox* makeSwitch(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    return box;
}

QSlider* makeSlider(QWidget* parent, const QString& name, int width)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(0, Model::sliderPositions);
    slider->setFixedWidth(width);
    return slider;
}

QLabel* secondaryText(const QString& text, QWidget* parent, bool caption = true)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (caption) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() - 1);
        label->setFont(font);
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(palette));
    label->setPalette(palette);
    return label;
}

// A value text beside a slider: monospaced digits in a fixed width.
QLabel* valueText(QWidget* parent, const QString& name, int width)
{
    QLabel* label = secondaryText(QString(), parent, false);
    label->setObjectName(name);
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QWidget* row(QWidget* parent, int spacing, std::initializer_list<QWidget*> widgets)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return box;
}

void bindSlider(QSlider* slider, Binding<double> binding, Model::SliderRange range)
{
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [binding, range](int position) { binding.set(Model::sliderValue(position, range)); });
}

void place(QSlider* slider, double value, Model::SliderRange range)
{
    const QSignalBlocker blocker(slider);
    slider->setValue(Model::sliderPosition(value, range));
}

void check(QCheckBox* box, bool on)
{
    const QSignalBlocker blocker(box);
    box->setChecked(on);
}

} // namespace

PreferencesQuickAccessSettingsView::PreferencesQuickAccessSettingsView(PreferencesQuickAccessSettingsModel& model,
                                                                       QWidget* actionEditor, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    using namespace PreferencesPaneLayout;
    namespace T = L10n::PreferencesQuickAccess;
    QuickAccessManager& manager = m_model.manager();

    auto* content = new QWidget;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(20, 20, 20, 20);
    if (actionEditor)
        form->addWidget(actionEditor);

    m_side = new QComboBox(content);
    m_side->setObjectName(u"screenEdge"_s);
    m_side->setAccessibleName(T::screenEdgeTitle());
    m_side->addItem(T::left(), true);
    m_side->addItem(T::right(), false);
    addGroup(form, T::positionSection())
        ->addWidget(settingRow(u"rectangle.leadinghalf.inset.filled"_s, T::screenEdgeTitle(), T::screenEdgeDescription(), m_side));

    m_size = makeSlider(content, u"overlaySize"_s, 100);
    QWidget* size = row(content, 8, {secondaryText(u"S"_s, content), m_size, secondaryText(u"L"_s, content)});
    addGroup(form, T::appearanceSection())
        ->addWidget(settingRow(u"arrow.up.left.and.arrow.down.right"_s, T::overlaySizeTitle(), T::overlaySizeDescription(), size));

    QVBoxLayout* behaviors = addGroup(form, T::behaviorsSection());
    m_enabled = makeSwitch(content, u"floatingOverlay"_s, T::floatingOverlayTitle());
    behaviors->addWidget(settingRow(u"square.on.square"_s, T::floatingOverlayTitle(), T::floatingOverlayDescription(), m_enabled));
    m_autoClose = makeSwitch(content, u"autoClose"_s, T::autoCloseTitle());
    QWidget* autoCloseRow = settingRow(u"timer"_s, T::autoCloseTitle(), u" "_s, m_autoClose);
    m_autoCloseDescription = autoCloseRow->findChild<QLabel*>(u"settingRowDescription"_s);
    behaviors->addWidget(autoCloseRow);
    m_hideWhenOpen = makeSwitch(content, u"hideCardWhenWindowOpen"_s, T::hideCardWhenWindowOpenTitle());
    behaviors->addWidget(settingRow(u"eye.slash"_s, T::hideCardWhenWindowOpenTitle(), T::hideCardWhenWindowOpenDescription(),
                                    m_hideWhenOpen));
    m_animation = new QComboBox(content);
    m_animation->setObjectName(u"animationStyle"_s);
    m_animation->setAccessibleName(T::animationStyleTitle());
    for (const QuickAccessAnimationStyle style : kQuickAccessAnimationStyles)
        m_animation->addItem(displayName(style), static_cast<int>(style));
    behaviors->addWidget(settingRow(u"sparkles"_s, T::animationStyleTitle(), T::animationStyleDescription(), m_animation));
    m_sounds = makeSwitch(content, u"soundEffects"_s, T::soundEffectsTitle());
    behaviors->addWidget(settingRow(u"speaker.wave.2"_s, T::soundEffectsTitle(), T::soundEffectsDescription(), m_sounds));

    // The close-after row: the clock, its title, the slider and the value text.
    m_closeAfterRow = new QWidget(content);
    m_closeAfterRow->setObjectName(u"closeAfterRow"_s);
    {
        auto* layout = new QHBoxLayout(m_closeAfterRow);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setSpacing(12);
        auto* clock = new QLabel(m_closeAfterRow);
        clock->setFixedWidth(28);
        clock->setAlignment(Qt::AlignCenter);
        clock->setPixmap(tintedSymbol(u"clock"_s, 20, ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(palette()),
                                      devicePixelRatioF()));
        layout->addWidget(clock);
        auto* title = new QLabel(T::closeAfter(), m_closeAfterRow);
        QFont font = title->font();
        font.setWeight(QFont::Medium);
        title->setFont(font);
        layout->addWidget(title);
        layout->addStretch(1);
        m_closeAfter = makeSlider(m_closeAfterRow, u"closeAfter"_s, 120);
        layout->addWidget(m_closeAfter);
        m_closeAfterValue = valueText(m_closeAfterRow, u"closeAfterValue"_s, 35);
        layout->addWidget(m_closeAfterValue);
    }
    behaviors->addWidget(m_closeAfterRow);
    m_pauseOnHover = makeSwitch(content, u"pauseOnHover"_s, T::pauseOnHoverTitle());
    m_pauseOnHoverRow = settingRow(u"cursorarrow.motionlines"_s, T::pauseOnHoverTitle(), T::pauseOnHoverDescription(), m_pauseOnHover);
    behaviors->addWidget(m_pauseOnHoverRow);
    m_dragDrop = makeSwitch(content, u"dragAndDrop"_s, T::dragAndDropTitle());
    behaviors->addWidget(settingRow(u"hand.draw"_s, T::dragAndDropTitle(), T::dragAndDropDescription(), m_dragDrop));
    m_twoFingerSwipe = makeSwitch(content, u"twoFingerSwipe"_s, T::twoFingerSwipeTitle());
    behaviors->addWidget(settingRow(u"hand.point.right"_s, T::twoFingerSwipeTitle(), T::twoFingerSwipeDescription(), m_twoFingerSwipe));
    m_sensitivity = makeSlider(content, u"swipeSensitivity"_s, 100);
    m_sensitivityValue = valueText(content, u"swipeSensitivityValue"_s, 42);
    m_sensitivityRow = settingRow(u"gauge.with.dots.needle.33percent"_s, T::swipeSensitivityTitle(), T::swipeSensitivityDescription(),
                                  row(content, 8, {m_sensitivity, m_sensitivityValue}));
    behaviors->addWidget(m_sensitivityRow);

    m_trackpadSection = new QWidget(content);
    m_trackpadSection->setObjectName(u"trackpadSection"_s);
    {
        auto* holder = new QVBoxLayout(m_trackpadSection);
        holder->setContentsMargins(0, 0, 0, 0);
        QVBoxLayout* trackpad = addGroup(holder, T::trackpadSwipeModeTitle());
        m_trackpadMode = new QComboBox(m_trackpadSection);
        m_trackpadMode->setObjectName(u"trackpadSwipeMode"_s);
        m_trackpadMode->setAccessibleName(T::trackpadSwipeModeTitle());
        for (const QuickAccessTrackpadSwipeMode mode : kQuickAccessTrackpadSwipeModes)
            m_trackpadMode->addItem(displayName(mode), static_cast<int>(mode));
        trackpad->addWidget(settingRow(u"arrow.left.arrow.right"_s, T::trackpadSwipeModeTitle(), T::trackpadSwipeModeDescription(),
                                       m_trackpadMode));
        QLabel* note = secondaryText(T::swipeActionsDescription(), m_trackpadSection);
        note->setWordWrap(true);
        note->setContentsMargins(0, 2, 0, 2);
        trackpad->addWidget(note);
    }
    form->addWidget(m_trackpadSection);
    form->addStretch(1);
    fillWithScrollingPage(this, content);

    // A pick of a side is the user's; showing the stored one writes nothing.
    connect(m_side, &QComboBox::activated, this, [this](int index) { m_model.pickSide(m_side->itemData(index).toBool()); });
    bindSlider(m_size, m_model.overlayScale(), Model::overlayScaleRange);
    bindSlider(m_closeAfter, m_model.autoDismissDelay(), Model::autoDismissDelayRange);
    bindSlider(m_sensitivity, m_model.swipeSensitivity(), Model::swipeSensitivityRange);
    connect(m_enabled, &QCheckBox::toggled, &manager, &QuickAccessManager::setEnabled);
    connect(m_autoClose, &QCheckBox::toggled, &manager, &QuickAccessManager::setAutoDismissEnabled);
    connect(m_hideWhenOpen, &QCheckBox::toggled, &manager, &QuickAccessManager::setHideCardWhenWindowOpen);
    connect(m_pauseOnHover, &QCheckBox::toggled, &manager, &QuickAccessManager::setPauseCountdownOnHover);
    connect(m_dragDrop, &QCheckBox::toggled, &manager, &QuickAccessManager::setDragDropEnabled);
    connect(m_twoFingerSwipe, &QCheckBox::toggled, &manager, &QuickAccessManager::setTwoFingerSwipeToDismissEnabled);
    connect(m_sounds, &QCheckBox::toggled, &m_model, &Model::setPlaySounds);
    connect(m_animation, &QComboBox::activated, this, [this, &manager](int index) {
        manager.setAnimationStyle(static_cast<QuickAccessAnimationStyle>(m_animation->itemData(index).toInt()));
    });
    connect(m_trackpadMode, &QComboBox::activated, this, [this](int index) {
        m_model.setTrackpadSwipeMode(static_cast<QuickAccessTrackpadSwipeMode>(m_trackpadMode->itemData(index).toInt()));
    });
    connect(&m_model, &Model::changed, this, &PreferencesQuickAccessSettingsView::refresh);
    refresh();
}

void PreferencesQuickAccessSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_model.appear();
}

void PreferencesQuickAccessSettingsView::refresh()
{
    const QuickAccessManager& manager = m_model.manager();
    {
        const QSignalBlocker blocker(m_side);
        m_side->setCurrentIndex(m_model.positionIsLeft() ? 0 : 1);
    }
    place(m_size, m_model.overlayScale().get(), Model::overlayScaleRange);
    check(m_enabled, manager.isEnabled());
    check(m_autoClose, manager.autoDismissEnabled());
    if (m_autoCloseDescription)
        m_autoCloseDescription->setText(m_model.autoCloseDescription());
    check(m_hideWhenOpen, manager.hideCardWhenWindowOpen());
    {
        const QSignalBlocker blocker(m_animation);
        m_animation->setCurrentIndex(m_animation->findData(static_cast<int>(manager.animationStyle())));
    }
    check(m_sounds, m_model.playSounds());
    place(m_closeAfter, m_model.autoDismissDelay().get(), Model::autoDismissDelayRange);
    m_closeAfterValue->setText(m_model.closeAfterValueText());
    check(m_pauseOnHover, manager.pauseCountdownOnHover());
    check(m_dragDrop, manager.dragDropEnabled());
    check(m_twoFingerSwipe, manager.twoFingerSwipeToDismissEnabled());
    place(m_sensitivity, m_model.swipeSensitivity().get(), Model::swipeSensitivityRange);
    m_sensitivityValue->setText(m_model.swipeSensitivityValueText());
    {
        const QSignalBlocker blocker(m_trackpadMode);
        m_trackpadMode->setCurrentIndex(m_trackpadMode->findData(static_cast<int>(m_model.trackpadSwipeMode())));
    }
    m_closeAfterRow->setVisible(m_model.showsAutoCloseRows());
    m_pauseOnHoverRow->setVisible(m_model.showsAutoCloseRows());
    m_sensitivityRow->setVisible(m_model.showsSwipeRows());
    m_trackpadSection->setVisible(m_model.showsSwipeRows());
}
