// Images by name under the asset root; a missing or broken one is logged
// once and leaves an empty node that still works.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/assets.h"
#include "engine/file_bytes.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/ui/button.h"
#include "test_support.h"
#include "tests/particles/plist_text.h"

namespace {

using namespace engine;

// Counts newline characters, so an unfinished last line adds nothing: "a\nb" gives 1. A log
// message counts as one line only if it ends its line.
int lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

class Images : public enginetest::EngineTest {
protected:
    // The two pictures differ in both width and height, so a swapped pair or a size left over from
    // the other image shows up. The broken file does exist, so it gets past the lookup and fails
    // only when it is decoded.
    Images() {
        assets.addPng("doctor.png", 64, 128);
        assets.addPng("small.png", 3, 5);
        assets.addFile("broken.png", "this is not a picture");
    }
    // Built after the runtime in the base class and destroyed before it, so the temporary root is
    // in place for the whole test body.
    enginetest::AssetRoot assets;
};

// Every loader reads its files whole through readFileBytes: the bytes as they
// are (NULs and line ends kept), a size cap refused before reading.
TEST(FileBytes, ReadsWholeFilesAndRefusesMissingDirectoriesAndTooLarge) {
    enginetest::AssetRoot assets;
    // The explicit length matters: built from the literal alone, the string would end at the NUL
    // after "a" and hold 1 byte instead of 6.
    const std::string bytes("a\0b\r\n\xff", 6);
    assets.addFile("six.bin", bytes);
    assets.addFile("empty.bin", "");
    const std::string six = assets.dir() + "/six.bin";
    // Starts with old text, so a reader that appended to the string instead of replacing it would
    // fail the comparison below.
    std::string read = "stale";
    EXPECT_EQ(readFileBytes(six, read), FileRead::Read);
    EXPECT_EQ(read, bytes);
    // The cap is inclusive: a 6 byte file passes with a cap of 6 and is refused with a cap of 5.
    EXPECT_EQ(readFileBytes(six, read, 6), FileRead::Read);
    EXPECT_EQ(readFileBytes(six, read, 5), FileRead::TooLarge);
    // An empty file is a successful read. Callers tell it from a missing one by the result, not by
    // the empty text.
    EXPECT_EQ(readFileBytes(assets.dir() + "/empty.bin", read), FileRead::Read);
    EXPECT_EQ(read, "");
    EXPECT_EQ(readFileBytes(assets.dir() + "/missing.bin", read), FileRead::Unreadable);
    // For a directory the test asks only that it does not count as read; which of the refusals
    // comes back is left open.
    EXPECT_NE(readFileBytes(assets.dir(), read), FileRead::Read);
}

TEST_F(Images, SpriteTakesTheSizeOfItsImage) {
    Ptr<Sprite> s = Sprite::create("doctor.png");
    EXPECT_EQ(s->contentSize(), (Size{64, 128}));
    EXPECT_EQ(s->imageName(), "doctor.png");
    EXPECT_EQ(s->anchorPoint(), Vec2(0.5f, 0.5f));
    // An assertion rather than an expectation, because the next line goes through the texture and
    // must not run on a null one.
    ASSERT_TRUE(s->texture());
    EXPECT_EQ(s->texture()->width(), 64);
}

TEST_F(Images, ChangingTheImageChangesTheSize) {
    Ptr<Sprite> s = Sprite::create("doctor.png");
    // The new size has to replace the first one on both axes, 64 by 128 becoming 3 by 5, without a
    // new sprite being made.
    s->setTexture("small.png");
    EXPECT_EQ(s->contentSize(), (Size{3, 5}));
    EXPECT_EQ(s->imageName(), "small.png");
}

TEST_F(Images, SameNameSharesOneTexture) {
    Ptr<Sprite> a = Sprite::create("doctor.png");
    Ptr<Sprite> b = Sprite::create("doctor.png");
    // Compares the texture handles themselves, as two separate copies of the picture would have
    // equal sizes.
    EXPECT_EQ(a->texture(), b->texture());
}

TEST_F(Images, UnusedTexturesAreLetGoWhenTheSceneIsReplaced) {
    // The pointer returned by create is a temporary, so afterwards only the scene keeps the
    // sprite, and through it the texture, alive. Holding the sprite in a local variable here would
    // keep the count from dropping to 0.
    add(Sprite::create("doctor.png"));
    EXPECT_EQ(TextureCache::shared().count(), 1u);
    switchToNewScene();
    EXPECT_EQ(TextureCache::shared().count(), 0u);
}

// Each burst makes a new emitter: its file's own picture is decoded once,
// not again on every burst, and let go with the scene like the others.
TEST_F(Images, BurstsOfTheSameParticlesShareTheirFilesPicture) {
    const std::string png = enginetest::pngBytes(4, 4);
    // The picture sits inside the list as base64 text, with no image file of its own under the
    // root. Sharing therefore has to work for embedded pictures too, not just for those loaded by
    // file name.
    assets.addFile("burst.plist",
                   particles_test::plistText({{"maxParticles", particles_test::real(10)},
                                              {"textureImageData", "<string>" +
                                                                       particles_test::base64({png.begin(), png.end()}) +
                                                                       "</string>"}}));
    add(ParticleSystem::create("burst.plist"));
    add(ParticleSystem::create("burst.plist"));
    // Both emitters are in the scene at this point, so a picture decoded for each of them would
    // give 2.
    EXPECT_EQ(TextureCache::shared().count(), 1u);
    switchToNewScene();
    EXPECT_EQ(TextureCache::shared().count(), 0u);
}

TEST_F(Images, EmptySpriteHasNoImageAndNoSize) {
    Ptr<Sprite> s = Sprite::create();
    EXPECT_FALSE(s->texture());
    EXPECT_EQ(s->contentSize(), (Size{0, 0}));
    EXPECT_EQ(s->imageName(), "");
}

TEST_F(Images, MissingImageLogsOneLineAndGivesAUsableEmptySprite) {
    testing::internal::CaptureStderr();
    Ptr<Sprite> s = Sprite::create("nowhere_to_be_found.png");
    // Asked for a second time within the same capture, so the single line counted below covers
    // both requests.
    Ptr<Sprite> again = Sprite::create("nowhere_to_be_found.png");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1);
    EXPECT_NE(err.find("nowhere_to_be_found.png"), std::string::npos);
    EXPECT_FALSE(s->texture());
    EXPECT_EQ(s->contentSize(), (Size{0, 0}));
    // Still a node like any other: placed, boxed, animated and removed.
    scene->addChild(s.get());
    s->setPosition(100, 100);
    // Two actions of 0.1 s in sequence take 0.2 s, which is 12 steps at 60 a second. By then x has
    // gone from 100 to 110 and the fade has reached 251.
    s->runAction(sequence(moveBy(0.1, {10, 0}), fadeTo(0.1, 251)));
    runtime.step(12);
    EXPECT_EQ(s->position(), Vec2(110, 100));
    EXPECT_EQ(s->opacity(), 251);
    EXPECT_EQ(s->boundingBox().size, (Size{0, 0}));
    s->removeFromParent();
}

