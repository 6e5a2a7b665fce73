#pragma once
// Draws UI meshes with SDL_RenderGeometry: positions mapped to screen pixels
// and flipped to SDL's y-down, consecutive meshes of one texture sent as one
// call. Buffers are kept from frame to frame.

#include <SDL.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class UiPainter {
public:
    void Begin(SDL_Renderer* renderer, float screenHeight);
    // `toScreen` maps the mesh's space to screen pixels (y up); colours are
    // multiplied by `alpha`.
    void Draw(const UiMesh& mesh, const UiMatrix& toScreen, float alpha);
    // Draws from here on only inside `clip` (screen pixels, y up); null: everywhere.
    void SetClip(const Rect* clip);
    void Flush();
    int drawCalls() const { return drawCalls_; }

private:
    void Use(SDL_Texture* texture);
    void Append(const std::vector<UiVertex>& vertices, const std::vector<int>& indices, const UiMatrix& toScreen,
                float alpha);

    SDL_Renderer* renderer_ = nullptr;
    float screenHeight_ = 0.0f;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};

}  // namespace engine
