#include "Services/Configuration/VuroConfigurationSection.h"

#include "Services/Configuration/VuroConfigurationStores.h"

void VuroConfigurationSections::writeAnnotate(SimpleTOMLWriter&, const VuroConfigurationSectionContext&) {}
void VuroConfigurationSections::writeAnnotateDefaults(SimpleTOMLWriter&) {}
void VuroConfigurationSections::collectAnnotate(VuroConfigurationReader&, const VuroConfigurationSectionContext&, VuroConfigurationStagedChanges&) {}
