#pragma once

// The process's after-capture work: the action handler, and the upload and download of a capture.
void installPostCaptureWiring();
