/*
 * Answers three bus events by loading a particle prefab by name and taking a pooled copy of it.
 * Played particles are recorded in listParticleSystem until they are stopped or found finished at
 * the next play. Instantiated ones are not recorded, because their BattleEffectData returns them
 * after a delay.
 */
#include "game/combat/effects/particles/battle_effect.h"

#include "engine/core/log.h"
#include "engine/scene/declare.h"
#include "game/combat/effects/particles/battle_effect_data.h"
#include "game/framework/resources/resource_manager.h"

namespace ilyra {
namespace {

constexpr float kFadeOutSeconds = 0.5f;

ParticleSystem& ParticlesOf(const ObjectPoolData& entry) { return entry.go->GetOrAddComponent<ParticleSystem>(); }

}  // namespace

ILYRA_DECLARE(BattleEffect) {}

void BattleEffect::Start() {
  subscriptions.Add(EventID::PlayParticle, this, &BattleEffect::OnPlayParticle);
  subscriptions.Add(EventID::StopParticle, this, &BattleEffect::OnStopParticle);
  subscriptions.Add(EventID::InstantiateParticle, this, &BattleEffect::OnInstantiateParticle);
}

void BattleEffect::OnPlayParticle(const std::string& name) {
  ReturnFinished();
  // The record must exist before the routine starts, because PlayParticle looks it up by name to
  // hand over its copy.
  listParticleSystem.push_back({.name = name});
  const RoutineHandle loading = StartRoutine(PlayParticle(name));
  listParticleSystem.back().loading = loading;
}

// The name is taken by value, since the routine can outlive the event's string.
Routine BattleEffect::PlayParticle(std::string name) {
  const PrefabRef prepared = co_await LoadParticle(name);
  // The search comes after the load because the list may have changed meanwhile. With two pending
  // plays of one name, the older record is filled first.
  const auto played =
      std::ranges::find_if(listParticleSystem, [&](const auto& p) { return p.name == name && !p.entry; });
  if (!prepared || played == listParticleSystem.end()) co_return;
  played->entry = &TakeCopy(*prepared->root);
  ParticlesOf(*played->entry).Play();
}

// Some effects end by themselves and are never stopped, such as a level-up's. Without this each would keep its copy.
void BattleEffect::ReturnFinished() {
  std::erase_if(listParticleSystem, [](const PlayedParticle& played) {
    // A record without a usable copy stays while its load runs and is dropped once that has ended,
    // for example after a failed load.
    if (!played.entry || played.entry->IsDestroyed) return !played.loading.IsRunning();
    if (ParticlesOf(*played.entry).IsAlive()) return false;
    ObjectPoolManager::instance().DisableObject(*played.entry);
    return true;
  });
}

void BattleEffect::OnStopParticle(const std::string& name) {
  // With several plays of the same name, one stop ends the oldest.
  const auto played = std::ranges::find(listParticleSystem, name, &PlayedParticle::name);
  if (played == listParticleSystem.end()) return Log::Warning("OnStopParticle: {} is not playing", name);
  played->loading.Kill();
  // The fade gets its own reference to the entry, as the record is erased right below.
  if (played->entry && !played->entry->IsDestroyed) StartRoutine(ReturnAfterFading(played->entry));
  listParticleSystem.erase(played);
}

Routine BattleEffect::ReturnAfterFading(Ref<ObjectPoolData> entry) {
  ParticlesOf(*entry).Stop();
  co_await Seconds(kFadeOutSeconds);
  // The copy may have been destroyed during the wait.
  if (entry) ObjectPoolManager::instance().DisableObject(*entry);
}

void BattleEffect::OnInstantiateParticle(const std::string& name) { StartRoutine(InstantiateParticle(name)); }

Routine BattleEffect::InstantiateParticle(std::string name) {
  if (const PrefabRef prepared = co_await LoadParticle(name)) StartInstantiateParticle_2(*prepared->root);
}

void BattleEffect::StartInstantiateParticle_2(const Object& prepared) {
  ObjectPoolData& entry = TakeCopy(prepared);
  if (!entry.go->GetComponent<BattleEffectData>()) Log::Error("The particle {} has no BattleEffectData", prepared.name);
  // Adds the component where the prefab lacks it, so that even such a copy is timed and returned.
  entry.go->GetOrAddComponent<BattleEffectData>().Setup(prepared.name);
}

Task<PrefabRef> BattleEffect::LoadParticle(std::string name) {
  const std::string path = std::string(PATH_BATTLEEFFECT) + name;
  const Asset asset = co_await ResourceManager::instance().StartLoad(path);
  if (!asset.prefab()) Log::Error("There is no particle {}", path);
  co_return asset.prefab();
}

ObjectPoolData& BattleEffect::TakeCopy(const Object& prepared) {
  ObjectPoolData& entry = ObjectPoolManager::instance().EnableObject(prepared.name, prepared);
  entry.go->SetParent(&object());
  return entry;
}

}  // namespace ilyra
