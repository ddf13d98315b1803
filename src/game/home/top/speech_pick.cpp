/*
 * Turns a roll into a line index by walking a running sum of the weights.
 */
#include "game/home/top/speech_pick.h"

namespace ilyra {

SpeechPick PickSpeech(const std::vector<int>& weights, int roll, int spokenLast) {
  int runningSum = 0;
  for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
    runningSum += weights[i];
    if (runningSum >= roll && i != spokenLast) return {.line = i, .spoken = i};
  }
  return {.line = 0, .spoken = spokenLast};
}

}  // namespace ilyra
