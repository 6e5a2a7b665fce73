#include "content/Content.h"

#include "engine/scene/GameObject.h"

namespace content {

namespace {
// Stands first in the build list until the start-up scenes exist.
void BuildBoot() { engine::GameObject::Create("Boot"); }
}  // namespace

void RegisterAll(engine::Registry& registry) {
    RegisterCollisionMatrix(registry);
    RegisterSounds(registry);
    RegisterMotion(registry);
    RegisterDemo(registry);
    RegisterDemoUi(registry);
    RegisterGameSounds(registry);

    registry.AddScene("Boot", &BuildBoot);
    registry.SetBuildList({"Demo", "Boot"});
}

}  // namespace content
