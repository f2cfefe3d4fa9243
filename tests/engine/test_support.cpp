/*
 * Supplies what the engine tests share: a renderer that records quads instead of drawing them,
 * generated PNG files, a temporary asset root and a fixture with a running scene. AssetRoot
 * redirects Assets for its lifetime and puts the old root back at the end. EngineTest steps one
 * frame during construction, so test bodies start with their scene in place.
 */
#include "test_support.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/assets.h"

namespace enginetest {

using namespace engine;

// Keeps the first four vertices of a call and ignores the indices. A call without a texture is
// recorded under an empty name.
void RecordingRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int count, const int*, int) {
    Quad q{texture ? texture->name() : std::string(), {}};
    for (int i = 0; i < 4 && i < count; ++i) q.corners[i] = vertices[i];
    quads.push_back(q);
}

// Names come in drawing order with repeats kept; untextured quads are left out.
std::vector<std::string> RecordingRenderer::images() const {
    std::vector<std::string> names;
    for (const Quad& q : quads)
        if (!q.texture.empty()) names.push_back(q.texture);
    return names;
}

namespace {

// PNG stores numbers with the high byte first, so 100 becomes 00 00 00 64 in hex on any machine.
void putBe32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xff));
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk such
// as IEND still carries a checksum.
void putChunk(std::string& out, const char* type, const std::string& data) {
    putBe32(out, uint32_t(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    putBe32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

std::string pngBytes(int width, int height) {
    std::string header;
    putBe32(header, uint32_t(width));
    putBe32(header, uint32_t(height));
    header += std::string{8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter method, no interlace
    // Every row: filter byte 0, then opaque white pixels.
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        // Four bytes a pixel plus the filter byte: a 100 × 20 image takes 20 × 401 = 8020 bytes
        // before packing.
        raw.append(size_t(width) * 4, char(0xff));
    }
    // An upper bound at first; compress overwrites it with the real size, to which the buffer is
    // then cut.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                 uLong(raw.size())) != Z_OK)
        throw std::runtime_error("cannot deflate a test image");
    packed.resize(packedSize);

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", "");
    return png;
}

AssetRoot::AssetRoot() : previous_(Assets::root()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-engine-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real
    // directory name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary asset root");
    dir_ = pattern;
    Assets::setRoot(dir_);
}

AssetRoot::~AssetRoot() {
    Assets::setRoot(previous_);
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void AssetRoot::addPng(const std::string& name, int width, int height) { addFile(name, pngBytes(width, height)); }

void AssetRoot::addFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(dir_) / name;
    // The name may contain folders, and ofstream does not create them.
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the bytes as they are. The temporary stream closes at the end of the
    // statement, so the file is complete when this returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

EngineTest::EngineTest(Renderer* renderer) : runtime(kScreen, TargetPlatform::Desktop, renderer) {
    Ptr<Scene> first = Scene::create("first");
    // A plain pointer: once the local handle ends, the director keeps the scene alive.
    scene = first.get();
    director().runWithScene(scene);
    runtime.step();
}

Scene* EngineTest::switchToNewScene() {
    Ptr<Scene> next = Scene::create("next");
    director().replaceScene(next.get());
    // The frame lets the replacement take effect before the caller continues. Pointers to the
    // former scene should not be used after this.
    runtime.step();
    scene = next.get();
    return scene;
}

}  // namespace enginetest
