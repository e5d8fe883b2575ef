#include "Shared/Components/RecorderRowParts.h"

#include "Shared/Components/PlainTextLabel.h"
#include "Shared/Components/ShortcutButtonStyle.h"
#include "Shared/Components/ShortcutValidationFrame.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>

namespace RecorderRowParts {

QLabel* text(const QString& text, int pixelSize, int weight, QColor colour, QWidget* parent)
{
    auto* label = new PlainTextLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    if (colour.isValid())
        setTextColour(label, colour);
    return label;
}

QLabel* symbol(const QString& name, int size, int frameWidth, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(tintedSymbol(name, size, secondaryLabel(parent), parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(frameWidth);
    return label;
}

QCheckBox* toggle(QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    box->setText(QString());
    return box;
}

QLabel* columnText(const QString& content, int pixelSize, int weight, QColor colour, QWidget* parent)
{
    QLabel* label = text(content, pixelSize, weight, colour, parent);
    label->setWordWrap(true);
    label->setMinimumWidth(32);
    return label;
}

void setToggleCaption(QLabel* caption, bool on)
{
    caption->setText(on ? L10n::Common::on() : L10n::Common::off());
}

void setRowOpacity(QWidget* row, double opacity)
{
    if (opacity >= 1) {
        row->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(row->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(row);
        row->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

QColor secondaryLabel(const QWidget* widget)
{
    return ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(widget->palette());
}

QColor accent(const QWidget* widget)
{
    return ColorToken{ColorToken::Source::accent, 1}.resolve(widget->palette());
}

}  // namespace RecorderRowParts

RecorderControls RecorderControls::add(QHBoxLayout* row, QWidget* owner, ShortcutValidationHighlight& highlight, QWidget* keyFace,
                                       const Options& options)
{
    using namespace RecorderRowParts;
    RecorderControls c;
    c.button = new ShortcutKeycapButton(owner);
    c.recordingFace = text(options.recordingText, 12, QFont::Medium, accent(owner), c.button);
    c.recordingFace->setAlignment(Qt::AlignCenter);
    c.recordingFace->setMinimumWidth(options.recordingMinWidth);
    c.emptyFace = new EmptyShortcutCTAView(options.emptyTitle, options.emptyMinWidth, c.button);
    c.keyFace = keyFace;
    keyFace->setParent(c.button);
    for (QWidget* face : {static_cast<QWidget*>(c.recordingFace), static_cast<QWidget*>(c.emptyFace), keyFace})
        face->hide();
    row->addWidget(new ShortcutValidationFrame(c.button, highlight, owner), 0, Qt::AlignVCenter);
    c.reset = new ShortcutResetButton(owner);
    row->addWidget(c.reset, 0, Qt::AlignVCenter);
    if (options.withToggle) {
        auto* toggleRow = new QHBoxLayout;
        toggleRow->setSpacing(6);
        c.toggleCaption = text({}, 11, QFont::Normal, secondaryLabel(owner), owner);
        c.toggle = RecorderRowParts::toggle(owner);
        toggleRow->addWidget(c.toggleCaption);
        toggleRow->addWidget(c.toggle);
        row->addLayout(toggleRow);
    }
    return c;
}

void RecorderControls::update(QWidget* row, const State& state) const
{
    button->setRecording(state.isRecording);
    if (!state.recordingText.isEmpty() && recordingFace->text() != state.recordingText) {
        recordingFace->setText(state.recordingText);
        // A refusal's reason is longer than "Press keys...": the button grows to show it whole.
        button->updateGeometry();
    }
    button->setContent(state.isRecording ? recordingFace : state.hasKey ? keyFace : static_cast<QWidget*>(emptyFace));
    button->setEnabled(state.isInteractionEnabled);
    button->setToolTip(state.toolTip);
    reset->setEnabled(state.isResetEnabled);
    if (toggle) {
        const QSignalBlocker block(toggle);
        toggle->setChecked(state.isInteractionEnabled);
        RecorderRowParts::setToggleCaption(toggleCaption, state.isInteractionEnabled);
    }
    RecorderRowParts::setRowOpacity(row, state.opacity);
}
