// `morvane --check-assets`: what the game names that the asset root lacks,
// and what lies there that nothing uses.
#pragma once
#include <string>

// Prints the report; returns the exit status (0 when nothing is missing).
int checkAssets(const std::string& root);
