#pragma once
// The intro: the object's video plays behind a full-screen cover that fades
// away and back, with two sounds on its way, and then the next scene loads.
// On the game clock, from the first frame:
//
//   0 s     the video is prepared
//   1 s     the cover fades out (1.5 s, linear)
//   2 s     InitSound comes on, its volume rising to 0.3 over 0.5 s
//   2.2 s   the video plays
//   3 s     MiddleSound comes on
//   WaitTime + 2.2 s   the cover fades back in (1 s, linear)
//   WaitTime + 3.2 s   NextScene replaces this scene
//
// WaitTime counts from the start of the video; below 0.8 s it is taken as 0.8 s.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Image;
class VideoPlayer;
}  // namespace engine

namespace orvane {

class StreamVideo : public engine::Behaviour {
public:
    StreamVideo();

    // Scene values.
    engine::Ref<engine::Image> Fade;
    float WaitTime = 0.8f;
    std::string NextScene;
    engine::Ref<engine::GameObject> InitSound;
    engine::Ref<engine::GameObject> MiddleSound;

    void Start() override;

private:
    engine::Routine PlayVideo();

    engine::Ref<engine::VideoPlayer> VideoPlayer;
};

}  // namespace orvane
