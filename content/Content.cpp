#include "content/Content.h"

#include "engine/scene/GameObject.h"

namespace content {

namespace {
// An empty scene: a harmless place to start engine-only runs (--scene Boot).
void BuildBoot() { engine::GameObject::Create("Boot"); }
}  // namespace

void RegisterAll(engine::Registry& registry) {
    RegisterCollisionMatrix(registry);
    RegisterSounds(registry);
    RegisterMotion(registry);
    RegisterDemo(registry);
    RegisterDemoUi(registry);
    RegisterGameSounds(registry);
    RegisterEffects(registry);
    RegisterStartupScenes(registry);
    RegisterBallTemplates(registry);
    RegisterBoards(registry);
    RegisterHud(registry);

    registry.AddScene("Boot", &BuildBoot);
    registry.SetBuildList({"SplashScreen", "SplashArt", "MainMenu", "OrvaneBoard", "Demo", "Boot"});
}

}  // namespace content
