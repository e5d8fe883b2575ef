#include "Services/Configuration/VuroConfigurationSection.h"

#include "Services/Configuration/VuroConfigurationStores.h"

void VuroConfigurationSections::writeRecording(SimpleTOMLWriter&, const VuroConfigurationSectionContext&) {}
void VuroConfigurationSections::writeRecordingDefaults(SimpleTOMLWriter&) {}
void VuroConfigurationSections::collectRecording(VuroConfigurationReader&, const VuroConfigurationSectionContext&, VuroConfigurationStagedChanges&) {}
