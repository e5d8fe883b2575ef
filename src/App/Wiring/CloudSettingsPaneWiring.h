#pragma once

#include <QWidget>

#include <memory>

class CloudSettingsSheets;

// The Cloud pane over the process's cloud services.
namespace CloudSettingsPaneWiring {

// The pane, presenting its password, export and import sheets through `sheets`.
std::unique_ptr<QWidget> makePane(CloudSettingsSheets& sheets);
// Counts the saved own storage again, with the keyring's pair read anew; nobody waits for it.
void refreshOwnUsage();

} // namespace CloudSettingsPaneWiring