TEST_F(Images, UnreadableImageIsLoggedByNameAndLeavesTheSpriteEmpty) {
    testing::internal::CaptureStderr();
    Ptr<Sprite> s = Sprite::create("broken.png");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1);
    EXPECT_NE(err.find("broken.png"), std::string::npos);
    EXPECT_FALSE(s->texture());
}

// Names are plain file names straight under the root: whatever a particle
// list or an atlas names, nothing is read from a folder, above the root or
// elsewhere, each refused name logged once.
TEST_F(Images, OnlyPlainNamesStraightUnderTheRootAreFound) {
    // This file really exists, so an empty answer for its path means the name was refused, not
    // that nothing was there. The same holds for the names that lead to doctor.png.
    assets.addPng("inner/secret.png", 2, 2);
    const std::string refusedNames[] = {
        "inner/secret.png", "inner/../doctor.png", "../doctor.png", "../../escape.mp3", "inner\\secret.png",
        assets.dir() + "/doctor.png", "/var/escape.mp3", "..",
    };
    for (const std::string& name : refusedNames) {
        // Captured afresh for each name: the four lookups below may log one line between them,
        // whichever function is asked and however often.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Assets::find(name), "") << name;
        EXPECT_EQ(Assets::path(name), "") << name;
        EXPECT_EQ(Assets::path(name), "") << name;
        EXPECT_EQ(Assets::soundPath(name), "") << name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(err), 1) << name << ": " << err;
        EXPECT_NE(err.find("refused asset name: " + name + " (not a plain file name under the asset root)"),
                  std::string::npos)
            << err;
    }
    // A plain name, so it is not among the refused ones, but it belongs to a folder and a folder
    // is not an asset.
    EXPECT_EQ(Assets::find("inner"), "");
    // The counterpart: the file refused above through longer paths is found by its plain name.
    EXPECT_NE(Assets::find("doctor.png"), "");
}

TEST_F(Images, MissingButtonImageGivesAnEmptyButton) {
    testing::internal::CaptureStderr();
    Ptr<Button> b = Button::create("no_button_here.png");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no_button_here.png"), std::string::npos);
    EXPECT_EQ(b->contentSize(), (Size{0, 0}));
    scene->addChild(b.get());
    // One frame with the empty button in the scene, to show that it can be updated without an
    // image.
    runtime.step();
}

TEST_F(Images, AnimationThroughAMissingFrameKeepsGoing) {
    Ptr<Sprite> s = Sprite::create("doctor.png");
    scene->addChild(s.get());
    testing::internal::CaptureStderr();
    // Three frames of 0.1 s take 0.3 s, or 18 steps. The gap is in the middle, so reaching the
    // last image proves that the missing frame did not stop the run.
    s->runAction(animate({"doctor.png", "frame_gone.png", "small.png"}, 0.1));
    runtime.step(18);
    // Ends the capture and drops the text; what is logged for the missing frame is not checked
    // here.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(s->imageName(), "small.png");
    EXPECT_EQ(s->contentSize(), (Size{3, 5}));
}

TEST_F(Images, LabelsAreSizedByTheirText) {
    testing::internal::CaptureStderr();
    // The font file does not exist, yet the label must still measure its text, so layout does not
    // collapse to zero.
    Ptr<Label> label = Label::createWithTTF("Hello", "no_font_here.ttf", 20);
    testing::internal::GetCapturedStderr();
    const Size shortText = label->contentSize();
    EXPECT_GT(shortText.width, 0);
    EXPECT_GT(shortText.height, 0);
    label->setString("Hello, doctor");
    EXPECT_EQ(label->string(), "Hello, doctor");
    // Sizes are only compared with each other, never with fixed numbers, so the test does not
    // depend on the metrics of a particular font.
    EXPECT_GT(label->contentSize().width, shortText.width);
    Ptr<Label> system = Label::createWithSystemFont("12", "Arial", 30);
    EXPECT_GT(system->contentSize().height, shortText.height);
}

}  // namespace
