#pragma once

#include <QFont>
#include <QString>

#include <optional>

class QHBoxLayout;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The building blocks of the cloud pane's sheets. Sizes are points of a 13 point system font;
// every text is plain text.
namespace CloudSheetParts {

// A window-modal sheet of fixed `width`, padding 24 and 20 between its blocks; the column of its
// body, which scrolls where the screen is lower than the whole sheet.
QVBoxLayout* frame(QDialog* sheet, int width);
// The centred header: the symbol at `symbolSize` in the accent colour, the title (headline) and
// the wrapping description (12, secondary), 8 apart.
QVBoxLayout* header(QWidget* sheet, const QString& symbol, int symbolSize, const QString& title, const QString& description);
// The widget's font at `points`.
QFont font(const QWidget* widget, double points, QFont::Weight weight = QFont::Normal);
QLabel* plainLabel(const QString& text, QWidget* parent, double points = 13);
// A caption (11, medium, secondary) over `content`, `gap` apart, appended to `column`.
void captioned(QVBoxLayout* column, const QString& caption, QWidget* content, int gap);
// A masked field with `placeholder`.
QLineEdit* passwordField(const QString& placeholder, QWidget* parent);
// A hidden wrapping message at 11 in red.
QLabel* errorLabel(QWidget* parent);
// The red error row: the cross symbol at 12 beside an errorLabel. Hidden.
QWidget* errorLine(QLabel*& message, QWidget* parent);
// A borderless text button at 11 in the secondary colour.
QPushButton* textButton(const QString& text, QWidget* parent);
// The primary button, pressed by Return; `busy` swaps its text for a small progress indicator.
QPushButton* primaryButton(const QString& text, QWidget* parent);
void setBusy(QPushButton* button, bool busy, const QString& text);
// The centred row of Cancel, which rejects `sheet` (as Escape does), and `primary`, 12 apart.
QHBoxLayout* buttonRow(QDialog* sheet, QPushButton*& cancel, QPushButton* primary);
// `line` shown with `message` while there is one.
void showError(QWidget* line, QLabel* label, const std::optional<QString>& message);
// The sheet's height follows its content at its fixed width, as far as its screen holds it.
void fitHeight(QDialog* sheet, int width);

} // namespace CloudSheetParts
