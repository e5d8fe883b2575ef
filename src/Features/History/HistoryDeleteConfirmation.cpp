#include "Features/History/HistoryDeleteConfirmation.h"

#include "Features/History/HistoryFloatingManager.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"

#include <QMessageBox>
#include <QPushButton>

bool confirmHistoryDelete(HistoryFloatingManager& manager, int count, QWidget* parent)
{
    return manager.performModalInteraction([&] {
        QMessageBox alert(QMessageBox::Warning, L10n::PreferencesHistory::deleteSelectedAlertTitle(),
                          L10n::PreferencesHistory::deleteSelectedAlertMessage(count), QMessageBox::NoButton, parent);
        alert.setObjectName(QStringLiteral("historyDeleteConfirmation"));
        alert.setWindowModality(Qt::ApplicationModal);
        // Above the panel, which stays above other windows.
        alert.setWindowFlag(Qt::WindowStaysOnTopHint);
        QPushButton* remove = alert.addButton(L10n::Common::deleteAction(), QMessageBox::DestructiveRole);
        QPushButton* cancel = alert.addButton(L10n::Common::cancel(), QMessageBox::RejectRole);
        alert.setDefaultButton(remove);
        alert.setEscapeButton(cancel);
        alert.exec();
        return alert.clickedButton() == remove;
    });
}
