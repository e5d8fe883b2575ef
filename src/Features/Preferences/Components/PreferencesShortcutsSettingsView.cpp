#include "Features/Preferences/Components/PreferencesShortcutsSettingsView.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Components/PreferencesQuickAccessActionShortcutsSection.h"
#include "Features/Preferences/Models/CaptureOverlayShortcutRecorderModel.h"
#include "Features/Preferences/Models/PreferencesShortcutsSettingsModel.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Shared/Components/KeyCapView.h"
#include "Shared/Components/PlainTextLabel.h"
#include "Shared/Components/RecorderRowParts.h"
#include "Shared/Components/SettingRow.h"
#include "Shared/Components/ShortcutButtonStyle.h"
#include "Shared/Components/ShortcutRecorderModel.h"
#include "Shared/Components/ShortcutRecorderView.h"
#include "Shared/Components/ShortcutValidationHighlight.h"
#include "Shared/Components/SingleKeyRecorderModel.h"
#include "Shared/Components/SingleKeyRecorderView.h"
#include "Shared/Extensions/WidgetVisibility.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Onboarding.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Localization/Texts/ShortcutOverlay.h"
#include "Shared/Localization/Texts/ShortcutRecorder.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QWindow>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace RecorderRowParts;
using Kind = GlobalShortcutKind;

// --- Fixed shortcuts

namespace ReadOnlyShortcut {

QStringList parts(const QString& shortcut)
{
    return shortcut.split(u' ', Qt::SkipEmptyParts);
}

bool usesKeyCaps(const QStringList& parts)
{
    static const QStringList modifiers{u"Ctrl"_s, u"Shift"_s, u"Alt"_s, u"Super"_s};
    return std::ranges::count_if(parts, [](const QString& part) { return !modifiers.contains(part); }) < 2;
}

std::vector<Row> editorReference()
{
    namespace O = L10n::ShortcutOverlay;
    const QString arrows = u"arrow.up.arrow.down.arrow.left.arrow.right"_s;
    return {
        {u"square.and.arrow.down"_s, O::saveDone(), u"Ctrl S"_s},
        {u"square.and.arrow.down.on.square"_s, O::saveAs(), u"Ctrl Shift S"_s},
        {u"arrow.uturn.backward"_s, O::undo(), u"Ctrl Z"_s},
        {u"arrow.uturn.forward"_s, O::redo(), u"Ctrl Shift Z"_s},
        {u"trash"_s, O::deleteAnnotation(), u"Backspace"_s},
        {u"escape"_s, O::cancelDeselect(), u"Esc"_s},
        {u"return"_s, O::confirmCrop(), u"Return"_s},
        {arrows, O::nudgeAnnotation(), u"← → ↑ ↓"_s},
        {arrows, O::nudgeTenPixels(), u"Shift ← → ↑ ↓"_s},
    };
}

}  // namespace ReadOnlyShortcut

namespace {

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = RecorderRowParts::text(text, 11, QFont::Normal, secondaryLabel(parent), parent);
    label->setWordWrap(true);
    return label;
}

class RoundedBox final : public QWidget {
public:
    RoundedBox(QColor fill, qreal radius, QWidget* parent) : QWidget(parent), m_fill(fill), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        if (m_radius < 0)
            painter.drawEllipse(rect());
        else
            painter.drawRoundedRect(rect(), m_radius, m_radius);
    }

private:
    QColor m_fill;
    qreal m_radius;
};

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

// A section: the header (title, and a borderless Reset when given) over a framed group.
struct Section {
    QWidget* widget = nullptr;
    QVBoxLayout* rows = nullptr;
    QLabel* title = nullptr;
    QHBoxLayout* header = nullptr;
};

Section addSection(QVBoxLayout* form, const QString& title, std::function<void()> reset = {})
{
    auto* widget = new QWidget;
    auto* outer = new QVBoxLayout(widget);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    auto* label = new PlainTextLabel(title, widget);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    header->addWidget(label);
    header->addStretch(1);
    if (reset) {
        auto* button = new QPushButton(L10n::Common::reset(), widget);
        button->setFlat(true);
        QFont small = button->font();
        small.setPointSizeF(small.pointSizeF() - 1);
        button->setFont(small);
        QObject::connect(button, &QPushButton::clicked, widget, std::move(reset));
        header->addWidget(button);
    }
    outer->addLayout(header);
    auto* group = PreferencesPaneLayout::addGroup(outer, QString());
    // addGroup puts an empty header label first; the title above stands for it.
    if (auto* empty = outer->itemAt(1)->widget())
        empty->hide();
    form->addWidget(widget);
    return {widget, group, label, header};
}

