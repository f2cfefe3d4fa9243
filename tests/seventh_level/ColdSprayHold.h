// A tool held over an area for a while, such as a cold spray over a sprain:
// a row of its own, asking of its level only what `FormHost` offers. The
// time counts while the stage's probe is over the area, stops while it is
// off it or the finger is lifted, and goes on from there when it comes back
// (a child who lets go loses nothing); held long enough, the loop stops and
// the stage is finished, then `then`. The hint shows the hold and the
// autoplay plays it (the row's gesture).
#pragma once
#include <functional>
#include <memory>

#include "levels/frame/FormHost.h"
#include "levels/frame/StageTable.h"

// How long the tool has been held over the area, the hold going on now and those before.
class HoldTime {
public:
    float seconds() const;
    bool holding() const { return since_ >= 0; }
    void start();
    void stop();

private:
    float before_ = 0;
    double since_ = -1;
};

struct Hold {
    engine::Rect area;
    float seconds;
    const char* loop;  // plays while the tool is over the area
    std::shared_ptr<HoldTime> time = std::make_shared<HoldTime>();
    std::function<void()> then{};
};

Stage holdRow(FormHost& host, Stage row, Hold hold);
