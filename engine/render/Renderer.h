#pragma once
// What every drawn component shares: a sorting layer (by id and by name), a
// sorting order, a material (shared until code reads `material()`, which gives
// this renderer its own copy) and world bounds. Draw order is layer (in the
// declared order), then sorting order, then creation.
//
// Renderers are enabled behaviours: a disabled renderer, or one on an
// inactive object, is neither drawn nor simulated. Headless runs keep every
// renderer's state and skip only the drawing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Painter;
class RenderModule;

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id);
    // The layer's name; setting an unknown name puts the renderer on "Default".
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // This renderer's own material, copied from the shared one on first read.
    Material* material();
    Material* sharedMaterial() const { return material_.get(); }
    const std::shared_ptr<Material>& sharedMaterialHandle() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Makes `material` this renderer's own (later reads of material() return it).
    void SetMaterial(std::shared_ptr<Material> material);
    bool hasOwnMaterial() const { return ownMaterial_; }

    // World bounds of what it draws.
    virtual Bounds bounds() const;
    std::uint64_t creationIndex() const { return creationIndex_; }
    bool registered() const { return module_ != nullptr; }

    // ---- Engine side ----------------------------------------------------
    virtual void Draw(Painter&) {}
    // Advances a simulation by this frame's game and real deltas (renderers with `simulates_`).
    virtual void AdvanceFrame(float /*gameDelta*/, float /*realDelta*/) {}
    bool simulates() const { return simulates_; }

protected:
    explicit Renderer(std::shared_ptr<Material> defaultMaterial = Material::DefaultAlpha());
    void OnEnable() override;
    void OnDisable() override;
    void MarkOrderDirty();

    bool simulates_ = false;  // set by renderers that run a simulation each frame

private:
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    std::uint64_t creationIndex_;
    RenderModule* module_ = nullptr;
};

}  // namespace engine
