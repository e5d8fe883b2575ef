#pragma once

// The process's recording: its coordinator and the cleanup of recording metadata.
void installRecordingWiring();
