/*
 * Moves a rub on by one stroke for each call and tells the caller when its target is done.
 */
#include "levels/frame/RubForms.h"

#include <algorithm>

using namespace engine;

bool CreamRub::stroke() {
    meter_->setPercentage(meter_->percentage() + percent_);
    cream_->setScale(cream_->scale() + growth_);
    if (cream_->scale() < 1) return false;
    cream_->setScale(1);
    return true;
}

bool SwabWipe::stroke() {
    stain_->setOpacity(uint8_t(std::min(255, stain_->opacity() + 2)));
    meter_->setPercentage(meter_->percentage() + percent_);
    // Held at 0 before the cast, since 1 - 2 would otherwise wrap to 255 and bring the mark back.
    mark_->setOpacity(uint8_t(std::max(0, mark_->opacity() - 2)));
    return mark_->opacity() <= 5;
}
