// The syringe's injection and the tube's squeeze, as units that ask of their
// level only what `FormHost` offers.
#pragma once
#include <functional>
#include <optional>

#include "engine/sprite.h"
#include "levels/frame/FormHost.h"
#include "levels/frame/StageTable.h"

// A syringe taken from its panel to the dot where the needle goes in; it
// stops at `at` and injects, pressing its plunger through frames 2 to 5.
struct Injection {
    engine::Sprite* panel;
    engine::Sprite* syringe;
    engine::Node* dot;
    engine::Vec2 at;
    const char* frames = "MVR_010421_V2InjectionUAn%i.png";
};

// A tube brought from its panel to `at`, where the cream grows out of it to
// `creamScale` over `time`, and the tube rests as long again (or `rest`)
// before it goes home as its stage's row says.
struct Squeeze {
    engine::Sprite* cream;
    engine::Vec2 at;
    float creamScale;
    double time;
    bool burstWhenGrown;  // a burst on the cream once it has grown
    std::optional<double> rest{};
};

// The injection stage.
Stage injectionStage(FormHost& host, const Injection& shot);
// The stage's tube reached its target: it squeezes and rests, and the stage is finished.
void squeeze(FormHost& host, Stage& stage, const Squeeze& squeeze, std::function<void()> then = {});
