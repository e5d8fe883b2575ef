#include "Features/Preferences/Components/CloudSheetParts.h"

#include "Common/Components/AppToastSpinnerView.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Shared/Components/PlainTextLabel.h"
#include "Shared/Extensions/WindowScreenFit.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace CloudSheetParts {

namespace {

void tint(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void tint(QWidget* widget, ColorToken::Source source)
{
    tint(widget, ColorToken{source, 1}.resolve(widget->palette()));
}

} // namespace

QFont font(const QWidget* widget, double points, QFont::Weight weight)
{
    QFont sized = widget->font();
    sized.setPointSizeF(std::max(1.0, sized.pointSizeF() + (points - 13) / 2));
    sized.setWeight(weight);
    return sized;
}

QVBoxLayout* frame(QDialog* sheet, int width)
{
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setFixedWidth(width);
    return WindowScreenFit::setSheetLayout(*sheet, 24, 20);
}

QVBoxLayout* header(QWidget* sheet, const QString& symbol, int symbolSize, const QString& title, const QString& description)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    auto* icon = new QLabel(sheet);
    // A pixmap does not follow the palette: the symbol is drawn in the accent colour itself.
    icon->setPixmap(tintedSymbol(symbol, symbolSize, ColorToken{ColorToken::Source::accent, 1}.resolve(sheet->palette()),
                                 sheet->devicePixelRatioF()));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* heading = plainLabel(title, sheet);
    heading->setFont(font(heading, 13, QFont::DemiBold));
    column->addWidget(heading, 0, Qt::AlignHCenter);
    auto* text = plainLabel(description, sheet, 12);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    tint(text, ColorToken::Source::secondaryLabel);
    column->addWidget(text);
    return column;
}

QLabel* plainLabel(const QString& text, QWidget* parent, double points)
{
    auto* label = new PlainTextLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (points != 13)
        label->setFont(font(label, points));
    return label;
}

void captioned(QVBoxLayout* column, const QString& caption, QWidget* content, int gap)
{
    auto* block = new QVBoxLayout;
    block->setSpacing(gap);
    auto* title = plainLabel(caption, content->parentWidget());
    title->setFont(font(title, 11, QFont::Medium));
    tint(title, ColorToken::Source::secondaryLabel);
    title->setBuddy(content);
    block->addWidget(title);
    block->addWidget(content);
    column->addLayout(block);
}

QLineEdit* passwordField(const QString& placeholder, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(placeholder);
    return field;
}

QLabel* errorLabel(QWidget* parent)
{
    QLabel* message = plainLabel({}, parent, 11);
    message->setWordWrap(true);
    tint(message, PreferencesPaneLayout::red());
    message->hide();
    return message;
}

QPushButton* textButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setFont(font(button, 11));
    setTextColour(button, ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(button->palette()));
    return button;
}

QWidget* errorLine(QLabel*& message, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* icon = new QLabel(line);
    icon->setPixmap(tintedSymbol(u"xmark.circle.fill"_s, 12, PreferencesPaneLayout::red(), line->devicePixelRatioF()));
    message = errorLabel(line);
    message->show();
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(message, 1);
    line->hide();
    return line;
}

QPushButton* primaryButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setDefault(true);
    // As wide with the indicator as with its text.
    button->setMinimumWidth(button->sizeHint().width());
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(8, 0, 8, 0);
    // A small spinner, 16 across, in the button's text colour.
    auto* progress = new AppToastSpinnerView(ColorToken {ColorToken::Source::primaryLabel, 1}, 16, button);
    progress->setObjectName(u"busy"_s);
    progress->hide();
    row->addWidget(progress, 0, Qt::AlignCenter);
    return button;
}

void setBusy(QPushButton* button, bool busy, const QString& text)
{
    button->setText(busy ? QString() : text);
    if (auto* progress = button->findChild<AppToastSpinnerView*>(u"busy"_s))
        progress->setVisible(busy);
}

QHBoxLayout* buttonRow(QDialog* sheet, QPushButton*& cancel, QPushButton* primary)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    cancel = new QPushButton(L10n::Common::cancel(), sheet);
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, sheet, &QDialog::reject);
    row->addStretch(1);
    row->addWidget(cancel);
    row->addWidget(primary);
    row->addStretch(1);
    return row;
}

void showError(QWidget* line, QLabel* label, const std::optional<QString>& message)
{
    line->setVisible(message.has_value());
    label->setText(message.value_or(QString()));
}

void fitHeight(QDialog* sheet, int width)
{
    WindowScreenFit::fitSheetHeight(*sheet, width);
}

} // namespace CloudSheetParts
