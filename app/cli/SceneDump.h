// The `dump` of a script: every scene on the stack as a tree of nodes.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/node.h"

nlohmann::ordered_json dumpNode(engine::Node* node);
// {"ev":"dump","scenes":[…],"nodes":N}
nlohmann::ordered_json dumpScenes();
