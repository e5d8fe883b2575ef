#pragma once

// The process's text recognition: the recognition service and the custom model store.
void installTextRecognitionWiring();
