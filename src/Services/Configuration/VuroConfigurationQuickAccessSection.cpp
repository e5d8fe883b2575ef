#include "Services/Configuration/VuroConfigurationSection.h"

#include "Services/Configuration/VuroConfigurationStores.h"

void VuroConfigurationSections::writeQuickAccess(SimpleTOMLWriter&, const VuroConfigurationSectionContext&) {}
void VuroConfigurationSections::writeQuickAccessDefaults(SimpleTOMLWriter&) {}
void VuroConfigurationSections::collectQuickAccess(VuroConfigurationReader&, const VuroConfigurationSectionContext&, VuroConfigurationStagedChanges&) {}
