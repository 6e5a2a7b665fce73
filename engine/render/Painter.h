#pragma once
// Turns world geometry into SDL triangles for one camera. Renderers hand it
// textured, tinted quads and strips; it batches consecutive draws that share a
// texture and blend mode into one SDL_RenderGeometry call. Its buffers are
// kept from frame to frame, so drawing allocates nothing once warm.

#include <SDL.h>

#include <initializer_list>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Math.h"

namespace engine {

class Camera;

class Painter {
public:
    // Begins drawing `camera` into a viewport of `width` x `height` pixels.
    void Begin(SDL_Renderer* renderer, const Camera& camera, int width, int height);
    // Draws what is batched.
    void Flush();

    SDL_Renderer* renderer() const { return renderer_; }
    // World point to viewport pixels (y down, as SDL draws).
    Vector2 ToPixels(const Vector3& world) const;
    float pixelsPerUnit() const { return ppu_; }
    // The camera's view of the world, for culling.
    const Bounds& view() const { return view_; }
    bool IsVisible(const Bounds& b) const { return view_.Intersects2D(b); }

    static SDL_Color ToSdl(const Color& c);

    // A quad given by its corners in world space (counter-clockwise from the
    // bottom-left) with their texture coordinates.
    void Quad(SDL_Texture* texture, BlendMode blend, const Vector3 corners[4], const Vector2 uv[4], const Color& color);
    // The same with corners already in pixels.
    void QuadPixels(SDL_Texture* texture, BlendMode blend, const Vector2 corners[4], const Vector2 uv[4],
                    const Color& color);
    // A strip along points already in pixels: for each point its two edge
    // points (left, right), colour and u; v runs 0 at the left edge to 1 at the right.
    void Strip(SDL_Texture* texture, BlendMode blend, const std::vector<Vector2>& left,
               const std::vector<Vector2>& right, const std::vector<SDL_Color>& colors, const std::vector<float>& u);

    // Ready-made triangles (three vertices each, in pixels).
    void Triangles(SDL_Texture* texture, BlendMode blend, std::initializer_list<SDL_Vertex> vertices);

    // A polyline in world space with a width (world units) and colour per
    // point, joined with mitres; `loop` closes it. The texture's v runs
    // across the width, so a profile texture ("LineSoft") gives soft edges.
    void Polyline(SDL_Texture* texture, BlendMode blend, const std::vector<Vector3>& points,
                  const std::vector<float>& widths, const std::vector<Color>& colors, bool loop = false);

    // Scratch buffers renderers may use while building a strip.
    std::vector<Vector2> scratchLeft, scratchRight;
    std::vector<SDL_Color> scratchColors;
    std::vector<float> scratchU;
    std::vector<Vector2> scratchPixels;

private:
    void Use(SDL_Texture* texture, BlendMode blend);

    SDL_Renderer* renderer_ = nullptr;
    float ppu_ = 1.0f;
    Vector2 cameraPos_{0, 0};
    float cos_ = 1.0f, sin_ = 0.0f;
    float halfW_ = 0.0f, halfH_ = 0.0f;
    Bounds view_;
    std::vector<SDL_Vertex> batch_;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
