/*
 * Enters the engine's own component classes in a registry, which makes them available to content
 * by name.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/endless_picture.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace ilyra {

// `Engine` calls this on the registry that the game has already filled. `Add` overwrites, so for a
// name that both use, the engine's class is the one that content gets.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<Animator, ParticleSystem, Rig>();
  registry.Add<AudioSource, Camera, EndlessPicture, Image, PinnedToView, Sprite, Text>();
  registry.Add<Button, Dropdown, InputField, ScrollView, Slider>();
  registry.Add<CanvasGroup, Mask, GridLayout, HorizontalLayout, VerticalLayout>();
}

}  // namespace ilyra