// A symbol of `size` points, tinted when `tint` is valid.
QLabel* symbolIn(const QString& name, int size, QWidget* parent, QColor tint = {})
{
    auto* label = new QLabel(parent);
    label->setPixmap(tint.isValid() ? tintedSymbol(name, size, tint, parent->devicePixelRatioF())
                                    : SymbolIcon::named(name).pixmap(size, size));
    label->setFixedSize(size + 4, size + 4);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The status section's header: its symbol before the title, both in `tint`.
void tintHeader(const Section& section, const QString& symbol, QColor tint)
{
    QPalette palette = section.title->palette();
    palette.setColor(QPalette::WindowText, tint);
    section.title->setPalette(palette);
    section.header->insertWidget(0, symbolIn(symbol, 13, section.widget, tint));
}

}  // namespace

// --- Rows

ReadOnlyShortcutRow::ReadOnlyShortcutRow(const ReadOnlyShortcut::Row& row, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(12);
    layout->addWidget(symbol(row.icon, 18, 24, this));
    auto* label = new PlainTextLabel(row.label, this);
    label->setMinimumWidth(100);
    layout->addWidget(label);
    layout->addStretch(1);
    const QStringList parts = ReadOnlyShortcut::parts(row.shortcut);
    if (ReadOnlyShortcut::usesKeyCaps(parts)) {
        m_keyCaps = new KeyCapGroupView(parts, 12, this);
        layout->addWidget(m_keyCaps);
        return;
    }
    auto* box = new RoundedBox(withAlpha(Qt::gray, 0.1), 6, this);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(12, 6, 12, 6);
    m_text = new PlainTextLabel(row.shortcut, box);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, secondaryLabel(this));
    m_text->setPalette(palette);
    boxLayout->addWidget(m_text);
    layout->addWidget(box);
}

PreferencesGuideStep::PreferencesGuideStep(const QString& step, const QString& text, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const QColor orange = PreferencesPaneLayout::orange();
    auto* badge = new RoundedBox(withAlpha(orange, 0.15), -1, this);
    badge->setFixedSize(18, 18);
    auto* badgeLayout = new QHBoxLayout(badge);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    auto* number = RecorderRowParts::text(step, 10, QFont::Bold, orange, badge);
    number->setAlignment(Qt::AlignCenter);
    badgeLayout->addWidget(number);
    layout->addWidget(badge);
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::MarkdownText);
    m_text->setText(text);
    m_text->setWordWrap(true);
    layout->addWidget(m_text, 1);
}

