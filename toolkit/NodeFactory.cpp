// The creating half of the toolkit: each call creates, attaches, scales,
// places and (where asked) fades one node.
#include "common/Globals.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

GeneratorClass2::~GeneratorClass2() = default;

// Half the content size; the node's position is not read, so the point is not one in its parent's
// space.
Vec2 GeneratorClass2::GetCenter(Node* node) {
    const Size s = node->contentSize();
    return {s.width / 2, s.height / 2};
}

Sprite* GeneratorClass2::GetSprite(Node* parent, float scale, const std::string& image, Vec2 position) {
    return GetSprite(parent, scale, image, position, 0);
}

// The local Ptr ends with the call, so the raw pointer handed back is good only while the parent,
// or another owner, keeps the sprite.
Sprite* GeneratorClass2::GetSprite(Node* parent, float scale, const std::string& image, Vec2 position, int z) {
    Ptr<Sprite> sprite = Sprite::create(image);
    sprite->setScale(scale);
    sprite->setPosition(position);
    parent->addChild(sprite.get(), z);
    return sprite.get();
}

// The opacity is cut to one byte, so it belongs in 0 to 255: 256 would wrap to 0 and -1 to 255.
Sprite* GeneratorClass2::GetSprite(Node* parent, float scale, const std::string& image, Vec2 position, int z,
                                   int opacity) {
    Sprite* sprite = GetSprite(parent, scale, image, position, z);
    sprite->setOpacity(uint8_t(opacity));
    return sprite;
}

// For sprites whose place is set later: until then they stand at kParked, at depth 0.
Sprite* GeneratorClass2::GetSprite(Node* parent, float scale, const std::string& image) {
    return GetSprite(parent, scale, image, kParked, 0);
}

Sprite* GeneratorClass2::GetSprite(Node* parent, const std::string& image) {
    return GetSprite(parent, 1.0f, image, kParked, 0);
}

Sprite* GeneratorClass2::GetSprite(Node* parent, float scale) {
    Sprite* sprite = GetSprite(parent);
    sprite->setScale(scale);
    return sprite;
}

// Sets no image, scale or position, so the caller has to give the sprite whatever it is to show.
Sprite* GeneratorClass2::GetSprite(Node* parent) {
    Ptr<Sprite> sprite = Sprite::create();
    parent->addChild(sprite.get());
    return sprite.get();
}

Sprite* GeneratorClass2::GetSprite(Node* parent, float scale, Vec2 position, int z) {
    Ptr<Sprite> sprite = Sprite::create();
    sprite->setScale(scale);
    sprite->setPosition(position);
    parent->addChild(sprite.get(), z);
    return sprite.get();
}

namespace {

// Shared by the four progress makers. A null `frameImage` means a bar without a frame.
ProgressTimer* makeBar(Node* parent, float scale, const std::string& barImage, const char* frameImage, Vec2 position,
                       bool horizontal) {
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create(barImage).get());
    if (horizontal) {
        // Pins the fill to the left edge and lets only its width change; the other branch pins the
        // bottom edge and changes only the height.
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
    } else {
        bar->setMidpoint({0.5f, 0});
        bar->setBarChangeRate({0, 1});
    }
    bar->setPercentage(0);
    if (frameImage) {
        // The frame sits behind the fill, centred on the bar.
        Ptr<Sprite> frame = Sprite::create(frameImage);
        // The frame is a child of the bar, so its position is in the bar's own units, and the
        // scale set on the bar below carries over to it.
        const Size s = bar->contentSize();
        frame->setPosition(s.width / 2, s.height / 2);
        bar->addChild(frame.get(), -1);
    }
    bar->setScale(scale);
    bar->setPosition(position);
    parent->addChild(bar.get());
    return bar.get();
}

}  // namespace

// Callers name the frame first and the bar second, while makeBar takes them the other way round;
// both are image names, so a swap would still compile.
ProgressTimer* GeneratorClass2::GetHorizontalProgress(Node* parent, float scale, const char* frameImage,
                                                      const char* barImage, Vec2 position) {
    return makeBar(parent, scale, barImage, frameImage, position, true);
}

ProgressTimer* GeneratorClass2::GetVerticalProgress(Node* parent, float scale, const char* frameImage,
                                                    const char* barImage, Vec2 position) {
    return makeBar(parent, scale, barImage, frameImage, position, false);
}

ProgressTimer* GeneratorClass2::GetHorizontalProgress(Node* parent, float scale, std::string barImage,
                                                      Vec2 position) {
    return makeBar(parent, scale, barImage, nullptr, position, true);
}

ProgressTimer* GeneratorClass2::GetVerticalProgress(Node* parent, float scale, std::string barImage, Vec2 position) {
    return makeBar(parent, scale, barImage, nullptr, position, false);
}

// `skeletonName` comes without an extension: "cat" loads cat.json and cat.atlas, which therefore
// have to lie side by side.
SkeletonAnimation* GeneratorClass2::GetSpineAnimation(Node* parent, float scale, const std::string& skeletonName,
                                                      Vec2 position, const std::string& animationName) {
    Ptr<SkeletonAnimation> skeleton = SkeletonAnimation::create(skeletonName + ".json", skeletonName + ".atlas", 1.0f);
    // Loops on track 1. Spine plays its tracks on top of each other, so code that wants to replace
    // this animation has to use the same track.
    skeleton->setAnimation(1, animationName, true);
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    parent->addChild(skeleton.get());
    return skeleton.get();
}

namespace {

// The last steps common to both kinds of label. Taking the Ptr by value keeps the label alive
// until the parent holds it.
Label* placeLabel(Ptr<Label> label, Node* parent, Vec2 position, Color3B colour, int z) {
    label->setPosition(position);
    label->setTextColor(colour);
    parent->addChild(label.get(), z);
    return label.get();
}

}  // namespace

Label* GeneratorClass2::createLabel(Node* parent, std::string text, std::string fontFile, Vec2 position,
                                    float fontSize, Color3B colour, int z) {
    return placeLabel(Label::createWithTTF(text, fontFile, fontSize), parent, position, colour, z);
}

Label* GeneratorClass2::createLabelSystem(Node* parent, std::string text, std::string fontName, Vec2 position,
                                          float fontSize, Color3B colour, int z) {
    return placeLabel(Label::createWithSystemFont(text, fontName, fontSize), parent, position, colour, z);
}

// Does nothing once Gen is set, so a repeated call keeps the same toolkit and the pointers to it
// stay good.
void createToolkit() {
    if (Gen) return;
    Gen = new GeneratorClass2();
    Gen->retain();  // held for good: never released, so never destroyed
}
