#include "Common/Dialogs/AnnotateWindowDialogs.h"

#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Shared/Styles/TextColour.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// "Images (*.png *.jpg)" for the given extensions.
QString nameFilter(const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << u"*."_s + extension;
    return patterns.join(u' ');
}

// Qt's own dialog gets the message as a first row over its grid; a system dialog has only its
// caption, which then shows the message.
void showMessage(QFileDialog& dialog, const QString& message)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) {
        dialog.setWindowTitle(message);
        return;
    }
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    QList<Placed> placed;
    while (grid->count() > 0) {
        Placed p{};
        grid->getItemPosition(0, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        p.item = grid->takeAt(0);
        placed << p;
    }
    auto* label = new QLabel(message, &dialog);
    label->setObjectName(u"panelMessage"_s);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    grid->addWidget(label, 0, 0, 1, -1);
    for (const Placed& p : placed)
        grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
}

// A save dialog in which a name typed without an extension takes the extension of the type in
// view when it is confirmed, as a system save panel adds the chosen type's.
class SavePanelDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void setTypeExtensions(const QStringList& filters, const QStringList& extensions)
    {
        m_filters = filters;
        m_extensions = extensions;
    }

    void accept() override
    {
        if (const qsizetype index = m_filters.indexOf(selectedNameFilter()); index >= 0 && index < m_extensions.size())
            setDefaultSuffix(m_extensions[index]);
        QFileDialog::accept();
    }

private:
    QStringList m_filters;
    QStringList m_extensions;
};

}  // namespace

QtAnnotateWindowDialogs& QtAnnotateWindowDialogs::shared()
{
    static QtAnnotateWindowDialogs dialogs;
    return dialogs;
}

AnnotateUnsavedChangesAnswer QtAnnotateWindowDialogs::askUnsavedChanges(QWidget* window)
{
    const AnnotateAlertAnswer answer = runAlert(
        window, {.style = AnnotateAlertRequest::Style::warning,
                 .message = L10n::AnnotateUI::unsavedChangesTitle(),
                 .informativeText = L10n::AnnotateUI::unsavedChangesMessage(),
                 .buttons = {L10n::VideoEditor::save(), L10n::AnnotateUI::dontSave(), L10n::Common::cancel()}});
    switch (answer.button.value_or(2)) {
    case 0: return AnnotateUnsavedChangesAnswer::save;
    case 1: return AnnotateUnsavedChangesAnswer::discard;
    default: return AnnotateUnsavedChangesAnswer::cancel;
    }
}

std::optional<QString> QtAnnotateWindowDialogs::runSavePanel(QWidget* window, const AnnotateSavePanelRequest& request)
{
    SavePanelDialog dialog(window, request.title, request.directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const QString& extension : request.fileExtensions)
        filters << extension.toUpper() + u" ("_s + nameFilter({extension}) + u')';
    dialog.setNameFilters(filters);
    if (!request.fileExtensions.isEmpty())
        dialog.setDefaultSuffix(request.fileExtensions.first());
    dialog.setTypeExtensions(filters, request.fileExtensions);
    // The filter of the proposed name's extension, so that the panel starts on it.
    QString suffix = QFileInfo(request.proposedName).suffix().toLower();
    if (suffix == "jpeg"_L1)
        suffix = u"jpg"_s;
    if (const qsizetype index = request.fileExtensions.indexOf(suffix); index >= 0)
        dialog.selectNameFilter(filters[index]);
    if (!request.nameFieldLabel.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.nameFieldLabel);
    if (!request.message.isEmpty())
        showMessage(dialog, request.message);
    // A whole path, so that platform dialogs open in the folder with the name in place too.
    dialog.selectFile(request.directory.isEmpty() ? request.proposedName : QDir(request.directory).filePath(request.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

QStringList QtAnnotateWindowDialogs::runOpenPanel(QWidget* window, const AnnotateOpenPanelRequest& request)
{
    QFileDialog dialog(window, request.title, request.directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.allowsMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setNameFilter(nameFilter(request.fileExtensions));
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.prompt);
    if (!request.message.isEmpty())
        showMessage(dialog, request.message);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

AnnotateAlertAnswer QtAnnotateWindowDialogs::runAlert(QWidget* window, const AnnotateAlertRequest& request)
{
    const QMessageBox::Icon icon = request.style == AnnotateAlertRequest::Style::warning    ? QMessageBox::Warning
                                   : request.style == AnnotateAlertRequest::Style::critical ? QMessageBox::Critical
                                                                                            : QMessageBox::Information;
    QMessageBox box(icon, QString(), request.message, QMessageBox::NoButton, window);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(request.informativeText);
    // QMessageBox guesses the informative text's format; it may carry a file's path or an error.
    if (auto* informative = box.findChild<QLabel*>(u"qt_msgbox_informativelabel"_s))
        informative->setTextFormat(Qt::PlainText);
    box.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    const qsizetype escape = request.escapeButton.value_or(int(request.buttons.size()) - 1);
    QList<QAbstractButton*> buttons;
    // One role for all, so that no desktop's button layout moves one (a cancel button first stays
    // first); Escape and closing press the escape button all the same. A button reads "&" as a
    // mnemonic mark: the titles are plain texts ("Sync & Open").
    for (const QString& title : request.buttons)
        buttons << box.addButton(QString(title).replace(u'&', QStringLiteral("&&")), QMessageBox::ActionRole);
    if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[request.defaultButton]));
    if (escape >= 0 && escape < buttons.size())
        box.setEscapeButton(buttons[escape]);
    if (request.destructiveButton && *request.destructiveButton >= 0 && *request.destructiveButton < buttons.size())
        styleAsDestructive(buttons[*request.destructiveButton]);
    if (request.suppressionText)
        box.setCheckBox(new QCheckBox(*request.suppressionText, &box));
    box.exec();
    AnnotateAlertAnswer answer;
    const auto index = buttons.indexOf(box.clickedButton());
    if (index >= 0)
        answer.button = int(index);
    answer.suppressed = box.checkBox() && box.checkBox()->isChecked();
    return answer;
}

void QtAnnotateWindowDialogs::showError(QWidget* window, const QString& message, const QString& informativeText)
{
    runAlert(window, {.style = AnnotateAlertRequest::Style::warning,
                      .message = message,
                      .informativeText = informativeText,
                      .buttons = {L10n::Common::ok()}});
}
