// What the scene layer costs beside drawing: a frame of 2,000 objects, 300 of them animating and 50 of them labels
// that change every frame. Update, layout and the draw list ("layer_ms") should take at most a fifth ("ratio") of the
// time that drawing that list takes ("draw_ms"). Run build/release/bin/ilyra-bench-frame on an otherwise idle machine.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/render/text.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "platform/graphics/offscreen.h"
#include "platform/headless/headless_host.h"

namespace ilyra {
namespace {

constexpr int kCards = 400;
constexpr int kAnimatedCards = 300;
constexpr int kChangingLabels = 50;
constexpr int kWarmUpFrames = 60;

// Five objects a card, in a grid that fills the canvas.
std::string SceneXml() {
  constexpr std::string_view kAnimator = R"(
    <Animator default="bob"><Clip name="bob" length="1.3" loop="true">
      <Track property="move" keys="0: 0 0; 0.6: 0 4; 1.3: 0 0"/>
      <Track property="rotation" keys="0: -10; 0.7: 10; 1.3: -10"/>
    </Clip></Animator>)";
  std::string cards;
  for (int i = 0; i < kCards; ++i) {
    cards += fmt::format(R"(
      <Object name="card"><Image picture="Art/Kit/frame_{}"/>
        <Object name="icon" size="32 32"><Image picture="Art/Icons/chest"/>{}</Object>
        <Object name="star" anchor="top-left" pos="8 -8" size="16 16"><Image picture="Art/Kit/star"/></Object>
        <Object name="badge" anchor="top-right" pos="-8 -8" size="12 12"><Image picture="Art/Kit/badge"/></Object>
        <Object name="label" anchor="bottom" pos="0 9" size="44 18"><Text text="{}" fontSize="14"/></Object>
      </Object>)",
                         i % 6, i < kAnimatedCards ? kAnimator : "", i);
  }
  return fmt::format(R"(<Object name="bench" anchor="fill"><GridLayout cellSize="45 51" columns="16"/>{}</Object>)",
                     cards);
}

double MillisecondsOf(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BusyFrame(benchmark::State& state) {
  const LogListener failOnError([&state](LogKind kind, std::string_view message) {
    if (kind == LogKind::Error) state.SkipWithError(std::string(message).c_str());
  });
  HeadlessHost headless({.locations = {.contentFolders = {GameContentFolder()}}});
  headless.common.assets.Mount("bench", {{"Scenes/bench.xml", std::make_shared<std::string>(SceneXml())}});
  Host host = headless.host();
  Engine engine(host, {}, 1);
  Scenes::current().Load("bench");
  engine.Step(headless.BeginFrame());
  std::vector<Text*> labels = Object::FindAllComponents<Text>();
  labels.resize(std::min<size_t>(labels.size(), kChangingLabels));

  Offscreen screen(headless.images);
  screen.SetSize(kCanvasSize);
  DrawList list;
  int number = 0;
  const auto runLayer = [&] {
    for (Text* label : labels) label->text = std::to_string(++number % 10000);
    engine.Step(headless.BeginFrame());
    engine.Draw(list);
  };
  const auto draw = [&] {
    screen.renderer.Draw(list);
    // Reading a pixel back waits until the frame has really been drawn.
    screen.Read({1, 1});
  };
  for (int i = 0; i < kWarmUpFrames; ++i) {
    runLayer();
    screen.renderer.DrawComplete(list);
  }

  double layer = 0, drawing = 0;
  for ([[maybe_unused]] auto frame : state) {
    layer += MillisecondsOf(runLayer);
    drawing += MillisecondsOf(draw);
  }
  state.counters = {{"layer_ms", {layer, benchmark::Counter::kAvgIterations}},
                    {"draw_ms", {drawing, benchmark::Counter::kAvgIterations}},
                    {"ratio", layer / drawing},
                    {"quads", static_cast<double>(list.quads().size())},
                    {"draw_calls", screen.renderer.drawCalls()}};
}

BENCHMARK(BusyFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ilyra

BENCHMARK_MAIN();
