/*
 * Builds the stage in which tweezers carry items one by one to a drop rectangle, as four callbacks
 * on the returned row. The tweezers' opacity says whether they hold something and their tag says
 * which item, so the callbacks share their state through that sprite. A call of `work` takes one
 * item or lets one go, not both. The stage is finished here once the tray's pictures all show;
 * without such pictures that is left to `dropped`.
 */
#include "levels/frame/CarryForm.h"

using namespace engine;

Stage carryStage(FormHost& host, const Carrying& c) {
    // The callbacks keep this pointer and a reference to `host`, not copies, so both must outlive
    // the returned stage.
    const Carrying* carry = &c;
    Stage st{.kind = StageKind::Carry, .icon = c.icon, .tool = c.tweezers,
             .back = ReturnForm::Custom};
    st.began = [&host, carry](Stage& s, Vec2 p, Vec2) {
        // Holding an item, the tweezers wait where they were left.
        const bool empty = !Carrying::isHolding(carry->tweezers);
        const Rect grip = empty && carry->icon ? carry->icon->boundingBox() : carry->tweezers->boundingBox();
        if (s.toolHeld || !grip.containsPoint(p)) return;
        // Kept across `pickUp` and put back when an item is held, so a second pick-up midway
        // doesn't change where the tweezers belong.
        const Vec2 home = s.pickUpPoint;
        host.pickUp(s, p, carry->icon);
        if (!empty) s.pickUpPoint = home;
    };
    st.work = [&host, carry](Stage& s, Vec2) {
        Sprite* tweezers = carry->tweezers;
        if (!Carrying::isHolding(tweezers)) {
            // One item at a time: the first one met is taken, or the next in
            // order where they are taken from one place.
            for (size_t k = 0; k < carry->items.size(); ++k) {
                Sprite* item = carry->items[k];
                if (!item->isVisible()) continue;
                bool met;
                if (carry->takeArea) met = host.probeBox(s).intersectsRect(*carry->takeArea);
                else if (carry->takenAtItsPoint) met = host.probeBox(s).containsPoint(item->position());
                else met = host.probeBox(s).intersectsRect(item->boundingBox());
                // The area test is the same for every item, so one miss settles it for all of
                // them.
                if (!met && carry->takeArea) return;
                if (!met) continue;
                // Items count from 1 outside this loop: `items[0]` is tagged 1, and the drop turns
                // that back into `inTray[0]`.
                const int number = int(k + 1);
                Carrying::setHolding(tweezers, true);
                tweezers->setTag(number);
                tweezers->setTexture(carry->heldImage(number));
                item->setVisible(false);
                host.playSound("Common_Plucker1.mp3");
                if (carry->taken) carry->taken(number);
                return;
            }
            return;
        }
        if (!host.probeBox(s).intersectsRect(carry->drop)) return;
        Carrying::setHolding(tweezers, false);
        tweezers->setTexture(carry->emptyImage);
        host.playSound("Common_Plucker2.mp3");
        const int item = tweezers->tag();
        if (carry->inTray.empty()) {
            // `dropped` must be set when `inTray` is empty, since calling an empty `std::function`
            // throws.
            carry->dropped(s, item);
            return;
        }
        Sprite* picture = carry->inTray[size_t(item - 1)];
        // With `alike`, item 3 let go first shows picture 1, the first still hidden.
        if (carry->alike)
            for (Sprite* next : carry->inTray)
                if (!next->isVisible()) {
                    picture = next;
                    break;
                }
        picture->setVisible(true);
        for (const Sprite* shown : carry->inTray)
            if (!shown->isVisible()) return;
        host.burst(carry->dropHint);
        host.finish(s, nullptr, carry->done);
    };
    st.returned = [&host, carry](Stage& s) {
        if (!Carrying::isHolding(carry->tweezers)) {
            host.plainReturn(s);
            return;
        }
        host.keepInReach(carry->tweezers);
        host.scheduleTouch(0);
    };
    st.customHint = [&host, carry](const Stage&) {
        if (Carrying::isHolding(carry->tweezers))
            return Hint{HintKind::Move, host.withinReach(carry->tweezers), host.inLayer(carry->dropHint)};
        const Node* from = carry->icon ? carry->icon : carry->tweezers;
        for (Sprite* item : carry->items)
            if (item->isVisible())
                return Hint{HintKind::Double, host.inLayer(from), carry->takeArea ? carry->takeHint : host.inLayer(item),
                            host.inLayer(carry->dropHint)};
        return Hint{};
    };
    return st;
}
