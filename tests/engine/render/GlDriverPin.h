#pragma once

// Keeps the GL driver modules the process has loaded (Mesa's *_dri.so) loaded until it exits. Mesa
// unloads its driver when the last display closes; what the driver still pointed to then looks leaked
// to LeakSanitizer at exit, from a module it can no longer name, so no suppression could single it out.
// Kept loaded, the driver's memory stays reachable, and leaks of ours are still reported.

namespace engine::testing {

// Call while a GL context exists; calling again is harmless.
void KeepGlDriverLoaded();

}  // namespace engine::testing
