// The scene toolkit: builds the sprites, bars, skeletons and labels every
// screen is made of, plays the hint gestures, the entry and exit slides and
// the stage-completed reward. One instance, `Gen`, serves every scene.
#pragma once
#include <string>

#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"

// The side of the screen a node leaves by, or comes in from: the entry and
// exit effects' direction codes.
enum class ScreenSide { Left = 1, Right = 2, Top = 3, Bottom = 4 };

class GeneratorClass2 : public engine::Layer {
public:
    // Tag of the hint hand the untagged gestures use, and of every burst PlayParAny makes.
    static constexpr int kHintTag = 101;
    static constexpr int kParticleTag = 369;
    // Tag of the 3 s marker that spaces voice lines on one parent.
    static constexpr int kVoiceMarkerTag = 0x766f6963;

    ~GeneratorClass2() override;

    // --- node factory ---
    engine::Vec2 GetCenter(engine::Node* node);
    engine::Sprite* GetSprite(engine::Node* parent, float scale, const std::string& image, engine::Vec2 position);
    engine::Sprite* GetSprite(engine::Node* parent, float scale, const std::string& image, engine::Vec2 position, int z);
    engine::Sprite* GetSprite(engine::Node* parent, float scale, const std::string& image, engine::Vec2 position, int z,
                              int opacity);
    engine::Sprite* GetSprite(engine::Node* parent, float scale, const std::string& image);
    engine::Sprite* GetSprite(engine::Node* parent, const std::string& image);
    engine::Sprite* GetSprite(engine::Node* parent, float scale);
    engine::Sprite* GetSprite(engine::Node* parent);
    engine::Sprite* GetSprite(engine::Node* parent, float scale, engine::Vec2 position, int z);

    engine::ProgressTimer* GetHorizontalProgress(engine::Node* parent, float scale, const char* frameImage,
                                                 const char* barImage, engine::Vec2 position);
    engine::ProgressTimer* GetVerticalProgress(engine::Node* parent, float scale, const char* frameImage,
                                               const char* barImage, engine::Vec2 position);
    engine::ProgressTimer* GetHorizontalProgress(engine::Node* parent, float scale, std::string barImage,
                                                 engine::Vec2 position);
    engine::ProgressTimer* GetVerticalProgress(engine::Node* parent, float scale, std::string barImage,
                                               engine::Vec2 position);

    engine::SkeletonAnimation* GetSpineAnimation(engine::Node* parent, float scale, const std::string& skeletonName,
                                                 engine::Vec2 position, const std::string& animationName);

    engine::Label* createLabel(engine::Node* parent, std::string text, std::string fontFile, engine::Vec2 position,
                               float fontSize, engine::Color3B colour, int z);
    engine::Label* createLabelSystem(engine::Node* parent, std::string text, std::string fontName,
                                     engine::Vec2 position, float fontSize, engine::Color3B colour, int z);

    // --- hint gestures ---
    void SetMoveInstruction(engine::Node* parent, engine::Vec2 start, engine::Vec2 end, float delay);
    // The move hint for a tool held still on its target: the hand stays there `hold` s longer.
    void SetHeldMoveInstruction(engine::Node* parent, engine::Vec2 start, engine::Vec2 end, float hold, float delay);
    void SetDoubleMoveInstruction(engine::Node* parent, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, float delay,
                                  float hold = 0);
    void SetScaleInstruction(engine::Node* parent, engine::Vec2 point, float delay);
    void SetJumpInstruction(engine::Node* parent, engine::Vec2 point, float delay);
    void SetMoveInstruction(engine::Node* parent, engine::Vec2 start, engine::Vec2 end, int tag, float delay);
    void SetScaleInstruction(engine::Node* parent, engine::Vec2 point, int tag, float delay);
    void SetArrowInstruction(engine::Node* parent, engine::Vec2 point, int tag, float delay);
    void SetRoundInstruction(engine::Node* parent, engine::Vec2 point, int tag, float delay);
    void ClearInstruction(engine::Node* parent);
    void ClearInstruction(engine::Node* parent, int tag);
    void hide_indication(engine::Node* parent);
    void show_indication(engine::Node* parent);

    // --- rewards and effects ---
    void PlayCompPar(engine::Node* parent, engine::Vec2 position, bool withVoice);
    void PlayParAny(engine::Node* parent, const std::string& plistFile, engine::Vec2 position, bool relative, int z,
                    float duration, int rotation);
    void ObjExitEffect(engine::Node* node, int direction, float duration, float delay, bool flag);
    void ObjEntryEffect(engine::Node* node, engine::Vec2 destination, int direction, float duration, float delay,
                        bool flag);
    // An entry or exit effect with its values named at the call.
    struct Slide {
        ScreenSide side;
        float seconds = 0.5f;
        float delay = 0;
        bool flag = false;  // kept as the effects keep their last argument; nothing reads it
    };
    void ObjExitEffect(engine::Node* node, const Slide& s) {
        ObjExitEffect(node, int(s.side), s.seconds, s.delay, s.flag);
    }
    void ObjEntryEffect(engine::Node* node, engine::Vec2 destination, const Slide& s) {
        ObjEntryEffect(node, destination, int(s.side), s.seconds, s.delay, s.flag);
    }

private:
    engine::Sprite* makeHint(engine::Node* parent, const char* image, engine::Vec2 anchor, int tag);

    // Stored as the effects are asked; nothing reads it.
    bool effectFlag_ = false;
};

// Makes `Gen` if it is not there yet. Start does it; so do tests and
// benchmarks that build a scene without starting the game.
void createToolkit();
