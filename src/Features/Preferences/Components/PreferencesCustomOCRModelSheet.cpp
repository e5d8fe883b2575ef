#include "Features/Preferences/Components/PreferencesCustomOCRModelSheet.h"

#include "Common/Components/ButtonSpinner.h"

#include "Features/Preferences/Models/PreferencesCustomOCRModelSheetModel.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"
#include "Shared/Extensions/WindowScreenFit.h"
#include "Shared/Styles/DesignTokens.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The sheet's sizes are given for a 13 point system font: `points` is set relative to the
// widget's own font.
QFont sizedFont(const QWidget* widget, double points, QFont::Weight weight = QFont::Normal)
{
    QFont font = widget->font();
    font.setPointSizeF(std::max(1.0, font.pointSizeF() + (points - 13) / 2));
    font.setWeight(weight);
    return font;
}

void colour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QColor secondary(const QWidget* widget)
{
    return ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(widget->palette());
}

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// A labelled field: the label at 11 points, medium, secondary, over the control.
QVBoxLayout* field(QVBoxLayout* fields, const QString& label, QWidget* control, QWidget* parent)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    auto* title = plainLabel(label, parent);
    title->setFont(sizedFont(title, 11, QFont::Medium));
    colour(title, secondary(title));
    title->setBuddy(control);
    column->addWidget(title);
    column->addWidget(control);
    fields->addLayout(column);
    return column;
}

// A symbol at 12 points beside a wrapping message at 11, top-aligned, spacing 6.
QWidget* messageLine(QLabel*& icon, QLabel*& text, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    icon = new QLabel(line);
    icon->setFixedSize(14, 14);
    text = plainLabel({}, line);
    text->setWordWrap(true);
    text->setFont(sizedFont(text, 11));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return line;
}

void showMessage(QLabel* icon, QLabel* text, bool success, const QString& message)
{
    const QColor tint = success ? QColor(0x34, 0xc7, 0x59) : QColor(0xff, 0x3b, 0x30);
    icon->setPixmap(tintedSymbol(success ? u"checkmark.circle.fill"_s : u"xmark.circle.fill"_s, 12, tint, icon->devicePixelRatioF()));
    colour(text, tint);
    text->setText(message);
}

} // namespace

