#pragma once
// What animation curves can drive, by property name. The transform, the
// active flag and the render components come built in; other layers add
// theirs once at start-up (the UI registers "Image.color.a", "Image.fillAmount"
// and the like):
//
//   AnimatedProperties::RegisterFloat("Image.fillAmount", [](GameObject& go, float v) {
//       if (auto* image = go.GetComponent<Image>()) image->fillAmount = v;
//   });
//
// Built in: "localPosition.x|y|z", "localEulerAngles.x|y|z", "localScale.x|y|z",
// "active" (on above 0.5), "SpriteRenderer.color.r|g|b|a", "SpriteRenderer.enabled",
// "MeshRenderer.color.r|g|b|a", "TextMesh.color.r|g|b|a", and the reference
// property "SpriteRenderer.sprite" (a sprite library name).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class AnimatedProperties {
public:
    using FloatSetter = std::function<void(GameObject&, float)>;
    using ReferenceSetter = std::function<void(GameObject&, const std::string&)>;

    // A later registration under the same name replaces the earlier one.
    static void RegisterFloat(std::string name, FloatSetter setter);
    static void RegisterReference(std::string name, ReferenceSetter setter);
    // Null for unknown names. The pointers stay valid for the whole run.
    static const FloatSetter* FindFloat(std::string_view name);
    static const ReferenceSetter* FindReference(std::string_view name);
};

}  // namespace engine
