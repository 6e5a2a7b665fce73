#pragma once
// The background grid: a mesh of points on springs (to their neighbours and
// to their rest places), drawn as glowing lines. Forces push the points away
// from a world point within a radius and the springs bring them back; the same
// call can tint the points within the radius (lights). Tints stay until the
// grid is reset or `tintFadePerSecond` brings them back to the spawn colour.
//
// Every `thickLineEvery`-th line is drawn thicker; every point starts (and
// resets to) the thick-line spawn colour, and the thin lines draw at
// `thinLineAlpha` of their points' colour. The grid is its own renderer (the
// mesh renderer role): its material's colour tints it, a main texture set on
// the material tints it with that picture's average colour (so a board
// level's neon sprite recolours the grid), and it draws additively unless its
// material says otherwise. The lines themselves use `lineTexture`.

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class VectorGrid : public Renderer {
public:
    VectorGrid();

    // ---- Layout (takes effect at the next reset) -------------------------
    Vector2 size{16.0f, 28.0f};    // world units, centred on the object
    Vector2 spacing{0.5f, 0.5f};   // world units between points
    int thickLineEvery = 4;

    // ---- Look -----------------------------------------------------------
    float lineWidth = 0.035f;       // world units
    float thickLineWidth = 0.08f;
    float thinLineAlpha = 0.45f;
    float tintFadePerSecond = 0.0f;  // 0: tints stay
    Sprite* lineTexture = nullptr;    // null: "LineSoft"
    Color thickLineSpawnColor() const { return spawnColor_; }
    void SetThickLineSpawnColor(const Color& c) { spawnColor_ = c; }

    // ---- Springs ----------------------------------------------------------
    float stiffness = 28.0f;     // between neighbours
    float anchorStiffness = 6.0f;  // to the rest place
    float damping = 4.5f;        // per second
    float maxDisplacement = 1.5f;  // world units a point may stray
    bool useUnscaledTime = false;

    // A force at a world point: pushes points within `radius` away from it
    // (strength falls off to 0 at the radius; negative pulls); when `tint`,
    // the points' colour moves towards `color` (all of it with
    // `overrideColor`, by the falloff otherwise; the alpha only with `affectAlpha`).
    void AddForce(const Vector3& position, float force, float radius, const Color& color = Color::White(),
                  bool tint = false, bool affectAlpha = false, bool overrideColor = false);
    // Shortcuts: a push without tint, and a light without a push.
    void ApplyForce(const Vector3& position, float force, float radius) { AddForce(position, force, radius); }
    void ApplyLight(const Vector3& position, float radius, const Color& color, bool overrideColor = false) {
        AddForce(position, 0.0f, radius, color, true, true, overrideColor);
    }
    // Back to rest: every point in place, still, with the spawn colour
    // (rebuilding the mesh when the layout changed).
    void ResetGrid();

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Offset of point (column, row) from its rest place, and its colour.
    Vector2 PointOffset(int column, int row) const;
    Color PointColor(int column, int row) const;
    Vector3 PointWorldPosition(int column, int row) const;

    Bounds bounds() const override;
    void AdvanceFrame(float gameDelta, float realDelta) override;
    void Draw(Painter& painter) override;

protected:
    void Awake() override;

private:
    struct Point {
        Vector2 rest{0.0f};
        Vector2 offset{0.0f};
        Vector2 velocity{0.0f};
        Color color;
    };
    void Build();
    Color AverageColor(const Sprite& picture);
    void StepSprings(float h);
    int Index(int c, int r) const { return r * columns_ + c; }

    Color spawnColor_ = Color(0.25f, 0.45f, 1.0f, 0.55f);
    std::vector<Point> points_;
    std::vector<Vector2> forceScratch_;
    int columns_ = 0, rows_ = 0;
    Vector2 builtSize_{0.0f}, builtSpacing_{0.0f};
    float accumulator_ = 0.0f;
    bool resting_ = true;
    const Sprite* averagedTexture_ = nullptr;
    Color averageColor_ = Color::White();
    std::vector<Vector3> lineScratch_;
    std::vector<float> widthScratch_;
    std::vector<Color> colorScratch_;
};

}  // namespace engine
