#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/ref.h"

namespace ilyra {

class LoadContext;
struct ContentNode;

// Reads the clips and transitions below an <Animator>, and gives the object of each channel in `targets`. What is wrong
// is reported at its own line and left out.
ClipSet ReadClipSet(const ContentNode& animator, LoadContext& context, std::vector<Ref<Object>>& targets);

}  // namespace ilyra
