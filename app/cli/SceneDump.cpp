/*
 * Describes the scene stack as JSON by walking each scene's nodes from parent to children. The
 * ordered JSON type keeps keys in the order they are added.
 */
#include "app/cli/SceneDump.h"

#include "engine/director.h"
#include "engine/scene.h"

nlohmann::ordered_json dumpNode(engine::Node* node) {
    // Each pair that starts with a string becomes a key and its value, while a pair of numbers
    // stays an array. The node must not be null.
    nlohmann::ordered_json out = {
        {"class", node->className()},
        {"tag", node->tag()},
        {"position", {node->position().x, node->position().y}},
        {"scale", {node->scaleX(), node->scaleY()}},
        {"rotation", node->rotation()},
        {"opacity", node->opacity()},
        {"visible", node->isVisible()},
        {"z", node->localZOrder()},
        {"image", node->imageName()},
    };
    if (!node->name().empty()) out["name"] = node->name();
    // Made an array explicitly, so a leaf writes [] and not null.
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : node->children()) children.push_back(dumpNode(child.get()));
    out["children"] = std::move(children);
    return out;
}

nlohmann::ordered_json dumpScenes() {
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    for (const auto& scene : engine::Director::instance().sceneStack()) scenes.push_back(dumpNode(scene.get()));
    return {{"ev", "dump"}, {"scenes", std::move(scenes)}, {"nodes", engine::Node::liveCount()}};
}