CaptureOverlayShortcutRecorderRow::CaptureOverlayShortcutRecorderRow(CaptureOverlayShortcutRecorderModel& model,
                                                                     DelayScheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_model(&model), m_controls(std::make_unique<RecorderControls>())
{
    const auto& fields = model.fields();
    m_highlight = new ShortcutValidationHighlight(fields.validationIssue, scheduler, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    row->addWidget(symbol(u"macwindow"_s, 20, 28, this), 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(columnText(fields.label, 13, QFont::Medium, {}, this));
    column->addWidget(columnText(fields.description, 11, QFont::Normal, secondaryLabel(this), this));
    row->addLayout(column, 1);
    m_keyCaps = new KeyCapGroupView({}, 12, this);
    *m_controls = RecorderControls::add(row, this, *m_highlight, m_keyCaps,
                                        {.recordingText = L10n::ShortcutRecorder::pressKeys(),
                                         .recordingMinWidth = 100,
                                         .emptyTitle = L10n::PreferencesShortcuts::setKey(),
                                         .emptyMinWidth = 72,
                                         .withToggle = true});
    connect(m_controls->toggle, &QCheckBox::toggled, &model, &CaptureOverlayShortcutRecorderModel::setEnabled);
    connect(m_controls->button, &QAbstractButton::clicked, &model, &CaptureOverlayShortcutRecorderModel::startRecording);
    connect(m_controls->reset, &QAbstractButton::clicked, &model, &CaptureOverlayShortcutRecorderModel::resetToDefault);
    connect(&model, &CaptureOverlayShortcutRecorderModel::changed, this, &CaptureOverlayShortcutRecorderRow::refresh);
    connect(&model, &QObject::destroyed, this, [this] { m_model = nullptr; });
    refresh();
}

CaptureOverlayShortcutRecorderRow::~CaptureOverlayShortcutRecorderRow()
{
    if (m_model) {
        disconnect(m_model, nullptr, this, nullptr);
        m_model->stopRecording();
    }
}

QWidget* CaptureOverlayShortcutRecorderRow::recordButton() const
{
    return m_controls->button;
}

QWidget* CaptureOverlayShortcutRecorderRow::toggle() const
{
    return m_controls->toggle;
}

void CaptureOverlayShortcutRecorderRow::hideEvent(QHideEvent*)
{
    if (m_model)
        m_model->stopRecording();
}

void CaptureOverlayShortcutRecorderRow::refresh()
{
    if (!m_model)
        return;
    const auto& fields = m_model->fields();
    m_highlight->setIssue(fields.validationIssue);
    m_keyCaps->setParts(m_model->keyCapParts());
    {
        const QSignalBlocker block(m_controls->toggle);
        m_controls->toggle->setChecked(fields.isEnabled);
    }
    m_controls->update(this, {.isRecording = m_model->isRecording(),
                              .hasKey = fields.shortcut.has_value(),
                              .isInteractionEnabled = fields.isEnabled,
                              .toolTip = m_model->buttonToolTip(),
                              .isResetEnabled = !m_model->isResetDisabled(),
                              .opacity = m_model->rowOpacity()});
}

// --- The pane

namespace {

// Builds the rows of the pane over its model; each row registers how it follows the model.
class PaneBuilder {
public:
    PaneBuilder(PreferencesShortcutsSettingsView::Parts& parts, std::vector<std::function<void()>>& refreshers, QObject* owner)
        : m_parts(parts), m_model(parts.model), m_refreshers(refreshers), m_owner(owner)
    {
    }

    void globalRow(QVBoxLayout* rows, Kind kind, const QString& icon, const QString& description,
                   std::optional<QString> footnote = std::nullopt, std::optional<QString> label = std::nullopt)
    {
        auto* row = new ShortcutRecorderModel(
            {.label = label.value_or(displayName(kind)),
             .icon = icon,
             .description = description,
             .footnote = std::move(footnote),
             .shortcut = m_model.globalShortcut(kind),
             .boundKeyCaps = m_model.desktopBoundKey(kind),
             .defaultShortcut = PreferencesShortcutsSettingsModel::defaultShortcut(kind),
             .isEnabled = m_model.isGlobalEnabled(kind),
             .validationIssue = m_model.globalIssue(kind),
             .onShortcutChanged = [model = &m_model, kind](std::optional<ShortcutConfig> s) {
                 return model->handleGlobalShortcutChange(s, kind);
             }},
            m_parts.suppression, RecorderKeyListener::install, m_owner);
        auto* view = new ShortcutRecorderView(*row, m_parts.scheduler);
        QObject::connect(view->toggle(), &QCheckBox::toggled, m_owner,
                         [model = &m_model, kind](bool on) { model->setGlobalEnabled(kind, on); });
        rows->addWidget(view);
        m_refreshers.push_back([row, model = &m_model, kind] {
            row->setShortcut(model->globalShortcut(kind));
            row->setBoundKeyCaps(model->desktopBoundKey(kind));
            row->setValidationIssue(model->globalIssue(kind));
            row->setEnabled(model->isGlobalEnabled(kind));
        });
    }

    void overlayRow(QVBoxLayout* rows, CaptureOverlayShortcutKind kind, const QString& label, const QString& description)
    {
        const Kind parent = PreferencesShortcutsSettingsModel::parentKind(kind);
        auto* row = new CaptureOverlayShortcutRecorderModel(
            {.label = label,
             .description = description,
             .shortcut = m_model.overlayShortcut(kind),
             .defaultShortcut = AreaSelectionOverlayShortcut{},
             .isEnabled = m_model.isGlobalEnabled(parent),
             .validationIssue = m_model.overlayIssue(kind),
             .onShortcutChanged = [model = &m_model, kind](std::optional<AreaSelectionOverlayShortcut> s) {
                 return model->handleCaptureOverlayShortcutChange(s, kind);
             }},
            m_parts.suppression, RecorderKeyListener::install, m_owner);
        auto* view = new CaptureOverlayShortcutRecorderRow(*row, m_parts.scheduler);
        // The overlay row shares its parent kind's switch.
        QObject::connect(static_cast<QCheckBox*>(view->toggle()), &QCheckBox::toggled, m_owner,
                         [model = &m_model, parent](bool on) { model->setGlobalEnabled(parent, on); });
        rows->addWidget(view);
        m_refreshers.push_back([row, model = &m_model, kind, parent] {
            row->setShortcut(model->overlayShortcut(kind));
            row->setValidationIssue(model->overlayIssue(kind));
            row->setEnabled(model->isGlobalEnabled(parent));
        });
    }

    // A recorder over functions of the model.
    void plainRow(QVBoxLayout* rows, ShortcutRecorderModel::Fields fields, std::function<std::optional<ShortcutConfig>()> shortcut,
                  std::function<bool()> enabled, std::function<void(bool)> setEnabled,
                  std::function<std::optional<ShortcutValidationIssue>()> issue, std::function<bool()> editable = {})
    {
        fields.shortcut = shortcut();
        fields.isEnabled = enabled();
        fields.validationIssue = issue ? issue() : std::nullopt;
        auto* row = new ShortcutRecorderModel(std::move(fields), m_parts.suppression, RecorderKeyListener::install, m_owner);
        auto* view = new ShortcutRecorderView(*row, m_parts.scheduler);
        QObject::connect(view->toggle(), &QCheckBox::toggled, m_owner, setEnabled);
        rows->addWidget(view);
        m_refreshers.push_back([row, view, shortcut, enabled, issue, editable] {
            row->setShortcut(shortcut());
            row->setValidationIssue(issue ? issue() : std::nullopt);
            row->setEnabled(enabled());
            if (editable) {
                view->setEnabled(editable());
                RecorderRowParts::setRowOpacity(view, editable() ? 1.0 : 0.6);
            }
        });
    }

    void toolRow(QVBoxLayout* rows, AnnotationToolType tool)
    {
        const auto conflictName = [model = &m_model, tool]() -> std::optional<QString> {
            const auto other = model->conflictForTool(tool);
            return other ? std::optional(displayName(*other)) : std::nullopt;
        };
        const QChar fallback = defaultShortcut(tool);
        auto* row = new SingleKeyRecorderModel(
            {.toolIcon = icon(tool).toString(),
             .toolName = displayName(tool),
             .shortcut = m_model.toolKey(tool),
             .isEnabled = m_model.isToolEnabled(tool),
             .validationIssue = m_model.toolIssue(tool),
             .onChanged = [model = &m_model, tool](std::optional<QChar> key) { return model->handleAnnotateToolShortcutChange(key, tool); },
             .conflictingToolName = conflictName(),
             .context = PreferencesShortcutsSettingsModel::toolContext(tool),
             .defaultShortcut = fallback},
            m_parts.suppression, SingleKeyRecorderModel::currentLayout, RecorderKeyListener::install, m_owner);
        auto* view = new SingleKeyRecorderView(*row, m_parts.scheduler);
        QObject::connect(view->toggle(), &QCheckBox::toggled, m_owner, [model = &m_model, tool](bool on) { model->setToolEnabled(tool, on); });
        rows->addWidget(view);
        m_refreshers.push_back([row, model = &m_model, tool, conflictName] {
            row->setShortcut(model->toolKey(tool));
            row->setValidationIssue(model->toolIssue(tool));
            row->setEnabled(model->isToolEnabled(tool));
            row->setConflictingToolName(conflictName());
        });
    }

private:
    PreferencesShortcutsSettingsView::Parts& m_parts;
    PreferencesShortcutsSettingsModel& m_model;
    std::vector<std::function<void()>>& m_refreshers;
    QObject* m_owner;
};

QPushButton* refreshButton(PreferencesShortcutsSettingsModel& model, const QString& text, std::vector<std::function<void()>>& refreshers,
                           QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    if (text.isEmpty())
        button->setFlat(true);
    QObject::connect(button, &QPushButton::clicked, &model, &PreferencesShortcutsSettingsModel::refreshSystemConflict);
    // The icon turns a full circle every 0.8 s while a re-check is pending.
    auto* spin = new QVariantAnimation(button);
    spin->setStartValue(0.0);
    spin->setEndValue(360.0);
    spin->setDuration(800);
    spin->setLoopCount(-1);
    const auto paintIcon = [button, &model](double degrees) {
        const QPixmap symbol = SymbolIcon::named(model.refreshSymbol()).pixmap(12, 12);
        QPixmap turned(symbol.size());
        turned.fill(Qt::transparent);
        QPainter painter(&turned);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(turned.width() / 2.0, turned.height() / 2.0);
        painter.rotate(degrees);
        painter.drawPixmap(-symbol.width() / 2, -symbol.height() / 2, symbol);
        painter.end();
        button->setIcon(QIcon(turned));
    };
    QObject::connect(spin, &QVariantAnimation::valueChanged, button, [paintIcon](const QVariant& value) { paintIcon(value.toDouble()); });
    refreshers.push_back([spin, paintIcon, &model] {
        if (model.isRefreshingConflict()) {
            if (spin->state() != QAbstractAnimation::Running)
                spin->start();
            return;
        }
        spin->stop();
        paintIcon(0);
    });
    return button;
}

}  // namespace

PreferencesShortcutsSettingsView::PreferencesShortcutsSettingsView(Parts parts, QWidget* parent) : QWidget(parent), m_parts(parts)
{
    namespace PS = L10n::PreferencesShortcuts;
    auto& model = m_parts.model;
    PaneBuilder build(m_parts, m_refreshers, this);

    auto* content = new QWidget;
    m_content = content;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(20, 20, 20, 20);

    // Status: the all-clear or the clash banner.
    m_status = new QWidget(content);
    auto* statusLayout = new QVBoxLayout(m_status);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    form->addWidget(m_status);
    {
        const QColor green = PreferencesPaneLayout::green(), orange = PreferencesPaneLayout::orange();
        // A "System shortcuts" section with one row: a tinted symbol, a title over its caption, a refresh button.
        const auto statusSection = [&](const QString& headerSymbol, const QString& rowSymbol, const QColor& tint,
                                       const QString& title, const QString& description) {
            auto section = addSection(statusLayout, PS::systemShortcuts());
            tintHeader(section, headerSymbol, tint);
            auto* row = new QHBoxLayout;
            row->setSpacing(10);
            row->addWidget(symbolIn(rowSymbol, 18, section.widget, tint));
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            QLabel* titleLabel = text(title, 13, QFont::DemiBold, {}, section.widget);
            titleLabel->setWordWrap(true);
            texts->addWidget(titleLabel);
            texts->addWidget(caption(description, section.widget));
            row->addLayout(texts, 1);
            row->addWidget(refreshButton(model, QString(), m_refreshers, section.widget));
            section.rows->addLayout(row);
            return section;
        };
        auto clear = statusSection(u"checkmark.seal.fill"_s, u"checkmark.circle.fill"_s, green, PS::noConflictsDetected(),
                                   PS::noConflictsDescription());
        // No clash found because the desktop's screenshot shortcuts could not be read.
        auto unchecked = statusSection(u"questionmark.circle"_s, u"questionmark.circle"_s, orange, PS::conflictsUnchecked(),
                                       PS::conflictsUncheckedDescription());

        auto banner = addSection(statusLayout, PS::actionRequired());
        tintHeader(banner, u"exclamationmark.circle.fill"_s, orange);
        auto* head = new QHBoxLayout;
        head->setSpacing(10);
        head->addWidget(symbolIn(u"exclamationmark.triangle.fill"_s, 18, banner.widget, orange));
        auto* headTexts = new QVBoxLayout;
        headTexts->setSpacing(2);
        headTexts->addWidget(text(PS::systemConflictTitle(), 13, QFont::DemiBold, {}, banner.widget));
        headTexts->addWidget(caption(PS::systemConflictDescription(), banner.widget));
        head->addLayout(headTexts, 1);
        banner.rows->addLayout(head);
        // The guide's formatted steps are laid out only once a clash shows the banner.
        const int guideIndex = banner.rows->count();
        const auto addGuide = [rows = banner.rows, parent = banner.widget, guideIndex] {
            auto* guide = new RoundedBox(withAlpha(PreferencesPaneLayout::orange(), 0.06), 8, parent);
            auto* guideLayout = new QVBoxLayout(guide);
            guideLayout->setContentsMargins(10, 10, 10, 10);
            guideLayout->setSpacing(6);
            guideLayout->addWidget(text(PS::howToDisable(), 10, QFont::DemiBold, secondaryLabel(guide), guide));
            guideLayout->addWidget(new PreferencesGuideStep(u"1"_s, L10n::Onboarding::guideStep1(), guide));
            guideLayout->addWidget(new PreferencesGuideStep(u"2"_s, L10n::Onboarding::guideStep2(), guide));
            guideLayout->addWidget(new PreferencesGuideStep(u"3"_s, L10n::Onboarding::guideStep3(), guide));
            rows->insertWidget(guideIndex, guide);
        };
        auto* buttons = new QHBoxLayout;
        auto* settings = new QPushButton(SymbolIcon::named(u"gear"_s), PS::openKeyboardShortcutsSettings(), banner.widget);
        connect(settings, &QPushButton::clicked, this, [this] {
            if (!m_parts.model.openSystemKeyboardSettings())
                m_parts.dialogs.runAlert(window(), {.style = AnnotateAlertRequest::Style::informational,
                                                    .message = L10n::PreferencesShortcuts::keyboardSettingsUnavailable(),
                                                    .buttons = {L10n::Common::ok()}});
        });
        buttons->addWidget(settings);
        buttons->addWidget(refreshButton(model, L10n::Common::refresh(), m_refreshers, banner.widget));
        buttons->addStretch(1);
        banner.rows->addLayout(buttons);
        // A desktop without global shortcuts for programs: the commands to bind there instead.
        auto notOffered = addSection(statusLayout, PS::systemShortcuts());
        tintHeader(notOffered, u"exclamationmark.circle.fill"_s, orange);
        QLabel* notOfferedTitle = text(PS::hotKeysNotOffered(), 13, QFont::DemiBold, {}, notOffered.widget);
        notOfferedTitle->setWordWrap(true);
        notOffered.rows->addWidget(notOfferedTitle);
        notOffered.rows->addWidget(caption(PS::hotKeysNotOfferedDescription(), notOffered.widget));
        if (m_parts.commandLineFor) {
            auto* commands = new QGridLayout;
            commands->setHorizontalSpacing(12);
            commands->setVerticalSpacing(4);
            for (const auto& info : kGlobalShortcutKinds) {
                const QString command = m_parts.commandLineFor(info.kind);
                if (command.isEmpty())
                    continue;
                const int line = commands->rowCount();
                commands->addWidget(caption(displayName(info.kind), notOffered.widget), line, 0);
                auto* commandLabel = new QLabel(command, notOffered.widget);
                commandLabel->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
                commandLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
                commands->addWidget(commandLabel, line, 1);
            }
            commands->setColumnStretch(1, 1);
            notOffered.rows->addLayout(commands);
        }
        m_refreshers.push_back([&model, clear = clear.widget, unchecked = unchecked.widget, banner = banner.widget,
                                notOffered = notOffered.widget, addGuide, guided = false]() mutable {
            const bool offered = model.desktopOffersHotKeys();
            if (offered && model.hasSystemConflict() && !guided) {
                addGuide();
                guided = true;
            }
            const bool noClash = offered && !model.hasSystemConflict();
            setVisibleIfChanged(clear, noClash && !model.isSystemConflictUnchecked());
            setVisibleIfChanged(unchecked, noClash && model.isSystemConflictUnchecked());
            setVisibleIfChanged(banner, offered && model.hasSystemConflict());
            setVisibleIfChanged(notOffered, !offered);
        });
    }

    // The global section with the pane-wide switch and the Fn hint.
    {
        auto global = addSection(form, PS::globalSection());
        global.rows->addWidget(caption(PS::globalSectionDescription(), global.widget));
        auto* enabled = new QCheckBox(global.widget);
        global.rows->addWidget(new SettingRow({.icon = u"keyboard"_s, .title = PS::enableShortcutsTitle(),
                                               .description = PS::enableShortcutsDescription()},
                                              enabled));
        connect(enabled, &QCheckBox::toggled, this, [this](bool on) {
            m_parts.model.setShortcutsEnabled(on);
            if (!m_parts.model.showDisableConfirmation())
                return;
            const auto answer = m_parts.dialogs.runAlert(window(), {.style = AnnotateAlertRequest::Style::warning,
                                                                    .message = L10n::PreferencesShortcuts::disableShortcutsTitle(),
                                                                    .informativeText = L10n::PreferencesShortcuts::disableShortcutsMessage(),
                                                                    .buttons = {L10n::Common::cancel(), L10n::Common::disable()},
                                                                    .defaultButton = 0,
                                                                    .escapeButton = 0,
                                                                    .destructiveButton = 1});
            if (answer.button == 1)
                m_parts.model.confirmDisable();
            else
                m_parts.model.cancelDisable();
        });
        m_refreshers.push_back([enabled, &model] {
            const QSignalBlocker block(enabled);
            enabled->setChecked(model.shortcutsEnabled());
        });
        m_fnHint = new QWidget(global.widget);
        auto* hint = new QHBoxLayout(m_fnHint);
        hint->setContentsMargins(0, 2, 0, 2);
        hint->setSpacing(10);
        hint->addWidget(symbolIn(u"exclamationmark.triangle.fill"_s, 14, m_fnHint, PreferencesPaneLayout::orange()));
        hint->addWidget(caption(PS::fnAccessibilityHint(), m_fnHint), 1);
        global.rows->addWidget(m_fnHint);
    }

    // Every shortcut section, shown while shortcuts are on.
    m_sections = new QWidget(content);
    auto* sections = new QVBoxLayout(m_sections);
    sections->setContentsMargins(0, 0, 0, 0);
    form->addWidget(m_sections);
    const auto reset = [&model](ShortcutSettingsSection section) { return [&model, section] { model.resetSection(section); }; };
    {
        auto capture = addSection(sections, PS::captureSection(), reset(ShortcutSettingsSection::capture));
        build.globalRow(capture.rows, Kind::fullscreen, u"rectangle.dashed.and.paperclip"_s, PS::captureFullscreenDescription());
        build.globalRow(capture.rows, Kind::area, u"rectangle.dashed"_s, PS::captureAreaDescription());
        build.overlayRow(capture.rows, CaptureOverlayShortcutKind::applicationCapture, PS::applicationCaptureTitle(),
                         PS::applicationCaptureDescription());
        build.globalRow(capture.rows, Kind::repeatArea, u"arrow.clockwise"_s, PS::captureRepeatAreaDescription());
        build.globalRow(capture.rows, Kind::areaAnnotate, u"pencil.and.scribble"_s, PS::captureAreaAnnotateDescription());
        build.globalRow(capture.rows, Kind::activeWindow, u"macwindow"_s, PS::captureActiveWindowDescription());
        build.globalRow(capture.rows, Kind::scrollingCapture, u"arrow.up.and.down"_s, PS::scrollingCaptureDescription());
        build.globalRow(capture.rows, Kind::objectCutout, u"person.crop.rectangle"_s, PS::objectCutoutDescription());
        build.globalRow(capture.rows, Kind::ocr, u"text.viewfinder"_s, PS::captureTextDescription());
        build.globalRow(capture.rows, Kind::smartElement, u"dot.viewfinder"_s, PS::smartElementCaptureDescription());
    }
    if (!m_parts.buildLaterSectionsAfterFirstFrame)
        buildLaterSections();
    form->addStretch(1);

    // The bar with Reset to Defaults stays below the scrolling form.
    PreferencesPaneLayout::fillWithScrollingPage(this, content);
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(20, 8, 20, 12);
    bar->addStretch(1);
    m_resetToDefaults = new QPushButton(PS::resetToDefaults(), this);
    connect(m_resetToDefaults, &QPushButton::clicked, &model, &PreferencesShortcutsSettingsModel::resetToDefaults);
    bar->addWidget(m_resetToDefaults);
    outer->addLayout(bar);

    connect(&model, &PreferencesShortcutsSettingsModel::changed, this, &PreferencesShortcutsSettingsView::refresh);
    // Whichever window becomes the focus window, the permission is read again.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, &model, &PreferencesShortcutsSettingsModel::refreshAccessibilityGranted);
    if (!m_laterSectionsBuilt)
        content->installEventFilter(this);
    refresh();
}

void PreferencesShortcutsSettingsView::buildLaterSections()
{
    namespace PS = L10n::PreferencesShortcuts;
    auto& model = m_parts.model;
    PaneBuilder build(m_parts, m_refreshers, this);
    auto* sections = static_cast<QVBoxLayout*>(m_sections->layout());
    const auto reset = [&model](ShortcutSettingsSection section) { return [&model, section] { model.resetSection(section); }; };
    {
        auto recording = addSection(sections, PS::recordingSection(), reset(ShortcutSettingsSection::recording));
        build.globalRow(recording.rows, Kind::recording, u"record.circle"_s, PS::recordVideoDescription());
        build.overlayRow(recording.rows, CaptureOverlayShortcutKind::applicationRecording, PS::applicationRecordingTitle(),
                         PS::applicationRecordingDescription());
        const QString whileRecording = PS::activeOnlyWhileRecording();
        build.globalRow(recording.rows, Kind::pauseResumeRecording, u"pause.circle"_s, PS::pauseResumeRecordingDescription(), whileRecording);
        build.globalRow(recording.rows, Kind::togglePenRecording, u"pencil.tip.crop.circle"_s, PS::togglePenRecordingDescription(),
                        whileRecording);
        build.globalRow(recording.rows, Kind::restartRecording, u"arrow.counterclockwise.circle"_s, PS::restartRecordingDescription(),
                        whileRecording);
        build.globalRow(recording.rows, Kind::deleteRecording, u"trash.circle"_s, PS::deleteRecordingDescription(), whileRecording);
    }
    {
        auto tools = addSection(sections, PS::toolsSection(), reset(ShortcutSettingsSection::tools));
        build.globalRow(tools.rows, Kind::annotate, u"pencil.and.scribble"_s, PS::openAnnotateDescription());
        build.globalRow(tools.rows, Kind::videoEditor, u"film"_s, PS::openVideoEditorDescription());
        build.globalRow(tools.rows, Kind::cloudUploads, u"icloud.and.arrow.up"_s, PS::cloudUploadsDescription());
        build.globalRow(tools.rows, Kind::uploadClipboardToCloud, u"arrow.up.doc.on.clipboard"_s,
                        L10n::string(u"preferences-shortcuts.upload-clipboard-to-cloud-description"_s,
                                     u"Upload the clipboard image to Cloud and copy its link"_s,
                                     u"Manual upload global shortcut description"_s));
        build.globalRow(tools.rows, Kind::shortcutList, u"list.bullet.rectangle"_s, PS::shortcutListDescription());
        auto* hint = caption(PS::recorderHint(), tools.widget);
        hint->setContentsMargins(0, 4, 0, 0);
        tools.rows->addWidget(hint);
    }
    {
        auto history = addSection(sections, PS::historySection(), reset(ShortcutSettingsSection::history));
        history.rows->addWidget(caption(PS::historySectionDescription(), history.widget));
        build.globalRow(history.rows, Kind::history, u"clock.arrow.circlepath"_s, PS::openHistoryDescription());
        build.plainRow(history.rows,
                       {.label = L10n::PreferencesHistory::toggleModeShortcutTitle(),
                        .icon = u"arrow.left.and.right"_s,
                        .description = L10n::PreferencesHistory::toggleModeShortcutDescription(),
                        .defaultShortcut = HistoryFloatingManager::defaultToggleModeShortcut,
                        .onShortcutChanged = [&model](std::optional<ShortcutConfig> s) { return model.handleToggleModeShortcutChange(s); }},
                       [&model] { return model.toggleModeShortcut(); }, [&model] { return model.isToggleModeShortcutEnabled(); },
                       [&model](bool on) { model.setToggleModeShortcutEnabled(on); }, {},
                       [&model] { return model.isToggleModeRowEditable(); });
    }
    {
        auto quick = addSection(sections, PS::quickAccessSection(), reset(ShortcutSettingsSection::quickAccess));
        quick.rows->addWidget(caption(PS::quickAccessSectionDescription(), quick.widget));
        build.plainRow(quick.rows,
                       {.label = PS::editLatestCapture(),
                        .icon = u"pencil.tip.crop.circle"_s,
                        .description = PS::editLatestCaptureDescription(),
                        .defaultShortcut = QuickAccessManager::defaultOpenEditorShortcut,
                        .onShortcutChanged = [&model](std::optional<ShortcutConfig> s) { return model.handleOpenEditorShortcutChange(s); }},
                       [&model] { return model.openEditorShortcut(); }, [&model] { return model.openEditorShortcutEnabled(); },
                       [&model](bool on) { model.setOpenEditorShortcutEnabled(on); }, [&model] { return model.openEditorIssue(); });
    }
    sections->addWidget(new PreferencesQuickAccessActionShortcutsSection(m_parts.cardShortcuts, m_parts.suppression, m_parts.scheduler));
    {
        auto actions = addSection(sections, L10n::ShortcutOverlay::annotateActions(), reset(ShortcutSettingsSection::annotateActions));
        actions.rows->addWidget(caption(PS::annotateActionsDescription(), actions.widget));
        using A = AnnotateActionShortcutKind;
        const std::array<std::tuple<A, QString, QString>, 5> rows{{
            {A::copyAndClose, u"doc.on.doc"_s, PS::copyAndCloseDescription()},
            {A::toggleSidebar, u"rectangle.on.rectangle"_s, QString()},
            {A::togglePin, u"pin"_s, PS::togglePinDescription()},
            {A::cloudUpload, u"icloud.and.arrow.up"_s, PS::cloudUploadDescription()},
            {A::autoRedactSensitiveData, u"shield.lefthalf.filled"_s, PS::autoRedactSensitiveDataDescription()},
        }};
        for (const auto& [kind, icon, description] : rows)
            build.plainRow(actions.rows,
                           {.label = displayName(kind),
                            .icon = icon,
                            .description = description,
                            .defaultShortcut = PreferencesShortcutsSettingsModel::defaultShortcut(kind),
                            .onShortcutChanged = [&model, kind](std::optional<ShortcutConfig> s) {
                                return model.handleAnnotateActionShortcutChange(s, kind);
                            }},
                           [&model, kind] { return model.annotateActionShortcut(kind); },
                           [&model, kind] { return model.isAnnotateActionEnabled(kind); },
                           [&model, kind](bool on) { model.setAnnotateActionEnabled(kind, on); },
                           [&model, kind] { return model.annotateActionIssue(kind); });
    }
    {
        auto keys = addSection(sections, L10n::ShortcutOverlay::annotateToolKeys(), reset(ShortcutSettingsSection::annotateToolKeys));
        keys.rows->addWidget(caption(PS::annotationToolDescription(), keys.widget));
        for (const AnnotationToolType tool : AnnotateShortcutManager::configurableTools)
            build.toolRow(keys.rows, tool);
        auto* hint = caption(PS::singleKeyHint(), keys.widget);
        hint->setContentsMargins(0, 4, 0, 0);
        keys.rows->addWidget(hint);
    }
    {
        auto reference = addSection(sections, L10n::ShortcutOverlay::annotateReference());
        reference.rows->addWidget(caption(PS::referenceDescription(), reference.widget));
        for (const auto& row : ReadOnlyShortcut::editorReference())
            reference.rows->addWidget(new ReadOnlyShortcutRow(row, reference.widget));
    }
    m_laterSectionsBuilt = true;
}

bool PreferencesShortcutsSettingsView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Paint && !m_laterSectionsBuilt) {
        m_content->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            buildLaterSections();
            refresh();
        });
    }
    return QWidget::eventFilter(watched, event);
}

PreferencesShortcutsSettingsView::~PreferencesShortcutsSettingsView()
{
    // Rows ending their recordings re-register the hot keys, which the model reports: the rows
    // are gone by then.
    disconnect(&m_parts.model, nullptr, this, nullptr);
    m_refreshers.clear();
}

void PreferencesShortcutsSettingsView::showEvent(QShowEvent* event)
{
    m_parts.model.refreshAccessibilityGranted();
    QWidget::showEvent(event);
}

void PreferencesShortcutsSettingsView::refresh()
{
    const auto& model = m_parts.model;
    setVisibleIfChanged(m_status, model.shortcutsEnabled());
    setVisibleIfChanged(m_sections, model.shortcutsEnabled());
    setVisibleIfChanged(m_fnHint, model.showsFnAccessibilityHint());
    for (const auto& refresher : m_refreshers)
        refresher();
}
