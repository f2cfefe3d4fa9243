// The press animation every button plays: down to 0.7, then back with an
// elastic spring.
#pragma once
#include "engine/actions/actions.h"

inline engine::ActionPtr pressDown() { return engine::scaleTo(0.2, 0.7f); }
inline engine::ActionPtr pressUp() { return engine::easeElasticOut(engine::scaleTo(0.5, 1.0f), 0.3); }
