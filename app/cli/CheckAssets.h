// `morvane --check-assets`: what the game names that the asset root lacks,
// what lies there that nothing uses, and what is there but cannot be used:
// every file is opened as the game opens it (images decoded, skeletons read
// with their atlas, particle lists with their image, sounds by the mixer).
#pragma once
#include <string>

// Prints the report; returns the exit status (0 when nothing is missing or corrupt).
int checkAssets(const std::string& root);
