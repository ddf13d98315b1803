#pragma once

namespace ilyra {

// Connects the few calls that go against the order of the folders.
void FillHooks();

}  // namespace ilyra
