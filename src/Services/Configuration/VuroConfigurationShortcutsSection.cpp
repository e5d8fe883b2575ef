#include "Services/Configuration/VuroConfigurationSection.h"

#include "Services/Configuration/VuroConfigurationStores.h"

void VuroConfigurationSections::writeShortcuts(SimpleTOMLWriter&, const VuroConfigurationSectionContext&) {}
void VuroConfigurationSections::writeShortcutsDefaults(SimpleTOMLWriter&) {}
void VuroConfigurationSections::collectShortcuts(VuroConfigurationReader&, const VuroConfigurationSectionContext&, VuroConfigurationStagedChanges&) {}
