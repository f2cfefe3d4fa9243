// The looping sound of a rub: started once when the rub begins, stopped when
// its stage ends or the tool goes back. A small part a form is given.
#pragma once
#include <cstdint>
#include <string>

class LoopSound {
public:
    // Starts `name` looping, unless a rub sound plays already.
    void start(const std::string& name);
    void stop();
    bool isOn() const { return on_; }

private:
    bool on_ = false;
    int32_t id_ = 0;
};
