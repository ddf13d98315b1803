/*
 * Checks that playing and stopping a parent particle system also governs the one on its child
 * object, and that particles already emitted live out their time after a stop.
 */
#include "engine/animation/particle_system.h"

#include "support/engine_test.h"

namespace ilyra {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelowAndLetParticlesFinish) {
  Spawn(R"(<Object name="effect"><ParticleSystem playOnEnable="false"/>
             <Object name="sparks">
               <ParticleSystem picture="Art/Effects/spark" playOnEnable="false" delay="0.5" burst="5" rate="4"
                               duration="9" life="2"/>
             </Object>
           </Object>)");
  auto& effect = Find<ParticleSystem>("effect");
  const auto& sparks = Find<ParticleSystem>("sparks");
  engine.Step(1);
  EXPECT_FALSE(effect.IsAlive());

  effect.Play();
  engine.Step(0.25f);
  EXPECT_EQ(sparks.ParticleCount(), 0);
  engine.Step(0.75f);
  // Half a second of emission follows the 0.5 delay: a burst of 5 plus 4 per second makes 7.
  EXPECT_EQ(sparks.ParticleCount(), 7);

  effect.Stop();
  engine.Step(1);
  // Still emitting, it would have reached 11. The oldest particles are 1.5 old here, short of
  // their life of 2.
  EXPECT_EQ(sparks.ParticleCount(), 7);
  engine.Step(1);
  EXPECT_FALSE(effect.IsAlive());
}

}  // namespace
}  // namespace ilyra
