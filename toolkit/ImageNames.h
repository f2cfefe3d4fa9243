// Image names built from the game's numbered patterns: "MVR_010421_V2Hand%i.png"
// with the patient, a design or a frame number, and the frame lists of
// frame animations.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// `pattern` with up to two numbers put in ("%i" each).
std::string numberedImage(const char* pattern, int a, int b = 0);
// The frames `pattern` with i from `first` to `last`, either way round.
std::vector<std::string> frameList(const char* pattern, int first, int last);
// The frames `pattern` with the numbers given, in their order.
std::vector<std::string> frameList(const char* pattern, std::initializer_list<int> numbers);
