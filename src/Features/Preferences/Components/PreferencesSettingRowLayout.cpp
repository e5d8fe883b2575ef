#include "Features/Preferences/Components/PreferencesSettingRowLayout.h"

#include "Shared/Components/SettingRow.h"

QWidget* makePreferencesSettingRow(const QString& symbol, const QString& title, const QString& description, QWidget* control,
                                   QLabel** descriptionLabel)
{
    auto* row = new SettingRow({.icon = symbol, .title = title, .description = description}, control);
    if (descriptionLabel)
        *descriptionLabel = row->descriptionLabel();
    return row;
}
