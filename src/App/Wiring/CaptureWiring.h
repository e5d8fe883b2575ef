#pragma once

// The process's capture: the capture manager, the window and element queries over it, the area
// and element selection and the temporary captures.
void installCaptureWiring();
