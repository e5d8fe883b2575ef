#include "Shared/Components/SingleKeyRecorderView.h"

#include "Shared/Components/KeyCapView.h"
#include "Shared/Components/RecorderRowParts.h"
#include "Shared/Components/ShortcutButtonStyle.h"
#include "Shared/Components/ShortcutValidationHighlight.h"
#include "Shared/Components/SingleKeyRecorderModel.h"
#include "Shared/Extensions/WidgetVisibility.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace RecorderRowParts;

namespace {

// A capsule of the badge colour at 15 % behind its label.
class BadgeCapsule final : public QLabel {
public:
    BadgeCapsule(const AnnotationToolBadge& badge, QWidget* parent) : QLabel(badge.label, parent), m_colour(badge.color)
    {
        setTextFormat(Qt::PlainText);
        QFont font = this->font();
        font.setPixelSize(9);
        font.setWeight(QFont::Medium);
        setFont(font);
        setTextColour(this, m_colour);
        setContentsMargins(5, 1, 5, 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = m_colour;
        fill.setAlphaF(0.15f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
        painter.end();
        QLabel::paintEvent(event);
    }

private:
    QColor m_colour;
};

}  // namespace

SingleKeyRecorderView::SingleKeyRecorderView(SingleKeyRecorderModel& model, DelayScheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_model(&model)
{
    const auto& fields = model.fields();
    m_highlight = new ShortcutValidationHighlight(fields.validationIssue, scheduler, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(12);
    row->addWidget(symbol(fields.toolIcon, 18, 24, this), 0, Qt::AlignVCenter);

    auto* nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(4);
    auto* name = text(fields.toolName, 13, QFont::Normal, {}, this);
    name->setMinimumWidth(100);
    nameColumn->addWidget(name);
    auto* badgeRow = new QHBoxLayout;
    badgeRow->setSpacing(4);
    for (const auto& badge : badges(fields.context))
        badgeRow->addWidget(new BadgeCapsule(badge, this));
    badgeRow->addStretch(1);
    nameColumn->addLayout(badgeRow);
    row->addLayout(nameColumn);
    row->addStretch(1);

    // The conflict note: a warning triangle and "Used by …", in the caption style, orange.
    const QColor orange(255, 149, 0);
    m_conflict = new QWidget(this);
    auto* note = new QHBoxLayout(m_conflict);
    note->setContentsMargins(0, 0, 0, 0);
    note->setSpacing(3);
    auto* warning = new QLabel(m_conflict);
    warning->setPixmap(tintedSymbol(QStringLiteral("exclamationmark.triangle"), 11, orange, devicePixelRatioF()));
    note->addWidget(warning, 0, Qt::AlignVCenter);
    m_conflictText = text({}, 11, QFont::Normal, orange, m_conflict);
    note->addWidget(m_conflictText, 0, Qt::AlignVCenter);
    row->addWidget(m_conflict, 0, Qt::AlignVCenter);
    m_keyCap = new KeyCapView({}, 12, this);
    m_controls = RecorderControls::add(row, this, *m_highlight, m_keyCap,
                                       {.recordingText = QStringLiteral("..."),
                                        .recordingMinWidth = 40,
                                        .emptyTitle = L10n::PreferencesShortcuts::setKey(),
                                        .emptyMinWidth = 72});
    connect(m_controls.toggle, &QCheckBox::toggled, &model, &SingleKeyRecorderModel::setEnabled);
    connect(m_controls.button, &QAbstractButton::clicked, &model, &SingleKeyRecorderModel::startRecording);
    connect(m_controls.reset, &QAbstractButton::clicked, &model, &SingleKeyRecorderModel::resetToDefault);
    connect(&model, &SingleKeyRecorderModel::changed, this, &SingleKeyRecorderView::refresh);
    refresh();
}

SingleKeyRecorderView::~SingleKeyRecorderView()
{
    if (!m_model)
        return;
    disconnect(m_model, nullptr, this, nullptr);
    m_model->stopRecording();
}

void SingleKeyRecorderView::hideEvent(QHideEvent*)
{
    if (m_model)
        m_model->stopRecording();
}

void SingleKeyRecorderView::refresh()
{
    if (!m_model)
        return;
    const auto& fields = m_model->fields();
    m_highlight->setIssue(fields.validationIssue);
    const auto note = m_model->conflictNote();
    m_conflictText->setText(note.value_or(QString()));
    setVisibleIfChanged(m_conflict, note.has_value());
    const auto cap = m_model->keyCapText();
    if (cap)
        m_keyCap->setSymbol(*cap);
    m_controls.update(this, {.isRecording = m_model->isRecording(),
                             .hasKey = cap.has_value(),
                             .isInteractionEnabled = fields.isEnabled,
                             .toolTip = m_model->buttonToolTip(),
                             .isResetEnabled = !m_model->isResetDisabled(),
                             .opacity = m_model->rowOpacity()});
}
