#pragma once

#include <QString>

class QLabel;
class QWidget;

// A settings row of the panes built here: symbol, title, description (plain text) and a trailing
// control. The description label is returned for panes that change it.
QWidget* makePreferencesSettingRow(const QString& symbol, const QString& title, const QString& description, QWidget* control,
                                   QLabel** descriptionLabel = nullptr);
