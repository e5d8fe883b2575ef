#include "Shared/Components/ShortcutRecorderView.h"

#include "Shared/Components/KeyCapView.h"
#include "Shared/Components/RecorderRowParts.h"
#include "Shared/Components/ShortcutButtonStyle.h"
#include "Shared/Components/ShortcutRecorderModel.h"
#include "Shared/Components/ShortcutValidationHighlight.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Localization/Texts/ShortcutRecorder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace RecorderRowParts;

ShortcutRecorderView::ShortcutRecorderView(ShortcutRecorderModel& model, DelayScheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_model(&model)
{
    const auto& fields = model.fields();
    m_highlight = new ShortcutValidationHighlight(fields.validationIssue, scheduler, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    row->addWidget(symbol(fields.icon, 20, 28, this), 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(columnText(fields.label, 13, QFont::Medium, {}, this));
    if (!fields.description.isEmpty())
        column->addWidget(columnText(fields.description, 11, QFont::Normal, secondaryLabel(this), this));
    if (fields.footnote)
        column->addWidget(columnText(*fields.footnote, 10, QFont::Normal, secondaryLabel(this), this));
    row->addLayout(column, 1);

    m_keyCaps = new KeyCapGroupView({}, 12, this);
    m_controls = RecorderControls::add(row, this, *m_highlight, m_keyCaps,
                                       {.recordingText = L10n::ShortcutRecorder::pressKeys(),
                                        .recordingMinWidth = 100,
                                        .emptyTitle = L10n::PreferencesShortcuts::setShortcut(),
                                        .emptyMinWidth = 104,
                                        .withToggle = model.hasToggle()});
    if (m_controls.toggle)
        connect(m_controls.toggle, &QCheckBox::toggled, &model, &ShortcutRecorderModel::setEnabled);
    connect(m_controls.button, &QAbstractButton::clicked, &model, &ShortcutRecorderModel::startRecording);
    connect(m_controls.reset, &QAbstractButton::clicked, &model, &ShortcutRecorderModel::resetToDefault);
    connect(&model, &ShortcutRecorderModel::changed, this, &ShortcutRecorderView::refresh);
    refresh();
}

ShortcutRecorderView::~ShortcutRecorderView()
{
    if (!m_model)
        return;
    disconnect(m_model, nullptr, this, nullptr);
    m_model->stopRecording();
}

QStringList ShortcutRecorderView::shownKeyCaps() const
{
    return m_keyCaps->parts();
}

void ShortcutRecorderView::hideEvent(QHideEvent*)
{
    if (m_model)
        m_model->stopRecording();
}

void ShortcutRecorderView::refresh()
{
    if (!m_model)
        return;
    const auto& fields = m_model->fields();
    m_highlight->setIssue(fields.validationIssue);
    if (fields.shortcut)
        m_keyCaps->setParts(fields.boundKeyCaps ? *fields.boundKeyCaps : fields.shortcut->displayParts());
    m_controls.update(this, {.isRecording = m_model->isRecording(),
                             .recordingText = m_model->recordingText(),
                             .hasKey = fields.shortcut.has_value(),
                             .isInteractionEnabled = m_model->isInteractionEnabled(),
                             .toolTip = m_model->buttonToolTip(),
                             .isResetEnabled = !m_model->isResetDisabled(),
                             .opacity = m_model->rowOpacity()});
}