PreferencesCustomOCRModelSheet::PreferencesCustomOCRModelSheet(PreferencesCustomOCRModelSheetModel* model,
                                                               std::function<void()> onDismiss, QWidget* parent)
    : QDialog(parent), m_model(model), m_onDismiss(std::move(onDismiss))
{
    m_model->setParent(this);
    setWindowModality(Qt::WindowModal);
    const bool adding = !m_model->editing();
    setWindowTitle(adding ? L10n::PreferencesCapture::ocrModelSheetAddTitle() : L10n::PreferencesCapture::ocrModelSheetEditTitle());

    // The width is fixed. Where the screen is lower than the whole sheet, the header and the
    // fields scroll above the buttons.
    QVBoxLayout* blocks = WindowScreenFit::setSheetLayout(*this, 24, 20);

    auto* header = new QVBoxLayout;
    header->setSpacing(8);
    auto* symbol = new QLabel(this);
    symbol->setPixmap(tintedSymbol(u"server.rack"_s, 30, ColorToken{ColorToken::Source::accent, 1}.resolve(palette()), devicePixelRatioF()));
    header->addWidget(symbol, 0, Qt::AlignHCenter);
    auto* title = plainLabel(windowTitle(), this);
    title->setFont(sizedFont(title, 13, QFont::DemiBold));
    header->addWidget(title, 0, Qt::AlignHCenter);
    auto* description = plainLabel(L10n::PreferencesCapture::ocrModelSheetDescription(), this);
    description->setFont(sizedFont(description, 12));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignHCenter);
    colour(description, secondary(description));
    header->addWidget(description);
    blocks->addLayout(header);

    auto* fields = new QVBoxLayout;
    fields->setSpacing(12);
    m_name = new QLineEdit(m_model->name(), this);
    field(fields, L10n::PreferencesCapture::ocrModelSheetName(), m_name, this);
    m_baseURL = new QLineEdit(m_model->baseURL(), this);
    m_baseURL->setPlaceholderText(u"https://api.openai.com/v1"_s);
    field(fields, L10n::PreferencesCapture::ocrModelSheetBaseURL(), m_baseURL, this);
    m_modelIdentifier = new QLineEdit(m_model->modelIdentifier(), this);
    m_modelIdentifier->setPlaceholderText(u"gpt-4o-mini"_s);
    field(fields, L10n::PreferencesCapture::ocrModelSheetModelIdentifier(), m_modelIdentifier, this);
    m_apiKey = new QLineEdit(this);
    m_apiKey->setEchoMode(QLineEdit::Password);
    QVBoxLayout* keyColumn = field(fields, L10n::PreferencesCapture::ocrModelSheetAPIKey(), m_apiKey, this);
    m_keepHint = plainLabel(L10n::PreferencesCapture::ocrModelSheetAPIKeyKeepHint(), this);
    m_keepHint->setFont(sizedFont(m_keepHint, 11));
    colour(m_keepHint, secondary(m_keepHint));
    keyColumn->addWidget(m_keepHint);
    m_prompt = new QPlainTextEdit(m_model->prompt(), this);
    m_prompt->setFont(sizedFont(m_prompt, 12));
    m_prompt->setFixedHeight(60);
    m_prompt->setTabChangesFocus(true);
    field(fields, L10n::PreferencesCapture::ocrModelSheetPrompt(), m_prompt, this);
    m_testLine = messageLine(m_testIcon, m_testMessage, this);
    fields->addWidget(m_testLine);
    QLabel* saveIcon = nullptr;
    m_saveLine = messageLine(saveIcon, m_saveError, this);
    showMessage(saveIcon, m_saveError, false, {});
    fields->addWidget(m_saveLine);
    blocks->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_test = new QPushButton(L10n::PreferencesCapture::ocrModelTestConnection(), this);
    m_test->setAutoDefault(false);
    // While a test runs the button holds a small turning spinner alone, at the width it has
    // with its title, so nothing beside it moves.
    m_test->setMinimumWidth(m_test->sizeHint().width());
    m_testProgress = new ButtonSpinner(*m_test, 14, 16 * 0.7);
    m_cancel = new QPushButton(L10n::Common::cancel(), this);
    m_cancel->setAutoDefault(false);
    m_save = new QPushButton(L10n::Common::save(), this);
    m_save->setDefault(true);
    buttons->addWidget(m_test);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    WindowScreenFit::addSheetButtons(*this, buttons);

    connect(m_name, &QLineEdit::textChanged, m_model, &PreferencesCustomOCRModelSheetModel::setName);
    connect(m_baseURL, &QLineEdit::textChanged, m_model, &PreferencesCustomOCRModelSheetModel::setBaseURL);
    connect(m_modelIdentifier, &QLineEdit::textChanged, m_model, &PreferencesCustomOCRModelSheetModel::setModelIdentifier);
    connect(m_apiKey, &QLineEdit::textChanged, m_model, &PreferencesCustomOCRModelSheetModel::setAPIKey);
    connect(m_prompt, &QPlainTextEdit::textChanged, this, [this] { m_model->setPrompt(m_prompt->toPlainText()); });
    connect(m_test, &QPushButton::clicked, m_model, &PreferencesCustomOCRModelSheetModel::testConnection);
    connect(m_save, &QPushButton::clicked, m_model, &PreferencesCustomOCRModelSheetModel::save);
    connect(m_cancel, &QPushButton::clicked, this, &PreferencesCustomOCRModelSheet::reject);
    connect(m_model, &PreferencesCustomOCRModelSheetModel::changed, this, &PreferencesCustomOCRModelSheet::refresh);
    connect(m_model, &PreferencesCustomOCRModelSheetModel::dismissRequested, this, [this] {
        if (m_onDismiss)
            m_onDismiss();
    });
    refresh();
}

void PreferencesCustomOCRModelSheet::reject()
{
    if (m_onDismiss)
        m_onDismiss();
    else
        QDialog::reject();
}

void PreferencesCustomOCRModelSheet::refresh()
{
    m_keepHint->setVisible(m_model->showsKeepHint());
    m_test->setEnabled(m_model->canTest());
    m_testProgress->setRunning(m_model->isTesting());
    if (!m_model->isTesting())
        m_test->setIcon(QIcon());
    m_test->setText(m_model->isTesting() ? QString() : L10n::PreferencesCapture::ocrModelTestConnection());
    m_save->setEnabled(m_model->canSave());
    m_testLine->setVisible(m_model->testMessage().has_value());
    if (m_model->testMessage())
        showMessage(m_testIcon, m_testMessage, m_model->testSucceeded().value_or(false), *m_model->testMessage());
    m_saveLine->setVisible(m_model->saveError().has_value());
    m_saveError->setText(m_model->saveError().value_or(QString()));
    WindowScreenFit::fitSheetHeight(*this, width);
}
