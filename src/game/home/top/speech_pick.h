// Which of the portrait's lines she says when tapped.
#pragma once

#include <vector>

namespace ilyra {

struct SpeechPick {
  int line = 0;     // The index of the line to say.
  int spoken = -1;  // What is remembered as said last.
};

// `roll` is drawn from 1 to the sum of the weights. The rolled line is said, or the one after it when it was said last
// time; when that runs past the end the first is said, and the memory of the last one stays.
SpeechPick PickSpeech(const std::vector<int>& weights, int roll, int spokenLast);

}  // namespace ilyra
