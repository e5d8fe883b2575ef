#include "Services/Configuration/VuroConfigurationSection.h"

#include "Services/Configuration/VuroConfigurationStores.h"

void VuroConfigurationSections::writeCloud(SimpleTOMLWriter&, const VuroConfigurationSectionContext&) {}
void VuroConfigurationSections::writeCloudDefaults(SimpleTOMLWriter&) {}
void VuroConfigurationSections::collectCloud(VuroConfigurationReader&, const VuroConfigurationSectionContext&, VuroConfigurationStagedChanges&) {}
