/*
 * Keeps a renderer's sorting keys and material, and ties it to the RenderModule only while it is
 * enabled. module_ is the link: OnEnable sets it, OnDisable clears it, and a change of sorting key
 * passes through it to mark the module's order dirty.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

Renderer::Renderer(std::shared_ptr<Material> defaultMaterial)
    : material_(std::move(defaultMaterial)), creationIndex_(RenderModule::NextCreationIndex()) {
    // Renderers need no per-frame callbacks: the render module drives them.
    callbackFlags_ = 0;
}

Renderer::~Renderer() {
    // Covers destruction while still registered; after OnDisable module_ is null and nothing
    // happens.
    if (module_) module_->Unregister(this);
}

void Renderer::OnEnable() {
    Runtime* rt = Runtime::Current();
    // A second enable must not register twice; without a runtime the renderer stays unregistered.
    if (!rt || module_) return;
    module_ = &rt->Module<RenderModule>();
    module_->Register(this);
}

void Renderer::OnDisable() {
    if (module_) module_->Unregister(this);
    module_ = nullptr;
}

void Renderer::MarkOrderDirty() {
    if (module_) module_->MarkOrderDirty();
}

void Renderer::SetSortingLayerID(int id) {
    if (sortingLayerID_ == id) return;
    sortingLayerID_ = id;
    MarkOrderDirty();
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Renderer::SetSortingLayerName(std::string_view name) { SetSortingLayerID(SortingLayer::NameToID(name)); }

void Renderer::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    MarkOrderDirty();
}

Material* Renderer::material() {
    // Copying just once keeps the returned pointer stable until a material setter runs.
    if (!ownMaterial_) {
        material_ = material_ ? Material::Instantiate(*material_) : Material::Create("Material (Instance)");
        ownMaterial_ = true;
    }
    return material_.get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // A null material is not counted as owned, so the next material() call creates a fresh one.
    ownMaterial_ = material_ != nullptr;
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3(0.0f)); }

}  // namespace engine
